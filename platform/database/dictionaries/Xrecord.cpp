// A record's data are simply its kept groups, so whatever a file holds there is written back as it came.
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"

#include <host/Dictionaries.h>

HOST_DEFINE_CLASS(AcDbXrecord, AcDbObject, L"XRECORD");

namespace {

constexpr int kDataSection = 1;
constexpr int kCloningCode = 280;

bool isData(const host::KeptGroup& kept)
{
    return kept.section == kDataSection;
}

bool isDataCode(const host::Group& group)
{
    return group.code > host::code::kType && group.code < RTNONE &&
           host::kindOfCode(group.code) != host::ValueKind::None;
}

} // namespace

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain) const
{
    if (!chain)
        return Acad::eInvalidInput;
    host::Groups data;
    for (const host::KeptGroup& kept : extras().kept) {
        if (isData(kept))
            data.push_back(kept.group);
    }
    // Data that start with an application's name cannot be told from extended data once they have been in a file.
    *chain = host::toChain(data.empty() ? extras().extendedData : data);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain)
{
    host::Groups data = host::fromChain(&chain);
    if (!std::all_of(data.begin(), data.end(), isDataCode))
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    host::ObjectExtras& parts = editExtras();
    if (std::erase_if(parts.kept, isData) == 0)
        parts.extendedData.clear();
    for (host::Group& group : data)
        parts.kept.push_back({kDataSection, std::move(group)});
    return Acad::eOk;
}

void AcDbXrecord::describe(host::GroupFiler& filer)
{
    filer.subclass(L"AcDbXrecord");
    // Anywhere but first, the code is data.
    if (!filer.reading() || (filer.peek() && filer.peek()->code == kCloningCode))
        filer.field(kCloningCode, cloning_);
}
