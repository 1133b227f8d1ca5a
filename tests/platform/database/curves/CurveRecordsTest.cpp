// Curves in a drawing: their group codes, their vertices and their properties.
#include "Specimens.h"
#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/SymbolKind.h"
#include "geometry/Chain.h"
#include "support/OutsideReader.h"
#include "support/UserFolder.h"

#include <host/Blocks.h>
#include <host/Database.h>

using namespace specimens;
using namespace support;
using host::Group;
using host::Groups;
using testing::ElementsAre;

namespace {

// An extrusion direction straight down. For entities stored in their own plane it turns the x axis
// round: a stored (100, 20) lies at (-100, 20) in the world.
const Group kUpsideDown{210, AcGePoint3d(0, 0, -1)};

// Reads curves from group lists and puts others into a drawing that each test gets anew.
class CurveRecords : public testing::Test {
protected:
    // The groups are used twice: first to choose the class, since a type name can stand for
    // several, and then to fill the object. Ownership passes through the cast to the returned
    // pointer.
    std::unique_ptr<AcDbCurve> read(const wchar_t* type, const Groups& groups)
    {
        std::unique_ptr<AcDbObject> object = host::createObject(type, groups);
        host::readGroups(*object, groups, m_drawing, host::Medium::File);
        return std::unique_ptr<AcDbCurve>(AcDbCurve::cast(object.release()));
    }

    // Writes the curve out and reads it back, so a test covers both directions. The first written
    // group is dropped because read takes the type name separately.
    std::unique_ptr<AcDbCurve> rewritten(const AcDbCurve& curve)
    {
        Groups groups = host::groupsOf(curve, host::Medium::File);
        groups.erase(groups.begin());
        return read(curve.dxfName(), groups);
    }

    // Appends a clone, so a temporary may be passed, and later changes to the entity in the
    // drawing do not reach the caller's own.
    AcDbObjectId add(const AcDbEntity& entity)
    {
        return host::appendEntity(m_drawing.modelSpaceId(), entity.cloneEntity());
    }

    AcDbDatabase m_drawing;
};

} // namespace

// For the arc, the stored start (110, 20) becomes (-110, 20) and the stored top (100, 30) becomes
// (-100, 30). The polyline's bulge of 1 dips to a stored (110, 10), which gives (-110, 10). The
// ellipse keeps its centre, but the downward normal turns its minor axis to (0, -5), so half way
// along it is at (100, 15).
TEST_F(CurveRecords, UpsideDownCurvesAreMirroredInPlanAndStaySo)
{
    struct Case {
        const wchar_t* type;
        Groups groups;
        Point start, middle;
    };
    const Group centre{10, AcGePoint3d(100, 20, 0)};
    const Case cases[] = {
        {L"ARC", {centre, {40, 10.0}, kUpsideDown, {50, 0.0}, {51, 180.0}}, {-110, 20}, {-100, 30}},
        {L"CIRCLE", {centre, {40, 10.0}, kUpsideDown}, {-110, 20}, {-90, 20}},
        {L"LWPOLYLINE", {centre, {42, 1.0}, {10, AcGePoint2d(120, 20)}, kUpsideDown}, {-100, 20}, {-110, 10}},
        // These two are stored in world coordinates.
        {L"LINE", {centre, {11, AcGePoint3d(120, 20, 0)}, kUpsideDown}, {100, 20}, {110, 20}},
        {L"ELLIPSE",
         {centre, {11, AcGePoint3d(10, 0, 0)}, kUpsideDown, {40, 0.5}, {41, 0.0}, {42, host::kPi}},
         {110, 20},
         {100, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.type));
        const auto curve = rewritten(*read(c.type, c.groups));
        // The shift is in world coordinates. A mirrored curve has to move to the right as well,
        // although its stored x then falls.
        ASSERT_EQ(curve->transformBy(AcGeMatrix3d::translation({1, 0, 0})), Acad::eOk);
        // The length up to the end parameter lets one check of the middle serve every kind,
        // whatever its parameters mean.
        const double length = ask(*curve, &AcDbCurve::getDistAtParam, ask(*curve, &AcDbCurve::getEndParam));
        const Frame moved{{1, 0}};
        EXPECT_EQ(Point(ask(*curve, &AcDbCurve::getStartPoint)), moved(c.start));
        EXPECT_EQ(Point(ask(*curve, &AcDbCurve::getPointAtDist, length / 2)), moved(c.middle));
    }
}

