/*
 * Builds or reads a drawing, writes it out and checks the result from three sides: the saved text,
 * a second reading by the host, and the complaints of an outside reader about the file on disk.
 * Checks in memory go through the helpers that turn a drawing into bytes and bytes into a drawing,
 * while the audit needs a real file and so goes through the fixture's folder. A recurring check
 * saves, reads and saves again and compares the bytes, so that anything the reader and the writer
 * understand differently shows up.
 */
#include "DxfText.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/SymbolKind.h"
#include "database/Usage.h"
#include "database/hatch/HatchPattern.h"
#include "geometry/Chain.h"
#include "support/OutsideReader.h"
#include "support/UserFolder.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Dimensions.h>
#include <host/Hatch.h>
#include <host/Region.h>
#include <host/Texts.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

// The members are initialised from top to bottom, and the later ones use the earlier, so their
// order has to stay. The name ends in .dwg although one of the tests puts DXF text there and has
// it read, so the extension does not decide the format.
struct Saving : testing::Test {
    support::UserFolder folder;
    const std::string path = folder.path("図面.dwg");
    const std::wstring widePath = host::fromUtf8(path);

    std::string auditOf(AcDbDatabase& drawing) const
    {
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // The drawing is not const because saving may change it: dimensions without a block get
        // one drawn.
        EXPECT_EQ(drawing.saveAs(widePath.c_str()), Acad::eOk);
        return support::auditComplaints(path);
    }

    static std::vector<AcDbObjectId> entitiesOf(const AcDbDatabase& drawing)
    {
        return host::peek<AcDbBlockTableRecord>(drawing.modelSpaceId())->entityIds();
    }
};

TEST_F(Saving, NewDrawingPassesTheAudit)
{
    AcDbDatabase drawing;
    EXPECT_EQ(auditOf(drawing), "");
}

TEST_F(Saving, RealsAndTextsReadBackExactly)
{
    // 0.1 + 0.2 is 0.30000000000000004 and needs all 17 digits, while -1e-300 and the greatest
    // double lie near the ends of the range. A writer that rounded to a fixed number of places
    // would turn -1e-300 into 0.
    const AcGePoint3d start(0.1 + 0.2, -1e-300, 123456789.12345679);
    const AcGePoint3d end(std::numeric_limits<double>::max(), 1.2345678901234567e-5, 1e6);
    // The blanks at both ends, the tab and the literal carets all have to return, so ^J here is
    // two characters and must not come back as a line end.
    const std::wstring words = L" 表ソ ^J ^ a\t𠮷 ";
    AcDbDatabase drawing;
    host::appendEntity(drawing.modelSpaceId(), std::make_unique<AcDbLine>(start, end));
    host::appendEntity(drawing.modelSpaceId(), std::make_unique<AcDbText>(AcGePoint3d(), words.c_str()));

    AcDbDatabase copy(false);
    ASSERT_EQ(faultIn(bytesOf(drawing), copy), "");
    const AcDbLine& line = *host::peek<AcDbLine>(entitiesOf(copy).at(0));
    for (const auto coordinate : {&AcGePoint3d::x, &AcGePoint3d::y, &AcGePoint3d::z}) {
        EXPECT_EQ(line.startPoint().*coordinate, start.*coordinate);
        EXPECT_EQ(line.endPoint().*coordinate, end.*coordinate);
    }
    EXPECT_EQ(host::peek<AcDbText>(entitiesOf(copy).at(1))->textString(), words);
}

TEST_F(Saving, KeepsWhatTheHostDoesNotUnderstand)
{
    // Each entry is a run of groups that has to appear unbroken in the saved text.
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so such
    // integers must not pass through one. 00FF has to keep its leading zeros, and the carets in
    // the door style stay as they are spelt.
    const std::string kept[] = {
        "9|$OTHERS|70|7",
        "0|CLASS|1|DOOR|2|OtherDoor|3|Other|90|1|91|1|280|0|281|1",
        "0|TABLE|2|OTHER|5|A0|0|OTHER|5|A1|2|x|0|ENDTAB",
        "100|OtherDoor|10|1.5|20|2.0|340|B2|310|00FF|160|9007199254740993|1001|OTHER|1000|note",
        "0|DOORSTYLE|5|B2|330|C|100|OtherStyle|1|引戸^J^ ",
        "0|SECTION|2|OTHERDATA|70|2|0|ITEM|90|1|0|ENDSEC",
    };
    // The first five entries are put into their sections here; the last is a whole section already
    // and needs only its closing bar. The door refers to B2, the style in a later section, so that
    // handle has to stay the same as well.
    const auto drawing = drawingOf(
        section("HEADER", kept[0]) + section("CLASSES", kept[1]) + section("TABLES", kept[2]) +
        section("ENTITIES", "0|DOOR|5|B1|100|AcDbEntity|8|建具|" + kept[3] + "|0|CIRCLE|10|0|20|0|40|1|299|1") +
        section("OBJECTS", "0|DICTIONARY|5|C|3|DOORS|350|B2|" + kept[4]) + kept[5] + '|');

    const std::string saved = textOf(*drawing);
    for (const std::string& groups : kept)
        EXPECT_THAT(saved, HasSubstr('|' + groups + '|'));
    EXPECT_THAT(saved, HasSubstr("|0|DOOR|5|B1|"));
    EXPECT_THAT(saved, HasSubstr("|299|1|"));
}

