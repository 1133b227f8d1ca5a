/*
 * Checks arithmetic, rounding and a unit conversion that work on decimal numbers held as text.
 * Fixed tables pin down the edge cases, and a second calculation in 128-bit integers confirms the
 * four operations on random operands. Results are compared as text, so the number of decimals and
 * the sign of a zero count as well as the value. Only the conversion needs the module's fixture,
 * because it depends on a stored setting.
 */
#include "areas/decimal/DecimalString.h"
#include "areas/decimal/Rounding.h"
#include "support/ModuleTest.h"

#include "system/Encoding.h"

#include <random>
#include <string>

namespace {

using namespace testing;

std::string text(const DecimalString& value)
{
    return host::toUtf8(value.str());
}

DecimalString decimal(const std::string& value)
{
    return host::fromUtf8(value).c_str();
}

using Operation = DecimalString (*)(const DecimalString&, const DecimalString&);

// The cases also fix the form of a result. A sum or difference keeps the decimals of the longer
// operand, as in 1.5 + 2.5 = 4.0, but zeros that end an operand's fraction do not count: 3.10 + 0
// gives 3.1. Products and quotients drop such zeros, quotients are cut after twenty decimals, and
// dividing by zero gives 0.
TEST(DecimalArithmetic, WorksOnTheWrittenDigits)
{
    const std::tuple<Operation, const char*, const char*, const char*> cases[] = {
        {decimalAdd, "1.5", "2.25", "3.75"},
        {decimalAdd, "1.5", "2.5", "4.0"},
        {decimalSubtract, "10.5", "0.5", "10.0"},
        {decimalSubtract, "1", "3", "-2"},
        {decimalAdd, "-1.5", "0.25", "-1.25"},
        {decimalAdd, "0.25", "0.75", "1.00"},
        {decimalSubtract, "0.01", "0.06", "-0.05"},
        {decimalSubtract, "5.5", "5.5", "0.0"},
        {decimalAdd, "3.10", "0", "3.1"},
        {decimalMultiply, "2.5", "0.4", "1"},
        {decimalMultiply, "-0.5", "0.5", "-0.25"},
        {decimalMultiply, "0", "-1.5", "0"},
        {decimalMultiply, "3640", "2730", "9937200"},
        {decimalMultiply, "2.50", "2", "5"},
        {decimalDivide, "1", "3", "0.33333333333333333333"},
        {decimalDivide, "1", "7", "0.14285714285714285714"},
        {decimalDivide, "100", "3.3", "30.30303030303030303030"},
        {decimalDivide, "-7", "2", "-3.5"},
        {decimalDivide, "0.5", "1000000", "0.0000005"},
        {decimalDivide, "3.3", "3.3", "1"},
        {decimalDivide, "5", "0", "0"},
        {decimalDivide, "0.000", "3", "0"},
        // More digits than a double holds, with a point or without: none is lost.
        {decimalMultiply, "12345678.123456789", "1", "12345678.123456789"},
        {decimalMultiply, "12345678123456789", "1", "12345678123456789"},
        {decimalAdd, "99999999999999999.99", "0.01", "100000000000000000.00"},
        {decimalMultiply, "123456789012.3456", "1000000", "123456789012345600"},
    };
    for (const auto& [operation, a, b, expected] : cases)
        EXPECT_EQ(text(operation(decimal(a), decimal(b))), expected) << a << " " << b;
}

// An independent reckoning: whole numbers of up to 38 digits, scaled by a power of ten.
struct Scaled {
    // The value is units / 10^scale: 1.25 is 125 with scale 2.
    __int128 units = 0;
    int scale = 0;

    // Trailing fraction zeros do not count.
    Scaled trimmed() const
    {
        Scaled t = *this;
        // Stopping at scale 0 protects the zeros of whole numbers: 2500 with scale 3 becomes 25
        // with scale 1, but 100 with scale 0 stays.
        for (; t.scale > 0 && t.units % 10 == 0; --t.scale)
            t.units /= 10;
        return t;
    }
};

// Writes exactly `scale` decimals, trailing zeros included, so a caller that wants none has to
// trim first.
std::string written(__int128 units, int scale)
{
    const bool negative = units < 0;
    unsigned __int128 magnitude = negative ? -units : units;
    std::string digits;
    // The body runs once even for zero, which gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (scale > 0) {
        // Leaves at least one digit before the point: 5 with scale 2 is padded to 005 and becomes
        // 0.05.
        if (digits.size() <= static_cast<std::size_t>(scale))
            digits.insert(0, scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale, ".");
    }
    return (negative ? "-" : "") + digits;
}

// The division below needs 10^20, which is already too large for 64 bits.
__int128 power(int exponent)
{
    __int128 result = 1;
    while (exponent-- > 0)
        result *= 10;
    return result;
}

