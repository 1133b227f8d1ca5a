/*
 * Drags entities or their image along with the cursor and turns the answer into a point, a keyword
 * index or a code for Enter or cancel. getPointWithDrag fills the shared drag state and hands the
 * host a callback, which shifts the image and redraws the rubber band at each move. A typed answer
 * is then tried as Enter, as a keyword and as a distance, in that order, before the question is
 * repeated. Since the state is shared, one drag must end before another begins.
 */
#include "common/input/Placement.h"

#include "common/drawing/DrawingState.h"
#include "common/input/Selecting.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"

#include <host/AdsPoints.h>
#include <host/Graphics.h>
#include <host/Input.h>
#include <host/Jig.h>
#include <host/Variables.h>

#include <cmath>
#include <optional>

namespace {

// The host's callbacks carry no context, so the one drag that runs at a time keeps its state here.
struct DragState {
    AcGePoint3d base;
    // Written by the message watch, and by dragToPoint when text ends a drag. It gives a typed
    // distance its direction.
    AcGePoint3d lastMouse;
    // The band's far end. It must not change while the band is shown, or the band can no longer be
    // removed.
    AcGePoint3d lastDragged;
    bool rubberBandShown = false;
} g_drag;

// In orthogonal mode only the larger of X and Y is kept; a tie goes to the vertical.
AcGeVector3d constrained(AcGeVector3d displacement)
{
    // The conditional picks the component to clear: (5, 3) becomes (5, 0), and (3, 3) becomes (0,
    // 3). Z is kept.
    if (isOrthoModeOn())
        (std::abs(displacement.x) > std::abs(displacement.y) ? displacement.y : displacement.x) = 0;
    return displacement;
}

// Drawn in inverting ink, so the same call shows the band and removes it.
void toggleRubberBand()
{
    constexpr int kInvertingInk = -1;
    acedGrDraw(asDblArray(g_drag.base), asDblArray(g_drag.lastDragged), kInvertingInk, false);
    g_drag.rubberBandShown = !g_drag.rubberBandShown;
}

void removeRubberBand()
{
    if (g_drag.rubberBandShown)
        toggleRubberBand();
}

int dragTransformCallback(ads_point cursor, ads_matrix matrix)
{
    constexpr int kTranslationColumn = 3;
    const AcGeVector3d displacement = constrained(asPnt3d(cursor) - g_drag.base);
    // The old band goes before its end point moves. In the other order the second drawing would
    // miss the first, leaving both lines on the screen.
    removeRubberBand();
    g_drag.lastDragged = g_drag.base + displacement;
    toggleRubberBand();

    const ads_point inUcs = {displacement.x, displacement.y, displacement.z};
    ads_point inWorld;
    // The last argument marks a displacement, so the axes are turned but the origin of the user
    // coordinate system is not added.
    acdbUcs2Wcs(inUcs, inWorld, true);
    // The cursor gets the constrained point in user coordinates, the matrix the shift in world
    // coordinates. Only the translation column is written; the rest stays as the host passed it.
    for (int axis = 0; axis < 3; ++axis) {
        cursor[axis] = g_drag.lastDragged[axis];
        matrix[axis][kTranslationColumn] = inWorld[axis];
    }
    return RTNORM;
}

void watchMouseMove(const MSG* pMessage)
{
    if (pMessage->message == WM_MOUSEMOVE)
        acedCoordFromPixelToWorld({LOWORD(pMessage->lParam), HIWORD(pMessage->lParam)}, asDblArray(g_drag.lastMouse));
}

class MouseWatch {
public:
    MouseWatch() { acedRegisterWatchWinMsg(watchMouseMove); }
    // A copy would remove the same watch a second time.
    MouseWatch(const MouseWatch&) = delete;
    MouseWatch& operator=(const MouseWatch&) = delete;
    ~MouseWatch() { acedRemoveWatchWinMsg(watchMouseMove); }
};

CString joinKeywords(const CStringArray& keywords)
{
    CString list;
    for (const CString& keyword : keywords)
        list += list.IsEmpty() ? keyword : L" " + keyword;
    return list;
}

// Gives the host's status, with RTKWORD for any typed text.
int dragToPoint(const HostSelection& dragged, const ACHAR* prompt, AcGePoint3d& point)
{
    constexpr int kCrosshair = 0;
    g_drag.rubberBandShown = false;
    const int status = acedDragGen(dragged.name(), prompt, kCrosshair, dragTransformCallback, asDblArray(point));
    // The last callback leaves its band on the screen, whichever way the drag ended.
    removeRubberBand();
    if (status != RTSTR)
        return status;
    g_drag.lastMouse = g_drag.lastDragged; // a typed distance goes towards where the entities were last shown
    return RTKWORD;
}

std::optional<int> keywordIndex(const CStringArray& keywords, const CString& text)
{
    for (int i = 0; i < keywords.GetSize(); ++i) {
        if (keywords[i].CompareNoCase(text) == 0)
            return i;
    }
    return std::nullopt;
}

bool pointAtTypedDistance(const CString& text, AcGePoint3d& point)
{
    double distance = 0;
    if (acdbDisToF(text, kDecimalUnits, &distance) != RTNORM)
        return false;
    // From base (0, 0) with the mouse at (3, 4), a typed 10 gives (6, 8). In orthogonal mode the
    // direction becomes (0, 1) and the point (0, 10).
    point = g_drag.base + constrained(g_drag.lastMouse - g_drag.base).normal() * distance;
    return true;
}

} // namespace

