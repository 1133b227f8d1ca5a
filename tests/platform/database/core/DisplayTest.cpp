#include "DatabaseTest.h"

#include "database/Primitives.h"
#include "geometry/Angles.h"

#include <cmath>
#include <limits>
#include <random>

namespace host {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class Display : public DatabaseTest {
protected:
    static std::vector<int> colorsShownBy(AcDbObjectId entity)
    {
        struct Sink : PrimitiveSink {
            void stroke(const Stroke&, const Style& style) override { colors.push_back(style.color.colorIndex()); }
            void fill(const Fill&, const Style&) override {}
            void text(const TextRun&, const Style&) override {}
            std::vector<int> colors;
        } sink;
        drawEntity(*peek<AcDbEntity>(entity), sink);
        return sink.colors;
    }

    Ids around(double x, double y) { return index.query(model, {{x - 1, y - 1, 0}, {x + 1, y + 1, 0}}); }

    SpatialIndex& index = drawing.parts().index;
};

TEST_F(Display, LayerZeroAndByBlockFollowTheReferencesRoundThem)
{
    const AcDbObjectId inner = blockIn(drawing, L"Inner");
    const AcDbObjectId outer = blockIn(drawing, L"Outer");
    addLine(inner);
    Editing<AcDbEntity>(addLine(inner))->setColorIndex(AcCmColor::kByBlockIndex);
    Editing<AcDbEntity>(addLine(inner))->setLayer(layerIn(drawing, L"Green", 3));
    Editing<AcDbEntity>(addReference(outer, inner))->setColorIndex(AcCmColor::kByBlockIndex);
    const Editing<AcDbEntity> reference(addReference(model, outer));
    const Editing<AcDbLayerTableRecord> red(layerIn(drawing, L"Red", 1));
    reference->setLayer(red->objectId());
    reference->setColorIndex(5);

    EXPECT_THAT(colorsShownBy(reference->objectId()), ElementsAre(1, 5, 3));
    red->setIsOff(true);
    EXPECT_THAT(colorsShownBy(reference->objectId()), ElementsAre(3));
    red->setIsFrozen(true);
    EXPECT_THAT(colorsShownBy(reference->objectId()), IsEmpty());
}

TEST_F(Display, ArcsAreMeasuredExactlyEvenInAStretchedBlock)
{
    const AcDbObjectId swing = blockIn(drawing, L"Swing");
    appendEntity(swing, std::make_unique<AcDbArc>(AcGePoint3d(), 10, 0, 3 * kHalfPi));
    const Editing<AcDbBlockReference> reference(addReference(model, swing, {100, 0}));
    reference->setScaleFactors({3, 1, 1});

    EXPECT_EQ(extentsOf(reference->objectId()), (Box{70, -10, 130, 10}));
    EXPECT_NEAR(distanceTo(*reference, {100, 12}), 2, kTolerance);
    EXPECT_NEAR(distanceTo(*reference, {100, 1}), 9, kTolerance);
    EXPECT_NEAR(distanceTo(*reference, {133, -4}), 5, kTolerance);
    // Just before the seam of a circle.
    EXPECT_NEAR(distanceTo(AcDbCircle({}, AcGeVector3d::kZAxis, 1000), {1000, -20}), std::hypot(1000, 20) - 1000,
                kTolerance);
}

TEST_F(Display, TheDistanceToManyArcsIsTheLeastOfAllWhicheverComeFirst)
{
    const AcDbObjectId arcs = blockIn(drawing, L"Arcs");
    for (const double x : {90.0, 60.0, 30.0, 0.0, 45.0, 15.0})
        appendEntity(arcs, std::make_unique<AcDbArc>(AcGePoint3d(x, x / 3, 0), 5 + x / 10, 0.3, 4.5));
    const Editing<AcDbBlockReference> reference(addReference(model, arcs, {-20, 7}));
    reference->setScaleFactors({2, 0.5, 1});
    reference->setRotation(0.4);

    // The same distance, the hard way: many points along each arc as the reference shows it.
    const auto sampled = [&](const AcGePoint2d& point) {
        double least = std::numeric_limits<double>::infinity();
        for (const Stroke& stroke : primitivesOf(*reference).strokes) {
            constexpr int kSamples = 20000;
            for (int step = 0; step <= kSamples; ++step) {
                const double t = std::lerp(stroke.from, stroke.to, static_cast<double>(step) / kSamples);
                least = std::min(least, stroke.pointAt(t).convert2d().distanceTo(point));
            }
        }
        return least;
    };
    for (const AcGePoint2d point :
         {AcGePoint2d(0, 0), AcGePoint2d(80, 60), AcGePoint2d(150, 40), AcGePoint2d(40, 35), AcGePoint2d(-40, -10)}) {
        const double expected = sampled(point);
        EXPECT_NEAR(distanceTo(*reference, point), expected, 1e-3);
        EXPECT_NEAR(distanceTo(*reference, point, expected + 0.1), expected, 1e-3);
        EXPECT_GT(distanceTo(*reference, point, expected - 0.1), expected - 0.1);
    }
}

TEST_F(Display, APickTakesTheNearestShownEntityWithinTheAperture)
{
    const AcDbObjectId low = addLine(model, {0, 0}, {100, 0});
    const AcDbObjectId high = addLine(model, {0, 3}, {100, 3});
    const AcDbObjectId endless =
        appendEntity(model, std::make_unique<AcDbXline>(AcGePoint3d(500, 0, 0), AcGeVector3d::kYAxis));
    add(Line{{0, 1}, {100, 1}}, "Off");
    addLayer("Off", LayerState::Off);
    addLine(drawing.paperSpaceId(), {0, 1}, {100, 1});

    EXPECT_EQ(index.pick(model, {50, 1}, 5), low);
    EXPECT_EQ(index.pick(model, {50, 2}, 5), high);
    EXPECT_EQ(index.pick(model, {501, 1e6}, 5), endless);
    EXPECT_TRUE(index.pick(model, {104, 7}, 5).isNull());
}

TEST_F(Display, TheIndexFollowsChangesInsideNestedBlocks)
{
    for (int filler = 0; filler < 20; ++filler)
        addLine(model, {-100, -100}, {-90, -90});
    const AcDbObjectId inner = blockIn(drawing, L"Inner");
    const AcDbObjectId outer = blockIn(drawing, L"Outer");
    addReference(outer, inner);
    const AcDbObjectId reference = addReference(model, outer, {1000, 0});
    EXPECT_THAT(around(1005, 0), IsEmpty());

    const AcDbObjectId line = addLine(inner);
    EXPECT_THAT(around(1005, 0), ElementsAre(reference));
    Editing<AcDbBlockTableRecord>(inner)->setOrigin({0, -50, 0});
    EXPECT_THAT(around(1005, 50), ElementsAre(reference));
    eraseObject(line);
    EXPECT_THAT(around(1005, 50), IsEmpty());
}

TEST_F(Display, TheIndexAgreesWithASearchOfEverythingThroughRandomEditsAndUndo)
{
    std::mt19937 random(7);
    // Whole numbers, against windows at halves, leave no doubt about touching.
    const auto somewhere = [&] { return AcGeVector3d(random() % 200, random() % 200, 0); };
    const auto addSomewhere = [&] {
        const AcGePoint3d start = AcGePoint3d() + somewhere();
        addLine(model, start, start + AcGeVector3d(9, 7, 0));
    };
    for (int count = 0; count < 200; ++count)
        addSomewhere();

    UndoLog& undo = drawing.parts().undo;
    for (int round = 0; round < 300; ++round) {
        const Ids all = contentsOf(model);
        const AcDbObjectId chosen = all[random() % all.size()];
        const std::function<void()> edits[] = {
            addSomewhere, [&] { eraseObject(chosen); }, [&] { undo.undo(); },
            [&] { Editing<AcDbEntity>(chosen)->transformBy(AcGeMatrix3d::translation(somewhere() - somewhere())); }};
        undo.begin();
        edits[random() % std::size(edits)]();
        undo.end();

        const AcGePoint3d low = AcGePoint3d(0.5, 0.5, 0) + somewhere();
        const AcGePoint3d high = low + AcGeVector3d(80, 80, 0);
        Ids expected = contentsOf(model);
        std::erase_if(expected, [&](AcDbObjectId id) {
            const Box box = extentsOf(id);
            return box.right < low.x || box.left > high.x || box.top < low.y || box.bottom > high.y;
        });
        Ids found = index.query(model, {low, high});
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

} // namespace
} // namespace host