// Objects named before their records, and a text without a style where the style is spelt otherwise than usual.
TEST_F(Saving, SavedAgainUnchangedADrawingKeepsItsBytes)
{
    // The dictionary C lists B before A, the records come in the order 42, 50, 41, and the text
    // names its extension dictionary 50 before that is defined. A second save that sorted any of
    // these differently from the first would change the bytes.
    const auto drawing = drawingOf(
        section("TABLES", "0|TABLE|2|STYLE|0|STYLE|2|STANDARD|0|ENDTAB") +
        section("ENTITIES", "0|TEXT|5|30|102|{ACAD_XDICTIONARY|360|50|102|}|10|0|20|0|40|1|1|x") +
        section("OBJECTS", "0|DICTIONARY|5|C|3|B|350|42|3|A|350|41|0|XRECORD|5|42|330|C|0|DICTIONARY|5|50|330|30|"
                           "0|XRECORD|5|41|330|C"));
    // The first save is the yardstick, not the input: it may add what the input lacks, but a
    // second round must add nothing more.
    const std::string saved = bytesOf(*drawing);
    AcDbDatabase again(false);
    ASSERT_EQ(faultIn(saved, again), "");
    EXPECT_EQ(bytesOf(again), saved);
    EXPECT_THAT(textOf(*drawing), HasSubstr("|7|STANDARD|"));
}

// A hatch's loop is written back group for group as it was read, whether the host would write its outline so or not.
TEST_F(Saving, HatchLoopsKeepTheirGroups)
{
    // Wraps one loop in a hatch, checks that a second save repeats the first byte for byte, and
    // returns the saved text. 92 carries the flags of the loop, and the 97|0 after it marks where
    // the groups of its outline end.
    const auto savedLoop = [](const std::string& flags, const std::string& loop) {
        const auto drawing = drawingOf(section("ENTITIES", "0|HATCH|5|30|10|0.0|20|0.0|30|0.0|2|SOLID|70|1|91|1|92|" +
                                                               flags + '|' + loop + "|97|0|75|0|76|1|98|0"));
        const std::string saved = bytesOf(*drawing);
        AcDbDatabase again(false);
        EXPECT_EQ(faultIn(saved, again), "");
        EXPECT_EQ(bytesOf(again), saved) << loop;
        return textOf(*drawing);
    };
    const std::string triangle = "72|1|10|0.0|20|0.0|11|4.0|21|0.0|72|1|10|4.0|20|0.0|11|4.0|21|3.0|"
                                 "72|1|10|4.0|20|3.0|11|0.0|21|0.0";
    // In order: a closed triangle; the same with its middle edge reversed; the same with that edge
    // missing; one with a z on its first point; a half circle whose ends miss the diameter by a
    // tenth of a degree, about 0.0035 at radius 2; and a full circle as a single arc. The outline
    // may be tidied on reading, but the groups must not follow it.
    const std::string loops[] = {
        "93|3|" + triangle,
        "93|3|72|1|10|0.0|20|0.0|11|4.0|21|0.0|72|1|10|4.0|20|3.0|11|4.0|21|0.0|72|1|10|4.0|20|3.0|11|0.0|21|0.0",
        "93|2|72|1|10|0.0|20|0.0|11|4.0|21|0.0|72|1|10|4.0|20|3.0|11|0.0|21|0.0",
        "93|3|72|1|10|0.0|20|0.0|30|0.0|11|4.0|21|0.0|72|1|10|4.0|20|0.0|11|4.0|21|3.0|72|1|10|4.0|20|3.0|11|0.0|21|0."
        "0",
        "93|2|72|2|10|0.0|20|0.0|40|2.0|50|0.1|51|180.1|73|1|72|1|10|-2.0|20|0.0|11|2.0|21|0.0",
        "93|1|72|2|10|0.0|20|0.0|40|2.0|50|0.0|51|360.0|73|1",
    };
    for (const std::string& loop : loops)
        EXPECT_THAT(savedLoop("1", loop), HasSubstr("|92|1|" + loop + "|97|0|"));
    // A group that the hatch reads before its loops may stand among the groups of a loop, which is read without it.
    const std::string split = "93|3|72|1|10|0.0|20|0.0|11|4.0|21|0.0|71|0|72|1|10|4.0|20|0.0|11|4.0|21|3.0|"
                              "72|1|10|4.0|20|3.0|11|0.0|21|0.0";
    EXPECT_THAT(savedLoop("1", split), HasSubstr("|92|1|93|3|" + triangle + "|97|0|"));
    // The 2 in the flags 3 marks a polyline, so the loop is a list of vertices after 72 for
    // bulges, 73 for closed and 93 for the count, and not a list of typed edges.
    const std::string polyline = "72|0|73|1|93|3|10|0.0|20|0.0|10|4.0|20|0.0|10|4.0|20|3.0";
    EXPECT_THAT(savedLoop("3", polyline), HasSubstr("|92|3|" + polyline + "|97|0|"));

    // Triangles of random reals, some with an edge that runs backwards.
    std::mt19937 random(28);
    std::uniform_real_distribution<double> coordinate(-1e5, 1e5);
    // Gives the fewest digits that read back as the same double, without an exponent, since the
    // loop is compared as text with what the host writes.
    const auto text = [](double value) {
        char digits[32];
        return std::string(digits,
                           std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed).ptr);
    };
    for (int round = 0; round < 20; ++round) {
        AcGePoint2d corners[3];
        for (AcGePoint2d& corner : corners)
            corner = AcGePoint2d(coordinate(random), coordinate(random));
        std::string loop = "93|3";
        for (int edge = 0; edge < 3; ++edge) {
            AcGePoint2d from = corners[edge];
            AcGePoint2d to = corners[(edge + 1) % 3];
            if (round % 3 == 2 && edge == 1)
                std::swap(from, to);
            loop += "|72|1|10|" + text(from.x) + "|20|" + text(from.y) + "|11|" + text(to.x) + "|21|" + text(to.y);
        }
        EXPECT_THAT(savedLoop("1", loop), HasSubstr("|92|1|" + loop + "|97|0|"));
    }
}