// Group 90 claims two billion vertices where three follow, so the vertices themselves must decide
// the count. The common width 4 puts the lower edge of the first side at y = -2. The second vertex
// has its own start width of 20, which reaches 10 beyond x = 100.
TEST_F(CurveRecords, APolylineKeepsItsWidthsAndIgnoresItsStatedCount)
{
    const auto curve = rewritten(*read(L"LWPOLYLINE", {{90, std::int64_t{2000000000}},
                                                       {70, std::int64_t{1}},
                                                       {43, 4.0},
                                                       {10, AcGePoint2d(0, 0)},
                                                       {10, AcGePoint2d(100, 0)},
                                                       {41, 20.0},
                                                       {10, AcGePoint2d(100, 50)}}));
    EXPECT_EQ(polylineOf(*curve), (Polyline{{{0, 0}, {100, 0}, {100, 50}}, true}));

    AcDbExtents box;
    ASSERT_EQ(curve->getGeomExtents(box), Acad::eOk);
    EXPECT_DOUBLE_EQ(box.minPoint().y, -2);
    EXPECT_DOUBLE_EQ(box.maxPoint().x, 110);
}

// One type name covers several classes, and the flags decide between them. Flags 9 differ from 1
// by the bit 8 alone, and that turns the flat polyline into a spatial one.
TEST_F(CurveRecords, MeshesAndForeignRegionsAreNotTakenForCurves)
{
    const auto withFlags = [](std::int64_t flags) { return Groups{{70, flags}}; };
    EXPECT_EQ(host::createObject(L"POLYLINE", withFlags(1))->isA(), AcDb2dPolyline::desc());
    EXPECT_EQ(host::createObject(L"POLYLINE", withFlags(9))->isA(), AcDb3dPolyline::desc());
    EXPECT_EQ(AcDbCurve::cast(host::createObject(L"POLYLINE", withFlags(64)).get()), nullptr);
    EXPECT_EQ(host::createObject(L"VERTEX", withFlags(128))->isA(), AcDbFaceRecord::desc());
    EXPECT_EQ(host::createObject(L"REGION"), nullptr);
}

// The properties are given unusual values before the cut, so a piece that fell back to defaults
// would be noticed.
TEST_F(CurveRecords, PiecesKeepTheProperties)
{
    const host::Opened<AcDbLine> line(add(AcDbLine({0, 0, 0}, {100, 0, 0})), AcDb::kForWrite);
    AcDbObjectId layer = host::ensureSymbol(m_drawing, host::SymbolKind::Layer, L"壁");
    AcDbObjectId linetype = host::ensureSymbol(m_drawing, host::SymbolKind::Linetype, L"CENTER");
    line->setLayer(layer);
    line->setLinetype(linetype);
    line->setLinetypeScale(25);
    line->setLineWeight(AcDb::kLnWt211);

    for (const auto& piece : split(*line, {{40, 0, 0}})) {
        EXPECT_EQ(piece->layerId(), layer);
        EXPECT_EQ(piece->linetypeId(), linetype);
        EXPECT_EQ(piece->linetypeScale(), 25);
        EXPECT_EQ(piece->lineWeight(), AcDb::kLnWt211);
    }
}

// The polyline has two vertices, so index 3 is out of range while 0 is valid. The differing
// statuses show that the index is checked before the open mode.
TEST_F(CurveRecords, OnlyACurveThatIsOpenForWriteChanges)
{
    const host::Opened<AcDbPolyline> polyline(add(curveOf(Polyline{{{0, 0}, {100, 0}}})), AcDb::kForRead);
    EXPECT_EQ(polyline->extend(false, {200, 0, 0}), Acad::eNotOpenForWrite);
    EXPECT_EQ(polyline->addVertexAt(0, {}), Acad::eNotOpenForWrite);
    EXPECT_EQ(polyline->addVertexAt(3, {}), Acad::eInvalidIndex);
    EXPECT_EQ(polylineOf(*polyline), (Polyline{{{0, 0}, {100, 0}}}));
}

