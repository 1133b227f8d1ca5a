/*
 * Packs an indexed colour with red in the lowest byte: 255, 128, 0 becomes 0x0080FF.
 */
#include <host/Color.h>
#include <host/Graphics.h>

COLORREF acedGetRGB(int colorIndex)
{
    const AcCmColor color = AcCmColor::fromCodes(colorIndex);
    return color.red() | color.green() << 8 | color.blue() << 16;
}