// Whether its edges meet exactly, within rounding, or not at all, a loop of straight edges is the outline they make:
// a gap, or an end that does not come back to the start, is closed by a straight line, and an edge that runs the
// other way is turned round. Saved and read again, it is the same to the bit.
TEST_F(Saving, LoopsOfStraightEdgesAreTheOutlineTheirEdgesMake)
{
    struct Case {
        std::vector<std::array<AcGePoint2d, 2>> edges;
        std::vector<AcGePoint2d> corners; // where each segment of the outline starts, in its order
    };
    constexpr double kRounding = 1e-12;
    // A distance of 1e-12 counts as met: in the second case the corner takes the start of the
    // second edge, (4 + 1e-12, 0), and the last end at (0, -1e-12) falls back on the first start.
    // A gap of 1 in the third case counts as open and gives a fourth corner, (4, 1). The fifth has
    // two edges and gets its third side by closing. The last runs out and back at 1e9, where
    // doubles lie about 1e-7 apart, and stays two segments.
    const Case cases[] = {
        {{{{{0, 0}, {4, 0}}}, {{{4, 0}, {4, 3}}}, {{{4, 3}, {0, 0}}}}, {{0, 0}, {4, 0}, {4, 3}}},
        {{{{{0, 0}, {4, 0}}}, {{{4 + kRounding, 0}, {4, 3}}}, {{{4, 3}, {0, -kRounding}}}},
         {{0, 0}, {4 + kRounding, 0}, {4, 3}}},
        {{{{{0, 0}, {4, 0}}}, {{{4, 1}, {4, 3}}}, {{{4, 3}, {0, 0}}}}, {{0, 0}, {4, 0}, {4, 1}, {4, 3}}},
        {{{{{0, 0}, {4, 0}}}, {{{4, 3}, {4, 0}}}, {{{4, 3}, {0, 0}}}}, {{0, 0}, {4, 0}, {4, 3}}},
        {{{{{0, 0}, {4, 0}}}, {{{4, 0}, {4, 3}}}}, {{0, 0}, {4, 0}, {4, 3}}},
        {{{{{1e9, 1e9}, {1e9 + 4, 1e9}}}, {{{1e9 + 4, 1e9}, {1e9, 1e9}}}}, {{1e9, 1e9}, {1e9 + 4, 1e9}}},
    };
    const auto text = [](double value) {
        char digits[32];
        return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    };
    for (const Case& test : cases) {
        std::string loop = "93|" + std::to_string(test.edges.size());
        for (const auto& [from, to] : test.edges)
            loop += "|72|1|10|" + text(from.x) + "|20|" + text(from.y) + "|11|" + text(to.x) + "|21|" + text(to.y);
        const auto drawing = drawingOf(section("ENTITIES", "0|HATCH|5|30|10|0.0|20|0.0|30|0.0|2|SOLID|70|1|91|1|92|1|" +
                                                               loop + "|97|0|75|0|76|1|98|0"));
        const std::vector<host::Chain> loops = host::peek<AcDbHatch>(entitiesOf(*drawing).at(0))->loops();
        ASSERT_EQ(loops.size(), 1u) << loop;
        const host::Chain& outline = loops.front();
        ASSERT_EQ(outline.segments.size(), test.corners.size()) << loop;
        for (std::size_t corner = 0; corner < test.corners.size(); ++corner) {
            // The remainder takes the last corner on to the first, so the outline has to be closed
            // as well.
            const AcGePoint3d next(test.corners[(corner + 1) % test.corners.size()]);
            const host::Segment& segment = outline.segments[corner];
            const auto& [x, y] = test.corners[corner];
            EXPECT_TRUE(segment.start().x == x && segment.start().y == y && segment.start().z == 0)
                << loop << " at " << corner;
            EXPECT_TRUE(segment.isLine() && segment.end() == next) << loop << " at " << corner;
        }
        const std::string saved = bytesOf(*drawing);
        AcDbDatabase again(false);
        ASSERT_EQ(faultIn(saved, again), "");
        EXPECT_EQ(bytesOf(again), saved) << loop;
        const std::vector<host::Chain> loopsAgain = host::peek<AcDbHatch>(entitiesOf(again).at(0))->loops();
        ASSERT_EQ(loopsAgain.size(), 1u);
        ASSERT_EQ(loopsAgain.front().segments.size(), outline.segments.size());
        for (std::size_t corner = 0; corner < outline.segments.size(); ++corner) {
            const AcGePoint3d& one = loopsAgain.front().segments[corner].start();
            const AcGePoint3d& other = outline.segments[corner].start();
            // Comparing bits also tells 0.0 from -0.0, which == takes as equal.
            EXPECT_TRUE(std::bit_cast<std::uint64_t>(one.x) == std::bit_cast<std::uint64_t>(other.x) &&
                        std::bit_cast<std::uint64_t>(one.y) == std::bit_cast<std::uint64_t>(other.y))
                << loop << " at " << corner;
        }
    }
}

