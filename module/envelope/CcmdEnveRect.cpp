#include "envelope/CcmdEnveRect.h"

#include "common/input/Prompts.h"
#include "envelope/JunctionFitting.h"
#include "envelope/Junctions.h"
#include "envelope/WindowGroups.h"
#include "envelope/WindowJunctions.h"
#include "settings/DialogSettings.h"
#include "walls/model/CurveQueries.h"
#include "walls/model/JunctionShape.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>

namespace {

constexpr DialogSettingsSection kTypeSection = DialogSettingsSection::EnveContinue;
constexpr const wchar_t* kTypeKey = L"Type";
// The sides of the two walls of one junction.
constexpr int kJunctionLines = 4;

bool isOnLockedLayer(AcDbObjectId id)
{
    CString layer;
    bool locked = false;
    return succeeded(CVykEntity(id).getLayer(layer)) && succeeded(CVykLayer().isLocked(layer, locked)) && locked;
}

// A cap closes the wall at one of its ends.
bool isClosedAtAnEnd(const LinePair& pair)
{
    const CclsCurve wall = wallOfPair(pair);
    AcDbObjectIdArray caps;
    wall.getStartCapCurves(caps);
    wall.getEndCapCurves(caps);
    return !caps.isEmpty();
}

int modeOfType(const CString& type)
{
    if (type == L"C")
        return CcmdEnve::Cross;
    if (type == L"T")
        return CcmdEnve::TJunction;
    if (type == L"L")
        return CcmdEnve::LJunction;
    return 0;
}

} // namespace

bool CcmdEnveRect::execute(int mode)
{
    if (mode == Window) {
        while (envelopeWindow()) {
        }
    } else if (mode == Continuous) {
        CString type;
        DialogSettings::readString(kTypeSection, kTypeKey, type);
        if (type.IsEmpty())
            type = L"C";
        while (!envelopeOfType(type)) {
        }
        DialogSettings::writeString(kTypeSection, kTypeKey, type);
    }
    return true;
}

bool CcmdEnveRect::envelopeWindow()
{
    AcGePoint3d corner, opposite;
    if (CVykUI::getPoint(L"\n選択範囲の1点目を指示して下さい", corner) != VykUiResult::Normal ||
        CVykUI::getCorner(corner, L"\n選択範囲の2点目を指示して下さい", opposite) != VykUiResult::Normal ||
        CVykGeo::isEqualPoint(corner, opposite))
        return false;
    PropertyGroups groups;
    WindowOutline pOutline;
    if (!collectWindowEntities(corner, opposite, groups) || !makeWindowRectangle(corner, opposite, pOutline))
        return false;

    const CVykLayer layerGuard;
    CString current;
    bool wasLocked = false;
    layerGuard.getCurrentName(current);
    layerGuard.isLocked(current, wasLocked);
    layerGuard.setLocked(current, false);
    for (const AcDbObjectIdArray& group : groups)
        envelopeGroup(pOutline.get(), group);
    layerGuard.setLocked(current, wasLocked);
    return true;
}

bool CcmdEnveRect::envelopeOfType(CString& currentType)
{
    CString prompt;
    prompt.Format(L"%s <%s>", L"\n包絡タイプを選択[十字(C)/T字(T)/L字(L)]:", currentType.GetString());
    CString answer;
    if (getKeyword(prompt, L"C T L", answer) == VykUiResult::Cancelled)
        return true;
    const CString taken = answer.IsEmpty() ? currentType : CString(answer.Left(1)).MakeUpper();
    CcmdEnve().execute(modeOfType(taken));
    currentType = taken;
    return false;
}

