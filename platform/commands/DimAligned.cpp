/*
 * Makes a dimension aligned with its two origins, its line placed by the follower at each cursor
 * position.
 */
#include "commands/Bodies.h"
#include "commands/Dimensioning.h"

namespace host::commands {

Task<> dimAligned()
{
    const Origins origins = co_await askForOrigins();
    // The second origin serves as line point until the follower moves it.
    auto dimension = std::make_unique<AcDbAlignedDimension>(origins[0], origins[1], origins[1]);
    LineFollower follow = [](LinearDimension& shown, const AcGePoint3d& location) { shown.setDimLinePoint(location); };
    co_await askForDimensionLine(*dimension, follow, L"\n寸法線の位置を指定 または [寸法値(T)]: ");
    appendDimension(std::move(dimension));
}

} // namespace host::commands