// Random polygons with an island, far from the origin: read back, moved and turned, a hatch keeps every vertex of
// its loops and every stroke of its pattern to the bit.
TEST_F(Saving, HatchesOfStraightEdgesReadBackExactly)
{
    std::mt19937 random(4);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto polygon = [&](const AcGePoint3d& centre, double radius, int corners) {
        host::Chain chain{{}, true};
        std::vector<AcGePoint3d> points;
        for (int corner = 0; corner < corners; ++corner) {
            // The jitter is at most 0.8 of a step, so the angles keep rising and at least a fifth
            // of a step lies between neighbours. The corners lie at 0.6 to 1.6 times the radius:
            // 240 to 640 for the outer loop and 36 to 96 for the island.
            const double angle = (corner + 0.8 * unit(random)) * 2 * M_PI / corners;
            points.push_back(centre +
                             AcGeVector3d(std::cos(angle), std::sin(angle), 0) * radius * (0.6 + unit(random)));
        }
        for (std::size_t corner = 0; corner < points.size(); ++corner)
            chain.segments.push_back(host::Segment::line(points[corner], points[(corner + 1) % points.size()]));
        return chain;
    };
    const auto strokesOf = [](const AcDbHatch& hatch) {
        std::vector<AcGePoint3d> ends;
        AcDbVoidPtrArray pieces;
        EXPECT_EQ(hatch.explode(pieces), Acad::eOk);
        for (void* piece : pieces) {
            // explode hands the pieces over to the caller, so each is owned here and freed at
            // once. The cast holds only because the pattern is made of unbroken lines, which
            // explode into AcDbLine.
            const std::unique_ptr<AcDbLine> line(static_cast<AcDbLine*>(piece));
            ends.insert(ends.end(), {line->startPoint(), line->endPoint()});
        }
        return ends;
    };
    const auto expectSame = [&](const AcDbHatch& read, const AcDbHatch& made) {
        const std::vector<host::Chain> readLoops = read.loops();
        const std::vector<host::Chain> madeLoops = made.loops();
        ASSERT_EQ(readLoops.size(), madeLoops.size());
        for (std::size_t loop = 0; loop < madeLoops.size(); ++loop) {
            ASSERT_EQ(readLoops[loop].count(), madeLoops[loop].count());
            for (int index = 0; index < madeLoops[loop].count(); ++index) {
                const host::Segment& one = readLoops[loop].segments[static_cast<std::size_t>(index)];
                const host::Segment& other = madeLoops[loop].segments[static_cast<std::size_t>(index)];
                EXPECT_EQ(one.start(), other.start());
                EXPECT_EQ(one.end(), other.end());
                EXPECT_EQ(one.derivativeAt(0), other.derivativeAt(0));
            }
        }
        EXPECT_EQ(strokesOf(read), strokesOf(made));
    };
    for (int round = 0; round < 12; ++round) {
        const AcGePoint3d centre(1e6 * unit(random), -1e6 * unit(random), 0);
        auto made = std::make_unique<AcDbHatch>();
        ASSERT_EQ(made->appendLoop(polygon(centre, 400, 3 + round % 6)), Acad::eOk);
        ASSERT_EQ(made->appendLoop(polygon(centre, 60, 3), true), Acad::eOk);
        made->setPattern(L"LINES", {{.angle = unit(random), .offset = {0, 1}}}, 25, 0);
        AcDbDatabase drawing;
        const AcDbObjectId id = host::appendEntity(drawing.modelSpaceId(), std::move(made));
        AcDbDatabase copy(false);
        ASSERT_EQ(faultIn(bytesOf(drawing), copy), "");
        const AcDbObjectId readId = entitiesOf(copy).at(0);
        expectSame(*host::peek<AcDbHatch>(readId), *host::peek<AcDbHatch>(id));

        // The right-hand factor acts first: the hatch is shifted, then turned about the centre.
        // Both hatches get the same matrix, so state that reading did not restore, though unseen
        // before, would show in the strokes now.
        const AcGeMatrix3d move = AcGeMatrix3d::rotation(unit(random), {0, 0, 1}, centre) *
                                  AcGeMatrix3d::translation({100 * unit(random), 0, 0});
        for (const AcDbObjectId hatch : {id, readId})
            ASSERT_EQ(host::Opened<AcDbHatch>(hatch, AcDb::kForWrite)->transformBy(move), Acad::eOk);
        expectSame(*host::peek<AcDbHatch>(readId), *host::peek<AcDbHatch>(id));
    }
}

