/*
 * Carries numbers, points, text and entity names between the C arrays and buffers of the interface
 * and C++ values. The readers of result buffers test restype first, because it tells which member
 * of the union holds the value.
 */
#include "editor/Values.h"

#include "system/Text.h"

#include <cmath>

namespace host {
namespace {

/// A drawing in millimetres has no use for more, and what a command works out from a few such numbers stays finite.
constexpr double kLargestNumber = 1e15;

} // namespace

std::optional<double> parseTypedNumber(std::wstring_view text)
{
    const auto number = parseReal(text);
    return number && std::abs(*number) <= kLargestNumber ? number : std::nullopt;
}

AcGePoint3d toPoint(const ads_point point)
{
    return {point[0], point[1], point[2]};
}

void copyPoint(const AcGePoint3d& point, ads_point to)
{
    to[0] = point.x;
    to[1] = point.y;
    to[2] = point.z;
}

int copyText(std::wstring_view text, ACHAR* to, std::size_t size)
{
    if (!to || size == 0)
        return RTERROR;
    // copy() adds no terminator but returns how many characters it wrote, at most size - 1:
    // "abcdef" into 4 leaves "abc" and the zero.
    to[text.copy(to, size - 1)] = L'\0';
    return RTNORM;
}

AcDbObjectId idOf(const ads_name entity)
{
    AcDbObjectId id;
    return acdbGetObjectId(id, entity) == Acad::eOk ? id : AcDbObjectId();
}

std::optional<double> numberIn(const resbuf& value)
{
    if (value.restype == RTREAL || value.restype == RTANG)
        return value.resval.rreal;
    if (value.restype == RTSHORT)
        return value.resval.rint;
    if (value.restype == RTLONG)
        return value.resval.rlong;
    return std::nullopt;
}

std::optional<AcGePoint3d> pointIn(const resbuf& value)
{
    if (value.restype == RT3DPOINT)
        return toPoint(value.resval.rpoint);
    // A plane point's third coordinate is not read; z is 0.
    if (value.restype == RTPOINT)
        return AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], 0);
    return std::nullopt;
}

std::optional<std::wstring> textIn(const resbuf& value)
{
    if (value.restype != RTSTR)
        return std::nullopt;
    // A null pointer counts as empty text, since a std::wstring cannot be built from null.
    return value.resval.rstring ? value.resval.rstring : L"";
}

} // namespace host
