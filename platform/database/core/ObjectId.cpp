/*
 * Converts handles to and from hexadecimal text and answers questions about an object id by
 * looking up its slot in the ObjectStore. An id without a slot gives false, null or an empty
 * handle instead of an error. The two ads name functions carry the bits of an id in the first
 * element and accept only valid ids.
 */
#include "database/ObjectStore.h"
#include "system/Text.h"

#include <string_view>

using host::ObjectStore;

namespace {

constexpr std::wstring_view kHexDigits = L"0123456789ABCDEF";
constexpr int kBitsPerDigit = 4;

} // namespace

// Text that is too long or holds another character returns before value_ is set, so no partial
// number is kept. L" 2f " is trimmed, then read as 2 and 2 * 16 + 15 = 47.
AcDbHandle::AcDbHandle(const ACHAR* digits)
{
    const std::wstring_view text = host::trimmed(digits ? digits : L"");
    if (text.size() >= kStrSiz)
        return;
    std::uint64_t value = 0;
    for (const wchar_t character : text) {
        const std::size_t digit = kHexDigits.find(host::upperCase(character));
        if (digit == kHexDigits.npos)
            return;
        value = value << kBitsPerDigit | digit;
    }
    value_ = value;
}

// Needs room for up to 16 digits and the terminator. Digits come out lowest first and are reversed
// at the end: 47 gives F, 2 and then "2F". The loop runs at least once, so zero gives "0".
void AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer) const
{
    ACHAR* end = buffer;
    std::uint64_t rest = value_;
    do {
        *end++ = kHexDigits[rest % kHexDigits.size()];
        rest >>= kBitsPerDigit;
    } while (rest != 0);
    *end = L'\0';
    std::reverse(buffer, end);
}

// An erased object still counts as valid, since erasing only marks its slot.
bool AcDbObjectId::isValid() const
{
    const host::Slot* slot = ObjectStore::slotOf(*this);
    return slot && slot->object;
}

bool AcDbObjectId::isErased() const
{
    const host::Slot* slot = ObjectStore::slotOf(*this);
    return slot && slot->isErased;
}

AcDbDatabase* AcDbObjectId::database() const
{
    const ObjectStore* store = ObjectStore::of(*this);
    return store ? &store->database() : nullptr;
}

AcRxClass* AcDbObjectId::objectClass() const
{
    return isValid() ? ObjectStore::slotOf(*this)->object->isA() : nullptr;
}

AcDbHandle AcDbObjectId::handle() const
{
    const host::Slot* slot = ObjectStore::slotOf(*this);
    return slot ? slot->handle : AcDbHandle();
}

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (!id.isValid())
        return Acad::eInvalidInput;
    name[0] = static_cast<std::int64_t>(id.bits());
    name[1] = 0;
    return Acad::eOk;
}

// On failure id keeps its earlier value.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name)
{
    if (!name || name[0] == 0)
        return Acad::eNullObjectId;
    const auto named = AcDbObjectId::fromBits(static_cast<std::uint64_t>(name[0]));
    if (!named.isValid())
        return Acad::eInvalidInput;
    id = named;
    return Acad::eOk;
}
