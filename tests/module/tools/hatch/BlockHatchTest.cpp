/*
 * Plays the commands that fill a segment, or the band between two lines, with repeated block
 * references, and checks where each unit lands. A run sets the size in the dialog and then gives
 * points or picks lines. The units of a run are gathered in one block, so units() opens that block
 * and turns its contents back into drawing coordinates for comparison. Other tests cover runs that
 * must place nothing, and the size that each kind stores in its own settings section.
 */
#include "resources/hatch/resource.h"
#include "support/ModuleTest.h"

#include "database/Access.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>

#include <numbers>

namespace {

using namespace support;
using namespace testing;

// A unit as placed: where, at what scale and turned how far, in degrees.
struct Unit {
    Point at;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;

    bool operator==(const Unit& other) const
    {
        // The tolerance absorbs rounding from the conversion to degrees. Angles are compared as
        // plain numbers, so 0 and 360 count as different.
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
        return near(at.x, other.at.x) && near(at.y, other.at.y) && near(xScale, other.xScale) &&
               near(yScale, other.yScale) && near(rotation, other.rotation);
    }
    // Lets a failed expectation print a unit readably, such as "500,500 x1 y1 @270".
    friend std::ostream& operator<<(std::ostream& out, const Unit& unit)
    {
        return out << unit.at.x << "," << unit.at.y << " x" << unit.xScale << " y" << unit.yScale << " @"
                   << unit.rotation;
    }
};

struct BlockHatches : ModuleTest {
    // The one reference of the run's anonymous block, and the units inside it.
    static std::vector<Unit> units()
    {
        const auto references = entitiesOf(AcDbBlockReference::desc());
        EXPECT_THAT(references, SizeIs(1));
        // A fatal GoogleTest assertion cannot be used in a function that returns a value, so the
        // failure is recorded above and an empty list returned before front() is reached.
        if (references.size() != 1)
            return {};
        const auto* group = host::peek<AcDbBlockReference>(references.front());
        const auto* definition = host::peek<AcDbBlockTableRecord>(group->blockTableRecord());
        // Positions inside a block are relative to its origin. Adding this shift gives drawing
        // coordinates, provided the group itself is neither scaled nor turned.
        const AcGeVector3d shift = group->position() - definition->origin();
        std::vector<Unit> found;
        // Units come in the order of the definition, which the ordered expectations rely on.
        // Entities that are not block references are skipped.
        for (const AcDbObjectId id : definition->entityIds())
            if (const auto* unit = host::peek<AcDbBlockReference>(id))
                found.push_back({unit->position() + shift, unit->scaleFactors().sx, unit->scaleFactors().sy,
                                 unit->rotation() * 180 / std::numbers::pi});
        return found;
    }

    static Steps size(double value) { return {set(IDC_JIMEN_SIZE, value), ok}; }
};

TEST_F(BlockHatches, UnitsRepeatFromTheFirstPointAndMayPassTheSecond)
{
    struct Row {
        Point to;
        std::vector<double> xs;
        double rotation;
    };
    // At size 2 a unit is 200 long. A length of 1000 takes five; 1050 takes a sixth, starting at
    // 1000 and ending past the second point; a length of zero still gets one.
    const Row rows[] = {
        {{1000, 0}, {0, 200, 400, 600, 800}, 0},
        {{1050, 0}, {0, 200, 400, 600, 800, 1000}, 0},
        {{0, 0}, {0}, 0},
    };
    for (const auto& [to, xs, rotation] : rows) {
        newDrawing();
        play("VORNADDHAT2PNT_JIMEN", size(2), Point{0, 0}, to);
        std::vector<Unit> expected;
        expected.reserve(xs.size());
        for (const double x : xs)
            expected.push_back({{x, 0}, 2, 2, rotation});
        EXPECT_THAT(units(), ElementsAreArray(expected));
    }
}

TEST_F(BlockHatches, UnitsTurnAlongTheirSegment)
{
    play("VORNADDHAT2PNT_ISHI", size(1), Point{500, 500}, Point{500, 300});
    // The segment points straight down, hence 270°. Its length of 200 takes two units of 100.
    EXPECT_THAT(units(), ElementsAre(Unit{{500, 500}, 1, 1, 270}, Unit{{500, 400}, 1, 1, 270}));
}

TEST_F(BlockHatches, TheMarksOfAUnitGiveItsSize)
{
    play("VORNADDHAT2PNT_ISHI2", size(1), Point{0, 0}, Point{1000, 0});
    // Ten units over 1000 mean that one is 100 long at size 1.
    EXPECT_THAT(units(), SizeIs(10));
}

TEST_F(BlockHatches, TatamiFillsTheBandTowardsTheSecondLine)
{
    struct Row {
        double secondY;
        std::vector<Unit> expected;
    };
    // The band is 900 wide, so the Y scale is 9 and the X scale is 2 × 9 = 18, or 1800 per unit:
    // two fill 3600. With the second line above, the run starts from the other end, turned by
    // 180°, so that the band again lies below the units' X axis.
    const Row rows[] = {
        {-900, {{{0, 0}, 18, 9, 0}, {{1800, 0}, 18, 9, 0}}},
        {900, {{{3600, 0}, 18, 9, 180}, {{1800, 0}, 18, 9, 180}}},
    };
    for (const auto& [secondY, expected] : rows) {
        newDrawing();
        add(Line{{0, 0}, {3600, 0}});
        add(Line{{0, secondY}, {3600, secondY}});
        play("VORNADDHAT2LINE_TATAMI", size(2), Point{1000, 0}, Point{100, secondY});
        EXPECT_THAT(units(), ElementsAreArray(expected)) << secondY;
    }
}

TEST_F(BlockHatches, InsulationFillsTheBandAsTatamiDoes)
{
    add(Line{{0, 0}, {0, 1000}});
    add(Line{{100, 0}, {100, 1000}});
    play("VORNADDHAT2PNT_DANNNETSUZAI", size(0.5), Point{0, 500}, Point{100, 900});
    // Up the first line, so that the second lies on the right, below the units' X axis.
    EXPECT_THAT(units(), SizeIs(20));
    EXPECT_EQ(units().front(), (Unit{{0, 0}, 0.5, 1, 90}));
}

TEST_F(BlockHatches, OnALockedCurrentLayerNothingIsPlaced)
{
    add(Line{{0, 0}, {3600, 0}});
    add(Line{{0, -900}, {3600, -900}});
    addLayer("locked", LayerState::Locked);
    setCurrentLayer("locked");
    // The same lines and picks give two units in the Tatami test above, so the locked layer alone
    // accounts for the empty result.
    play("VORNADDHAT2LINE_TATAMI", size(2), Point{1000, 0}, Point{100, -900});
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "LINE"));
    EXPECT_THAT(transcript(), HasSubstr("現在の画層がロックされています。"));
}

