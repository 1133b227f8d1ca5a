#include "areas/decimal/Digits.h"

#include <algorithm>

namespace {

constexpr int kBase = 10;

// Place 0 is the units; places beyond the first digit hold 0.
int digitAt(const Digits& x, std::size_t place)
{
    return place < x.size() ? x[x.size() - 1 - place] - '0' : 0;
}

// Writes a number from the units upwards. `column(place)` is that place's value before carrying or borrowing.
template <class Column>
Digits carryThrough(std::size_t places, Column column)
{
    std::string result(places, '0');
    int carry = 0;
    for (std::size_t place = 0; place < places; ++place) {
        const int value = column(place) + carry;
        const int digit = (value + kBase) % kBase;
        carry = (value - digit) / kBase;
        result[places - 1 - place] = static_cast<char>('0' + digit);
    }
    return withoutLeadingZeros(std::move(result));
}

Digits multiplyByDigit(const Digits& x, int digit)
{
    return carryThrough(x.size() + 1, [&](std::size_t place) { return digitAt(x, place) * digit; });
}

} // namespace

Digits withoutLeadingZeros(std::string digits)
{
    digits.erase(0, digits.find_first_not_of('0'));
    return digits.empty() ? "0" : digits;
}

Digits appendZeros(const Digits& x, std::size_t count)
{
    return withoutLeadingZeros(x + std::string(count, '0'));
}

bool isLess(const Digits& x, const Digits& y)
{
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

Digits addDigits(const Digits& x, const Digits& y)
{
    return carryThrough(std::max(x.size(), y.size()) + 1,
                        [&](std::size_t place) { return digitAt(x, place) + digitAt(y, place); });
}

Digits subtractDigits(const Digits& x, const Digits& y)
{
    return carryThrough(x.size(), [&](std::size_t place) { return digitAt(x, place) - digitAt(y, place); });
}

Digits multiplyDigits(const Digits& x, const Digits& y)
{
    Digits product = "0";
    for (std::size_t place = 0; place < y.size(); ++place)
        product = addDigits(product, appendZeros(multiplyByDigit(x, digitAt(y, place)), place));
    return product;
}

char divisionStep(Digits& remainder, char broughtDown, const Digits& divisor)
{
    remainder = withoutLeadingZeros(remainder + broughtDown);
    char digit = '0';
    for (; !isLess(remainder, divisor); ++digit)
        remainder = subtractDigits(remainder, divisor);
    return digit;
}

ScaledDigits ScaledDigits::widenedTo(std::size_t newScale) const
{
    return newScale <= scale ? *this : ScaledDigits{negative, appendZeros(digits, newScale - scale), newScale};
}

ScaledDigits stripFractionZeros(ScaledDigits number)
{
    if (number.isZero())
        number.scale = 0;
    for (; number.scale > 0 && number.digits.back() == '0'; --number.scale)
        number.digits.pop_back();
    return number;
}

ScaledDigits splitDecimal(const DecimalString& text)
{
    ScaledDigits number;
    bool inFraction = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t character = text[i];
        if (character == L'-') {
            number.negative = true;
        } else if (character == L'.') {
            inFraction = true;
        } else if (character >= L'0' && character <= L'9') {
            number.digits += static_cast<char>(character);
            number.scale += inFraction ? 1 : 0;
        }
    }
    number.digits = withoutLeadingZeros(number.digits);
    return stripFractionZeros(number);
}

DecimalString insertDecimalPoint(const ScaledDigits& number)
{
    std::wstring text(number.digits.begin(), number.digits.end());
    if (text.size() <= number.scale)
        text.insert(0, number.scale + 1 - text.size(), L'0');
    if (number.scale > 0)
        text.insert(text.size() - number.scale, 1, L'.');
    if (number.negative && !number.isZero())
        text.insert(0, 1, L'-');
    return text.c_str();
}
