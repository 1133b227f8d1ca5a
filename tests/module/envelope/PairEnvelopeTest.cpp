#include "EnvelopeTest.h"

#include "support/Placements.h"

namespace {

using namespace support;
using namespace testing;

struct PairEnvelope : EnvelopeTest {
    // Draws both walls, picks them in the given order and answers what else is asked.
    void envelope(const char* command, const Frame& frame, const Wall& first, const Wall& second,
                  const Steps& answers = {})
    {
        startAfresh();
        draw(frame, first);
        draw(frame, second);
        play(command, pickSides(frame, first), pickSides(frame, second), answers);
    }

    void expectUnion(const Frame& frame, const Wall& first, const Wall& second)
    {
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({first.area, second.area}));
    }
};

TEST_F(PairEnvelope, CrossingWallsOpenIntoEachOther)
{
    const Wall horizontal = straight({0, 0}, {2000, 0}), upright = straight({1000, -1000}, {1000, 1000});
    const Wall oblique = straight({300, -900}, {1700, 800}, 150);
    inEveryFrame([&](const Frame& frame) {
        for (const Wall& other : {upright, oblique}) {
            envelope("VORNENVECROSS", frame, horizontal, other);
            expectUnion(frame, horizontal, other);
            envelope("VORNENVECROSS", frame, other, horizontal);
            expectUnion(frame, horizontal, other);
        }
    });
}

using Wall = EnvelopeTest::Wall;

// The expected walls are those that the junction leaves: a wall that was trimmed is given as what remains of it.
struct JunctionCase {
    const char* name;
    Wall first, second;
    std::vector<Point> keepSidePicks;
    std::vector<Area> result;
};

TEST_F(PairEnvelope, TJunctionsOfEveryKindAreCleaned)
{
    const Wall through = straight({0, 0}, {2000, 0});
    const Wall stops = straight({1000, -1000}, {1000, -50});       // on the near line
    const Wall between = straight({1000, -1000}, {1000, 0});       // crossing the near line
    const Wall onFar = straight({1000, -1000}, {1000, 50});        // on the far line
    const Wall beyond = straight({1000, -1000}, {1000, 600});      // through and out again
    const Wall fromAbove = straight({1300, 900}, {1300, 50}, 150); // on the other line, drawn towards it
    const JunctionCase cases[] = {
        {"stem stops on the near line", through, stops, {}, {through.area, stops.area}},
        {"stem crosses the near line", through, between, {}, {through.area, between.area}},
        {"stem ends on the far line", through, onFar, {}, {through.area, onFar.area}},
        {"stem from the other side", through, fromAbove, {}, {through.area, fromAbove.area}},
        {"stem kept below",
         through,
         beyond,
         {{1050, -700}},
         {through.area, straightWall({1000, -1000}, {1000, 50}, 100)}},
        {"through wall kept on the left",
         through,
         beyond,
         {{300, 50}},
         {straightWall({0, 0}, {1050, 0}, 100), beyond.area}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const JunctionCase& row : cases) {
            SCOPED_TRACE(row.name);
            envelope("VORNENVET", frame, row.first, row.second, frame(row.keepSidePicks));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
            envelope("VORNENVET", frame, row.second, row.first, frame(row.keepSidePicks));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
        }
    });
}

TEST_F(PairEnvelope, LJunctionsAreClosedOnThePickedSides)
{
    const Wall horizontal = straight({0, 0}, {2000, 0});
    const Wall butting = straight({1500, 1000}, {1500, 50});
    const Wall crossing = straight({1500, -500}, {1500, 1000});
    const Wall meeting = straight({0, 0}, {1050, 0}), meetingUp = straight({1000, 1000}, {1000, -50});
    const Area corner[] = {straightWall({0, 0}, {1550, 0}, 100), straightWall({1500, 1000}, {1500, -50}, 100)};
    const JunctionCase cases[] = {
        {"one wall butts against the other", horizontal, butting, {{400, 50}}, {corner[0], corner[1]}},
        {"both run past the corner", horizontal, crossing, {{400, 50}, {1550, 800}}, {corner[0], corner[1]}},
        {"the lines meet already", meeting, meetingUp, {}, {meeting.area, meetingUp.area}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const JunctionCase& row : cases) {
            SCOPED_TRACE(row.name);
            envelope("VORNENVEL", frame, row.first, row.second, frame(row.keepSidePicks));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
        }
    });
}

} // namespace
