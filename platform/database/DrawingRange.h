// How far out a drawing may reach. A plan in millimetres has no use for coordinates beyond kDrawingRange, and whatever
// a command works out from a few coordinates within it stays finite; beyond it, sizes typed in at their largest and
// multiplied together soon are not.
#pragma once

#include <host/ObjectId.h>

#include <string>
#include <vector>

namespace host {

constexpr double kDrawingRange = 1e20;

// Why the objects would spoil their drawing, for a message: a number that is not finite, which no file can hold, or an
// entity reaching beyond the drawing's range. Empty when they are sound; erased objects do not count.
std::wstring faultOf(const std::vector<AcDbObjectId>& objects);
// What faultOf() says of an entity out of range.
std::wstring outOfRangeFault();

} // namespace host
