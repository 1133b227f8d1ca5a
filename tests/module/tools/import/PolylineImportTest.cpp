/*
 * Plays the polyline import and export commands and compares the vertices or the bytes that come
 * out. An import test writes a small text file, points the FilePath setting at it, plays
 * VORNIMPORTPOLY with its dialog steps and reads the newest polyline back from the drawing. An
 * export test adds entities, picks them and compares the written file byte for byte. The last test
 * joins both directions. Dialog choices are stored as settings and outlive a play, so a test that
 * plays several times has to reckon with what the play before left behind.
 */
#include "resources/import/resource.h"
#include "support/ModuleTest.h"

#include <host/Polylines.h>

#include <fstream>
#include <sstream>

namespace {

using namespace support;
using namespace testing;

struct PolylineImport : ModuleTest {
    // Binary mode keeps line ends as the test gives them, so "\n" and "\r\n" rows really differ in
    // the file. The file is written under tempPath, while the setting takes modulePath of the same
    // name; both have to lead to the same file.
    void writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(tempPath(name), std::ios::binary) << text;
        writeSetting("ImportPolyline", "FilePath", modulePath(name));
    }

    std::string fileText(const std::string& name) const
    {
        std::ifstream file(tempPath(name), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // Takes the last polyline of the drawing. With none it returns an empty list, so an import
    // that made nothing fails as a plain mismatch instead of calling back() on an empty vector.
    static std::vector<Point> vertices()
    {
        const auto found = polylines();
        return found.empty() ? std::vector<Point>{} : found.back().vertices;
    }
};

TEST_F(PolylineImport, LinesAreReadAsTheDialogSays)
{
    // The text doubles as the failure message, which is how a failing row is told from the others.
    struct Row {
        const char* text;
        Steps choices;
        std::vector<Point> expected;
    };
    // A line needs two pieces from the chosen column on, or it gives no vertex: "a,b,1" read from
    // column 3 has only "1" and is dropped. An empty piece counts as 0: "10,,20" gives (10, 0)
    // from column 1 and (0, 20) from column 2, and two spaces in a row enclose such an empty
    // piece. With the heading left on, row 1 skips one line and row 2 skips two.
    const Row rows[] = {
        {"X,Y\n10,20\n30,40\n", {}, {{10, 20}, {30, 40}}},
        {"X,Y\nunit\n10,20\n30,40\n", set(IDC_IMPORT_ROW, 2), {{10, 20}, {30, 40}}},
        {"10,20\n30,40\n", check(IDC_IMPORT_NO_HEADING), {{10, 20}, {30, 40}}},
        {"10,,20\n10\n30,40\n", check(IDC_IMPORT_NO_HEADING), {{10, 0}, {30, 40}}},
        {"10,,20\n30,40,50\n", {check(IDC_IMPORT_NO_HEADING), set(IDC_IMPORT_COLUMN, 2)}, {{0, 20}, {40, 50}}},
        {"10  20\n30 40\n", {check(IDC_IMPORT_NO_HEADING), click(IDC_IMPORT_SPACE)}, {{10, 0}, {30, 40}}},
        {"a,b,1,2\na,b,1\na,b,3,4\n", {check(IDC_IMPORT_NO_HEADING), set(IDC_IMPORT_COLUMN, 3)}, {{1, 2}, {3, 4}}},
        {"10;20\n30;40\n",
         {check(IDC_IMPORT_NO_HEADING), click(IDC_IMPORT_OTHER), set(IDC_IMPORT_OTHER_TEXT, ";")},
         {{10, 20}, {30, 40}}},
        {"  10,20  \r\n\t30,40\r\n", check(IDC_IMPORT_NO_HEADING), {{10, 20}, {30, 40}}},
        // Pieces are decimal numbers from their beginning: no hexadecimal, no "inf" or "nan", which are no numbers
        // and so 0; a number beyond the range of a double drops its line.
        {"10,20\ninf,5\n5,nan\n1e999,5\n30,40\n", check(IDC_IMPORT_NO_HEADING), {{10, 20}, {0, 5}, {5, 0}, {30, 40}}},
        {"0x10,-.5e1m\n+2.5E-1,.\n 7.,1e\n", check(IDC_IMPORT_NO_HEADING), {{0, -5}, {0.25, 0}, {7, 1}}},
    };
    for (const auto& [text, choices, expected] : rows) {
        // Without a new drawing, a row that imports nothing would be judged by the polyline of the
        // row before.
        newDrawing();
        writeFile("points.csv", text);
        // Rows change the start row, the column and the separator, and the dialog stores what was
        // chosen. Putting the settings back before each play keeps one row's choices out of the
        // next.
        for (const char* key : {"StartRow", "StartCol", "EditRow"})
            writeSetting("ImportPolyline", key, 1);
        writeSetting("ImportPolyline", "SepType", 2);
        play("VORNIMPORTPOLY", choices, ok, enter);
        EXPECT_THAT(vertices(), ElementsAreArray(expected)) << text;
    }
}

TEST_F(PolylineImport, ALongLineIsOneVertex)
{
    // The first line is 3006 characters long and its third piece is not used. It has to be read as
    // one line: if its tail were taken for a line of its own, the vertices could no longer be
    // trusted to be these two.
    writeFile("long.csv", "10,20," + std::string(3000, 'x') + "\n30,40\n");
    play("VORNIMPORTPOLY", check(IDC_IMPORT_NO_HEADING), ok, enter);
    EXPECT_THAT(vertices(), ElementsAre(Point{10, 20}, Point{30, 40}));
}

TEST_F(PolylineImport, ThePolylineMovesToAPointOrGoesAtEscape)
{
    addLayer("取込");
    writeFile("points.csv", "10,20\n30,40\n");
    // A point in place of enter becomes the position of the first vertex. Going from (10, 20) to
    // (110, 20) shifts everything by (100, 0), so (30, 40) ends at (130, 40).
    play("VORNIMPORTPOLY", check(IDC_IMPORT_NO_HEADING), select(IDC_IMPORT_LAYER, "取込"), ok, Point{110, 20});
    EXPECT_THAT(polylines("取込"), ElementsAre(Polyline{{{110, 20}, {130, 40}}}));
    // Escape at the placement takes the new polyline away again; the one that is counted comes
    // from the play before.
    play("VORNIMPORTPOLY", ok, escape);
    EXPECT_THAT(polylines(), SizeIs(1));
}

TEST_F(PolylineImport, TheDialogRefusesWhatCouldNotBeRead)
{
    writeFile("points.csv", "10,20\n");
    // Columns and rows count from 1, so 0.5 and 0 are too small. A separator has to be exactly one
    // character, and not one that can belong to a number: a digit, a point or a minus would cut
    // the numbers themselves.
    const Steps refused[] = {
        set(IDC_IMPORT_COLUMN, 0.5),
        set(IDC_IMPORT_COLUMN, 0),
        {click(IDC_IMPORT_OTHER), set(IDC_IMPORT_OTHER_TEXT, "")},
        {click(IDC_IMPORT_OTHER), set(IDC_IMPORT_OTHER_TEXT, "1")},
        {click(IDC_IMPORT_OTHER), set(IDC_IMPORT_OTHER_TEXT, ".")},
        {click(IDC_IMPORT_OTHER), set(IDC_IMPORT_OTHER_TEXT, "-")},
        {click(IDC_IMPORT_OTHER), set(IDC_IMPORT_OTHER_TEXT, "ab")},
        set(IDC_IMPORT_ROW, 0),
    };
    for (const Steps& steps : refused) {
        // A refusal shows one message and leaves the dialog open, which is why each play needs a
        // cancel after it.
        play("VORNIMPORTPOLY", steps, ok, then([&] { EXPECT_THAT(messages(), SizeIs(1)); }), cancel);
        EXPECT_THAT(polylines(), IsEmpty());
    }
    // The choices are left alone here; the file that does not exist is enough for a refusal.
    writeSetting("ImportPolyline", "FilePath", modulePath("missing.csv"));
    play("VORNIMPORTPOLY", ok, then([&] { EXPECT_THAT(messages(), SizeIs(1)); }), cancel);
}

TEST_F(PolylineImport, ARowOrAColumnBeyondAnyFileReadsNothing)
{
    writeFile("points.csv", "10,20\n30,40\n");
    // 1e15 does not fit a 32-bit integer and is stored as the largest one, 2147483647. No
    // placement step follows ok, because no line is reached and there is nothing to place.
    play("VORNIMPORTPOLY", set(IDC_IMPORT_ROW, 1e15), ok);
    EXPECT_EQ(setting("ImportPolyline", "StartRow"), "2147483647");
    play("VORNIMPORTPOLY", check(IDC_IMPORT_NO_HEADING), set(IDC_IMPORT_COLUMN, 1e15), ok);
    EXPECT_EQ(setting("ImportPolyline", "StartCol"), "2147483647");
    EXPECT_THAT(polylines(), IsEmpty());
}

TEST_F(PolylineImport, ExportWritesEachVertexAndClosesTheLoop)
{
    add(Polyline{{{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true});
    add(Polyline{{{0, 500}, {100, 500}, {100, 550}, {0, 550}}});
    add(Line{{0, 900}, {100, 900}});
    // The first pick hits the plain line, which is not accepted, so the command goes on asking and
    // the second pick takes the closed polyline. The name is given without an extension and gets
    // ".csv". Four vertices make five lines, since the first is written again to close the loop.
    play("VORNEXPORTPOLY", Point{50, 900}, Point{50, 0}, chooseFile(tempPath("closed")));
    EXPECT_EQ(fileText("closed.csv"), "0.000000,0.000000,0.000000\r\n100.000000,0.000000,0.000000\r\n"
                                      "100.000000,50.000000,0.000000\r\n0.000000,50.000000,0.000000\r\n"
                                      "0.000000,0.000000,0.000000\r\n");
    // An open polyline gets no repeated vertex, and an extension that was given is kept.
    play("VORNEXPORTPOLY", Point{50, 500}, chooseFile(tempPath("open.txt")));
    EXPECT_EQ(fileText("open.txt"), "0.000000,500.000000,0.000000\r\n100.000000,500.000000,0.000000\r\n"
                                    "100.000000,550.000000,0.000000\r\n0.000000,550.000000,0.000000\r\n");
}

TEST_F(PolylineImport, AnOldStylePolylineIsExportedInTheWorld)
{
    // Seen from below, its plane's X axis runs along the world's -X and its elevation lies at world Z -5.
    const std::tuple<AcGeVector3d, double, const char*> cases[] = {
        {{0, 0, 1}, 12.5, "100.000000,3000.000000,12.500000\r\n200.000000,3500.000000,12.500000\r\n"},
        {{0, 0, -1}, 5, "-100.000000,3000.000000,-5.000000\r\n-200.000000,3500.000000,-5.000000\r\n"},
    };
    for (const auto& [normal, elevation, written] : cases) {
        newDrawing();
        auto polyline = std::make_unique<AcDb2dPolyline>();
        polyline->setPath({{{{100, 3000}}, {{200, 3500}}}, elevation, false});
        polyline->setNormal(normal);
        add(std::move(polyline));
        // The pick has to hit the middle of the segment where it lies in the world: (150, 3250)
        // for the upward normal, (-150, 3250) for the downward one, whose X is mirrored.
        play("VORNEXPORTPOLY", Point{150 * normal.z, 3250}, chooseFile(tempPath("old.csv")));
        EXPECT_EQ(fileText("old.csv"), written);
    }
}

TEST_F(PolylineImport, WhatIsExportedImportsAsItWas)
{
    add(Polyline{{{12.5, -3}, {400, 0}, {400, 250.25}}});
    play("VORNEXPORTPOLY", Point{400, 100}, chooseFile(tempPath("round.csv")));
    // The original must be gone before the import, or vertices() could read it instead of the
    // imported one.
    newDrawing();
    writeSetting("ImportPolyline", "FilePath", modulePath("round.csv"));
    // The export writes no heading, so with the heading left on the first vertex would be skipped.
    // The coordinates fit in the six decimals of the file, which lets them be compared exactly.
    play("VORNIMPORTPOLY", check(IDC_IMPORT_NO_HEADING), ok, enter);
    EXPECT_THAT(vertices(), ElementsAre(Point{12.5, -3}, Point{400, 0}, Point{400, 250.25}));
}

} // namespace
