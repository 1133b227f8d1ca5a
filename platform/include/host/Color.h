// The colour of an entity or a layer: inherited, one of 255 indexed colours, or a true colour.
#pragma once

#include <host/Status.h>

#include <cstdint>

struct AcCmEntityColor {
    enum ColorMethod : std::uint8_t { kByLayer = 192, kByBlock = 193, kByColor = 194, kByACI = 195 };
};

// Starts as ByLayer.
class AcCmColor {
public:
    static constexpr int kByBlockIndex = 0;
    static constexpr int kForegroundIndex = 7;
    static constexpr int kByLayerIndex = 256;

    AcCmEntityColor::ColorMethod colorMethod() const;
    bool isByLayer() const { return colorMethod() == AcCmEntityColor::kByLayer; }
    bool isByBlock() const { return colorMethod() == AcCmEntityColor::kByBlock; }
    bool isByColor() const { return isTrue_; }
    bool isByACI() const { return colorMethod() == AcCmEntityColor::kByACI; }

    // For a true colour, the nearest indexed one.
    std::uint16_t colorIndex() const { return index_; }
    // eInvalidIndex outside 0 to 256.
    Acad::ErrorStatus setColorIndex(int index);

    // For an indexed colour, those of the palette.
    std::uint8_t red() const { return red_; }
    std::uint8_t green() const { return green_; }
    std::uint8_t blue() const { return blue_; }
    Acad::ErrorStatus setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    bool operator==(const AcCmColor&) const = default;

    // For the host: the two values of a file (codes 62 and 420, the latter 0xRRGGBB or -1 for none).
    static AcCmColor fromCodes(int index, std::int32_t trueColor = -1);
    std::int32_t trueColorCode() const;

private:
    std::uint16_t index_ = kByLayerIndex;
    bool isTrue_ = false;
    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
};
