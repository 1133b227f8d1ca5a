#include "commands/Bodies.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/SpatialIndex.h"
#include "database/blocks/Parts.h"
#include "database/hatch/HatchPattern.h"
#include "editor/Drawing.h"
#include "editor/Selecting.h"
#include "editor/SystemVariables.h"
#include "geometry/Boundary.h"
#include "geometry/Intersection.h"
#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/Paths.h"

#include <host/BlockReference.h>
#include <host/Curves.h>
#include <host/Database.h>
#include <host/Hatch.h>

#include <algorithm>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

namespace host::commands {
namespace {

constexpr const wchar_t* kSolid = L"SOLID";

struct HatchChoice {
    std::wstring pattern = L"ANSI31";
    double scale = 1;
    double angle = 0; // in radians
};

// The pattern file is read afresh each time, so that one written a moment ago is used as it now stands.
HatchPattern patternNamed(const std::wstring& name)
{
    const auto path = findSupportFile(name + L".pat");
    std::string bytes;
    if (!path || readFile(nativePath(*path), bytes))
        throw CommandFailure(format(L"パターン ファイルが見つかりません: %s.pat", name));
    std::optional<HatchPattern> pattern = parsePattern(decodeText(bytes).text, name);
    if (!pattern)
        throw CommandFailure(format(L"パターン %s を読めません", name));
    return *std::move(pattern);
}

Task<> askProperties(HatchChoice& choice)
{
    const Reply name =
        co_await Question(PromptKind::Text, format(L"\nパターン名を入力 または [ソリッド(S)] <%s>: ", choice.pattern));
    if (!name.isEnter())
        choice.pattern = name.text == L"S" || name.text == L"s" ? kSolid : name.text;
    if (choice.pattern == kSolid)
        co_return;
    const Reply scale = co_await Question(PromptKind::Real, format(L"\nパターンの尺度を指定 <%g>: ", choice.scale))
                            .withFlags(RSG_NOZERO | RSG_NONEG);
    choice.scale = scale.numberOr(choice.scale);
    const Reply angle = co_await Question(PromptKind::Real, L"\nパターンの角度を指定 <0>: ");
    choice.angle = angle.numberOr(0) * std::numbers::pi / 180;
}

// What a reference shows bounds a hatch as the same curves drawn loose would: its parts stand in for it, and those of
// the references inside it in turn. A block that holds itself is looked into once.
void addShownCurves(const AcDbEntity& entity, std::vector<AcDbObjectId>& openBlocks, std::vector<Chain>& curves)
{
    if (!isShown(entity))
        return;
    if (const auto* curve = AcDbCurve::cast(&entity)) {
        curves.push_back(curve->chain());
        return;
    }
    const auto* reference = AcDbBlockReference::cast(&entity);
    if (!reference || std::ranges::find(openBlocks, reference->blockTableRecord()) != openBlocks.end())
        return;
    AcDbVoidPtrArray pieces;
    const Acad::ErrorStatus status = reference->explode(pieces);
    Parts parts;
    for (void* piece : pieces)
        parts.emplace_back(static_cast<AcDbEntity*>(piece));
    if (status != Acad::eOk)
        return;
    openBlocks.push_back(reference->blockTableRecord());
    for (const auto& part : standingAlone(std::move(parts), *reference))
        addShownCurves(*part, openBlocks, curves);
    openBlocks.pop_back();
}

bool encloses(const AcDbExtents& outer, const AcDbExtents& inner)
{
    return outer.minPoint().x < inner.minPoint().x && outer.minPoint().y < inner.minPoint().y &&
           inner.maxPoint().x < outer.maxPoint().x && inner.maxPoint().y < outer.maxPoint().y;
}

// The shown curves of the entities that the search has come across, each entity looked into once, so that a wider
// look costs only what it adds.
class CurvesNear {
public:
    explicit CurvesNear(AcDbObjectId space) : space_(space) {}

    struct Shown {
        std::vector<Chain> curves;
        std::vector<AcDbExtents> boxes; // of each curve
    };

    const Shown& of(AcDbObjectId id)
    {
        const auto [known, isNew] = shownBy_.try_emplace(id);
        if (isNew) {
            std::vector<AcDbObjectId> openBlocks;
            if (const auto* entity = peek<AcDbEntity>(id))
                addShownCurves(*entity, openBlocks, known->second.curves);
            for (const Chain& curve : known->second.curves)
                known->second.boxes.push_back(curve.extents());
        }
        return known->second;
    }

