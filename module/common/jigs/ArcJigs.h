// Four ways to shape an arc from two points that are already known.
#pragma once

#include "common/jigs/CclsJig.h"

#include <host/Curves.h>

#include <memory>

class CclsJigArc : public CclsJig {
public:
    AcDbEntity* entity() const override { return m_pArc.get(); }

    // False when the drag never gave an arc.
    bool getMidPoint(AcGePoint3d& point) const;

protected:
    CclsJigArc(const AcGePoint3d& start, const AcGePoint3d& end, const wchar_t* prompt)
        : CclsJig(prompt), m_start(start), m_end(end)
    {}

    // Both keep the last arc, and answer false, when there is no such arc.
    bool setArcFromThreePoints(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through);
    bool setArcFromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge);

    // A typed number, or else the cursor's distance from the end point. Any other text cancels.
    DragStatus sampleLength(double& length, AcGePoint3d& cursor);

    const AcGePoint3d m_start;
    const AcGePoint3d m_end;

private:
    bool show(std::unique_ptr<AcDbArc> pArc);

    std::unique_ptr<AcDbArc> m_pArc = std::make_unique<AcDbArc>();
    bool m_hasArc = false;
};

// From the start through the second point to the cursor.
class CclsJigArcThreePoint : public CclsJigArc {
public:
    CclsJigArcThreePoint(const AcGePoint3d& start, const AcGePoint3d& second);

    AcGePoint3d getEndPoint() const { return m_draggedEnd.value_or(AcGePoint3d()); }

    DragStatus sampler() override;
    bool update() override;

private:
    std::optional<AcGePoint3d> m_draggedEnd;
};

// By the height of the arc's middle above its chord, on the cursor's side.
class CclsJigArcBulge : public CclsJigArc {
public:
    CclsJigArcBulge(const AcGePoint3d& start, const AcGePoint3d& end);

    DragStatus sampler() override;
    bool update() override;

private:
    std::optional<double> m_height; // to the left of the chord
};

// By the tangent at the start, which points at the cursor.
class CclsJigArcDir : public CclsJigArc {
public:
    CclsJigArcDir(const AcGePoint3d& start, const AcGePoint3d& end);

    DragStatus sampler() override;
    bool update() override;

private:
    std::optional<AcGePoint3d> m_directionPoint;
};

// By the radius: the shorter arc with the cursor to the right of the chord, the rest of its circle to the left.
class CclsJigArcRadius : public CclsJigArc {
public:
    CclsJigArcRadius(const AcGePoint3d& start, const AcGePoint3d& end);

    // Whether the drag was cancelled because the last radius could not span the two points.
    bool isRadiusTooSmall() const { return m_radiusTooSmall; }

    DragStatus sampler() override;
    bool update() override;

private:
    std::optional<double> m_radius;
    bool m_longWayRound = false;
    bool m_radiusTooSmall = false;
};