// Each of these came with a drawing of another program, and made the whole drawing unreadable or its saved copy
// faulty to other readers.
TEST_F(Saving, OddGroupsAndRecordsAreMendedCountedAndPassTheAudit)
{
    using enum host::FileMend;
    // One way in which a file can be odd, the mend that the reader has to count for it and how
    // often, and a piece of the saved text that shows the outcome.
    struct Case {
        std::string sections;
        host::FileMend mend;
        std::size_t count;
        const char* saved;
    };
    // Some outcomes traced: the dimension style says notes where a handle belongs, and the style
    // Notes is found regardless of case. A line's 330 and 340 that are no handles count as 2. The
    // line weights 17 and -7 and the 440 of 0 count as 3, with 17 saved as 18. An image definition
    // in no dictionary is entered as site, after its file site.jpg. A layer a<b becomes a_b, also
    // where the point uses it. An ellipse axis of 1e300 times a ratio of 1e10 overflows a double,
    // so that entity is dropped.
    const Case cases[] = {
        {section("TABLES", "0|TABLE|2|STYLE|0|STYLE|2|Notes|70|0|40|0|41|1|50|0|71|0|42|2.5|3|txt|4||0|ENDTAB|"
                           "0|TABLE|2|DIMSTYLE|0|DIMSTYLE|2|D|70|0|340|notes|0|ENDTAB"),
         ReferenceByName, 1, "|2|D|70|0|340|"},
        {section("ENTITIES", "0|LINE|5|30|330|Model|340|Standard|10|0|20|0|11|1|21|1"), DroppedReference, 2,
         "|0|LINE|5|30|330|"},
        {"0|SECTION|2|HEADER|9|$HANDSEED|5|FF|0|ENDSEC|9|$INSUNITS|70|5|0|ENDSEC|0|ENDSEC|" +
             section("ENTITIES", "0|POINT|10|0|20|0"),
         StrayRecord, 2, "|9|$INSUNITS|70|5|"},
        {"0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|0|ENDSEC|9|$INSUNITS|70|6|" + section("ENTITIES", "0|POINT|10|0|20|0"),
         StrayRecord, 1, "|9|$INSUNITS|70|6|"},
        {section("BLOCKS", "0|BLOCK|8|0|0|ENDBLK|0|BLOCK|2|B|0|ENDBLK"), NamelessBlock, 1, "|2|B|"},
        {section("ENTITIES", "0|IMAGE|5|4B|100|AcDbEntity|8|0|100|AcDbRasterImage|90|0|10|0|20|0|11|1|21|0|12|0|22|1|"
                             "13|10|23|10|340|4C|70|15") +
             section("OBJECTS", "0|DICTIONARY|5|C|0|IMAGEDEF|5|4C|100|AcDbRasterImageDef|90|0|1|C:\\plans\\site.jpg|"
                                "10|10|20|10|11|1|21|1|280|1|281|0"),
         LooseObject, 1, "|3|site|350|4C|"},
        {section("ENTITIES", "0|LINE|370|17|440|0|10|0|20|0|11|1|21|1|0|LINE|370|-7|10|0|20|0|11|1|21|1"), InvalidValue,
         3, "|370|18|"},
        {section("TABLES", "0|TABLE|2|LAYER|0|LAYER|2|a<b|70|0|62|1|6|Continuous|0|ENDTAB") +
             section("ENTITIES", "0|POINT|8|a<b|10|0|20|0"),
         LayerName, 1, "|8|a_b|"},
        {section("OBJECTS", "0|DICTIONARY|5|C|3|ACAD_IMAGE_VARS|350|40|3|X|350|41|0|DICTIONARY|5|41|330|C|"
                            "0|RASTERVARIABLES|5|40|330|41|100|AcDbRasterVariables|90|0|70|1|71|1|72|0"),
         Owner, 1, "|0|RASTERVARIABLES|5|40|330|C|"},
        {section("ENTITIES", "0|ARC_DIMENSION|100|AcDbEntity|8|0|100|AcDbDimension|10|0|20|0|11|1|21|1|70|5|3|Standard|"
                             "100|AcDbArcDimension|13|0|23|0|14|1|24|0|15|0|25|0"),
         DimensionBlock, 1, "|100|AcDbDimension|280|0|2|*D"},
        {section("ENTITIES", "0|INSERT|5|30|8|0|2|*Model_Space|66|1|10|0|20|0|0|ATTRIB|5|31|10|0|20|0|40|1|1|x|2|T|"
                             "0|SEQEND|5|32|0|POINT|5|33|10|0|20|0"),
         DroppedEntity, 1, "|2|ENTITIES|0|POINT|5|33|"},
        {section("BLOCKS", "0|BLOCK|2|B|70|0|10|0|20|0|0|DIMENSION|2|*PAPER_SPACE|10|0|20|0|70|0|"
                           "0|ARC_DIMENSION|100|AcDbEntity|8|0|100|AcDbDimension|2|*Model_Space|10|0|20|0|70|5|"
                           "0|LINE|10|0|20|0|11|1|21|1|0|ENDBLK") +
             section("ENTITIES", "0|INSERT|2|B|10|0|20|0"),
         DroppedEntity, 2, "|3|B|1||0|LINE|"},
        {section("ENTITIES", "0|INSERT|5|30|102|{ACAD_XDICTIONARY|360|50|102|}|8|0|2|*Model_Space|10|0|20|0|"
                             "0|POINT|5|33|10|0|20|0") +
             section("OBJECTS", "0|DICTIONARY|5|C|3|ACAD_GROUP|350|D|0|DICTIONARY|5|D|330|C|3|G|350|E|"
                                "0|GROUP|5|E|330|D|100|AcDbGroup|300||70|0|71|1|340|30|340|33|"
                                "0|DICTIONARY|5|50|330|30|3|X|350|51|0|XRECORD|5|51|330|50|100|AcDbXrecord|1|x"),
         DroppedEntity, 1, "|71|1|340|33|0|"},
        {section("BLOCKS", "0|BLOCK|2|B|70|0|10|0|20|0|0|ENDBLK") +
             section("ENTITIES", "0|ELLIPSE|10|0|20|0|11|1e300|21|0|40|1e10|0|INSERT|2|B|10|0|20|0|70|1000|71|1000|"
                                 "0|HATCH|2|SOLID|70|1|91|1|92|1|93|1|72|9|10|0|20|0|97|0|75|0|76|1|98|0|"
                                 "0|ACAD_TABLE|100|AcDbEntity|100|AcDbBlockReference|2|*T1|10|0|20|0|"
                                 "0|POINT|5|33|10|0|20|0"),
         DroppedEntity, 4, "|2|ENTITIES|0|POINT|5|33|"},
    };
    for (const Case& c : cases) {
        AcDbDatabase drawing(false);
        ASSERT_EQ(faultIn(fileOf(c.sections), drawing), "") << c.sections;
        EXPECT_EQ(drawing.parts().mends.count(c.mend), c.count) << c.sections;
        EXPECT_THAT(textOf(drawing), HasSubstr(c.saved));
        EXPECT_EQ(auditOf(drawing), "") << c.sections;
    }
}

