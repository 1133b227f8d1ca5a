/*
 * Reads, writes, transforms and clips a hatch in the flat coordinates of its plane, which a normal
 * and an elevation place in the world. describe() serves both reading and writing, so the order of
 * its calls is the order of the record. boundaries() picks the loops that count under the island
 * style, and strokes() clips the pattern to them once and keeps the result until it is reset.
 */
#include "database/hatch/HatchContent.h"

#include "database/PlaneFrame.h"
#include "database/curves/Segments.h"
#include "geometry/Angles.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kIslandsCode = 75;
constexpr int kPatternSourceCode = 76;
constexpr int kSeedCountCode = 98;

// Counts in the file are never trusted: what follows them says how much there is.
void describeLoops(GroupFiler& filer, std::vector<HatchLoop>& loops)
{
    std::size_t count = loops.size();
    filer.field(91, count);
    if (!filer.reading()) {
        for (const HatchLoop& loop : loops)
            loop.write(filer);
        return;
    }
    // A loop ends at the flags of the next one, at a code that describe() handles after the loops,
    // or at the end of the record. The test uses peek(), so the group that ends the loop is left
    // for whoever reads next.
    const auto endsLoop = [](const Group* group) {
        return !group || group->code == HatchLoop::kFlagsCode || group->code == kIslandsCode ||
               group->code == kPatternSourceCode || group->code == kSeedCountCode;
    };
    // A loop's groups stand side by side in the record, unless another reading took some from among them: those of
    // such a loop are gathered in one storage for every loop.
    Groups gathered;
    while (const Group* flags = filer.next(HatchLoop::kFlagsCode)) {
        const Group* first = nullptr;
        std::size_t count = 0;
        gathered.clear();
        for (; !endsLoop(filer.peek()); ++count) {
            const Group* group = filer.next();
            // Addresses tell whether the loop can be a plain view of the record. If the fourth
            // group (count 3) is not at first + 3, the three before it are copied, and from then
            // on each group is appended.
            if (count == 0)
                first = group;
            else if (gathered.empty() && group != first + count)
                gathered.assign(first, first + count);
            if (!gathered.empty())
                gathered.push_back(*group);
        }
        // read() copies what it keeps, which it must, since the next loop clears gathered.
        const GroupList groups = gathered.empty() ? GroupList(first, count) : GroupList(gathered);
        loops.push_back(HatchLoop::read(static_cast<int>(flags->integer()), groups));
    }
}

void writePattern(GroupFiler& filer, const HatchPattern& pattern)
{
    filer.put(78, pattern.size());
    // Code 53 has to lead each line, because readPattern() starts a new line there and gives the
    // values that follow to it.
    for (const PatternLine& line : pattern) {
        filer.put(53, toDegrees(line.angle));
        filer.put(43, line.base.x);
        filer.put(44, line.base.y);
        filer.put(45, line.offset.x);
        filer.put(46, line.offset.y);
        filer.put(79, line.dashes.size());
        for (const double dash : line.dashes)
            filer.put(49, dash);
    }
}

HatchPattern readPattern(GroupFiler& filer)
{
    // The counts 78 and 79 are taken only to get them out of the way; the lines and dashes
    // themselves tell how many there are.
    const std::vector<const Group*> groups = filer.takeAll({78, 53, 43, 44, 45, 46, 79, 49});
    HatchPattern pattern;
    pattern.reserve(static_cast<std::size_t>(std::ranges::count(groups, 53, &Group::code)));
    for (const Group* group : groups) {
        if (group->code == 53)
            pattern.push_back({.angle = toRadians(group->real())});
        // Values before the first 53 belong to no line and are dropped.
        if (pattern.empty())
            continue;
        PatternLine& line = pattern.back();
        switch (group->code) {
        case 43:
            line.base.x = group->real();
            break;
        case 44:
            line.base.y = group->real();
            break;
        case 45:
            line.offset.x = group->real();
            break;
        case 46:
            line.offset.y = group->real();
            break;
        case 49:
            line.dashes.push_back(group->real());
            break;
        default:
            break;
        }
    }
    return pattern;
}

