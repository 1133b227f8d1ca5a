// Groups, the coded values of which a DXF record, a header variable and extended data consist.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

using Bytes = std::vector<std::uint8_t>;

// A point is one group, under the code of its x. A handle that refers to an object is an id.
struct Group {
    using Value = std::variant<std::int64_t, double, AcGePoint2d, AcGePoint3d, std::wstring, AcDbObjectId, Bytes>;

    int code = 0;
    Value value;

    // Numbers convert into each other, as do points; a value of another kind reads as zero or empty.
    std::int64_t integer() const;
    double real() const;
    AcGePoint3d point() const;
    const std::wstring& text() const;
    AcDbObjectId id() const;
};

using Groups = std::vector<Group>;

enum class ValueKind { None, Text, Real, Point, Int16, Int32, Int64, Id, Binary };

// What a group code or an RT code carries. The codes of a y or a z (20 to 39 and the like) are reals; 5, 105, 320 to
// 329 and 1005, which hold handles that refer to nothing in particular, are texts.
ValueKind kindOfCode(int code);

namespace code {
inline constexpr int kType = 0;
inline constexpr int kName = 2;
inline constexpr int kHandle = 5;
inline constexpr int kLayer = 8;
inline constexpr int kPaperSpace = 67;
inline constexpr int kFlags = 70;
inline constexpr int kSubclass = 100;
inline constexpr int kEmbeddedObject = 101;
inline constexpr int kBrace = 102;
inline constexpr int kDimStyleHandle = 105;
inline constexpr int kOwner = 330;
inline constexpr int kHardOwned = 360;
inline constexpr int kFirstExtended = 1000;
inline constexpr int kApplication = 1001;
} // namespace code

// A view of a record's groups.
class GroupList : public std::span<const Group> {
public:
    using span::span;
    GroupList(std::span<const Group> groups) : span(groups) {}

    // The first with the code, or null.
    const Group* find(int code) const;
    std::int64_t integer(int code, std::int64_t otherwise = 0) const;
    const std::wstring& text(int code) const;
    bool hasSubclass(std::wstring_view name) const;
};

// Where groups are written to: a file, a list, a filter.
class GroupSink {
public:
    virtual ~GroupSink() = default;

    virtual void integer(int code, std::int64_t value) = 0;
    virtual void real(int code, double value) = 0;
    virtual void point(int code, const AcGePoint2d& value) = 0;
    virtual void point(int code, const AcGePoint3d& value) = 0;
    virtual void text(int code, std::wstring_view value) = 0;
    virtual void id(int code, AcDbObjectId value) = 0;
    virtual void bytes(int code, const Bytes& value) = 0;
    // A record's own handle, as the text of its digits; a file's lines take the digits without making that text.
    virtual void handle(int code, AcDbHandle value);

    void put(const Group& group);
};

// A sink that collects.
class GroupCollector : public GroupSink {
public:
    void integer(int code, std::int64_t value) override { groups.push_back({code, value}); }
    void real(int code, double value) override { groups.push_back({code, value}); }
    void point(int code, const AcGePoint2d& value) override { groups.push_back({code, value}); }
    void point(int code, const AcGePoint3d& value) override { groups.push_back({code, value}); }
    void text(int code, std::wstring_view value) override { groups.push_back({code, std::wstring(value)}); }
    void id(int code, AcDbObjectId value) override { groups.push_back({code, value}); }
    void bytes(int code, const Bytes& value) override { groups.push_back({code, value}); }

    Groups groups;
};

// A new chain, null for no groups.
resbuf* toChain(GroupList groups);
// Buffers without a value, such as -3, become groups of the integer 0.
Groups fromChain(const resbuf* chain);

// How many result buffers have been made and not released, in the whole program.
std::size_t unreleasedBufferCount();

} // namespace host
