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

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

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
        std::ofstream(tempPath("patterns/TESTPAT.pat"), std::ios::binary)
            << "*TESTPAT, for tests\r\n45,0,0,0," << spacing << "\r\n";
    }

    static const AcDbHatch& onlyHatch()
    {
        const auto hatches = entitiesOf(AcDbHatch::desc());
        EXPECT_THAT(hatches, SizeIs(1));
        return *host::peek<AcDbHatch>(hatches.back());
    }

    static std::vector<double> loopAreas(const AcDbHatch& hatch)
    {
        std::vector<double> areas;
        for (const auto& loop : hatch.loops())
            areas.push_back(std::round(loop.area()));
        return areas;
    }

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
    auto square = std::make_unique<AcDbPolyline>();
    for (const auto& corner : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 100), AcGePoint2d(0, 100)})
        square->addVertexAt(square->numVerts(), corner);
    square->setClosed(true);
    const auto define = [](const wchar_t* name, std::unique_ptr<AcDbEntity> part) {
        host::Parts parts;
        parts.push_back(std::move(part));
        AcDbObjectId block;
        host::storeParts(*acdbHostApplicationServices()->workingDatabase(), block, name, std::move(parts));
        return block;
    };
    // Twice as large through the inner reference: 200 x 200 from (100, 100).
    auto inner = std::make_unique<AcDbBlockReference>(AcGePoint3d(), define(L"SQUARE", std::move(square)));
    inner->setScaleFactors({2, 2, 1});
    add(std::make_unique<AcDbBlockReference>(AcGePoint3d(100, 100, 0), define(L"NEST", std::move(inner))));

    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{800, 100}, enter);
    EXPECT_THAT(loopAreas(onlyHatch()),
                testing::UnorderedElementsAre(800000, 40000, std::round(10000 * std::numbers::pi)));
    host::Opened<AcDbHatch>(entitiesOf(AcDbHatch::desc()).back(), AcDb::kForWrite)->erase();
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{200, 200}, enter);
    EXPECT_THAT(loopAreas(onlyHatch()), ElementsAre(40000));
}

TEST_F(Hatches, SelectedCurvesAreTheLoops)
{
    play("-BHATCH", "P", "S", "S", window({-10, -10}, {1010, 810}), enter, enter);
    const AcDbHatch& hatch = onlyHatch();
    EXPECT_TRUE(hatch.isSolidFill());
    EXPECT_THAT(loopAreas(hatch), ElementsAre(800000, std::round(10000 * std::numbers::pi)));
}

TEST_F(Hatches, APointOutsideEverythingMakesNoHatch)
{
    play("-BHATCH", Point{2000, 2000}, enter);
    EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty());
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
    EXPECT_THAT(loopAreas(onlyHatch()), SizeIs(2));
}

TEST_F(Hatches, ThePatternFileIsReadEachTime)
{
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{100, 100}, enter);
    const int coarse = strokes(onlyHatch());
    host::Opened<AcDbHatch>(entitiesOf(AcDbHatch::desc()).back(), AcDb::kForWrite)->erase();
    writePattern(50);
    play("-BHATCH", "P", "TESTPAT", 1, 0, Point{100, 100}, enter);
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
    allowFailingCommands();
    play("-BHATCH", "P", "NOSUCH", 1, 0, Point{100, 100}, enter);
    EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty());
}

} // namespace
