/*
 * Draws closed shapes, hatches them with -BHATCH by a picked point or by selection, and compares
 * the rounded areas of the hatch's loops with areas worked out from the figures. The fixture
 * writes a pattern file, points the ACAD setting at its folder and draws a rectangle with a circle
 * in it. Tests that hatch more than once erase the hatch in between, because the helper that
 * fetches it expects exactly one in the drawing. The larger tests add turned rooms, nested block
 * references, far coordinates and clutter.
 */
#include "database/Access.h"
#include "database/blocks/Parts.h"
#include "geometry/Chain.h"
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/OutsideReader.h"

#include <host/AdsPoints.h>
#include <host/BlockReference.h>
#include <host/Commands.h>
#include <host/Database.h>
#include <host/Hatch.h>
#include <host/Polylines.h>
#include <host/Variables.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The outline has an area of 1000 x 800 = 800000 and the circle one of about 31416, the two
// figures that many tests expect as loops.
struct Hatches : HostTest {
    Hatches()
    {
        writePattern(100);
        acedSetEnv(L"ACAD", modulePath("patterns").c_str());
        add(Polyline{{{0, 0}, {1000, 0}, {1000, 800}, {0, 800}}, true});
        add(Circle{{500, 400}, 100});
    }

    // Lines at 45°, `spacing` apart across them.
    void writePattern(double spacing)
    {
        std::filesystem::create_directories(tempPath("patterns"));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a command reads it.
        std::ofstream(tempPath("patterns/TESTPAT.pat"), std::ios::binary)
            << "*TESTPAT, for tests\r\n45,0,0,0," << spacing << "\r\n";
    }

    static const AcDbHatch& onlyHatch()
    {
        const auto hatches = entitiesOf(AcDbHatch::desc());
        EXPECT_THAT(hatches, SizeIs(1));
        return *host::peek<AcDbHatch>(hatches.back());
    }

    // A block that holds a square of 100 through a reference that doubles it: 200 x 200 from its insertion point.
    static AcDbObjectId defineDoubledSquare()
    {
        const auto define = [](const wchar_t* name, std::unique_ptr<AcDbEntity> part) {
            host::Parts parts;
            parts.push_back(std::move(part));
            AcDbObjectId block;
            // Fills in block with the id of the new definition.
            host::storeParts(*acdbHostApplicationServices()->workingDatabase(), block, name, std::move(parts));
            return block;
        };
        auto square = std::make_unique<AcDbPolyline>();
        for (const auto& corner : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 100), AcGePoint2d(0, 100)})
            square->addVertexAt(square->numVerts(), corner);
        square->setClosed(true);
        // SQUARE has to be stored first, since the reference is built from its id.
        auto inner = std::make_unique<AcDbBlockReference>(AcGePoint3d(), define(L"SQUARE", std::move(square)));
        inner->setScaleFactors({2, 2, 1});
        return define(L"NEST", std::move(inner));
    }

    // Rounding to whole units lets the tests compare areas exactly, despite small errors from arcs
    // and rotation. The order is that of the hatch's loops.
    static std::vector<double> loopAreas(const AcDbHatch& hatch)
    {
        std::vector<double> areas;
        for (const auto& loop : hatch.loops())
            areas.push_back(std::round(loop.area()));
        return areas;
    }

    // Counts the pieces that the pattern explodes into. They are new objects owned by the caller,
    // so they are deleted here; the array keeps its length, as only the pointed-to objects go.
    static int strokes(const AcDbHatch& hatch)
    {
        AcDbVoidPtrArray pieces;
        hatch.explode(pieces);
        for (void* piece : pieces)
            delete static_cast<AcDbEntity*>(piece);
        return pieces.length();
    }
};