void describeSeeds(GroupFiler& filer, std::vector<AcGePoint2d>& seeds)
{
    std::size_t count = seeds.size();
    filer.field(kSeedCountCode, count);
    for (const AcGePoint2d& seed : seeds)
        filer.put(10, seed);
    // The elevation point and the loops have taken their own groups of code 10 by now, so those
    // left are seeds. Reading seeds any earlier would take points that belong to the others.
    while (const Group* seed = filer.take(10))
        seeds.push_back(seed->point().convert2d());
}

} // namespace

AcGeMatrix3d HatchContent::planeToWorld() const
{
    // With normal Z and elevation 5, the point (1, 2) of the plane is (1, 2, 5) in the world.
    return PlaneFrame{normal}.at(AcGePoint3d() + normal * elevation);
}

std::vector<Chain> HatchContent::boundaries() const
{
    const int wanted = HatchLoop::kExternal | (islands == Islands::OutermostOnly ? HatchLoop::kOutermost : 0);
    std::vector<Chain> all;
    std::vector<Chain> marked;
    for (const HatchLoop& loop : loops) {
        Chain outline = loop.outline();
        if (outline.isEmpty())
            continue;
        if (islands != Islands::Alternate && (loop.flags & wanted) != 0)
            marked.push_back(outline);
        all.push_back(std::move(outline));
    }
    // If no loop carries a wanted flag, all of them bound the fill, as they do for Alternate, so a
    // hatch with unmarked loops does not come out empty.
    return marked.empty() ? all : marked;
}

const HatchContent::Strokes& HatchContent::strokes() const
{
    // A null pointer means not clipped yet, while an empty optional behind it means too dense.
    // That answer is kept too, so the clipping is not tried again at each call.
    if (!clipped)
        clipped = std::make_shared<const Strokes>(clipPattern(pattern, boundaries()));
    return *clipped;
}

void HatchContent::transformBy(const AcGeMatrix3d& matrix)
{
    // This must be taken before normal and elevation change, since planeToWorld() depends on both.
    const AcGeMatrix3d toWorld = matrix * planeToWorld();
    normal = mappedNormal(normal, matrix);
    elevation = (toWorld * AcGePoint3d()).asVector().dotProduct(normal);
    // What remains is the movement within the plane. Moving a hatch with normal Z by (1, 2, 3)
    // adds 3 to the elevation, and this matrix moves the loops, pattern and seeds by (1, 2).
    const AcGeMatrix3d inPlane = planeToWorld().inverse() * toWorld;

    for (HatchLoop& loop : loops)
        loop.transformBy(inPlane);
    for (PatternLine& line : pattern)
        line = line.transformed(inPlane);
    for (AcGePoint2d& seed : seeds)
        seed = (inPlane * AcGePoint3d(seed)).convert2d();
    // Angle and scale follow what becomes of a unit vector along the pattern's angle: doubling the
    // size makes it 2 long and doubles patternScale.
    const AcGeVector3d patternAxis = inPlane * PlaneFrame{.rotation = patternAngle}.xAxis();
    patternAngle = patternAxis.convert2d().angle();
    patternScale *= patternAxis.length();
    leaveSources();
    clipped.reset();
}

void HatchContent::leaveSources()
{
    isAssociative = false;
    for (HatchLoop& loop : loops)
        loop.sources.clear();
}

void HatchContent::describe(GroupFiler& filer)
{
    // The record holds the elevation as the z of a point whose x and y are written as 0.
    AcGePoint3d level(0, 0, elevation);
    filer.field(10, level);
    if (filer.reading())
        elevation = level.z;
    readNormal(filer, normal);
    filer.put(210, normal);
    filer.field(2, patternName);
    filer.field(70, isSolid);
    filer.field(71, isAssociative);
    describeLoops(filer, loops);
    filer.field(kIslandsCode, islands);
    filer.field(kPatternSourceCode, patternSource);
    // isSolid has been read by now, so the same test serves reading and writing.
    if (!isSolid) {
        filer.angle(52, patternAngle);
        filer.field(41, patternScale);
        filer.field(77, isCrossed);
        if (filer.reading())
            pattern = readPattern(filer);
        else
            writePattern(filer, pattern);
    }
    filer.optional(47, pixelSize);
    describeSeeds(filer, seeds);
}

} // namespace host
