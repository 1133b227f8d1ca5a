/*
 * Names the stored column settings and turns a picked point into a column's centre. An anchor
 * number indexes both tables: key 7 finds anchor 5, whose sides {-1, 1} put the point at the
 * column's upper left.
 */
#include "walls/column/ColumnSettings.h"

namespace {

struct AnchorSides {
    int x; // -1: the point is on the left of the column, 1 on its right, 0 in the middle
    int y; // -1: below it, 1 above it
};

constexpr AnchorSides kAnchorSides[kAnchorCount] = {
    {0, 0}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1},
};

// The keypad's keys for anchors 0 to 8; the centre has none.
constexpr wchar_t kAnchorKeys[kAnchorCount] = {0, L'8', L'4', L'6', L'2', L'7', L'9', L'1', L'3'};

// On a side, the offset moves the column back across the point. With half 300 and offset 50, side
// -1 gives point + 250 and side 1 gives point - 250; in the middle the offset is simply added.
double centreAlong(double point, int side, double half, double offset)
{
    return side == 0 ? point + offset : point - side * (half - offset);
}

} // namespace

SettingsKeys ColumnLayerSettings::keys()
{
    return {DialogSettingsSection::HashiraSet, {{L"CreateLayer", CreateLayer}, {L"SearchLayer", SearchLayer}}};
}

SettingsKeys ColumnSizeSettings::keys()
{
    return {DialogSettingsSection::HashiraSize, {{L"SizeX", SizeX}, {L"SizeY", SizeY}, {L"Shape", Shape}}};
}

SettingsKeys ColumnOffsetSettings::keys()
{
    return {DialogSettingsSection::HashiraYori,
            {{L"YoriX", YoriX}, {L"YoriY", YoriY}, {L"YoriType", YoriType}, {L"YoriPos", YoriPos}}};
}

std::optional<AcGePoint3d> columnCentre(const AcGePoint3d& point, const ColumnSettings& settings)
{
    int anchor = kAnchorCentre;
    if (settings.YoriType == ColumnAlignment::Face) {
        // Aligning by face needs an anchor from 1 to 8; this also keeps a stored number from
        // indexing outside the table.
        if (settings.YoriPos <= kAnchorCentre || settings.YoriPos >= kAnchorCount)
            return std::nullopt;
        anchor = settings.YoriPos;
    }
    const double halfWidth = settings.SizeX / 2;
    const double halfDepth = settings.isRound() ? halfWidth : settings.SizeY / 2;
    const AnchorSides sides = kAnchorSides[anchor];
    return AcGePoint3d(centreAlong(point.x, sides.x, halfWidth, settings.YoriX),
                       centreAlong(point.y, sides.y, halfDepth, settings.YoriY), 0);
}

std::optional<int> anchorOfKey(wchar_t key)
{
    // Starts after the centre, whose 0 entry is no key.
    for (int anchor = kAnchorCentre + 1; anchor < kAnchorCount; ++anchor) {
        if (kAnchorKeys[anchor] == key)
            return anchor;
    }
    return std::nullopt;
}