TEST_F(Hatches, AnInnerPointFindsTheOutlineAndItsIsland)
{
    // The numbers are the scale and the angle in degrees; 30° reads back as pi / 6.
    play("-BHATCH", "P", "TESTPAT", 2, 30, Point{100, 100}, enter);
    const AcDbHatch& hatch = onlyHatch();
    EXPECT_EQ(std::wstring(hatch.patternName()), L"TESTPAT");
    EXPECT_DOUBLE_EQ(hatch.patternScale(), 2);
    EXPECT_NEAR(hatch.patternAngle(), std::numbers::pi / 6, 1e-12);
    EXPECT_THAT(loopAreas(hatch), ElementsAre(800000, std::round(10000 * std::numbers::pi)));
}

TEST_F(Hatches, ACircleThatTouchesTheOutlineSplitsItAsACrossingWould)
{
    // A round column against a wall, picked beside it and within it.
    add(Polyline{{{5000, 0}, {8000, 0}, {8000, 2000}, {5000, 2000}}, true});
    // The circle reaches down to y = 0 and touches the wall at (6500,0). Beside it the hatch must
    // be one loop of 6000000 - 785398 = 5214602, not an outline with an island; within it, the
    // circle alone.
    add(Circle{{6500, 500}, 500});
    const double column = 250000 * std::numbers::pi;
    for (const auto& [inside, area] : {std::pair{Point{5500, 1500}, 6000000 - column}, {Point{6500, 500}, column}}) {
        play("-BHATCH", "P", "TESTPAT", 1, 0, inside, enter);
        EXPECT_THAT(loopAreas(onlyHatch()), ElementsAre(std::round(area)));
        host::Opened<AcDbHatch>(entitiesOf(AcDbHatch::desc()).back(), AcDb::kForWrite)->erase();
    }
}

TEST_F(Hatches, ClosedShapesInsideReferencesAreIslands)
{
    // The doubled square covers 100 to 300 both ways, clear of the circle, which begins at x =
    // 400. Its area is 200 x 200 = 40000.
    add(std::make_unique<AcDbBlockReference>(AcGePoint3d(100, 100, 0), defineDoubledSquare()));

    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{800, 100}, enter);
    EXPECT_THAT(loopAreas(onlyHatch()),
                testing::UnorderedElementsAre(800000, 40000, std::round(10000 * std::numbers::pi)));
    host::Opened<AcDbHatch>(entitiesOf(AcDbHatch::desc()).back(), AcDb::kForWrite)->erase();
    // This point lies inside the square, which now is the outline itself and has no islands.
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{200, 200}, enter);
    EXPECT_THAT(loopAreas(onlyHatch()), ElementsAre(40000));
}

