// Points, filled solids, leaders and viewports.
#pragma once

#include <host/Entity.h>

#include <array>
#include <vector>

class AcDbPoint : public AcDbEntity {
    HOST_CLASS(AcDbPoint)

    AcDbPoint() = default;
    explicit AcDbPoint(const AcGePoint3d& position) : position_(position) {}

    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position) { return assign(position_, position); }

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint3d position_;
};

// A filled triangle or quadrilateral. The corners go in the order of a Z, not round the outline.
class AcDbSolid : public AcDbEntity {
    HOST_CLASS(AcDbSolid)

    AcDbSolid() = default;
    AcDbSolid(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) : AcDbSolid(a, b, c, c) {}
    AcDbSolid(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d)
        : corners_{a, b, c, d}
    {}

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    std::array<AcGePoint3d, 4> corners_;
    AcGeVector3d normal_{0, 0, 1};
};

// Another program's leader, shown as the line through its vertices.
class AcDbLeader : public AcDbEntity {
    HOST_CLASS(AcDbLeader)

    AcDbObjectId dimensionStyle() const { return style_; }
    // eInvalidInput for what is no dimension style.
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    AcDbObjectId style_;
    std::vector<AcGePoint3d> vertices_;
};

// A window on a layout, shown as its frame.
class AcDbViewport : public AcDbEntity {
    HOST_CLASS(AcDbViewport)

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;

protected:
    // The frame stays upright.
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint3d centre_;
    double width_ = 0;
    double height_ = 0;
    int stackOrder_ = 0;
    int number_ = 0;
};
