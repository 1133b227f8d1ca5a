// Hatches: an area inside closed loops, filled solid or with the lines of a pattern.
#pragma once

#include <host/Entity.h>
#include <host/Indirect.h>

#include <vector>

namespace host {
struct Chain;
struct HatchContent;
struct PatternLine;
} // namespace host

// Starts solid and without loops. A loop within a loop is an island. Hatches do not follow the curves they were made
// of.
class AcDbHatch : public AcDbEntity {
    HOST_CLASS(AcDbHatch)

    AcDbHatch();

    const ACHAR* patternName() const;
    double patternScale() const;
    double patternAngle() const;
    bool isSolidFill() const;

    // Those of the loops.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Into the pattern's lines. eNotApplicable for a solid fill, eCannotExplodeEntity for a pattern that is too dense.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const override;

    // The rest is for the host.

    // `lines` are as a .pat file defines them (database/hatch/HatchPattern.h); they are scaled and turned about the
    // origin. eInvalidInput for no lines or a scale that is not positive.
    Acad::ErrorStatus setPattern(const ACHAR* name, const std::vector<host::PatternLine>& lines, double scale,
                                 double angle);
    // In world coordinates and parallel to the hatch's plane; the first loop sets its elevation. eInvalidInput unless
    // the chain is closed.
    Acad::ErrorStatus appendLoop(const host::Chain& loop, bool isIsland = false);
    std::vector<host::Chain> loops() const;
    // Whether the pattern has too many strokes to draw. Such a hatch shows its loops instead.
    bool isTooDense() const;

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;
    void didClone() override;

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    host::Indirect<host::HatchContent> content_;
};