// Rooms, turned and far out, each with a round island and a square one drawn through nested references, inside one
// hall, among lines far away: a point in a room gives the room and its islands, one in the hall gives the hall with
// every room and island inside it, one beyond everything gives nothing. The areas come from the figures.
TEST_F(Hatches, APointGivesTheRoomAroundItAmongRoomsAndClutter)
{
    for (const unsigned seed : {1U, 2U, 3U}) {
        // This also drops the fixture's shapes, and the block has to be defined anew for each
        // drawing.
        newDrawing();
        const AcDbObjectId nested = defineDoubledSquare();
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> side(1500, 4000), turn(0, 2 * std::numbers::pi);
        const Point base = seed == 2 ? Point{3e6, -2e6} : Point{0, 0};
        constexpr int kRooms = 6;
        // A room of 4000 x 4000 has a diagonal of about 5657, so at any angle a room stays within
        // its own cell of 6000 and touches neither its neighbours nor the hall.
        constexpr double kPitch = 6000;
        struct Room {
            Point inside;
            double area;
            double islands;
        };
        std::vector<Room> rooms;
        std::vector<double> hall{std::round(kRooms * kPitch * kPitch)};
        for (int i = 0; i < kRooms; ++i) {
            const double w = side(random), h = side(random), angle = turn(random);
            const Point centre{base.x + (i + 0.5) * kPitch, base.y};
            // Maps a place in the room, u along its width and v along its height from the centre,
            // to the plan.
            const auto at = [&](double u, double v) {
                return Point{centre.x + u * std::cos(angle) - v * std::sin(angle),
                             centre.y + u * std::sin(angle) + v * std::cos(angle)};
            };
            const std::vector<Point> corners{at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2),
                                             at(-w / 2, h / 2)};
            // Rooms alternate between one closed polyline and four separate lines, so both kinds
            // of boundary are met.
            if (i % 2)
                add(Polyline{corners, true});
            else
                for (const Line& wall : sidesOf(corners))
                    add(wall);
            add(Circle{at(-w / 4, 0), 300});
            // The reference turns about its insertion point with the room, so the square spans 100
            // either side of (w / 4, 0). In the narrowest room, w = 1500, it starts at u = 275,
            // while the circle ends at -375 + 300 = -75.
            auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(at(w / 4 - 100, -100)), nested);
            reference->setRotation(angle);
            add(std::move(reference));
            const double island = std::round(300 * 300 * std::numbers::pi), squareIsland = 40000;
            // The point is 100 below the upper wall. With h at least 1500 that is 650 or more
            // above the centre, beyond both islands.
            rooms.push_back({at(0, h / 2 - 100), w * h, island + squareIsland});
            for (const double area : {std::round(w * h), island, squareIsland})
                hall.push_back(area);
        }
        add(Polyline{Box{base.x, base.y - kPitch / 2, base.x + kRooms * kPitch, base.y + kPitch / 2}.corners(), true});
        for (int i = 0; i < 2000; ++i) {
            // Forty rows of fifty lines, each 300 long at a step of 400, so the gaps of 100 keep
            // them from touching and nothing here closes.
            const double x = base.x - 1e6 - (i % 50) * 400.0, y = base.y - (i / 50) * 400.0;
            add(Line{{x, y}, {x + 300, y + 50}});
        }

        for (const Room& room : rooms) {
            play("-BHATCH", "P", "TESTPAT", 1, 0, room.inside, enter);
            const std::vector<double> areas = loopAreas(onlyHatch());
            ASSERT_THAT(areas, SizeIs(3)) << "seed " << seed;
            EXPECT_NEAR(areas[0], room.area, 1) << "seed " << seed;
            // The order of the two islands is left open, so their sum is compared.
            EXPECT_NEAR(areas[1] + areas[2], room.islands, 2) << "seed " << seed;
            host::Opened<AcDbHatch>(entitiesOf(AcDbHatch::desc()).back(), AcDb::kForWrite)->erase();
        }
        // Rooms stay at least 171 away from the hall's left wall, so this point is in the hall. It
        // must give 1 + 6 * 3 = 19 loops.
        play("-BHATCH", "P", "TESTPAT", 1, 0, Point{base.x + 10, base.y + 10}, enter);
        EXPECT_THAT(loopAreas(onlyHatch()), testing::UnorderedElementsAreArray(hall)) << "seed " << seed;
        host::Opened<AcDbHatch>(entitiesOf(AcDbHatch::desc()).back(), AcDb::kForWrite)->erase();
        // Between the hall and the clutter, enclosed by neither.
        play("-BHATCH", "P", "TESTPAT", 1, 0, Point{base.x - 5e5, base.y + 3e5}, enter);
        EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty()) << "seed " << seed;
    }
}

