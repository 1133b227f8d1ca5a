// The screen as a module sees it: temporary vectors, highlighting, pixels, the mouse and the user coordinate system.
#pragma once

#include <host/Geometry.h>
#include <host/ResultBuffer.h>
#include <host/Types.h>

/// Draws a vector that lasts until the next command, zoom or regeneration. Colour -1 inverts, so that drawing the
/// vector again removes it; colour 0 removes it too.
int acedGrDraw(const ads_point from, const ads_point to, int colour, int highlighted);
/// The same for a chain of pairs of points; an RTSHORT sets the colour of the pairs after it.
int acedGrVecs(const resbuf* vectors);

// The modes of acedRedraw.
inline constexpr int kRedrawHighlight = 3;
inline constexpr int kRedrawUnhighlight = 4;
/// Without an entity it redraws everything, which clears the temporary vectors.
int acedRedraw(const ads_name entity, int mode);

/// Shows the drawing as it is now; the temporary vectors stay.
void acedUpdateDisplay();

struct AcEdPixel {
    int x = 0;
    int y = 0;
};

/// There is one viewport, whatever its number.
bool acedCoordFromPixelToWorld(int viewport, AcEdPixel pixel, ads_point point);
bool acedCoordFromPixelToWorld(AcEdPixel pixel, ads_point point);
/// False for a point too far away for a pixel's coordinates.
bool acedCoordFromWorldToPixel(int viewport, const ads_point point, AcEdPixel& pixel);

inline constexpr UINT WM_MOUSEMOVE = 0x0200;

struct MSG {
    UINT message = 0;
    LPARAM lParam = 0; ///< the cursor's pixel: x in the low word, y in the high one
};

/// A watcher gets WM_MOUSEMOVE at the start of each prompt and whenever the cursor moves. While it runs, the message's
/// pixel converts to the cursor's exact position.
using AcedWatchWinMsgFn = void (*)(const MSG*);
bool acedRegisterWatchWinMsg(AcedWatchWinMsgFn watcher);
bool acedRemoveWatchWinMsg(AcedWatchWinMsgFn watcher);

/// The user coordinate system is always the world's.
bool acdbUcsMatrix(AcGeMatrix3d& matrix);
bool acdbUcs2Wcs(const ads_point user, ads_point world, bool isDisplacement);

/// An indexed colour of the palette: red in the lowest byte, then green and blue.
COLORREF acedGetRGB(int colorIndex);