// Another program that counts on from the seed must never meet a handle that the drawing has taken, however large.
TEST_F(Saving, TheHandleSeedLiesAboveEveryHandle)
{
    std::mt19937_64 random(26);
    // The first handle has its top bit set and would be negative in a signed 64-bit number. The
    // second drawing pairs a handle equal to the seed in the header with a very large one.
    std::vector<std::vector<std::uint64_t>> drawings{{0xD9B071D01A0CB6A7}, {0x34, 0x4000000000000000}};
    for (int round = 0; round < 6; ++round) {
        std::vector<std::uint64_t> handles;
        for (int count = 1 + static_cast<int>(random() % 4); count > 0; --count) {
            const int bits = 8 + static_cast<int>(random() % 56);
            // bits runs from 8 to 63, so the shift is 1 to 56 and never 64, which would be
            // undefined. The greatest sum is 2^63 - 1 + 0x100, which does not overflow.
            handles.push_back(0x100 + (random() >> (64 - bits)));
        }
        drawings.push_back(handles);
    }
    for (const std::vector<std::uint64_t>& handles : drawings) {
        std::string lines;
        for (const std::uint64_t handle : handles)
            lines +=
                (std::ostringstream() << "0|LINE|5|" << std::hex << std::uppercase << handle << "|10|0|20|0|11|1|21|1|")
                    .str();
        lines.pop_back();
        // The header's seed of 34 lies at or below every handle in use, so the host cannot go by
        // it and has to look at the handles themselves.
        const auto drawing = drawingOf(section("HEADER", "9|$HANDSEED|5|34") + section("ENTITIES", lines));
        const std::uint64_t greatest = *std::ranges::max_element(handles);
        const AcDbObjectId added = host::appendEntity(drawing->modelSpaceId(), std::make_unique<AcDbLine>());
        EXPECT_GT(added.handle().value(), greatest);
        EXPECT_EQ(auditOf(*drawing), "") << std::hex << greatest;
    }
}

// A drawing of the days before dimension styles gives its dimensions' look in its header only. The style that it gets
// on reading shows them as the drawing did, to us and to other programs, and what its file lacks is not written.
TEST_F(Saving, DimensionsOfADrawingWithoutStylesReadAsTheyDid)
{
    struct Row {
        std::string header;
        std::string shown; // the widths 2 and the square root of 2
        const char* style;
    };
    // $LUPREC gives the decimals unless $DIMDEC does, as in the last row, where 1 wins over 4.
    // $DIMZIN 8 drops trailing zeros, so 2.00 is shown as 2, and 0 keeps them.
    const Row rows[] = {
        {"9|$ACADVER|1|AC1009|9|$LUPREC|70|4|9|$DIMZIN|70|0", "2.0000 1.4142", "Standard DIMDEC 4 DIMZIN 0"},
        {"9|$ACADVER|1|AC1009|9|$LUPREC|70|2|9|$DIMZIN|70|8", "2 1.41", "Standard DIMDEC 2 DIMZIN 8"},
        {"9|$ACADVER|1|AC1012|9|$LUPREC|70|4|9|$DIMZIN|70|0|9|$DIMDEC|70|1", "2.0 1.4", "Standard DIMDEC 1 DIMZIN 0"},
    };
    // The first measures from (0, 0) to (2, 0), the second from (0, 0) to (1, 1). Neither names a
    // block or a style.
    const std::string dimensions = "0|DIMENSION|8|0|10|0|20|1|11|1|21|1.2|70|1|13|0|23|0|14|2|24|0|"
                                   "0|DIMENSION|8|0|10|1|20|-1|11|0.5|21|0.5|70|1|13|0|23|0|14|1|24|1";
    for (const Row& row : rows) {
        const auto drawing = drawingOf(section("HEADER", row.header) + section("ENTITIES", dimensions));
        // Saving draws the blocks that the file lacks.
        EXPECT_EQ(auditOf(*drawing), "") << row.header;
        std::string shown;
        for (const AcDbObjectId dimension : entitiesOf(*drawing)) {
            const auto* block = host::peek<AcDbBlockTableRecord>(host::peek<AcDbDimension>(dimension)->dimBlockId());
            ASSERT_TRUE(block);
            for (const AcDbObjectId part : block->entityIds()) {
                if (const auto* text = AcDbMText::cast(host::peek<AcDbEntity>(part)))
                    shown += (shown.empty() ? "" : " ") + host::toUtf8(text->contents());
            }
        }
        EXPECT_EQ(shown, row.shown) << row.header;

        const std::string read = support::dimensionSettings(path);
        EXPECT_THAT(read, HasSubstr(row.style)) << row.header;
        for (const char* lacking : {"$MEASUREMENT", "$INSUNITS", "$LTSCALE", "$CLAYER", "$DIMSTYLE"})
            EXPECT_THAT(read, Not(HasSubstr(lacking))) << row.header;
    }

    // Seeded headers of old drawings and newer ones, each with a dimension of its own length.
    std::mt19937 random(26);
    for (int round = 0; round < 40; ++round) {
        const int lengthDecimals = static_cast<int>(random() % 7);
        const bool zerosDropped = random() % 2 == 1;
        const std::optional<int> dimensionDecimals =
            random() % 2 == 1 ? std::optional(static_cast<int>(random() % 7)) : std::nullopt;
        // At most 99999999 / 2^20, about 95.4. A double holds such a multiple of 2^-20 exactly,
        // and the 17 digits set for the stream below bring it back unchanged.
        const double length = std::ldexp(static_cast<double>(random() % 100000000), -20); // below 100
        std::ostringstream header;
        header << "9|$ACADVER|1|" << (dimensionDecimals ? "AC1012" : "AC1009") << "|9|$LUPREC|70|" << lengthDecimals
               << "|9|$DIMZIN|70|" << (zerosDropped ? 8 : 0);
        if (dimensionDecimals)
            header << "|9|$DIMDEC|70|" << *dimensionDecimals;
        std::ostringstream entity;
        entity << std::setprecision(17) << "0|DIMENSION|8|0|10|0|20|1|11|1|21|1.2|70|1|13|0|23|0|14|" << length
               << "|24|0";
        const auto drawing = drawingOf(section("HEADER", header.str()) + section("ENTITIES", entity.str()));
        ASSERT_EQ(drawing->saveAs(widePath.c_str()), Acad::eOk);

        char digits[64];
        std::snprintf(digits, sizeof digits, "%.*f", dimensionDecimals.value_or(lengthDecimals), length);
        std::string expected = digits;
        // Only digits after a point may go: with no decimals 20 has to stay 20. Otherwise 2.5000
        // becomes 2.5, and 2.0000 becomes 2. and then loses the point as well.
        if (zerosDropped && expected.find('.') != std::string::npos) {
            expected.erase(expected.find_last_not_of('0') + 1);
            if (expected.back() == '.')
                expected.pop_back();
        }
        const auto* block =
            host::peek<AcDbBlockTableRecord>(host::peek<AcDbDimension>(entitiesOf(*drawing).at(0))->dimBlockId());
        ASSERT_TRUE(block);
        std::vector<std::string> shown;
        for (const AcDbObjectId part : block->entityIds()) {
            if (const auto* text = AcDbMText::cast(host::peek<AcDbEntity>(part)))
                shown.push_back(host::toUtf8(text->contents()));
        }
        EXPECT_THAT(shown, testing::ElementsAre(expected)) << header.str() << " length " << length;
    }
}

