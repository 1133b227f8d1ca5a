#include "TateguTest.h"

#include "wrap/entities/CVykEntity.h"

#include <cmath>
#include <numbers>

namespace {

using namespace support;
using namespace testing;

constexpr double kDegree = std::numbers::pi / 180;

Point polar(double radius, double degrees)
{
    return {radius * std::cos(degrees * kDegree), radius * std::sin(degrees * kDegree)};
}

double degreesOf(Point point)
{
    const double angle = std::atan2(point.y, point.x) / kDegree;
    return angle < 0 ? angle + 360 : angle;
}

Point along(Point from, Point direction, double distance)
{
    const double length = std::hypot(direction.x, direction.y);
    return {from.x + direction.x / length * distance, from.y + direction.y / length * distance};
}

Point middle(Point a, Point b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Where the line from `from` along `direction` first meets the circle of that radius round the origin, on the near
// side.
Point crossing(Point from, Point direction, double radius)
{
    const double length = std::hypot(direction.x, direction.y);
    const Point d{direction.x / length, direction.y / length};
    const double b = from.x * d.x + from.y * d.y;
    const double c = from.x * from.x + from.y * from.y - radius * radius;
    const double root = std::sqrt(b * b - c);
    const double t = std::abs(-b + root) < std::abs(-b - root) ? -b + root : -b - root;
    return along(from, d, t);
}

struct Opening : TateguTest {
    static constexpr double kInner = 1000;
    static constexpr double kOuter = 1120;
    static constexpr double kMiddle = (kInner + kOuter) / 2;

    void addArcWall(double from, double to)
    {
        add(Arc{{0, 0}, kInner, from, to}, kWallLayer);
        add(Arc{{0, 0}, kOuter, from, to}, kWallLayer);
    }

    static Steps pickArcWall(double degrees) { return {polar(kInner, degrees), polar(kOuter, degrees), enter}; }
};

// Both wall lines become two pieces each, outside the jambs at both ends of the opening.
std::vector<Line> openedWall(double from, double to, bool cut = true)
{
    std::vector<Line> wall{{{from, 0}, {from, 120}}, {{to, 0}, {to, 120}}};
    for (const double y : {0.0, 120.0}) {
        if (cut && from > 0)
            wall.push_back(Line{{0, y}, {from, y}});
        if (cut)
            wall.push_back(Line{{to, y}, {5000, y}});
        else
            wall.push_back(Line{{0, y}, {5000, y}});
    }
    return wall;
}

TEST_F(Opening, StraightWallsAreClosedAtTheJambsAndCutBetweenThem)
{
    struct Case {
        Steps options;
        std::vector<Point> points;
        std::vector<Line> wall;
        Line fitting;
    };
    const Case cases[] = {
        {{}, {{1000, 60}}, openedWall(600, 1400), {{600, 60}, {1400, 60}}},
        {atEnd(), {{1000, 60}, {0, 60}}, openedWall(200, 1000), {{1000, 60}, {200, 60}}},
        {atEnd(), {{1000, 60}, {1000, 900}}, openedWall(1000, 1800), {{1000, 60}, {1800, 60}}},
        {withoutCut(), {{1000, 60}}, openedWall(600, 1400, false), {{600, 60}, {1400, 60}}},
        {{}, {{400, 60}}, openedWall(0, 800), {{0, 60}, {800, 60}}},
    };
    for (const Frame& frame : kFrames) {
        for (const auto& [options, points, wall, fitting] : cases) {
            startAfresh();
            addWall(frame);
            play(addFitting(IDC_CHILDTATEGU_FIXED, 800, options), frame(points), pickWall(frame), enter);
            EXPECT_THAT(frame.local(lines(kWallLayer)), LinesAre(wall));
            const std::vector<Line> drawn = frame.local(lines(kFittingLayer));
            ASSERT_THAT(drawn, SizeIs(1));
            EXPECT_EQ(drawn[0].from, fitting.from);
            EXPECT_EQ(drawn[0].to, fitting.to);
        }
    }
}

TEST_F(Opening, TheJambsTakeTheWallLinesPropertiesAndThePiecesTheirLayersColour)
{
    const AcDbObjectId wall = add(kWall1, kWallLayer);
    add(kWall2, kWallLayer);
    CVykEntity(wall).setColorIndex(3);
    CVykEntity(wall).setLinetypeScale(2.5);
    play(addFitting(IDC_CHILDTATEGU_OPENING, 800), Point{1000, 60}, pickWall(), enter);

    std::vector<std::pair<int, double>> jambs, pieces;
    for (const AcDbObjectId id : entities(kWallLayer)) {
        int colour = 0;
        double scale = 0;
        CVykEntity(id).getColorIndex(colour);
        CVykEntity(id).getLinetypeScale(scale);
        const Line line = lineOf(id);
        (line.from.x == line.to.x ? jambs : pieces).emplace_back(colour, scale);
    }
    EXPECT_THAT(jambs, ElementsAre(Pair(3, 2.5), Pair(3, 2.5)));
    EXPECT_THAT(pieces, Each(Field(&std::pair<int, double>::first, CVykEntity::kByLayer)));
}

TEST_F(Opening, AnOpeningThatRunsOffTheWallLeavesTheDrawingAlone)
{
    addWall();
    play(addFitting(IDC_CHILDTATEGU_OPENING, 800), Point{300, 60}, pickWall());
    EXPECT_THAT(lines(kWallLayer), LinesAre({kWall1, kWall2}));
    EXPECT_THAT(transcript(), HasSubstr(kCannotPlace));
    EXPECT_THAT(prompts().back(), Not(HasSubstr("挿入基点"))) << "the command ends";
}

TEST_F(Opening, AWallOnALockedLayerIsLeftWholeAndOnlyAnUncutFittingIsPlaced)
{
    for (const bool cut : {true, false}) {
        startAfresh();
        addWall();
        addLayer(kWallLayer, LayerState::Locked);
        play(addFitting(IDC_CHILDTATEGU_FIXED, 800, cut ? Steps() : withoutCut()), Point{1000, 60}, pickWall(), enter);
        EXPECT_THAT(lines(kWallLayer),
                    LinesAre(cut ? std::vector<Line>{kWall1, kWall2} : openedWall(600, 1400, false)));
        EXPECT_THAT(lines(kFittingLayer), SizeIs(cut ? 0 : 1));
        EXPECT_EQ(transcript().find("ロックされた画層") != std::string::npos, cut) << transcript();
    }
}

TEST_F(Opening, ArcWallsOpenAlongTheirMiddleCircle)
{
    const double innerFoot = std::sqrt(kInner * kInner - 400 * 400);
    const double outerFoot = std::sqrt(kOuter * kOuter - 400 * 400);
    const double innerAngle = std::acos(400 / kInner) / kDegree;
    const double outerAngle = std::acos(400 / kOuter) / kDegree;
    addArcWall(0, 180);
    play(addFitting(IDC_CHILDTATEGU_FIXED, 800), Point{0, kMiddle}, pickArcWall(30), enter);

    const double y = (innerFoot + outerFoot) / 2;
    EXPECT_THAT(lines(kFittingLayer), LinesAre({{{400, y}, {-400, y}}}));
    EXPECT_THAT(lines(kWallLayer),
                LinesAre({{{400, innerFoot}, {400, outerFoot}}, {{-400, innerFoot}, {-400, outerFoot}}}));
    EXPECT_THAT(arcs(kWallLayer),
                UnorderedElementsAre(Arc{{0, 0}, kInner, 0, innerAngle}, Arc{{0, 0}, kInner, 180 - innerAngle, 180},
                                     Arc{{0, 0}, kOuter, 0, outerAngle}, Arc{{0, 0}, kOuter, 180 - outerAngle, 180}));
}

TEST_F(Opening, FromAnEndOnAnArcWallTheOpeningIsAChordOfTheMiddleCircle)
{
    addArcWall(0, 180);
    play(addFitting(IDC_CHILDTATEGU_FIXED, 800, atEnd()), Point{0, 500}, Point{-900, 700}, pickArcWall(30), enter);

    // The chord of 800 from the top of the middle circle towards the direction point, and the perpendiculars at its
    // two ends.
    const Point first{0, kMiddle};
    const double half = std::asin(400 / kMiddle) / kDegree;
    const Point second = polar(kMiddle, 90 + 2 * half);
    const Point across{-(first.y - second.y), first.x - second.x};
    const Point end1 = middle(crossing(first, across, kInner), crossing(first, across, kOuter));
    const Point end2 = middle(crossing(second, across, kInner), crossing(second, across, kOuter));
    EXPECT_THAT(lines(kFittingLayer), LinesAre({{end1, end2}}));
}

TEST_F(Opening, PastTheEndOfAWideArcWallTheFarSideIsNotTakenForTheOpening)
{
    addArcWall(0, 270);
    play(addFitting(IDC_CHILDTATEGU_OPENING, 800), polar(kMiddle, 272), pickArcWall(200), enter);
    EXPECT_THAT(transcript(), HasSubstr(kCannotPlace));
    EXPECT_THAT(arcs(kWallLayer), UnorderedElementsAre(Arc{{0, 0}, kInner, 0, 270}, Arc{{0, 0}, kOuter, 0, 270}));
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(Opening, AnOffsetIsMeasuredAlongTheWallFromTheFootOfTheBasePoint)
{
    struct Case {
        Steps options;
        Point base, towards;
        Line fitting;
    };
    const Case cases[] = {
        {withOffset(1000), {500, -300}, {2000, -300}, {{1100, 60}, {1900, 60}}},
        {withOffset(1000), {3000, -300}, {0, -300}, {{1600, 60}, {2400, 60}}},
        {{withOffset(1000), atEnd()}, {500, -300}, {2000, -300}, {{1500, 60}, {2300, 60}}},
        {withOffset(-1000), {3000, 500}, {4000, 500}, {{1600, 60}, {2400, 60}}},
    };
    for (const auto& [options, base, towards, fitting] : cases) {
        startAfresh();
        addWall();
        play(addFitting(IDC_CHILDTATEGU_FIXED, 800, options), base, towards, pickWall(), enter);
        EXPECT_THAT(lines(kFittingLayer), LinesAre({fitting}));
    }
}

TEST_F(Opening, OnAnArcWallTheOffsetRunsRoundTheMiddleCircleAndPastItsStart)
{
    addArcWall(270, 90);
    const Point base = polar(1500, 350);
    const Point towards = along(base, polar(1, 80), 300);
    play(addFitting(IDC_CHILDTATEGU_FIXED, 800, withOffset(500)), base, towards, pickArcWall(300), enter);

    const std::vector<Line> drawn = lines(kFittingLayer);
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_NEAR(degreesOf(middle(drawn[0].from, drawn[0].to)), 350 + 500 / kMiddle / kDegree - 360, 1e-6);
    EXPECT_NEAR(std::hypot(drawn[0].to.x - drawn[0].from.x, drawn[0].to.y - drawn[0].from.y), 800, 1e-6);
}

TEST_F(Opening, AnOffsetWithinTheToleranceIsNoneAndOtherwiseWallLinesAreRequired)
{
    addWall();
    play(addFitting(IDC_CHILDTATEGU_FIXED, 800, withOffset(0.0005)), Point{1000, 60}, pickWall(), enter);
    EXPECT_THAT(lines(kFittingLayer), LinesAre({{{600, 60}, {1400, 60}}}));

    play(addFitting(IDC_CHILDTATEGU_FIXED, 800, withOffset(500)), Point{500, -300}, Point{2000, -300}, enter);
    EXPECT_THAT(lines(kFittingLayer), SizeIs(1)) << "Enter at the wall lines ends the command";
    EXPECT_THAT(prompts().back(), HasSubstr("壁ライン"));
}

TEST_F(Opening, WithoutWallLinesTheFittingFollowsTheTiltOrTheOpeningDirection)
{
    struct Case {
        Steps options;
        std::vector<Point> points;
        std::vector<Line> fitting;
    };
    const Case cases[] = {
        {{}, {{1000, 1000}, {0, 1000}}, {{{1400, 1000}, {600, 1000}}}},
        {atEnd(), {{1000, 1000}, {1000, 2000}}, {{{1000, 1000}, {1000, 1800}}}},
        {{}, {{1000, 1000}, {1000, 1000}}, {}},
        {atEnd(), {{1000, 1000}, {1000, 1000}}, {}},
    };
    for (const auto& [options, points, fitting] : cases) {
        startAfresh();
        // The tilt is asked for after the wall lines, the opening direction before them.
        const Steps answers = points.size() == 2 && options.entries.empty() ? Steps{points[0], enter, points[1]}
                                                                            : Steps{points[0], points[1], enter};
        play(addFitting(IDC_CHILDTATEGU_FIXED, 800, options), answers, enter);
        EXPECT_THAT(lines(kFittingLayer), LinesAre(fitting));
        EXPECT_EQ(transcript().find(kCannotPlace) != std::string::npos, fitting.empty());
    }
}

TEST_F(Opening, OnlyTwoParallelLinesOrTwoConcentricArcsMakeAWall)
{
    struct Case {
        std::vector<Line> lines;
        std::vector<Arc> arcs;
        std::vector<Point> picks;
        bool accepted;
    };
    const Case cases[] = {
        {{{{0, 0}, {5000, 0}}}, {{{2500, -2000}, 2120, 60, 120}}, {{2500, 0}, {2500, 120}}, false},
        {{{{0, 0}, {5000, 0}}, {{0, 120}, {5000, 120}}, {{0, 240}, {5000, 240}}},
         {},
         {{2500, 0}, {2500, 120}, {2500, 240}},
         false},
        {{{{0, 0}, {5000, 0}}, {{0, 120}, {5000, 130}}}, {}, {{2500, 0}, {2500, 125}}, false},
        {{{{0, 0}, {2000, 0}}, {{3000, 0}, {5000, 0}}}, {}, {{1000, 0}, {4000, 0}}, false},
        {{}, {{{0, 0}, 1000, 0, 180}, {{0, 0}, 1000.0005, 0, 180}}, {{0, 1000}, {0, 1000.0005}}, false},
        {{}, {{{0, 0}, 1000, 0, 180}, {{0, 0}, 1120, 0, 180}}, {{0, 1000}, {0, 1120}}, true},
    };
    for (const auto& [walls, curved, picks, accepted] : cases) {
        startAfresh();
        add(walls, kWallLayer);
        for (const Arc& arc : curved)
            add(arc, kWallLayer);
        play(addFitting(IDC_CHILDTATEGU_OPENING, 400), polar(1060, 120), picks, enter, escape);
        EXPECT_EQ(transcript().find("選択された壁ラインが不正です。") == std::string::npos, accepted);
        EXPECT_THAT(lines(kWallLayer), SizeIs(walls.size() + (accepted ? 2 : 0)));
    }
}

} // namespace
