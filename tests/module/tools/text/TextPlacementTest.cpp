/*
 * Places single texts with the nine justification commands and checks anchor, height, frame, link
 * and rotation. Most tests play a command under the SetTxt settings and read the resulting texts
 * and frames back. Settings stay in force across newDrawing, but the scale and the layers do not,
 * so loops that start a new drawing set it up again. The last test sends the other text tools
 * through the same steps on an open and on a locked layer.
 */
#include "TextTest.h"

#include <numbers>

namespace {

using namespace support;
using namespace testing;

struct TextPlacement : TextTest {};

TEST_F(TextPlacement, EachCommandAnchorsTheTextAtThePointByItsOwnJustification)
{
    // The middle command uses kTextMid rather than kTextCenter, so it cannot be derived from the
    // column pattern of the other rows.
    const std::tuple<const char*, AcDb::TextHorzMode, AcDb::TextVertMode> cases[] = {
        {"VORNADDTXTBL", AcDb::kTextLeft, AcDb::kTextBottom},  {"VORNADDTXTML", AcDb::kTextLeft, AcDb::kTextVertMid},
        {"VORNADDTXTTL", AcDb::kTextLeft, AcDb::kTextTop},     {"VORNADDTXTBC", AcDb::kTextCenter, AcDb::kTextBottom},
        {"VORNADDTXTM", AcDb::kTextMid, AcDb::kTextVertMid},   {"VORNADDTXTTC", AcDb::kTextCenter, AcDb::kTextTop},
        {"VORNADDTXTTR", AcDb::kTextRight, AcDb::kTextTop},    {"VORNADDTXTMR", AcDb::kTextRight, AcDb::kTextVertMid},
        {"VORNADDTXTBR", AcDb::kTextRight, AcDb::kTextBottom},
    };
    for (const auto& [command, horizontal, vertical] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kLayer);
        play(command, Point{1000, 2000}, "居間");
        ASSERT_EQ(singleTexts().size(), 1U) << command;
        const AcDbText& text = textAt(singleTexts()[0]);
        EXPECT_EQ(text.horizontalMode(), horizontal) << command;
        EXPECT_EQ(text.verticalMode(), vertical) << command;
        EXPECT_THAT(texts(kLayer), ElementsAre(Text{"居間", {1000, 2000}, kHeight})) << command;
        EXPECT_THAT(frames(), IsEmpty());
    }
}

TEST_F(TextPlacement, OnlyTheWordsBeforeABlankArePlacedAndNoWordsPlaceNothing)
{
    play("VORNADDTXTM", Point{0, 0}, "居間 食堂");
    EXPECT_THAT(textContents(), ElementsAre("居間"));
    // Enter gives no words after a point and escape gives no point at all. The list must still
    // hold just the text from the first play.
    play("VORNADDTXTM", Point{0, 0}, enter);
    play("VORNADDTXTM", escape);
    EXPECT_THAT(textContents(), ElementsAre("居間"));
}

TEST_F(TextPlacement, AFrameRunsRoundTheTextAtItsMarginAndNamesIt)
{
    // An offset of 0 still draws a frame, lying right on the text's extents. An offset of 1 moves
    // it out by 1 * 100 = 100 units.
    for (const double offset : {0.0, 1.0}) {
        newDrawing();
        setUpDrawing(100);
        useTextSettings("SetTxt", true, offset);
        play("VORNADDTXTBL", Point{1000, 2000}, "ABC");
        ASSERT_EQ(frames().size(), 1U);
        const AcDbObjectId text = singleTexts()[0];
        EXPECT_EQ(polylineOf(frames()[0]), frameRound(extentsOf(text), offset * 100));
        EXPECT_EQ(linkOf(frames()[0]), handleOf(text));
    }
}