TEST_F(Saving, UnknownEntitiesCanBeCopiedAndErasedButNotMoved)
{
    const auto drawing = drawingOf(section("ENTITIES", "0|DOOR|5|B1|100|AcDbEntity|8|建具|100|OtherDoor|40|900"));
    {
        // The door is held only inside these braces, so it is released before the drawing is
        // written. The clone is added before the original is erased and gets a handle of its own,
        // so the entity survives in the text while B1 is gone.
        const host::Editing<AcDbEntity> door(entitiesOf(*drawing).at(0));
        AcDbExtents extents;
        EXPECT_NE(door->getGeomExtents(extents), Acad::eOk);
        EXPECT_NE(door->transformBy(AcGeMatrix3d::translation({1, 0, 0})), Acad::eOk);
        host::appendEntity(drawing->modelSpaceId(), door->cloneEntity());
        EXPECT_EQ(door->erase(), Acad::eOk);
    }
    EXPECT_THAT(textOf(*drawing), HasSubstr("|8|建具|100|OtherDoor|40|900.0|"));
    EXPECT_THAT(textOf(*drawing), Not(HasSubstr("|0|DOOR|5|B1|")));
}

TEST_F(Saving, InsertedDrawingBringsItsClassesOnce)
{
    const auto symbol = drawingOf(section("CLASSES", "0|CLASS|1|DOOR|2|OtherDoor|90|1|280|0|281|1") +
                                  section("ENTITIES", "0|DOOR|100|AcDbEntity|100|OtherDoor"));
    AcDbDatabase drawing;
    AcDbObjectId block;
    for (const wchar_t* name : {L"A", L"B"})
        ASSERT_EQ(drawing.insert(block, name, symbol.get()), Acad::eOk);
    const std::string saved = textOf(drawing);
    EXPECT_THAT(saved, HasSubstr("|0|CLASS|1|DOOR|2|OtherDoor|90|1|91|0|280|0|281|1|"));
    // The first and the last occurrence are the same, so there is exactly one, though the drawing
    // was inserted twice.
    EXPECT_EQ(saved.find("|1|DOOR|"), saved.rfind("|1|DOOR|"));
}

TEST_F(Saving, RareEntitiesOfR12BecomeValidR2018)
{
    // The face has its layer in the middle of its points, and the saved text has to put it first,
    // before the subclass marker that the input lacks. In the polyface mesh 70|192 (128 + 64)
    // marks a position and 128 alone a face, whose 71|1 refers to the first position. The radial
    // dimension is told by 70|4 and keeps its point from 15 and 25.
    const auto drawing = drawingOf(
        section("BLOCKS", "0|BLOCK|2|*D1|70|1|0|LINE|10|0|20|0|11|1|21|1|0|ENDBLK") +
        section("ENTITIES", "0|3DFACE|10|0|20|0|8|A|11|1|21|0|12|1|22|1|13|0|23|1|"
                            "0|POLYLINE|66|1|70|64|71|1|72|1|0|VERTEX|10|1|20|2|70|192|0|VERTEX|10|0|20|0|70|128|71|1|"
                            "0|SEQEND|0|DIMENSION|2|*D1|10|0|20|0|70|4|15|3|25|4|40|0"));
    const std::string saved = textOf(*drawing);
    for (const char* groups : {"|8|A|100|AcDbFace|10|", "|100|AcDbPolyFaceMesh|", "|100|AcDbPolyFaceMeshVertex|10|1.0|",
                               "|100|AcDbFaceRecord|", "|100|AcDbRadialDimension|15|3.0|"})
        EXPECT_THAT(saved, HasSubstr(groups));
    EXPECT_EQ(auditOf(*drawing), "");
}

TEST_F(Saving, BlockOfAnUnknownDimensionIsInUse)
{
    const auto drawing = drawingOf(section("BLOCKS", "0|BLOCK|2|*D1|70|1|0|ENDBLK") +
                                   section("ENTITIES", "0|ARC_DIMENSION|100|AcDbEntity|100|AcDbDimension|2|*D1"));
    // The host does not understand the dimension, yet its group 2 has to count as a use, or the
    // block *D1 would be reported as unused.
    EXPECT_TRUE(host::symbolsInUse(*drawing).contains(host::findSymbol(*drawing, host::SymbolKind::Block, L"*D1")));
}

