/*
 * Keeps a table of factories by DXF name and creates the object whose test accepts the groups at
 * hand. Constructing an AcRxClass fills the table and createObject reads it, so a class must be
 * constructed before its objects can be made.
 */
#include "database/GroupCodes.h"

#include <unordered_map>

namespace {

struct Maker {
    AcRxClass::Factory factory;
    AcRxClass::Test test;
};

// Built on first use, so classes constructed during static initialization find it ready. The keys
// are views, so the names have to outlive the table.
std::unordered_map<std::wstring_view, std::vector<Maker>>& makersByDxfName()
{
    static std::unordered_map<std::wstring_view, std::vector<Maker>> makers;
    return makers;
}

} // namespace

AcRxClass::AcRxClass(const ACHAR* name, AcRxClass* parent, const ACHAR* dxfName, Factory factory, Test test)
    : name_(name), parent_(parent), dxfName_(dxfName)
{
    if (!factory || !*dxfName)
        return;
    // A class without a test takes what the others leave, so it is asked last.
    std::vector<Maker>& makers = makersByDxfName()[dxfName];
    makers.insert(test ? makers.begin() : makers.end(), {factory, test});
}

// A class counts as derived from itself.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const
{
    for (const AcRxClass* kind = this; kind; kind = kind->parent_) {
        if (kind == other)
            return true;
    }
    return false;
}

// Gives null for an unknown name, and also when each class under that name has a test and none
// accepts.
std::unique_ptr<AcDbObject> host::createObject(std::wstring_view dxfName, GroupList groups)
{
    const auto found = makersByDxfName().find(dxfName);
    if (found == makersByDxfName().end())
        return nullptr;
    for (const Maker& maker : found->second) {
        if (!maker.test || maker.test(groups))
            return maker.factory();
    }
    return nullptr;
}
