// Corners, T junctions and crossings drawn wall by wall with the wall command's own clean-up, at real-valued angles,
// thicknesses and alignments, straight and curved, in frames turned and moved by a seeded generator. A corner must
// come out as the closed corner that its arms make, a T or a crossing as the union of the bands; and a window over the
// result changes nothing.
#include "CornerArms.h"

#include "resources/wall/resource.h"

#include <random>

namespace {

using namespace support;
using namespace testing;

constexpr double kWindowHalf = 600;

// How a run of the wall command places a wall about the line that it is given. The dialog is shown once a run, so
// both walls of a junction share it.
struct Alignment {
    int button;
    double leftPart; // of the thickness, for a wall split about its reference
};

// The centre of the circle through three points.
Vec centreThrough(Vec a, Vec b, Vec c)
{
    const Vec u = b - a, v = c - a;
    return a + (u * std::norm(v) - v * std::norm(u)) / (2.0 * Vec(0, 1) * (u * std::conj(v)).imag());
}

struct WallRunSweep : EnvelopeTest {
    std::mt19937 random{25};

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    bool coin() { return random() % 2 == 1; }

    Alignment anyAlignment(double thickness)
    {
        switch (random() % 4) {
        case 0:
            return {IDC_KABESIZE_LEFT_FACE, 0};
        case 1:
            return {IDC_KABESIZE_RIGHT_FACE, thickness};
        case 2:
            return {IDC_KABESIZE_SPLIT, thickness / 2};
        }
        return {IDC_KABESIZE_SPLIT, std::round(uniform(0.05, 0.95) * thickness * 10) / 10};
    }

    static Steps dialog(int kind, double thickness, const Alignment& alignment)
    {
        Steps steps{"VORNADDWALL", tab(0), click(kind)};
        if (kind == IDC_KABESET_ARC)
            steps = {steps, select(IDC_KABESET_ARC_METHOD, "3点指定")};
        steps = {steps, check(IDC_KABESET_CLEAN_UP), tab(1), click(alignment.button),
                 set(IDC_KABESIZE_THICKNESS, thickness)};
        if (alignment.button == IDC_KABESIZE_SPLIT)
            steps = {steps, set(IDC_KABESIZE_LEFT_PART, alignment.leftPart)};
        return {steps, ok};
    }

    // The points to enter for a wall along the centre line, in the order given: the reference lies off the centre
    // by what the alignment puts on the left of the way of input.
    static std::vector<Point> entered(std::vector<Point> centre, double thickness, const Alignment& alignment)
    {
        const double toTheLeft = thickness / 2 - alignment.leftPart;
        if (centre.size() == 2) {
            const Vec along = vec(centre[1]) - vec(centre[0]);
            const Vec left = along / std::abs(along) * Vec(0, 1) * toTheLeft;
            for (Point& p : centre)
                p = point(vec(p) + left);
            return centre;
        }
        const Vec a = vec(centre[0]), b = vec(centre[1]), c = vec(centre[2]);
        const Vec middle = centreThrough(a, b, c);
        const bool anticlockwise = (std::conj(b - a) * (c - b)).imag() > 0;
        // Going anticlockwise, the left is towards the centre.
        const double radius = std::abs(a - middle), moved = radius + (anticlockwise ? -toTheLeft : toTheLeft);
        for (Point& p : centre)
            p = point(middle + (vec(p) - middle) * (moved / radius));
        return centre;
    }

    // One run draws both walls, each entered either way: walls of two runs are never cleaned against each other, so
    // both are straight or both curved.
    Steps drawn(const Frame& frame, const Arm& first, const Arm& second, double thickness, const Alignment& alignment)
    {
        Steps steps = dialog(first.radius == 0 ? IDC_KABESET_STRAIGHT : IDC_KABESET_ARC, thickness, alignment);
        for (const Arm* pArm : {&first, &second}) {
            std::vector<Point> centre = pArm->centre;
            if (coin())
                std::ranges::reverse(centre);
            steps = {steps, frame(entered(centre, thickness, alignment))};
        }
        return {steps, enter};
    }

