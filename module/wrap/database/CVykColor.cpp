/*
 * Splits colours into components: an indexed colour is looked up through the host and unpacked
 * from one number, while a true colour supplies its own.
 */
#include "wrap/database/CVykColor.h"

#include <host/Color.h>
#include <host/Graphics.h>

VykResultCode CVykColor::getRGB(int& red, int& green, int& blue) const
{
    return unpackRGB(acedGetRGB(m_colorIndex), red, green, blue);
}

VykResultCode CVykColor::unpackRGB(unsigned long packed, int& red, int& green, int& blue)
{
    // For example, 0x804020 gives red 32, green 64 and blue 128.
    red = static_cast<int>(packed & 0xFF);
    green = static_cast<int>((packed >> 8) & 0xFF);
    blue = static_cast<int>(packed >> 16);
    return VykResultCode::Ok;
}

VykResultCode CVykColor::getRGBOf(const AcCmColor& color, int& red, int& green, int& blue)
{
    if (color.isByACI())
        return CVykColor(color.colorIndex()).getRGB(red, green, blue);
    if (!color.isByColor())
        return VykResultCode::Failed;
    red = color.red();
    green = color.green();
    blue = color.blue();
    return VykResultCode::Ok;
}