    std::vector<AcDbObjectId> idsWithin(const AcDbExtents& box) const
    {
        return drawing().parts().index.query(space_, box);
    }

    // Those of every entity whose box touches this one, and of those of earlier, smaller boxes; and whether any were
    // added since the last look.
    std::pair<const std::vector<Chain>&, bool> within(const AcDbExtents& box)
    {
        bool isGrown = false;
        for (const AcDbObjectId id : idsWithin(box)) {
            if (!gathered_.insert(id).second)
                continue;
            const Shown& shown = of(id);
            all_.insert(all_.end(), shown.curves.begin(), shown.curves.end());
            boxes_.insert(boxes_.end(), shown.boxes.begin(), shown.boxes.end());
            for (const AcDbExtents& box : shown.boxes)
                reach_.addExt(box);
            isGrown = isGrown || !shown.curves.empty();
        }
        return {all_, isGrown};
    }

    std::size_t count() const { return all_.size(); }
    // How many of them lie wholly within the box.
    std::size_t countInside(const AcDbExtents& box) const
    {
        return static_cast<std::size_t>(
            std::ranges::count_if(boxes_, [&](const AcDbExtents& each) { return encloses(box, each); }));
    }

    // The box round the curves gathered so far.
    const AcDbExtents& reach() const { return reach_; }

private:
    AcDbObjectId space_;
    std::unordered_map<AcDbObjectId, Shown> shownBy_;
    std::unordered_set<AcDbObjectId> gathered_;
    std::vector<Chain> all_;
    std::vector<AcDbExtents> boxes_; // of each of them
    AcDbExtents reach_;
};

bool touches(const AcDbExtents& a, const AcDbExtents& b)
{
    return a.minPoint().x <= b.maxPoint().x && b.minPoint().x <= a.maxPoint().x && a.minPoint().y <= b.maxPoint().y &&
           b.minPoint().y <= a.maxPoint().y;
}

bool meetsShownCurve(const CurvesNear::Shown& shown, const Segment& way)
{
    const AcDbExtents wayBox = way.extents();
    for (std::size_t i = 0; i < shown.curves.size(); ++i) {
        if (!touches(shown.boxes[i], wayBox))
            continue;
        for (const Segment& segment : shown.curves[i].segments) {
            if (!segment.isBounded())
                continue;
            // Seen in plan: a curve drawn at a height of its own bounds as one drawn on the ground would.
            const double lift = segment.start().z - way.start().z;
            const AcGeVector3d up(0, 0, lift);
            if (!intersections(segment, lift == 0 ? way : Segment::line(way.start() + up, way.end() + up)).empty())
                return true;
        }
    }
    return false;
}

// Whether a way runs straight from the point, in one of a few directions, to beyond every entity without meeting a
// shown curve. No closed outline can then surround the point, for it would cross every such way. Each way is followed
// in stretches that double, so that one stopped near the point costs only what lies near it.
bool escapes(const AcGePoint3d& point, const AcDbExtents& everything, CurvesNear& near)
{
    constexpr int kWays = 16;
    const double beyond = (everything.maxPoint() - everything.minPoint()).length() +
                          (everything.minPoint() - point).length() + (everything.maxPoint() - point).length();
    for (int k = 0; k < kWays; ++k) {
        const double angle = 2 * std::numbers::pi * k / kWays;
        const AcGeVector3d way(std::cos(angle), std::sin(angle), 0);
        bool isStopped = false;
        for (double from = 0, to = 1; !isStopped && from < beyond; from = to, to *= 2) {
            const Segment stretch = Segment::line(point + way * from, point + way * to);
            isStopped = std::ranges::any_of(near.idsWithin(stretch.extents()),
                                            [&](AcDbObjectId id) { return meetsShownCurve(near.of(id), stretch); });
        }
        if (!isStopped)
            return true;
    }
    return false;
}

// Half the side of the least square round the point that encloses the box, and a little more.
double reachAround(const AcGePoint3d& point, const AcDbExtents& box)
{
    constexpr double kMargin = 1.01;
    return kMargin * std::max({point.x - box.minPoint().x, box.maxPoint().x - point.x, point.y - box.minPoint().y,
                               box.maxPoint().y - point.y});
}

// Looks ever further round the point, from the first entities near it, and traces only what lies within the stretch
// looked at: an outline that lies wholly inside it cannot be cut by any curve beyond it, nor can its islands.
std::optional<Boundary> boundaryAround(const AcGePoint3d& point)
{
    // Small beside any room: the look doubles from there.
    constexpr double kFirstReach = 1;
    constexpr double kWidening = 2;
    constexpr double kManyMore = 1.25;
    constexpr double kMostOf = 0.75;

    const AcDbObjectId space = drawing().currentSpaceId();
    const AcDbExtents everything = drawing().parts().index.bounds(space);
    if (everything.minPoint().x > everything.maxPoint().x)
        return std::nullopt;
    CurvesNear near(space);
    if (escapes(point, everything, near))
        return std::nullopt;
    AcDbExtents lastBox;
    double widening = kWidening;
    for (double reach = kFirstReach;; reach *= widening) {
        const AcDbExtents box(point - AcGeVector3d(reach, reach, 0), point + AcGeVector3d(reach, reach, 0));
        const std::size_t before = near.count();
        const auto [curves, isGrown] = near.within(box);
        // While little comes into sight, much the same curves are traced again, only cut further out: look ever
        // further at each such step, so that they are traced a few times, not once for each doubling.
        widening = curves.size() < kManyMore * before ? widening * widening : kWidening;
        const bool seesAll = encloses(box, everything);
        // The same curves, none of them cut by the last box, give what they gave there: no outline.
        if (!isGrown && encloses(lastBox, near.reach())) {
            if (seesAll)
                return std::nullopt;
            continue;
        }
        if (seesAll)
            return traceBoundary(curves, point);
        // When the box holds most of what has come into sight, a trace costs about as much wherever it stops: trace
        // none here, but take in all of that at once. A trace further out finds whatever this one would have found
        // wholly inside the box, for no curve beyond the box can cut it.
        if (near.countInside(box) >= kMostOf * static_cast<double>(near.count()) && !encloses(box, near.reach())) {
            widening = std::max(widening, reachAround(point, near.reach()) / reach);
            continue;
        }
        std::optional<Boundary> found = traceBoundary(curves, point, box);
        if (found && encloses(box, found->outer.extents()))
            return found;
        lastBox = box;
    }
}

// The closed curves among them; the one that encloses the others is the outline, and they are its islands.
std::vector<Chain> loopsOf(const std::vector<AcDbObjectId>& ids)
{
    std::vector<Chain> loops;
    for (const AcDbObjectId id : ids)
        if (const auto* curve = peek<AcDbCurve>(id)) {
            Chain chain = curve->chain();
            if (chain.closed && !chain.isEmpty())
                loops.push_back(std::move(chain));
        }
    std::stable_sort(loops.begin(), loops.end(), [](const Chain& a, const Chain& b) { return a.area() > b.area(); });
    return loops;
}

void makeHatch(const HatchChoice& choice, const std::vector<Chain>& loops)
{
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->setDatabaseDefaults(&drawing());
    if (choice.pattern != kSolid && hatch->setPattern(choice.pattern.c_str(), patternNamed(choice.pattern),
                                                      choice.scale, choice.angle) != Acad::eOk)
        throw CommandFailure(format(L"パターン %s を使えません", choice.pattern));
    for (std::size_t i = 0; i < loops.size(); ++i)
        hatch->appendLoop(loops[i], /*isIsland=*/i > 0);
    if (appendEntity(drawing().currentSpaceId(), std::move(hatch)).isNull())
        throw CommandFailure(L"ハッチングを作成できません");
}

} // namespace

Task<> boundaryHatch()
{
    HatchChoice choice;
    std::vector<Chain> loops;
    for (;;) {
        const Reply reply =
            co_await Question(PromptKind::Point, L"\n内部の点を指定 または [プロパティ(P)/オブジェクト選択(S)]: ")
                .orKeywords(L"Properties Select");
        if (reply.isEnter())
            break;
        if (reply.is(L"Properties")) {
            co_await askProperties(choice);
        } else if (reply.is(L"Select")) {
            for (Chain& loop : loopsOf(co_await selectEntities()))
                loops.push_back(std::move(loop));
        } else if (reply.kind == Reply::Kind::Point) {
            std::optional<Boundary> boundary = boundaryAround(reply.point);
            if (!boundary) {
                acutPrintf(L"\n閉じた境界が見つかりません");
                continue;
            }
            loops.push_back(std::move(boundary->outer));
            for (Chain& island : boundary->islands)
                loops.push_back(std::move(island));
        }
    }
    if (!loops.empty())
        makeHatch(choice, loops);
}

} // namespace host::commands