TEST_F(TextPlacement, WithoutItsKeyATextGetsNoFrame)
{
    useTextSettings("SetTxt", true, 1);
    // FrameFlag still says 1, so the tool goes by TxtOnWaku alone and takes a missing key as no
    // frame.
    removeSetting("SetTxt", "TxtOnWaku");
    play("VORNADDTXTBL", Point{1000, 2000}, "ABC");
    EXPECT_THAT(singleTexts(), SizeIs(1));
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_F(TextPlacement, ASizeThatOverflowsAtTheDrawingsScalePlacesNothing)
{
    // At 1/100 a height or a margin of 1e307 paper millimetres is beyond the largest number.
    for (const char* key : {"TxtTxtHeight", "TxtWakuOffset"}) {
        newDrawing();
        setUpDrawing(100);
        // Writes every key afresh, which clears the 1e307 that the previous round left under the
        // other key.
        useTextSettings("SetTxt", true, 1);
        writeSetting("SetTxt", key, "1e307");
        play("VORNADDTXTBL", Point{1000, 2000}, "ABC");
        // An overflowing margin must hold back the text as well, not just its frame.
        EXPECT_THAT(entities(), IsEmpty()) << key;
    }
}

TEST_F(TextPlacement, TextAndFrameTurnTogetherAboutTheInsertionPoint)
{
    useTextSettings("SetTxt", true, 1);
    play("VORNADDTXTBL", Point{1000, 2000}, "ABC");
    // Kept as a copy of the vertices, because newDrawing discards the polyline itself.
    const Polyline upright = polylineOf(frames()[0]);

    newDrawing();
    setUpDrawing(100);
    useTextSettings("SetTxt", true, 1, true, 90);
    play("VORNADDTXTBL", Point{1000, 2000}, "ABC");
    EXPECT_NEAR(textAt(singleTexts()[0]).rotation(), std::numbers::pi / 2, 1e-9);
    Polyline turned = upright;
    // A quarter turn anticlockwise about (1000, 2000) sends an offset (dx, dy) to (-dy, dx). A
    // corner at (900, 1900), for example, goes to (1100, 1900). The order of the vertices is
    // unchanged, so the turned frame must still start at the text's own bottom left.
    for (Point& vertex : turned.vertices)
        vertex = {1000 - (vertex.y - 2000), 2000 + (vertex.x - 1000)};
    EXPECT_EQ(polylineOf(frames()[0]), turned);
}

// Every text tool makes its turned, framed texts on a locked layer just as on an open one; they are only put there once
// they are finished.
TEST_F(TextPlacement, ALockedLayerGetsTheSameTurnedTextsAndFrames)
{
    // The section has to be the one that the command reads, since playOn writes the framed, 30
    // degree style only there.
    struct Run {
        const char* section;
        Steps steps;
        bool turned = true; // a fitted text keeps to its line
    };
    const Steps allTexts{window({-500, -500}, {9000, 9000}), enter};
    std::vector<Run> runs;
    for (const char* command : {"VORNADDTXTBL", "VORNADDTXTBC", "VORNADDTXTBR", "VORNADDTXTML", "VORNADDTXTM",
                                "VORNADDTXTMR", "VORNADDTXTTL", "VORNADDTXTTC", "VORNADDTXTTR"})
        runs.push_back({"SetTxt", {command, Point{1000, 2000}, "ABC"}});
    runs.push_back({"SetTxt", {"VORNTXTCALC", allTexts, Point{8000, 500}, enter}});
    runs.push_back({"SetTxt", {"VORNTXTFIT", Point{1000, 5000}, Point{5000, 5000}, "ABCDEFGH", escape}, false});
    runs.push_back({"StampSet", {"VORNSETSTAMP", ok, Point{0, 5000}, Point{5000, 6000}, enter}});
    runs.push_back({"EditAttText", {"VORNEDITATTTEXT", allTexts, ok}});

    for (const auto& [section, steps, turned] : runs) {
        SCOPED_TRACE(AnyText(steps.entries.front().line).utf8());
        std::pair<std::vector<Text>, std::vector<Polyline>> before;
        const auto playOn = [&](LayerState state) {
            newDrawing();
            setUpDrawing(100);
            addLayer(kLayer, state);
            useTextSettings(section, true, 1, true, 30);
            writeSetting("StampSet", "StampName", "N");
            writeSetting("StampSet", "TextPos", "中央");
            // The source texts lie on 数, not on the layer whose state changes, so the sum and the
            // edit can pick them in both rounds.
            add(Text{"12", {0, 0}, 300}, "数");
            add(Text{"30", {0, 1000}, 300}, "数");
            // Taken after the sources are added and before the command plays, so any difference
            // from the result is the command's own work.
            before = {texts(), polylines()};
            play(steps);
            return std::pair(texts(), polylines());
        };
        const auto open = playOn(LayerState::Normal);
        // Without this, a command that did nothing on either layer would pass the comparison
        // below.
        ASSERT_NE(open, before) << "the run changed nothing";
        EXPECT_EQ(playOn(LayerState::Locked), open);
        // Guards against both rounds ignoring the angle alike. The sources start at angle 0, so a
        // turned text can only come from the command.
        EXPECT_EQ(std::ranges::any_of(open.first, [](const Text& text) { return text.angle != 0; }), turned);
    }
}

} // namespace