TEST(DecimalArithmetic, AgreesWithAnIndependentReckoningOnSeededRandomOperands)
{
    std::mt19937_64 random(8);
    // At most 15 digits each, so a product has at most 30 and stays within the 38 that the type
    // can hold.
    std::uniform_int_distribution<long long> units(-999'999'999'999'999LL, 999'999'999'999'999LL);
    std::uniform_int_distribution scales(0, 6);
    for (int round = 0; round < 2000; ++round) {
        const Scaled writtenA{units(random), scales(random)}, writtenB{units(random), scales(random)};
        const std::string ta = written(writtenA.units, writtenA.scale), tb = written(writtenB.units, writtenB.scale);
        // The operands are passed on as written, with their trailing zeros, but the expected scale
        // comes from the trimmed ones, since those zeros must not lengthen a sum.
        const Scaled a = writtenA.trimmed(), b = writtenB.trimmed();
        const int scale = std::max(a.scale, b.scale);
        // Brings both to the same scale, so that whole numbers can be added: 1.5 and 2.25 become
        // 150 and 225, and 375 with scale 2 is 3.75.
        const __int128 wa = a.units * power(scale - a.scale), wb = b.units * power(scale - b.scale);
        SCOPED_TRACE(testing::Message() << ta << " and " << tb);
        // The sum keeps the larger scale, a zero without a sign.
        const std::string sum = written(wa + wb, scale), difference = written(wa - wb, scale);
        EXPECT_EQ(text(decimalAdd(decimal(ta), decimal(tb))), sum == "-0" ? "0" : sum);
        EXPECT_EQ(text(decimalSubtract(decimal(ta), decimal(tb))), difference);

        // The product without trailing fraction zeros.
        const Scaled product = Scaled{a.units * b.units, a.scale + b.scale}.trimmed();
        EXPECT_EQ(text(decimalMultiply(decimal(ta), decimal(tb))), written(product.units, product.scale));

        // Twenty decimals, cut, or fewer when it comes out exact: small enough operands that the shifted dividend
        // still fits.
        const long long dividend = static_cast<long long>(a.units % 1'000'000'000), divisor = b.units % 100'000 + 1;
        // The dividend is below 10^9, so the shifted one stays below 10^29.
        const __int128 shifted = static_cast<__int128>(dividend) * power(20);
        // Integer division drops the remainder, which is the cut wanted after twenty decimals: 1 /
        // 3 gives twenty threes.
        Scaled quotient{shifted / divisor, 20};
        if (shifted % divisor == 0)
            quotient = quotient.trimmed();
        const std::string expected = dividend == 0 ? "0" : written(quotient.units, quotient.scale);
        EXPECT_EQ(text(decimalDivide(decimal(written(dividend, 0)), decimal(written(divisor, 0)))),
                  expected == "-0" ? "0" : expected);
    }
}

// Up, too, goes by one digit alone: at two decimals 1.2301 stays 1.23, although a 1 follows
// further on, while 1.2311 becomes 1.24. Missing decimals are filled with zeros, and a negative
// number rounded to nothing keeps its sign, as in -0.00.
TEST(DecimalRounding, LooksAtTheFirstDiscardedDigitAndKeepsTheSign)
{
    const std::tuple<const char*, RoundMode, int, const char*> cases[] = {
        {"1.2351", RoundMode::HalfUp, 2, "1.24"},
        {"1.2349", RoundMode::HalfUp, 2, "1.23"},
        {"9.995", RoundMode::HalfUp, 2, "10.00"},
        {"2.5", RoundMode::HalfUp, 0, "3"},
        {"2.5", RoundMode::Cut, 0, "2"},
        {"2.5", RoundMode::HalfUp, 2, "2.50"},
        {"7", RoundMode::HalfUp, 2, "7.00"},
        {"99.95", RoundMode::HalfUp, 1, "100.0"},
        {"-1.236", RoundMode::HalfUp, 2, "-1.24"},
        {"0.125", RoundMode::Down, 2, "0.12"},
        {"0.125", RoundMode::Up, 2, "0.13"},
        {"1.2301", RoundMode::Up, 2, "1.23"},
        {"1.2311", RoundMode::Up, 2, "1.24"},
        {"-0.004", RoundMode::HalfUp, 2, "-0.00"},
        {"12345678901234567.895", RoundMode::HalfUp, 2, "12345678901234567.90"},
    };
    // The function takes the place as a power of ten, so two decimals are passed as -2.
    for (const auto& [value, mode, decimals, expected] : cases)
        EXPECT_EQ(text(roundDecimalString(decimal(value), mode, -decimals)), expected) << value;
}

struct TsuboFactor : support::ModuleTest {};

TEST_F(TsuboFactor, IsTheStoredNumberHoweverItIsWritten)
{
    // The area is 12345678 square millimetres, or 12.345678 square metres, and is divided by the
    // factor: 0.5 gives 24.691356. Zero, a negative number and a text that is no number all give
    // the result of 3.3.
    const std::pair<const char*, const char*> cases[] = {
        {"3.3", "3.74111454545454545454"}, // 12.345678 / 3.3
        {"+3.3", "3.74111454545454545454"}, {"3.3e0", "3.74111454545454545454"}, {"0.5", "24.691356"},
        {"0", "3.74111454545454545454"},    {"-2", "3.74111454545454545454"},    {"坪", "3.74111454545454545454"},
    };
    for (const auto& [factor, expected] : cases) {
        // Rewritten before each call without a reload, so a factor remembered from an earlier call
        // would fail at 0.5.
        writeSetting("TsuboFactor", "mm2TsuboFactor", factor);
        EXPECT_EQ(text(mm2ToTsuboString(L"12345678")), expected) << factor;
    }
}

} // namespace
