// How objects are named: by id while the program runs, by handle in files, by entity name in the editor's functions.
#pragma once

#include <host/Array.h>
#include <host/ResultBuffer.h>

#include <compare>
#include <cstdint>
#include <functional>

class AcDbDatabase;
class AcRxClass;

class AcDbHandle {
public:
    static constexpr int kStrSiz = 17;

    constexpr AcDbHandle() = default;
    constexpr explicit AcDbHandle(std::uint64_t value) : value_(value) {}
    // From hexadecimal digits; null for any other text.
    explicit AcDbHandle(const ACHAR* digits);

    // Upper-case hexadecimal, into at least kStrSiz characters.
    void getIntoAsciiBuffer(ACHAR* buffer) const;
    constexpr bool isNull() const { return value_ == 0; }
    constexpr std::uint64_t value() const { return value_; }
    // NOLINTNEXTLINE(modernize-use-nullptr): what the compiler writes for it compares with a literal 0
    auto operator<=>(const AcDbHandle&) const = default;

private:
    std::uint64_t value_ = 0;
};

// An id is safe to use for ever: after its object is erased, and after its drawing is gone.
class AcDbObjectId {
public:
    constexpr AcDbObjectId() = default;
    // The inverse of bits(), for the host.
    static constexpr AcDbObjectId fromBits(std::uint64_t bits)
    {
        AcDbObjectId id;
        id.bits_ = bits;
        return id;
    }
    constexpr std::uint64_t bits() const { return bits_; }

    constexpr bool isNull() const { return bits_ == 0; }
    constexpr void setNull() { bits_ = 0; }
    // Whether there is an object, erased or not.
    bool isValid() const;
    bool isErased() const;
    // These three are null when there is none.
    AcDbDatabase* database() const;
    AcRxClass* objectClass() const;
    AcDbHandle handle() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): what the compiler writes for it compares with a literal 0
    auto operator<=>(const AcDbObjectId&) const = default;

private:
    std::uint64_t bits_ = 0;
};

template <>
struct std::hash<AcDbObjectId> {
    std::size_t operator()(AcDbObjectId id) const noexcept { return id.bits(); }
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

// Both answer eNullObjectId for nothing, and eInvalidInput for what names no object. Erased objects have names.
Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
