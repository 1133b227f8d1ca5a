/*
 * Runs the command that adds up selected texts and the one that fits a text between two points,
 * and inspects the texts and frames they leave. The sum cases lay their source texts out with
 * addTexts and pick them with the shared allTexts selection. Results are told from sources by
 * layer, since only the results lie on kLayer.
 */
#include "TextTest.h"

#include <host/Variables.h>

namespace {

using namespace support;
using namespace testing;

struct SumAndFit : TextTest {
    void addTexts(const std::vector<std::string>& words)
    {
        for (std::size_t i = 0; i < words.size(); ++i)
            add(Text{words[i], {0, 1000.0 * static_cast<double>(i)}, 300});
    }

    // The window ends at x = 5000, so a sum placed at (8000, 500) is not selected by a later run.
    const Steps allTexts{window({-500, -500}, {5000, 20000}), enter};
};

TEST_F(SumAndFit, TheNumbersThatTextsBeginWithAreAdded)
{
    // Reading stops at the first character that cannot continue a number: "1,200" counts as 1, so
    // 1 + 300 = 301. "0x10" counts as 0, and "nan" and "inf" add nothing.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"12", "3.5m", "abc"}, "15.5"},
        {{"1,200", "300"}, "301"},
        {{" -2.5", "+1e2"}, "97.5"},
        {{"nan", "inf", "0x10", "7"}, "7"},
    };
    for (const auto& [words, sum] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kLayer);
        addTexts(words);
        play("VORNTXTCALC", allTexts, Point{8000, 500}, enter);
        EXPECT_THAT(texts(kLayer), ElementsAre(Text{sum, {8000, 500}, kHeight}));
        const AcDbText& placed = textAt(singleTexts().back());
        EXPECT_EQ(placed.horizontalMode(), AcDb::kTextCenter);
        EXPECT_EQ(placed.verticalMode(), AcDb::kTextVertMid);
    }
}

TEST_F(SumAndFit, WithoutASetUpSizesAreTakenAtFullScale)
{
    newDrawing();
    addLayer(kLayer);
    addTexts({"40"});
    play("VORNTXTCALC", allTexts, Point{8000, 500}, enter);
    EXPECT_THAT(texts(kLayer), ElementsAre(Text{"40", {8000, 500}, 3.5}));
}

TEST_F(SumAndFit, ASumThatIsNotPlacedIsErasedAndAFrameFollowsIt)
{
    addTexts({"1000", "2000"});
    // One run gives up two sums, the first with enter at the point and the second with escape.
    play("VORNTXTCALC", allTexts, enter, allTexts, escape);
    EXPECT_THAT(texts(kLayer), IsEmpty());

    useTextSettings("SetTxt", true, 1);
    play("VORNTXTCALC", allTexts, Point{8000, 500}, enter);
    ASSERT_EQ(frames().size(), 1U);
    const AcDbObjectId sum = singleTexts().back();
    EXPECT_EQ(textAt(sum).textString(), std::wstring(L"3000"));
    EXPECT_EQ(polylineOf(frames()[0]), frameRound(extentsOf(sum), 100));
    EXPECT_EQ(linkOf(frames()[0]), handleOf(sum));
}

TEST_F(SumAndFit, AFittedTextSpansTheTwoPointsFromTheLeftOne)
{
    // The 30 degrees must have no effect, because a fitted text takes its direction from its
    // points.
    useTextSettings("SetTxt", true, 1, true, 30);
    play("VORNTXTFIT", Point{5000, 1000}, Point{1000, 1000}, "ABCDEFGH", escape);
    ASSERT_EQ(singleTexts().size(), 1U);
    const AcDbObjectId fitted = singleTexts()[0];
    EXPECT_EQ(textAt(fitted).position(), AcGePoint3d(1000, 1000, 0));
    EXPECT_EQ(textAt(fitted).rotation(), 0);
    const Box box = extentsOf(fitted);
    EXPECT_NEAR(box.left, 1000, 1e-6);
    EXPECT_NEAR(box.right, 5000, 1e-6);
    ASSERT_EQ(frames().size(), 1U);
    EXPECT_EQ(polylineOf(frames()[0]), frameRound(box, 100));
}

TEST_F(SumAndFit, TheFitAsksAgainAfterNothingAndRestoresOrthogonalMode)
{
    writeSetting("SetTxt", "TxtOnWaku", "0");
    // The first pair has no width and the second gets no text. The command asks again after each,
    // so only the third pair yields a text.
    play("VORNTXTFIT", Point{0, 0}, Point{0, 500}, Point{0, 0}, Point{1000, 0}, enter, Point{0, 0}, Point{2000, 300},
         "AB", escape);
    EXPECT_THAT(textContents(kLayer), ElementsAre("AB"));
    EXPECT_NEAR(extentsOf(singleTexts()[0]).right, 2000, 1e-6);
    // Starting from -1 keeps a variable that was never read from passing as 0.
    int orthoMode = -1;
    run([&] {
        resbuf value;
        acedGetVar(L"ORTHOMODE", &value);
        orthoMode = value.resval.rint;
    });
    EXPECT_EQ(orthoMode, 0);
    EXPECT_THAT(polylines(), IsEmpty());
}

} // namespace
