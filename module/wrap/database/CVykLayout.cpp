#include "wrap/database/CVykLayout.h"

#include "wrap/database/Tables.h"

#include <host/Layouts.h>

namespace {

const AcDbLayoutManager& layoutManager()
{
    return *acdbHostApplicationServices()->layoutManager();
}

} // namespace

VykResultCode CVykLayout::getNames(CStringArray& names) const
{
    return forEachRecord<AcDbBlockTableRecord>(m_db->blockTableId(), AcDb::kForRead, [&](const auto& block) {
        if (!block.isLayout())
            return VykResultCode::Ok;
        return readObject<AcDbLayout>(block.getLayoutId(), [&](const auto& layout) { names.Add(layout.name()); });
    });
}

VykResultCode CVykLayout::getCurrentName(CString& name) const
{
    constexpr bool kAllowModel = true;
    name = layoutManager().findActiveLayout(kAllowModel, m_db.get());
    return VykResultCode::Ok;
}

VykResultCode CVykLayout::setCurrent(const ACHAR* name) const
{
    if (layoutManager().findLayoutNamed(name, m_db.get()).isNull())
        return VykResultCode::Failed;
    return toResult(layoutManager().setCurrentLayout(name, m_db.get()));
}

VykResultCode CVykLayout::getBlockRecordId(const ACHAR* name, AcDbObjectId& blockId, AcDbDatabase* pDb)
{
    const AcDbObjectId layoutId = layoutManager().findLayoutNamed(name, pDb);
    if (layoutId.isNull())
        return VykResultCode::Failed;
    return readObject<AcDbLayout>(layoutId, [&](const auto& layout) { blockId = layout.getBlockTableRecordId(); });
}