// A long hall whose islands all lie near the point: the look round the point soon holds most of what it has seen, but
// not the hall's far end, and the hall is still found whole, with every island.
TEST_F(Hatches, ALongHallWithItsIslandsNearThePoint)
{
    const Point base{1e5, 5e4};
    constexpr double kLength = 200000, kWidth = 1000, kRadius = 50;
    constexpr int kIslands = 40;
    add(Polyline{Box{base.x, base.y, base.x + kLength, base.y + kWidth}.corners(), true});
    std::vector<double> expected{kLength * kWidth};
    for (int i = 0; i < kIslands; ++i) {
        // Four rows of ten, with centres 300 to 1650 from the left end, while the far end is
        // 200000 away. The nearest circle starts 150 to the right of the picked point.
        add(Circle{{base.x + 300 + (i % 10) * 150.0, base.y + 200 + (i / 10) * 150.0}, kRadius});
        expected.push_back(std::round(kRadius * kRadius * std::numbers::pi));
    }
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{base.x + 100, base.y + 500}, enter);
    EXPECT_THAT(loopAreas(onlyHatch()), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Hatches, ARoomDrawnAtAHeightBoundsAsInPlan)
{
    // All four walls lie at z = 500, while the picked point is given in plan.
    const AcGePoint3d corners[] = {{3000, 0, 500}, {4000, 0, 500}, {4000, 800, 500}, {3000, 800, 500}};
    for (int i = 0; i < 4; ++i)
        add(std::make_unique<AcDbLine>(corners[i], corners[(i + 1) % 4]));
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{3500, 400}, enter);
    EXPECT_THAT(loopAreas(onlyHatch()), ElementsAre(800000));
}

TEST_F(Hatches, SelectedCurvesAreTheLoops)
{
    // The first S chooses the solid fill, the second switches from picking points to selecting
    // objects.
    play("-BHATCH", "P", "S", "S", window({-10, -10}, {1010, 810}), enter, enter);
    const AcDbHatch& hatch = onlyHatch();
    EXPECT_TRUE(hatch.isSolidFill());
    EXPECT_THAT(loopAreas(hatch), ElementsAre(800000, std::round(10000 * std::numbers::pi)));
}

TEST_F(Hatches, APointOutsideEverythingMakesNoHatch)
{
    play("-BHATCH", Point{2000, 2000}, enter);
    EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty());
    // The message says that no closed boundary was found.
    EXPECT_THAT(transcript(), testing::HasSubstr("閉じた境界が見つかりません"));
}

TEST_F(Hatches, AModuleDrivesItWithThePropertiesAndAPoint)
{
    const AcGePoint3d inside(100, 100, 0);
    run([&] {
        EXPECT_EQ(acedCommand(RTSTR, L"._-BHATCH", RTSTR, L"P", RTSTR, L"TESTPAT", RTREAL, 1.0, RTREAL, 0.0, RTPOINT,
                              asDblArray(inside), RTSTR, L"", RTNONE),
                  RTNORM);
    });
    // The outline and the circle.
    EXPECT_THAT(loopAreas(onlyHatch()), SizeIs(2));
}

TEST_F(Hatches, ThePatternFileIsReadEachTime)
{
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{100, 100}, enter);
    const int coarse = strokes(onlyHatch());
    host::Opened<AcDbHatch>(entitiesOf(AcDbHatch::desc()).back(), AcDb::kForWrite)->erase();
    writePattern(50);
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{100, 100}, enter);
    // Half the spacing gives about twice the strokes. Asking for more than one and a half times
    // leaves room for lines lost or gained at the edges, yet fails if the old pattern is still in
    // use.
    EXPECT_GT(strokes(onlyHatch()), coarse * 3 / 2);
}

TEST_F(Hatches, AreSavedAsHatches)
{
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{100, 100}, enter);
    saveDrawing(tempPath("hatched.dxf"));
    EXPECT_EQ(auditComplaints(tempPath("hatched.dxf")), "");
    openDrawing(tempPath("hatched.dxf"));
    EXPECT_THAT(entityKinds(), ElementsAre("LWPOLYLINE", "CIRCLE", "HATCH"));
    EXPECT_THAT(loopAreas(onlyHatch()), SizeIs(2));
}

TEST_F(Hatches, AnUnknownPatternIsRefused)
{
    // The refusal is expected, so failing commands are allowed before the script runs.
    allowFailingCommands();
    play("-BHATCH", "P", "NOSUCH", 1, 0, Point{100, 100}, enter);
    EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty());
}

} // namespace
