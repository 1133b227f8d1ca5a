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
#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/Paths.h"

#include <host/BlockReference.h>
#include <host/Curves.h>
#include <host/Database.h>
#include <host/Hatch.h>

#include <algorithm>
#include <numbers>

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

std::vector<Chain> shownCurvesIn(const std::vector<AcDbObjectId>& ids)
{
    std::vector<Chain> curves;
    std::vector<AcDbObjectId> openBlocks;
    for (const AcDbObjectId id : ids)
        if (const auto* entity = peek<AcDbEntity>(id))
            addShownCurves(*entity, openBlocks, curves);
    return curves;
}

bool encloses(const AcDbExtents& outer, const AcDbExtents& inner)
{
    return outer.minPoint().x < inner.minPoint().x && outer.minPoint().y < inner.minPoint().y &&
           inner.maxPoint().x < outer.maxPoint().x && inner.maxPoint().y < outer.maxPoint().y;
}

// Looks ever further round the point. An outline that lies wholly within the stretch looked at cannot be cut by any
// curve beyond it.
std::optional<Boundary> boundaryAround(const AcGePoint3d& point)
{
    const AcDbObjectId space = drawing().currentSpaceId();
    const AcDbExtents everything = shownExtents(space);
    if (everything.minPoint().x > everything.maxPoint().x)
        return std::nullopt;
    const AcGeVector3d diagonal = everything.maxPoint() - everything.minPoint();
    for (double reach = std::max(diagonal.length() / 64, 1.0);; reach *= 4) {
        AcDbExtents box(point - AcGeVector3d(reach, reach, 0), point + AcGeVector3d(reach, reach, 0));
        const bool seesAll = encloses(box, everything);
        std::optional<Boundary> found = traceBoundary(shownCurvesIn(drawing().parts().index.query(space, box)), point);
        if (found && (seesAll || encloses(box, found->outer.extents())))
            return found;
        if (seesAll)
            return std::nullopt;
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
