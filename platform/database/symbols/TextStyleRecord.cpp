/*
 * Holds a text style's font files and measures as members, but its typeface as extended data, so
 * font and setFont unpack and pack that data on each call. The two must agree on the layout of the
 * packed number. Sizes and factors are checked in their setters.
 */
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"

#include <host/SymbolRecords.h>

HOST_DEFINE_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, L"STYLE");

namespace {

// Files keep a typeface in extended data: its name, and its traits packed into one number.
constexpr const ACHAR* kFontApplication = L"ACAD";
constexpr int kTypefaceCode = 1000;
constexpr int kTraitsCode = 1071;
constexpr int kByteMask = 0xFF;
constexpr int kCharsetShift = 8;
constexpr int kItalic = 1 << 24;
constexpr int kBold = 1 << 25;

} // namespace

Acad::ErrorStatus AcDbTextStyleTableRecord::font(const ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const
{
    const host::GroupList data = host::extendedDataOf(*this, kFontApplication);
    const auto traits = static_cast<int>(data.integer(kTraitsCode));
    typeface = data.text(kTypefaceCode).c_str();
    bold = (traits & kBold) != 0;
    italic = (traits & kItalic) != 0;
    // Bold with charset 128 and pitch 49 is packed as 0x02008031. Shifted right by 8 that is
    // 0x20080, and the mask then removes what is left of the bold bit, leaving 0x80, or 128.
    charset = traits >> kCharsetShift & kByteMask;
    pitchAndFamily = traits & kByteMask;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const ACHAR* typeface, bool bold, bool italic, int charset,
                                                    int pitchAndFamily)
{
    host::Groups data;
    // Without a typeface the other arguments are ignored and an empty list is passed on. Charset
    // and pitch are cut to one byte each, so that neither can spill into its neighbours' bits.
    if (typeface && *typeface) {
        const int traits = (bold ? kBold : 0) | (italic ? kItalic : 0) | (charset & kByteMask) << kCharsetShift |
                           (pitchAndFamily & kByteMask);
        data = {{kTypefaceCode, typeface}, {kTraitsCode, traits}};
    }
    return host::setExtendedData(*this, kFontApplication, data);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(const ACHAR*& name) const
{
    name = fileName_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name)
{
    // A null name is stored as an empty one.
    return assign(fileName_, name ? name : L"");
}

Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(const ACHAR*& name) const
{
    name = bigFontFileName_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* name)
{
    return assign(bigFontFileName_, name ? name : L"");
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size)
{
    // Zero is a valid size, while the width factor below must be above zero. Both tests refuse
    // infinities and NaN.
    return std::isfinite(size) && size >= 0 ? assign(textSize_, size) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double factor)
{
    return std::isfinite(factor) && factor > 0 ? assign(xScale_, factor) : Acad::eInvalidInput;
}

void AcDbTextStyleTableRecord::describe(host::GroupFiler& filer)
{
    describeHead(filer, L"AcDbTextStyleTableRecord");
    // Values read here go straight to the members, without the range checks of the setters.
    filer.field(40, textSize_);
    filer.field(41, xScale_);
    filer.angle(50, obliquingAngle_);
    filer.field(71, generation_);
    filer.field(42, lastSize_);
    filer.field(3, fileName_);
    filer.field(4, bigFontFileName_);
}
