// A linetype's pattern stays among its kept groups, where the shapes and texts between its dashes keep their places.
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"

#include <host/SymbolRecords.h>

HOST_DEFINE_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, L"LTYPE");

namespace {

constexpr int kDashCode = 49;
constexpr int kDashKindCode = 74;
constexpr int kOwnSection = 2;

} // namespace

std::vector<double> AcDbLinetypeTableRecord::dashes() const
{
    // The lengths come in the order of the kept groups and with their signs, which describe drops
    // only for the sum.
    std::vector<double> dashes;
    for (const host::KeptGroup& kept : extras().kept) {
        if (kept.group.code == kDashCode)
            dashes.push_back(kept.group.real());
    }
    return dashes;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashes(const std::vector<double>& dashes)
{
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    // These codes go as one set, since a group left over from the old pattern would stand among
    // the new dashes.
    host::dropKeptGroups(*this, {kDashCode, kDashKindCode, 75, 340, 46, 50, 44, 45, 9});
    for (const double dash : dashes) {
        editExtras().kept.push_back({kOwnSection, {kDashCode, dash}});
        editExtras().kept.push_back({kOwnSection, {kDashKindCode, 0}});
    }
    return Acad::eOk;
}

void AcDbLinetypeTableRecord::describe(host::GroupFiler& filer)
{
    describeHead(filer, L"AcDbLinetypeTableRecord");
    filer.field(3, description_);

    const std::vector<double> pattern = dashes();
    // Count and length are worked out from the dashes on each call: 0.5 and -0.25 give 2 and 0.75.
    // They are locals, so what a file says under these codes is not stored, and the dashes remain
    // the one source.
    int alignment = 'A';
    std::size_t count = pattern.size();
    double length = 0;
    for (const double dash : pattern)
        length += std::abs(dash);
    filer.field(72, alignment);
    filer.field(73, count);
    filer.field(40, length);
}
