/*
 * Makes a rotated dimension whose angle either follows the cursor or is set by keyword. The
 * follower and the keyword handler share the orientation by reference: while it is ByLocation each
 * cursor move picks the angle anew, and after Horizontal, Vertical or Rotated the angle stays as
 * set.
 */
#include "commands/Bodies.h"
#include "commands/Dimensioning.h"

#include <numbers>

namespace host::commands {
namespace {

enum class Orientation { ByLocation, Horizontal, Vertical, Fixed };

// Beside the two origins it measures up and down, above or below them across.
double rotationFor(const Origins& origins, const AcGePoint3d& location)
{
    const auto [left, right] = std::minmax(origins[0].x, origins[1].x);
    const auto [bottom, top] = std::minmax(origins[0].y, origins[1].y);
    // How far the location lies outside the origins' box on each axis, zero within it. With
    // origins (0, 0) and (10, 4), a location at (13, 5) gives 3 and 1, so the line stands upright;
    // (5, 9) gives 0 and 5, so it lies flat. A tie, such as anywhere inside the box, lies flat
    // too.
    const double besides = std::max({left - location.x, location.x - right, 0.0});
    const double across = std::max({bottom - location.y, location.y - top, 0.0});
    return besides > across ? std::numbers::pi / 2 : 0;
}

} // namespace

Task<> dimLinear()
{
    const Origins origins = co_await askForOrigins();
    auto dimension = std::make_unique<AcDbRotatedDimension>(0, origins[0], origins[1], origins[1]);
    Orientation orientation = Orientation::ByLocation;
    LineFollower follow = [&](LinearDimension& shown, const AcGePoint3d& location) {
        auto& rotated = static_cast<AcDbRotatedDimension&>(shown);
        if (orientation == Orientation::ByLocation)
            rotated.setRotation(rotationFor(origins, location));
        rotated.setDimLinePoint(location);
    };
    auto turn = [&](const std::wstring& keyword) -> Task<> {
        if (keyword == L"Horizontal" || keyword == L"Vertical") {
            orientation = keyword == L"Horizontal" ? Orientation::Horizontal : Orientation::Vertical;
            dimension->setRotation(keyword == L"Horizontal" ? 0 : std::numbers::pi / 2);
            co_return;
        }
        const Reply angle = co_await Question(PromptKind::Angle, L"\n寸法線の角度を指定 <0>: ");
        orientation = Orientation::Fixed;
        dimension->setRotation(angle.numberOr(0));
    };
    co_await askForDimensionLine(*dimension, follow,
                                 L"\n寸法線の位置を指定 または [寸法値(T)/水平(H)/垂直(V)/回転(R)]: ",
                                 L"Horizontal Vertical Rotated", turn);
    appendDimension(std::move(dimension));
}

} // namespace host::commands
