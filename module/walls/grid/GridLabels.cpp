#include "walls/grid/GridLabels.h"

#include "base/StringUtil.h"

#include <host/Variables.h>

#include <climits>
#include <cwctype>

namespace {

constexpr int kLetterCount = 26;

// The integer that the text begins with, after blanks and a sign; 0 without digits.
int leadingInteger(const CString& text)
{
    const wchar_t* p = text.GetString();
    while (*p == L' ' || *p == L'\t')
        ++p;
    const bool negative = *p == L'-';
    if (*p == L'-' || *p == L'+')
        ++p;
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p)
        value = std::min<long long>(value * 10 + (*p - L'0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

bool parseDigits(const CString& text, int& number)
{
    const int value = leadingInteger(text);
    if (value == 0 && text != L"0")
        return false;
    number = value;
    return true;
}

wchar_t styleLetter(int style)
{
    return static_cast<wchar_t>(L'X' + (style - kGridX));
}

CString digitsOf(int number)
{
    CString text;
    text.Format(L"%d", number);
    return text;
}

} // namespace

const wchar_t* const kGridLabelStyleNames[kGridLabelStyleCount] = {L"1,2,3", L"A,B,C", L"X1,X2,X3", L"Y1,Y2,Y3",
                                                                   L"Z1,Z2,Z3"};

bool gridLabelText(int number, int style, CString& text)
{
    switch (style) {
    case kGridDigits:
        text = digitsOf(number);
        return true;
    case kGridLetters:
        return gridLetters(number, text);
    case kGridX:
    case kGridY:
    case kGridZ:
        text = CString(styleLetter(style)) + digitsOf(number);
        return true;
    default:
        text.Empty();
        return true;
    }
}

bool gridLetters(int number, CString& text)
{
    if (number < 1)
        return false;
    CString letters;
    for (int rest = number; rest > 0; rest = (rest - 1) / kLetterCount)
        letters.Insert(0, static_cast<wchar_t>(L'A' + (rest - 1) % kLetterCount));
    text = letters;
    return true;
}

bool gridLettersToNumber(const CString& text, int& number)
{
    if (text.IsEmpty())
        return false;
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t letter = static_cast<wchar_t>(std::towupper(text[i]));
        if (letter < L'A' || letter > L'Z')
            return false;
        value = std::min<long long>(value * kLetterCount + (letter - L'A' + 1), INT_MAX);
    }
    number = static_cast<int>(value);
    return true;
}

bool parseGridLabel(const CString& text, int style, int& number)
{
    if (text.IsEmpty())
        return false;
    switch (style) {
    case kGridDigits:
        return parseDigits(text, number);
    case kGridLetters:
        return gridLettersToNumber(text, number);
    case kGridX:
    case kGridY:
    case kGridZ:
        return parseDigits(text.GetLength() > 1 && text[0] == styleLetter(style) ? text.Mid(1) : text, number);
    default:
        return true;
    }
}

int getAngularUnits()
{
    resbuf value{};
    return acedGetVar(L"AUNITS", &value) == RTNORM ? value.resval.rint : 0;
}

bool parseNumberList(const CString& text, AcGeDoubleArray& numbers)
{
    CStringArray pieces;
    splitString(text, L",", pieces);
    for (const CString& piece : pieces) {
        double number = 0;
        if (succeeded(parseDouble(piece, number)))
            numbers.append(number);
    }
    return true;
}

CString rewrittenGridStart(const CString& text, int oldStyle, int newStyle)
{
    if (newStyle == oldStyle)
        return text;
    int number = 0;
    if (newStyle == kGridLetters) {
        if (parseGridLabel(text, oldStyle, number)) {
            CString letters = text;
            gridLetters(number, letters);
            return letters;
        }
        if (gridLettersToNumber(text, number)) {
            CString upper = text;
            upper.MakeUpper();
            return upper;
        }
        return L"A";
    }
    if (oldStyle != kGridLetters)
        return parseGridLabel(text, oldStyle, number) ? digitsOf(number) : text;
    return gridLettersToNumber(text, number) ? CString(L"1") : text;
}
