/*
 * Converts between colour indices, red-green-blue values and the codes kept in files. The palette
 * is computed: a few named colours, hues in shades, then greys. A colour holds both an index and
 * its components, and isTrue_ tells which of them counts. setColorIndex() sets all of these, so
 * fromCodes() calls it first and then lays a true colour over it.
 */
#include <host/Color.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

using Rgb = std::array<int, 3>;

constexpr int kFull = 255;
constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;
constexpr int kByteBits = 8;

// Indices 10 to 249 are 24 hues, each in five shades that come pure and pale.
Rgb shadeOfHue(int index)
{
    constexpr int kPerHue = 10;
    constexpr int kHues = 24;
    constexpr int kStepsPerSector = 4;
    constexpr std::array kShades{255, 204, 153, 127, 76};

    const int hue = (index - kFirstHue) / kPerHue;
    // The last digit picks the shade: 0 and 1 the brightest, 8 and 9 the darkest. Odd ones are
    // pale, with the weakest channel raised to half.
    const int brightest = kShades[index % kPerHue / 2];
    const int darkest = index % 2 == 0 ? 0 : brightest / 2;
    Rgb rgb;
    for (int channel = 0; channel < 3; ++channel) {
        // The peaks of red, green and blue lie at hues 0, 8 and 16 of a circle, so the shorter way
        // round counts. A channel is full up to 4 steps away and gone at 8. Index 30 is hue 2: red
        // is 2 away and full, green is 6 away and half, blue is 10 away and nothing, which gives
        // 255, 127, 0.
        const int away = std::abs(hue - channel * kHues / 3);
        const int strength = std::clamp(2 * kStepsPerSector - std::min(away, kHues - away), 0, kStepsPerSector);
        rgb[channel] = darkest + (brightest - darkest) * strength / kStepsPerSector;
    }
    return rgb;
}

Rgb paletteColor(int index)
{
    constexpr std::array<Rgb, kFirstHue> kNamed{{{0, 0, 0},
                                                 {255, 0, 0},
                                                 {255, 255, 0},
                                                 {0, 255, 0},
                                                 {0, 255, 255},
                                                 {0, 0, 255},
                                                 {255, 0, 255},
                                                 {255, 255, 255},
                                                 {128, 128, 128},
                                                 {192, 192, 192}}};
    constexpr std::array kGreys{51, 91, 132, 173, 214, 255};
    // The remainder turns the ByLayer index into entry 0 and leaves the others as they are. The
    // caller must have checked the range.
    if (index < kFirstHue || index == AcCmColor::kByLayerIndex)
        return kNamed[index % AcCmColor::kByLayerIndex];
    if (index < kFirstGrey)
        return shadeOfHue(index);
    const int grey = kGreys[index - kFirstGrey];
    return {grey, grey, grey};
}

int nearestIndex(const Rgb& wanted)
{
    int nearest = 0;
    int least = std::numeric_limits<int>::max();
    // Starts at 1 and stops before ByLayer, so neither end of the range is ever the answer. Black
    // therefore gives 18, which is 76, 0, 0.
    for (int index = 1; index < AcCmColor::kByLayerIndex; ++index) {
        const Rgb rgb = paletteColor(index);
        int distance = 0;
        for (int channel = 0; channel < 3; ++channel)
            distance += (rgb[channel] - wanted[channel]) * (rgb[channel] - wanted[channel]);
        // The first of equals wins: white is both 7 and 255, and gives 7.
        if (distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

} // namespace

AcCmEntityColor::ColorMethod AcCmColor::colorMethod() const
{
    // Comes first, because a true colour also carries an index.
    if (isTrue_)
        return AcCmEntityColor::kByColor;
    if (index_ == kByLayerIndex)
        return AcCmEntityColor::kByLayer;
    return index_ == kByBlockIndex ? AcCmEntityColor::kByBlock : AcCmEntityColor::kByACI;
}

Acad::ErrorStatus AcCmColor::setColorIndex(int index)
{
    // A refused index leaves the colour unchanged.
    if (index < 0 || index > kByLayerIndex)
        return Acad::eInvalidIndex;
    const Rgb rgb = paletteColor(index);
    index_ = static_cast<std::uint16_t>(index);
    isTrue_ = false;
    red_ = static_cast<std::uint8_t>(rgb[0]);
    green_ = static_cast<std::uint8_t>(rgb[1]);
    blue_ = static_cast<std::uint8_t>(rgb[2]);
    return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    *this = fromCodes(nearestIndex({red, green, blue}), (red << kByteBits | green) << kByteBits | blue);
    return Acad::eOk;
}

AcCmColor AcCmColor::fromCodes(int index, std::int32_t trueColor)
{
    AcCmColor color;
    color.setColorIndex(index);
    // -1 stands for no true colour, and no three bytes can produce it. 16744448 splits into 255,
    // 128 and 0, while the index stays beside it as the nearest match or as given.
    if (trueColor != -1) {
        color.isTrue_ = true;
        color.red_ = trueColor >> 2 * kByteBits & kFull;
        color.green_ = trueColor >> kByteBits & kFull;
        color.blue_ = trueColor & kFull;
    }
    return color;
}

std::int32_t AcCmColor::trueColorCode() const
{
    // The reverse of the split in fromCodes(), so a code survives the way there and back.
    return isTrue_ ? (red_ << kByteBits | green_) << kByteBits | blue_ : -1;
}