namespace {

// Whether a wall, as drawn, ends at one of several junctions of a window. A wall whose two sides each end in the
// window, at their ends nearer this junction, ends there, as a wall alone in a window does. Otherwise it ends unless
// its sides cross both sides of the other.
bool endsAt(const LinePair& wall, const LinePair& other, const AcGePoint3d& centre, const AcDbEntity* pOutline)
{
    bool allInside = true, nearerInside = true;
    for (const CVykCurve& side : liveCurves(wall)) {
        bool startInside = false, endInside = false;
        getEndsInside(side.id(), pOutline, startInside, endInside);
        allInside = allInside && startInside && endInside;
        nearerInside = nearerInside && (nearerEnd(side, centre) == CurveEnd::Start ? startInside : endInside);
    }
    return (nearerInside && !allInside) || !runsThrough(wall, other, centre);
}

// Each two walls of the group that meet, one junction after another, each with the sides as the junctions before
// left them. What each wall does at each junction is told from the walls as they were drawn.
bool envelopeJunctions(const std::vector<GroupJunction>& junctions, const std::vector<LinePair>& walls,
                       const AcDbObjectIdArray& drawn, const AcDbEntity* pOutline)
{
    std::vector<std::pair<bool, bool>> ending;
    for (const GroupJunction& junction : junctions)
        ending.emplace_back(endsAt(junction.first, junction.second, junction.centre, pOutline),
                            endsAt(junction.second, junction.first, junction.centre, pOutline));
    const SidesAsDrawn asDrawn(walls, drawn);
    for (std::size_t i = 0; i < junctions.size(); ++i) {
        const CapCandidates caps;
        const LinePair a = asDrawn.now(junctions[i].first, junctions[i].centre);
        const LinePair b = asDrawn.now(junctions[i].second, junctions[i].centre);
        if (a.isEmpty() || b.isEmpty())
            continue;
        const AcGePoint3d centre = junctionCentreOf(a, b).value_or(junctions[i].centre);
        shapeJunction(a, ending[i].first ? WallEnding{centre} : WallEnding{}, b,
                      ending[i].second ? WallEnding{centre} : WallEnding{});
    }
    return true;
}

} // namespace

bool envelopeGroup(const AcDbEntity* pOutline, AcDbObjectIdArray group)
{
    // Walls on a locked layer are left as they are drawn.
    if (std::any_of(group.begin(), group.end(), isOnLockedLayer))
        return false;
    const AcDbObjectIdArray drawn = group;
    LinePair a, b;
    const bool isOneJunction = splitIntoWalls(group, a, b);
    if (group.length() > kJunctionLines) {
        const std::vector<LinePair> walls = pairIntoWalls(group);
        const std::vector<GroupJunction> junctions = junctionsOf(walls);
        if (junctions.size() > 1)
            return envelopeJunctions(junctions, walls, drawn, pOutline);
    }
    if (!isOneJunction || isOneSideInPieces(a) || isOneSideInPieces(b))
        return false;
    // Gathered again for each junction, since the one before may have cut lines into new pieces.
    const CapCandidates caps;

    bool a1s = false, a1e = false, a2s = false, a2e = false, b1s = false, b1e = false, b2s = false, b2e = false;
    if (!getEndsInside(a[0], pOutline, a1s, a1e) || !getEndsInside(a[1], pOutline, a2s, a2e) ||
        !getEndsInside(b[0], pOutline, b1s, b1e) || !getEndsInside(b[1], pOutline, b2s, b2e))
        return false;
    const std::optional<AcGePoint3d> centre = junctionCentreOf(a, b);
    const bool allOfA = a1s && a1e && a2s && a2e, allOfB = b1s && b1e && b2s && b2e;
    // Bare lines crossing like a hash sign are cut to their crossing; walls closed at their ends are kept whole.
    if (allOfA && allOfB && !isClosedAtAnEnd(a) && !isClosedAtAnEnd(b) &&
        (!centre || (runsThrough(a, b, *centre) && runsThrough(b, a, *centre))))
        return trimToCrossings(a, b);
    if (!centre)
        return shapeJunction(a, std::nullopt, b, std::nullopt);

    // A wall whose two lines end in the window ends at the junction, at those ends. One that lies wholly inside says
    // nothing by the window: it runs through when its sides cross both sides of the other, and otherwise ends at its
    // ends nearer the junction.
    const auto endingOf = [&](const LinePair& wall, const LinePair& other, bool startInside, bool endInside,
                              bool bothEnds, bool wholly) -> WallEnding {
        if (!bothEnds || (wholly && runsThrough(wall, other, *centre)))
            return std::nullopt;
        if (wholly || (startInside && endInside))
            return *centre;
        return startInside ? startOf(CVykCurve(wall[0])) : endOf(CVykCurve(wall[0]));
    };
    const bool aEnds = (a1s || a1e) && (a2s || a2e), bEnds = (b1s || b1e) && (b2s || b2e);
    return shapeJunction(a, endingOf(a, b, a1s, a1e, aEnds, allOfA), b, endingOf(b, a, b1s, b1e, bEnds, allOfB));
}