TEST_F(Saving, RegionBecomesItsBoundaries)
{
    AcDbCircle outer({}, AcGeVector3d::kZAxis, 10);
    AcDbCircle inner({}, AcGeVector3d::kZAxis, 5);
    AcDbVoidPtrArray curves;
    AcDbVoidPtrArray regions;
    // The array holds void pointers, so the type is lost. The cast to AcDbEntity first makes the
    // stored address the one that code casting back to AcDbEntity expects.
    curves.append(static_cast<AcDbEntity*>(&outer));
    curves.append(static_cast<AcDbEntity*>(&inner));
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    // The regions belong to the caller. The first has to come from the outer circle and the second
    // from the inner, as subtracting them this way round leaves a ring.
    std::unique_ptr<AcDbRegion> ring(static_cast<AcDbRegion*>(regions[0]));
    const std::unique_ptr<AcDbRegion> hole(static_cast<AcDbRegion*>(regions[1]));
    ring->booleanOper(AcDb::kBoolSubtract, hole.get());
    AcDbDatabase drawing;
    const AcDbHandle handle = host::appendEntity(drawing.modelSpaceId(), std::move(ring)).handle();

    EXPECT_EQ(auditOf(drawing), "");
    AcDbDatabase copy(false);
    ASSERT_EQ(copy.readDwgFile(widePath.c_str()), Acad::eOk);
    // A ring has two boundaries and becomes two entities. The first takes over the handle of the
    // region, so references to that handle still find an entity.
    ASSERT_EQ(entitiesOf(copy).size(), 2u);
    EXPECT_EQ(entitiesOf(copy)[0].handle(), handle);
    EXPECT_STREQ(host::peek(entitiesOf(copy)[1])->dxfName(), L"LWPOLYLINE");
}

// Model space holds far more entities than the drawing has other objects, as a plan does.
TEST_F(Saving, ABlockSaysWhetherItHoldsAttributeDefinitions)
{
    AcDbDatabase drawing;
    for (int line = 0; line < 1000; ++line) {
        host::appendEntity(drawing.modelSpaceId(),
                           std::make_unique<AcDbLine>(AcGePoint3d(line, 0, 0), AcGePoint3d(line, 1, 0)));
    }
    // The 2 in group 70 says that the block holds attribute definitions. It has to follow the
    // contents at each save, so it returns to 0 once the definition is erased.
    const std::string without = "|2|*Model_Space|70|0|";
    const std::string with = "|2|*Model_Space|70|2|";
    EXPECT_THAT(textOf(drawing), HasSubstr(without));

    auto definition = std::make_unique<AcDbAttributeDefinition>();
    definition->setTag(L"MARK");
    const AcDbObjectId id = host::appendEntity(drawing.modelSpaceId(), std::move(definition));
    EXPECT_THAT(textOf(drawing), HasSubstr(with));
    host::eraseObject(id);
    EXPECT_THAT(textOf(drawing), HasSubstr(without));
}

TEST_F(Saving, AnEntityHandedOverToARegionIsSavedAsItsBoundary)
{
    AcDbCircle circle({}, AcGeVector3d::kZAxis, 10);
    AcDbVoidPtrArray curves;
    AcDbVoidPtrArray regions;
    curves.append(static_cast<AcDbEntity*>(&circle));
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    AcDbDatabase drawing;
    const AcDbObjectId id = host::appendEntity(drawing.modelSpaceId(), std::make_unique<AcDbLine>());

    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(line, id, AcDb::kForWrite), Acad::eOk);
    auto* region = static_cast<AcDbRegion*>(regions[0]);
    // handOverTo puts the region in the line's place in the database, under the same id. After
    // that the line belongs to the caller and is deleted, while the region belongs to the database
    // and is only closed.
    ASSERT_EQ(line->handOverTo(region), Acad::eOk);
    delete line;
    region->close();
    std::ostringstream handle;
    handle << std::hex << std::uppercase << id.handle().value();
    const std::string saved = textOf(drawing);
    EXPECT_THAT(saved, HasSubstr("|0|LWPOLYLINE|5|" + handle.str() + '|'));
    EXPECT_THAT(saved, Not(HasSubstr("|0|LINE|")));
}

TEST_F(Saving, FailureIsReportedAndLeavesTheOldFile)
{
    support::writeFile(path, "old");
    AcDbDatabase drawing;
    // path is a file, so nothing can be created beneath it.
    EXPECT_EQ(drawing.saveAs((widePath + L"/inside").c_str()), Acad::eFileAccessErr);

    // DXF has no number for infinity, so this save fails on the content and not on the disk. The
    // error has to name the kind of entity, and the old file must still be whole.
    const AcGePoint3d nowhere(std::numeric_limits<double>::infinity(), 0, 0);
    host::appendEntity(drawing.modelSpaceId(), std::make_unique<AcDbLine>(AcGePoint3d(), nowhere));
    EXPECT_NE(drawing.saveAs(widePath.c_str()), Acad::eOk);
    EXPECT_THAT(host::toUtf8(drawing.fileError()), HasSubstr("LINE"));
    EXPECT_EQ(support::readFile(path), "old");
}

TEST_F(Saving, ErrorOfReadingNamesFileAndLine)
{
    support::writeFile(path, fileOf(section("ENTITIES", "0|LINE|10|x")));
    AcDbDatabase drawing(false);
    EXPECT_EQ(drawing.readDwgFile(widePath.c_str()), Acad::eInvalidDrawing);
    EXPECT_THAT(host::toUtf8(drawing.fileError()), HasSubstr(path + ":8: "));
}

} // namespace
