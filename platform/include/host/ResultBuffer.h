// Result buffers: the linked lists of typed values in which filters, extended data, records and variables travel.
#pragma once

#include <host/Status.h>

#include <cstdint>
#include <initializer_list>
#include <type_traits>

using ads_real = double;
using ads_point = double[3];
using ads_name = std::int64_t[2]; // an entity or a selection set

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_point rpoint;
    short rint;
    ACHAR* rstring;
    ads_name rlname;
    std::int32_t rlong;
    std::int64_t mnInt64;
    ads_binary rbinary;
};

// `restype` is an RT code or a group code, and says which member of `resval` is in use.
struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// One zeroed buffer.
resbuf* acutNewRb(int type);
// Releases a whole chain, null included. Its texts and bytes go to free(): they come from acutNewString or malloc.
int acutRelRb(resbuf* chain);
Acad::ErrorStatus acutNewString(const ACHAR* text, ACHAR*& copy);
void acutDelString(ACHAR*& text);

namespace host {

// One argument of a list of types and values, as acutBuildList and acedCommand take them.
struct ListArgument {
    enum class Kind { Null, Integer, Real, Text, Point, Name, Binary };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> ListArgument(T value)
        : kind(Kind::Integer), integer(static_cast<std::int64_t>(value))
    {}
    ListArgument(double value) : kind(Kind::Real), real(value) {}
    template <class T>
    requires std::is_convertible_v<const T&, const ACHAR*> ListArgument(const T& value) : text(value)
    {
        kind = text ? Kind::Text : Kind::Null;
    }
    ListArgument(const double* coordinates) : kind(Kind::Point), point{coordinates[0], coordinates[1], coordinates[2]}
    {}
    template <class Point>
    requires requires(Point p) { p.z; }
    ListArgument(const Point& p) : kind(Kind::Point), point{p.x, p.y, p.z} {}
    ListArgument(const std::int64_t* value) : kind(Kind::Name), name{value[0], value[1]} {}
    ListArgument(const ads_binary& value) : kind(Kind::Binary), binary(value) {}

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    const ACHAR* text = nullptr;
    ads_point point{};
    ads_name name{};
    ads_binary binary{};
};

resbuf* buildList(std::initializer_list<ListArgument> arguments);

} // namespace host

// A chain from pairs of a type and its value, up to RTNONE, 0, nullptr or the last argument. A point is an ads_point
// or an AcGePoint3d; the code -3 has no value; RTDXF0 gives a buffer of type 0. Null when a value does not suit its
// type.
template <class... Arguments>
resbuf* acutBuildList(const Arguments&... arguments)
{
    return host::buildList({host::ListArgument(arguments)...});
}
