// Hairlines written straight into pixels: exactly the pixels that the line crosses, and nothing outside the image.
#include "window/Hairlines.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace {

using namespace testing;
using Pixels = std::set<std::pair<int, int>>;

constexpr QRgb kInk = 0xffff0000;

Pixels inked(const QLineF& line)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::black);
    window::drawHairlines(image, {line}, kInk);
    Pixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kInk)
                found.insert({x, y});
        }
    }
    return found;
}

TEST(Hairlines, InkThePixelsThatTheLineCrossesWithinTheImage)
{
    const std::pair<QLineF, Pixels> cases[] = {
        {{2, 3, 5, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {{1, 5.5, 1, 3}, {{1, 3}, {1, 4}, {1, 5}}},
        {{0, 0, 3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{4.2, 2.7, 4.8, 2.1}, {{4, 2}}},                                   // within one pixel: a dot
        {{-5, 1, 2, 1}, {{0, 1}, {1, 1}, {2, 1}}},                          // from outside
        {{6, 4, 30, 4}, {{6, 4}, {7, 4}}},                                  // to outside
        {{-3, 7.5, 20, 7.5}, {}},                                           // below the image
        {{-1, -1, 9, 9}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}, // through a corner
    };
    for (const auto& [line, pixels] : cases)
        EXPECT_THAT(inked(line), ContainerEq(pixels))
            << line.x1() << "," << line.y1() << " " << line.x2() << "," << line.y2();
}

} // namespace
