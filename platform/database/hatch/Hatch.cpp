/*
 * Gives the hatch entity its behaviour on top of a content object that keeps loops and pattern in
 * the coordinates of the hatch's own plane. World coordinates come in through appendLoop() and go
 * out through loops(), explode() and draw() by way of planeToWorld(). Pattern strokes are clipped
 * on first demand and kept, so setPattern() and appendLoop() drop them after a change. A pattern
 * too dense to clip is drawn as its outlines.
 */
#include "database/Access.h"
#include "database/Primitives.h"
#include "database/blocks/Parts.h"
#include "database/hatch/HatchContent.h"
#include "geometry/Angles.h"

#include <host/Hatch.h>

HOST_DEFINE_CLASS(AcDbHatch, AcDbEntity, L"HATCH");

namespace {

constexpr double kChordSweep = host::toRadians(3);

} // namespace

AcDbHatch::AcDbHatch() = default;

const ACHAR* AcDbHatch::patternName() const
{
    return content_->patternName.c_str();
}

double AcDbHatch::patternScale() const
{
    return content_->patternScale;
}

double AcDbHatch::patternAngle() const
{
    return content_->patternAngle;
}

bool AcDbHatch::isSolidFill() const
{
    return content_->isSolid;
}

Acad::ErrorStatus AcDbHatch::getGeomExtents(AcDbExtents& extents) const
{
    // Strokes are clipped to the loops, so the loops alone give the bounds.
    extents = {};
    for (const host::Chain& loop : loops())
        extents.addExt(loop.extents());
    return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::explode(AcDbVoidPtrArray& pieces) const
{
    if (isSolidFill())
        return Acad::eNotApplicable;
    // This has to come before strokes() is dereferenced below, because a pattern that is too dense
    // has no strokes to go through.
    if (isTooDense())
        return Acad::eCannotExplodeEntity;
    host::PartMaker maker(host::databaseOrWorking(*this));
    for (const host::PatternStroke& stroke : *content_->strokes())
        maker.addLine(stroke.from, stroke.to);
    return host::handOut(host::standingAlone(maker.take(content_->planeToWorld()), *this), pieces);
}

Acad::ErrorStatus AcDbHatch::setPattern(const ACHAR* name, const host::HatchPattern& lines, double scale, double angle)
{
    // Written as a negation so that a NaN scale is refused along with zero and negative ones.
    if (!name || lines.empty() || !(scale > 0))
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus status = beginChange(); status != Acad::eOk)
        return status;
    host::HatchContent& content = *content_;
    content.patternName = name;
    content.isSolid = false;
    content.patternSource = host::HatchContent::PatternSource::Custom;
    content.patternScale = scale;
    content.patternAngle = host::normalizedAngle(angle);
    content.pattern = lines;
    // The lines are kept already scaled and turned: at scale 2 and a quarter turn, an offset of
    // (0, 1) becomes (-2, 0). Clipping uses these lines alone, so patternScale and patternAngle
    // must not be applied to them again.
    for (host::PatternLine& line : content.pattern)
        line = line.transformed(AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(scale));
    content.clipped.reset();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(const host::Chain& loop, bool isIsland)
{
    if (loop.isEmpty() || !loop.closed)
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus status = beginChange(); status != Acad::eOk)
        return status;
    host::HatchContent& content = *content_;
    // The first loop fixes the height of the plane. Each later one is lowered by its own height,
    // so with normal Z a loop at 5 followed by one at 7 both lie at 0 in the plane and come back
    // at 5.
    const double elevation = loop.start().asVector().dotProduct(content.normal);
    if (content.loops.empty())
        content.elevation = elevation;
    const AcGeMatrix3d toPlane =
        AcGeMatrix3d::translation({0, 0, -elevation}) * AcGeMatrix3d::worldToPlane(content.normal);
    // Without kExternal, an island drops out of boundaries() when islands are ignored and another
    // loop is external.
    content.loops.push_back(
        {isIsland ? host::HatchLoop::kOutermost : host::HatchLoop::kExternal, loop.transformed(toPlane)});
    content.clipped.reset();
    return Acad::eOk;
}

std::vector<host::Chain> AcDbHatch::loops() const
{
    std::vector<host::Chain> chains = content_->boundaries();
    for (host::Chain& chain : chains)
        chain = chain.transformed(content_->planeToWorld());
    return chains;
}

bool AcDbHatch::isTooDense() const
{
    return !isSolidFill() && !content_->strokes();
}

void AcDbHatch::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbHatch");
    content_->describe(filer);
}

void AcDbHatch::draw(host::Canvas& canvas) const
{
    if (isSolidFill()) {
        host::Fill fill;
        for (const host::Chain& loop : loops())
            fill.loops.push_back(loop.flattened(kChordSweep));
        canvas.fill(std::move(fill));
    } else if (isTooDense()) {
        for (const host::Chain& loop : loops())
            canvas.polyline(loop.flattened(kChordSweep));
    } else {
        // Strokes are in plane coordinates, unlike the result of loops(), so the canvas is
        // transformed instead of each stroke.
        host::Canvas plane = canvas.transformed(content_->planeToWorld());
        for (const host::PatternStroke& stroke : *content_->strokes())
            plane.line(AcGePoint3d(stroke.from), AcGePoint3d(stroke.to));
    }
}

void AcDbHatch::didClone()
{
    // The sources are the boundary objects of the original. Dropping them changes no geometry, so
    // clipped strokes stay valid.
    content_->leaveSources();
}

Acad::ErrorStatus AcDbHatch::applyTransform(const AcGeMatrix3d& matrix)
{
    content_->transformBy(matrix);
    return Acad::eOk;
}