TEST_F(BlockHatches, ABandOfNoWidthPlacesNothing)
{
    add(Line{{0, 0}, {1000, 0}});
    // Both lines lie on the X axis, so the distance between them, from which the units take their
    // scale, is zero.
    add(Line{{1000, 0}, {2000, 0}});
    play("VORNADDHAT2LINE_TATAMI", size(2), Point{500, 0}, Point{1500, 0});
    EXPECT_THAT(entitiesOf(AcDbBlockReference::desc()), IsEmpty());
}

TEST_F(BlockHatches, SoManyUnitsThatTheyWouldMakeNoDrawingAreRefused)
{
    // Units 100 long at 1:0.01 are 1 apart: 20,000 along 20,000, 10,000 along 10,000.
    struct Row {
        Point to;
        std::size_t units;
    };
    for (const auto& [to, count] : {Row{{20'000, 0}, 0}, Row{{10'000, 0}, 10'000}}) {
        newDrawing();
        play("VORNADDHAT2PNT_JIMEN", size(0.01), Point{0, 0}, to);
        EXPECT_THAT(entitiesOf(AcDbBlockReference::desc()), SizeIs(count == 0 ? 0 : 1));
        // units() itself expects one reference, so it may be called only where something was
        // placed.
        if (count) {
            EXPECT_THAT(units(), SizeIs(count));
        }
        EXPECT_EQ(transcript().find("配置する数が多すぎます。") != std::string::npos, count == 0) << to.x;
    }
}

TEST_F(BlockHatches, EachKindKeepsItsOwnSize)
{
    writeSetting("Ishi", "Size", "1.5");
    writeSetting("IshiEx", "Size", "2.25");
    // The size is stored when the dialog is accepted, so it stays although Escape follows at the
    // first point.
    play("VORNADDHAT2PNT_JIMEN", size(3), escape);
    play("VORNADDHAT2PNT_ISHI", then([&] {
             EXPECT_EQ(dialog().caption, "砕石");
             EXPECT_EQ(control(IDC_JIMEN_SIZE).text, "1.5");
         }),
         size(5), escape);
    // Cancel writes nothing: the value keeps its text "2.25", where an accepted size is stored
    // with six decimals.
    play("VORNADDHAT2PNT_ISHI2", then([&] { EXPECT_EQ(control(IDC_JIMEN_SIZE).text, "2.25"); }), cancel);
    EXPECT_EQ(setting("Jimen", "Size"), "3.000000");
    EXPECT_EQ(setting("Ishi", "Size"), "5.000000");
    EXPECT_EQ(setting("IshiEx", "Size"), "2.25");
}

TEST_F(BlockHatches, TheSizeMustBePositive)
{
    // The dialog stays open after the message, so it needs the closing cancel and is listed once
    // below.
    play("VORNADDHAT2PNT_JIMEN", set(IDC_JIMEN_SIZE, 0), ok, then([&] { EXPECT_THAT(messages(), SizeIs(1)); }), cancel);
    EXPECT_THAT(dialogsShown(), ElementsAre("地盤"));
    EXPECT_EQ(setting("Jimen", "Size"), "10");
}

TEST_F(BlockHatches, CancellingTheInsulationDialogChangesNothing)
{
    writeSetting("Dannnetsuzai", "Size", "4");
    play("VORNADDHAT2PNT_DANNNETSUZAI", set(IDC_JIMEN_SIZE, 7), cancel);
    EXPECT_EQ(setting("Dannnetsuzai", "Size"), "4");
    EXPECT_THAT(entities(), IsEmpty());
}

} // namespace