    double anyThickness() { return std::round(uniform(50, 400) * 10) / 10; }

    void expectDrawnAs(const Steps& steps, const Frame& frame, const std::vector<Area>& outline)
    {
        startAfresh();
        play(steps);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(outline));
        expectUnchangedBy(windowRound(frame, kWindowHalf));
    }
};

// Each arm ends at the meeting of the centre lines or past it, within the other's band.
TEST_F(WallRunSweep, CornersDrawnWallByWallClose)
{
    for (int i = 0; i < 48; ++i) {
        const bool curved = i % 2 == 1;
        const double thickness = anyThickness();
        const double past = coin() ? 0 : std::round(uniform(0, 0.45) * thickness * 10) / 10;
        // A curved leaving arm turns either way, unless it would turn back across the corner. Straight outer sides
        // meet within half an arm's length of the corner; the outline worked out for curved arms, divided by the line
        // between the meetings, holds up to 130 degrees.
        const double firstRadius = curved ? uniform(1500, 5000) : 0;
        const double secondRadius = curved ? (coin() ? 1 : -1) * uniform(1500, 5000) : 0;
        const double angle = uniform(5, secondRadius > 0 ? 110 : curved ? 130 : 160);
        const std::optional<Corner> corner = cornerOf(angle, thickness, thickness, past, firstRadius, secondRadius);
        if (!corner)
            continue;
        const Alignment alignment = anyAlignment(thickness);
        const Frame frame = anyFarFrame(random);
        const bool leavingFirst = coin();
        SCOPED_TRACE(Message() << angle << " degrees, " << thickness << " thick, left part " << alignment.leftPart
                               << ", past " << past << ", radii " << firstRadius << "/" << secondRadius
                               << (leavingFirst ? ", leaving arm first, " : ", ") << PrintToString(frame));
        const Arm& first = leavingFirst ? corner->leaving : corner->arriving;
        const Arm& second = leavingFirst ? corner->arriving : corner->leaving;
        expectDrawnAs(drawn(frame, first, second, thickness, alignment), frame, corner->joined);
        if (HasFailure())
            return;
    }
}

// A stem ends short of the through wall's centre line, on it or past it, even beyond the far side; a crossing wall
// runs through.
TEST_F(WallRunSweep, TJunctionsAndCrossingsDrawnWallByWallAreTheUnion)
{
    for (int i = 0; i < 32; ++i) {
        const bool curved = i % 2 == 1, crossing = i % 4 >= 2;
        const double thickness = anyThickness();
        const double throughRadius = curved ? (coin() ? 1 : -1) * uniform(3000, 6000) : 0;
        const double otherRadius = curved ? (coin() ? 1 : -1) * uniform(3000, 6000) : 0;
        const double angle = uniform(10, 170);
        const double past = crossing ? kArm : std::round(uniform(-0.25, 1.5) * thickness * 10) / 10;
        const Arm through = leaving(0, thickness, kArm, throughRadius);
        const Arm other = leaving(angle, thickness, past, otherRadius);
        const Alignment alignment = anyAlignment(thickness);
        const Frame frame = anyFarFrame(random);
        const bool throughFirst = coin();
        SCOPED_TRACE(Message() << (crossing ? "crossing at " : "stem at ") << angle << " degrees, " << thickness
                               << " thick, left part " << alignment.leftPart << ", past " << past << ", radii "
                               << throughRadius << "/" << otherRadius
                               << (throughFirst ? ", through wall first, " : ", ") << PrintToString(frame));
        expectDrawnAs(
            drawn(frame, throughFirst ? through : other, throughFirst ? other : through, thickness, alignment), frame,
            {through.wall.area, other.wall.area});
        if (HasFailure())
            return;
    }
}

} // namespace