VykUiResult dragToPlacement(const AcDbObjectIdArray& ids, const ACHAR* prompt, AcGePoint3d* pPoint)
{
    AcGePoint3d point;
    const VykUiResult result = CVykUI::dragEntities(prompt ? prompt : L"\n配置位置を指示して下さい(Enter=終了)", ids,
                                                    AcGePoint3d::kOrigin, point);
    if (result != VykUiResult::Normal)
        return result;
    // As the entities stand at the origin, the move is the given point itself.
    CVykSS(ids).moveAll(AcGePoint3d::kOrigin, point);
    if (pPoint)
        *pPoint = point;
    return result;
}

int getPointWithDrag(AcGePoint3d& point, const AcGePoint3d* pBase, const ACHAR* prompt, bool allowEnter,
                     const CStringArray* pKeywords, const AcDbObjectIdArray* pIds, bool watchMouse)
{
    // Held to the end of the function, so that each way out of the loop takes the watch off again.
    std::optional<MouseWatch> mouseWatch;
    if (watchMouse)
        mouseWatch.emplace();
    if (pBase)
        g_drag.base = *pBase;
    // The set is filled only when it could be built completely, and is freed on return. Without a
    // set the point is asked for with no image.
    HostSelection dragged;
    if (pIds && !pIds->isEmpty())
        idsToSelectionSet(*pIds, dragged.out());

    const CStringArray keywords = pKeywords ? *pKeywords : CStringArray();
    const CString promptLine = L"\n" + CString(prompt);
    const ACHAR* question = prompt ? promptLine.GetString() : nullptr;

    for (;;) {
        acedInitGet(RSG_OTHER | RSG_NONEG | RSG_NONULL, joinKeywords(keywords));
        AcGePoint3d given;
        const int status = dragged ? dragToPoint(dragged, question, given)
                                   : acedGetPoint(pBase ? asDblArray(*pBase) : nullptr, question, asDblArray(given));
        if (status == RTNORM) {
            point = pBase && isOrthoModeOn() ? *pBase + constrained(given - *pBase) : given;
            return kDragPoint;
        }
        // Any other status, a host error included, ends the question as cancelled.
        if (status != RTNONE && status != RTKWORD)
            return kDragCancelled;

        CString text;
        if (status == RTKWORD)
            CVykUI::getInput(text);
        // Enter may come as RTNONE or as a keyword without text. Both leave `text` empty, so this
        // one test covers them.
        if (text.IsEmpty() && allowEnter)
            return kDragEnter;
        // Keywords go before distances: if "2" is a keyword, it is never read as a length.
        if (const std::optional<int> index = keywordIndex(keywords, text))
            return *index;
        if (watchMouse && pBase && pointAtTypedDistance(text, point))
            return kDragPoint;
    }
}

VykUiResult dragEntitiesToPoint(const ACHAR* prompt, const AcGePoint3d& base, const AcDbObjectIdArray& ids,
                                AcGePoint3d& point)
{
    constexpr bool kAllowEnter = true;
    constexpr bool kWatchMouse = true;
    // No keywords are passed, so no index can come back. The base is given and the mouse watched,
    // which is what typed distances need.
    switch (getPointWithDrag(point, &base, prompt, kAllowEnter, nullptr, &ids, kWatchMouse)) {
    case kDragPoint:
        return VykUiResult::Normal;
    case kDragEnter:
        return VykUiResult::None;
    case kDragCancelled:
        return VykUiResult::Cancelled;
    default:
        return VykUiResult::Error;
    }
}
