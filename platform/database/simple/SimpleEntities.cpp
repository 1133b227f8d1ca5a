/*
 * Stores, draws and transforms four simple entities: points, filled solids, leaders and viewports.
 * Each describe serves both reading and writing, starts with the base class's groups and then
 * names its subclass, so the order of calls in it is the order of the groups. draw and
 * applyTransform work directly on the members that describe fills.
 */
#include "database/Access.h"
#include "database/PlaneFrame.h"
#include "database/Primitives.h"
#include "database/curves/Segments.h"

#include <host/DimensionStyle.h>
#include <host/SimpleEntities.h>

HOST_DEFINE_CLASS(AcDbPoint, AcDbEntity, L"POINT");
HOST_DEFINE_CLASS(AcDbSolid, AcDbEntity, L"SOLID");
HOST_DEFINE_CLASS(AcDbLeader, AcDbEntity, L"LEADER");
HOST_DEFINE_CLASS(AcDbViewport, AcDbEntity, L"VIEWPORT");

void AcDbPoint::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbPoint");
    filer.field(10, position_);
}

void AcDbPoint::draw(host::Canvas& canvas) const
{
    canvas.dot(position_);
}

Acad::ErrorStatus AcDbPoint::applyTransform(const AcGeMatrix3d& matrix)
{
    position_.transformBy(matrix);
    return Acad::eOk;
}

void AcDbSolid::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    // DXF uses this marker for SOLID as well as for TRACE.
    filer.subclass(L"AcDbTrace");
    // Read ahead of the corners, because describePlanePoint needs the normal to place them.
    host::readNormal(filer, normal_);
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        // A triangle may leave out its last corner.
        if (filer.reading() && i > 0)
            corners_[i] = corners_[i - 1];
        host::describePlanePoint(filer, 10 + static_cast<int>(i), normal_, corners_[i]);
    }
    host::writeNormal(filer, normal_);
}

void AcDbSolid::draw(host::Canvas& canvas) const
{
    const auto& [a, b, c, d] = corners_;
    // The corners are stored in zigzag order, so the last two swap to go round the outline. With
    // (0,0), (1,0), (0,1), (1,1), the stored order would cross itself like a bow tie.
    canvas.fill({{{a, b, d, c}}});
}

Acad::ErrorStatus AcDbSolid::applyTransform(const AcGeMatrix3d& matrix)
{
    for (AcGePoint3d& corner : corners_)
        corner.transformBy(matrix);
    normal_ = host::mappedNormal(normal_, matrix);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::setDimensionStyle(AcDbObjectId style)
{
    // The style changes only if the id leads to a dimension style record; otherwise the leader
    // keeps the one it has.
    return host::peek<AcDbDimStyleTableRecord>(style) ? assign(style_, style) : Acad::eInvalidInput;
}

void AcDbLeader::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbLeader");
    filer.symbol(3, host::SymbolKind::DimStyle, style_);
    // A local copy: the number of vertices read comes from the groups with code 10 themselves, not
    // from this count.
    std::size_t count = vertices_.size();
    filer.field(76, count);
    for (const AcGePoint3d& vertex : vertices_)
        filer.put(10, vertex);
    while (const host::Group* vertex = filer.take(10))
        vertices_.push_back(vertex->point());
}

void AcDbLeader::draw(host::Canvas& canvas) const
{
    canvas.polyline(vertices_);
}

Acad::ErrorStatus AcDbLeader::applyTransform(const AcGeMatrix3d& matrix)
{
    for (AcGePoint3d& vertex : vertices_)
        vertex.transformBy(matrix);
    return Acad::eOk;
}

void AcDbViewport::describe(host::GroupFiler& filer)
{
    AcDbEntity::describe(filer);
    filer.subclass(L"AcDbViewport");
    filer.field(10, centre_);
    filer.field(40, width_);
    filer.field(41, height_);
    filer.field(68, stackOrder_);
    filer.field(69, number_);
}

void AcDbViewport::draw(host::Canvas& canvas) const
{
    constexpr int kViewOfThePaperItself = 1;
    // Viewport 1 stands for the paper space view as a whole, so it has no frame to draw.
    if (number_ == kViewOfThePaperItself)
        return;
    const AcGeVector3d across(width_ / 2, 0, 0);
    const AcGeVector3d up(0, height_ / 2, 0);
    // Width 4 and height 2 around (0,0) give corners from (-2,-1) round to (-2,1); the last
    // argument closes the outline.
    canvas.polyline(
        std::array{centre_ - across - up, centre_ + across - up, centre_ + across + up, centre_ - across + up}, true);
}

Acad::ErrorStatus AcDbViewport::applyTransform(const AcGeMatrix3d& matrix)
{
    // Only the frame's two scales are used, for the size; the centre goes through the full matrix.
    const host::MappedFrame mapped({}, matrix);
    centre_.transformBy(matrix);
    width_ *= mapped.xScale;
    height_ *= mapped.yScale;
    return Acad::eOk;
}