// Extending and scaling must show up in the vertex objects: the start moves to (-50, 0) and then
// doubles to (-100, 0). The half circle of diameter 60 doubles to radius 60 around (200, 60).
TEST_F(CurveRecords, TheOlderPolylinesWorkThroughTheirVertices)
{
    AcDb2dPolyline loose;
    loose.setPath({{{{0, 0}}, {{100, 0}, 1}, {{100, 60}}}});
    const host::Opened<AcDb2dPolyline> flat(add(loose), AcDb::kForWrite);
    EXPECT_EQ(flat->extend(true, {-50, 0, 0}), Acad::eOk);
    EXPECT_EQ(flat->transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);

    std::vector<Point> positions;
    for (const std::unique_ptr<AcDbObjectIterator> it(flat->vertexIterator()); !it->done(); it->step())
        positions.push_back(host::peek<AcDb2dVertex>(it->objectId())->position());
    EXPECT_THAT(positions, ElementsAre(Point{-100, 0}, Point{200, 0}, Point{200, 120}));
    EXPECT_EQ(arcOf(*exploded(*flat).at(1)), (Arc{{200, 60}, 60, 270, 90}));
    // The drawing holds a clone, so the polyline it was made from still starts at the origin.
    EXPECT_EQ(polylineOf(loose).vertices.front(), Point(0, 0));

    const AcDb3dPolyline ramp(AcDb::k3dSimplePoly, {{0, 0, 0}, {40, 0, 30}, {40, 10, 30}}, true);
    const host::Opened<AcDb3dPolyline> spatial(add(ramp), AcDb::kForRead);
    // The sides 50 and 10 meet at a right angle, which gives 250 in the tilted plane; seen from
    // above it would be 200.
    EXPECT_DOUBLE_EQ(ask(*spatial, &AcDbCurve::getArea), 250);
    // On a closed curve the last piece runs on through the start: from (40, 5, 30) by way of two
    // vertices to (20, 0, 15), which is three segments.
    EXPECT_EQ(ask(*split(*spatial, {{20, 0, 15}, {40, 5, 30}}).at(1), &AcDbCurve::getEndParam), 3);
}

// The arc and the ellipse run from 5 to 1 radians, so their sweep passes through angle zero. The
// arc's normal is also tilted.
TEST_F(CurveRecords, EveryKindSurvivesAFile)
{
    AcDb2dPolyline flat;
    flat.setPath({{{{0, 0}, 0, 2, 5}, {{100, 0}, 1}, {{100, 60}}}, 7, true});
    const std::vector<AcDbObjectId> ids{
        add(curveOf(Line{{1, 2}, {3, 4}})),
        add(AcDbRay({1, 2, 0}, {3, 4, 0})),
        add(AcDbXline({1, 2, 0}, {3, 4, 0})),
        add(AcDbArc({1, 2, 3}, {1, 1, 1}, 50, 5, 1)),
        add(curveOf(Circle{{1, 2}, 30})),
        add(AcDbEllipse({1, 2, 0}, AcGeVector3d::kZAxis, {30, 40, 0}, 0.5, 5, 1)),
        add(curveOf(Polyline{{{0, 0}, {100, 0}, {100, 60}}, true, {0, -0.5}})),
        add(flat),
        add(AcDb3dPolyline(AcDb::k3dSimplePoly, {{0, 0, 0}, {40, 0, 30}, {40, 10, 30}})),
    };
    const UserFolder folder;
    const std::string path = folder.path("curves.dxf");
    const std::wstring widePath(path.begin(), path.end());
    ASSERT_EQ(m_drawing.saveAs(widePath.c_str()), Acad::eOk);
    // A separate reader must accept the file too, since a fault shared by saving and loading would
    // cancel out below.
    EXPECT_EQ(auditComplaints(path), "");

    // False leaves out the default contents, as a database that is about to read a file requires.
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.readDwgFile(widePath.c_str()), Acad::eOk);
    const auto loadedIds = host::peek<AcDbBlockTableRecord>(loaded.modelSpaceId())->entityIds();
    // The loop walks both lists in step, so unequal sizes must stop the test first.
    ASSERT_EQ(loadedIds.size(), ids.size());
    auto next = loadedIds.begin();
    for (const AcDbObjectId id : ids) {
        const AcDbCurve* before = host::peek<AcDbCurve>(id);
        const AcDbCurve* after = host::peek<AcDbCurve>(*next++);
        ASSERT_TRUE(after && after->isA() == before->isA()) << before->isA()->name();
        // Comparing the flattened chains gives one check for every kind of curve.
        EXPECT_EQ(after->chain().flattened(0.5), before->chain().flattened(0.5)) << before->isA()->name();
    }
}
