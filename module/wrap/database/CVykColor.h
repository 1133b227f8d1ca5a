// A colour as its red, green and blue components.
#pragma once

#include "wrap/VykResultCode.h"

class AcCmColor;

class CVykColor {
public:
    explicit CVykColor(int colorIndex) : m_colorIndex(colorIndex) {}
    virtual ~CVykColor() = default;

    VykResultCode getRGB(int& red, int& green, int& blue) const;
    // Red is the lowest byte.
    static VykResultCode unpackRGB(unsigned long packed, int& red, int& green, int& blue);
    // Failed, with the outputs untouched, for a colour that is neither true nor indexed (ByLayer, ByBlock).
    static VykResultCode getRGBOf(const AcCmColor& color, int& red, int& green, int& blue);

private:
    int m_colorIndex;
};
