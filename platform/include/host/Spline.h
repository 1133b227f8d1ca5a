// Another program's spline: shown, measured, selected, moved and copied as its curve, but no curve to edit.
#pragma once

#include <host/Entity.h>

#include <optional>
#include <vector>

class AcDbSpline : public AcDbEntity {
    HOST_CLASS(AcDbSpline)

    AcDbSpline() = default;
    // A non-rational one; the knots are one more than the control points and the degree together.
    AcDbSpline(int degree, std::vector<double> knots, std::vector<AcGePoint3d> controlPoints);

    int degree() const { return degree_; }
    const std::vector<AcGePoint3d>& controlPoints() const { return controlPoints_; }
    const std::vector<AcGePoint3d>& fitPoints() const { return fitPoints_; }

    void describe(host::GroupFiler& filer) override;
    // Through its control points where their numbers do not make a curve, and through its fit points where it has
    // none.
    void draw(host::Canvas& canvas) const override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    AcGeVector3d normal_{0, 0, 1};
    int flags_ = 0;
    int degree_ = 3;
    std::vector<double> knots_;
    std::vector<double> weights_; // empty when all are 1
    std::vector<AcGePoint3d> controlPoints_;
    std::vector<AcGePoint3d> fitPoints_;
    double knotTolerance_ = 1e-10;
    double controlTolerance_ = 1e-10;
    double fitTolerance_ = 1e-10;
    std::optional<AcGeVector3d> startTangent_;
    std::optional<AcGeVector3d> endTangent_;
};
