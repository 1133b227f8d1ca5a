/*
 * Keeps the cursor's position in world coordinates and passes its moves on. moveCursor() stores
 * the point, sends the registered watchers a mouse message in pixels, and then calls the innermost
 * follower. While the watchers run, the announced pixel is remembered, so that one who converts it
 * back gets the exact point and not the rounded one.
 */
#include "editor/Cursor.h"

#include "editor/PerRun.h"
#include "editor/Screen.h"
#include "editor/Values.h"

#include <host/Graphics.h>

#include <algorithm>
#include <utility>

namespace host {
namespace {

struct Mouse {
    AcGePoint3d position;
    const CursorTracking::Follow* follow = nullptr;
    std::vector<AcedWatchWinMsgFn> watchers;
    std::optional<AcEdPixel> announcedPixel; ///< set while the watchers run
};

void announcePosition(Mouse& mouse)
{
    if (mouse.watchers.empty())
        return;
    constexpr int kWordBits = 16;
    const AcGePoint2d exact = view().toPixel(mouse.position);
    // Each coordinate has to fit into 16 bits of the message: -3.7 becomes 0, 12.9 is cut to 12
    // and 70000 becomes 65535.
    const auto toWord = [](double value) { return static_cast<int>(std::clamp(value, 0.0, (1 << kWordBits) - 1.0)); };
    const AcEdPixel pixel{toWord(exact.x), toWord(exact.y)};
    const MSG message{WM_MOUSEMOVE, LPARAM{pixel.y} << kWordBits | pixel.x};

    mouse.announcedPixel = pixel;
    for (const auto watcher : std::vector(mouse.watchers)) // a watcher may remove itself
        watcher(&message);
    mouse.announcedPixel.reset();
}

} // namespace

// Only the function's address is kept, so it must outlive the tracking. Trackings nest: each puts
// back the one it found, so they have to end in reverse order. An empty function also hides the
// outer one. The watchers hear of the present position at once, the follower only of later moves.
CursorTracking::CursorTracking(const Follow& follow) : m_outer(std::exchange(perRun<Mouse>().follow, &follow))
{
    announcePosition(perRun<Mouse>());
}

CursorTracking::~CursorTracking()
{
    perRun<Mouse>().follow = m_outer;
    overlay().preview = {};
}

void restCursorOn(const AcGePoint3d& point)
{
    perRun<Mouse>().position = point;
}

void moveCursor(const AcGePoint3d& point)
{
    Mouse& mouse = perRun<Mouse>();
    mouse.position = point;
    announcePosition(mouse);
    if (mouse.follow && *mouse.follow)
        (*mouse.follow)(point);
}

AcGePoint3d cursor()
{
    return perRun<Mouse>().position;
}

} // namespace host

using namespace host;

bool acedRegisterWatchWinMsg(AcedWatchWinMsgFn watcher)
{
    auto& watchers = perRun<Mouse>().watchers;
    // A watcher is listed once at most, so one removal is enough.
    if (!watcher || std::ranges::count(watchers, watcher) > 0)
        return false;
    watchers.push_back(watcher);
    return true;
}

bool acedRemoveWatchWinMsg(AcedWatchWinMsgFn watcher)
{
    return std::erase(perRun<Mouse>().watchers, watcher) > 0;
}

bool acedCoordFromPixelToWorld(AcEdPixel pixel, ads_point point)
{
    // A script's cursor may lie between two pixels, or far outside the view.
    const auto& announced = perRun<Mouse>().announcedPixel;
    const bool isCursor = announced && announced->x == pixel.x && announced->y == pixel.y;
    copyPoint(isCursor ? cursor() : view().toWorld(AcGePoint2d(pixel.x, pixel.y)), point);
    return true;
}

bool acedCoordFromPixelToWorld(int, AcEdPixel pixel, ads_point point)
{
    return acedCoordFromPixelToWorld(pixel, point);
}

bool acedCoordFromWorldToPixel(int, const ads_point point, AcEdPixel& pixel)
{
    constexpr double kFarthestPixel = 1e9;
    const AcGePoint2d exact = view().toPixel(toPoint(point));
    // Written as a negation so that NaN is refused too. The limit lies below the largest int,
    // about 2.1e9, so the rounding cannot overflow.
    if (!(exact.asVector().length() < kFarthestPixel))
        return false;
    pixel = {static_cast<int>(std::lround(exact.x)), static_cast<int>(std::lround(exact.y))};
    return true;
}
