// Jigs that ask for one point along a given direction, or for the next point of a fence.
#pragma once

#include "common/jigs/CclsJig.h"

#include <host/Curves.h>
#include <host/Polylines.h>

#include <memory>

// A rubber line from a base point along a direction.
class CclsJigAlongLine : public CclsJig {
public:
    AcGePoint3d getPoint() const { return m_pLine->endPoint(); }

    AcDbEntity* entity() const override { return m_pLine.get(); }
    bool update() override { return true; }

protected:
    CclsJigAlongLine(const AcGePoint3d& base, const AcGeVector3d& direction, const CString& prompt);

    const AcGePoint3d m_base;
    const AcGeVector3d m_direction;
    const std::unique_ptr<AcDbLine> m_pLine;
};

// The point of the line that is nearest to the cursor, at Z = 0.
class CclsJigDir2Pnt : public CclsJigAlongLine {
public:
    CclsJigDir2Pnt(const AcGePoint3d& base, const AcGeVector3d& direction, const CString& prompt)
        : CclsJigAlongLine(base, direction, prompt)
    {}

    DragStatus sampler() override;
};

// A distance along a unit direction: typed, and then it may be negative, or the cursor's from the base point.
class CclsJigDist2Pnt : public CclsJigAlongLine {
public:
    CclsJigDist2Pnt(const AcGePoint3d& base, const AcGeVector3d& direction, const CString& prompt)
        : CclsJigAlongLine(base, direction, prompt)
    {}

    double getDistance() const { return m_distance; }

    DragStatus sampler() override;

private:
    double m_distance = 0;
};

// The next point after at least one. Enter gives kNull.
class CclsJigFence : public CclsJig {
public:
    explicit CclsJigFence(const AcGePoint3dArray& points);

    AcGePoint3d getPoint() const { return m_cursor.value_or(m_lastPoint); }
    bool isUndo() const { return getStatus() == kKW1; }

    AcDbEntity* entity() const override { return m_pFence.get(); }
    DragStatus sampler() override;
    bool update() override { return true; }

private:
    const AcGePoint3d m_lastPoint;
    const std::unique_ptr<AcDbPolyline> m_pFence = std::make_unique<AcDbPolyline>();
    std::optional<AcGePoint3d> m_cursor;
};
