#include "fittings/rooms/BlockCopies.h"

#include "wrap/CVykUtil.h"
#include "wrap/blocks/CVykBlock.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/editor/CVykUI.h"

#include <host/Commands.h>

namespace {

constexpr const wchar_t* kPlacePrompt = L"\n配置位置を指示して下さい(Enter=終了)";

bool insertAt(const CVykBlockDef& definition, const AcGePoint3d& point, CVykBlock& reference)
{
    reference.setBlockDef(definition);
    reference.setPosition(point);
    reference.setRotation(0);
    return succeeded(reference.insert());
}

} // namespace

bool placeExplodedCopies(const CString& blockName, const AcDbObjectIdArray& ids, const AcGePoint3d& dragBase,
                         const CString& layer, const PlacedCopy& placed)
{
    CVykBlockDef definition;
    const bool defined = succeeded(definition.create(blockName, AcGePoint3d::kOrigin, ids));
    CVykUtil::eraseIds(ids);
    // Copies that nobody changes take their layer from the block at once.
    AcDbObjectIdArray contents;
    if (defined && !placed && succeeded(definition.getEntityIds(contents))) {
        for (const AcDbObjectId id : contents)
            CVykEntity(id).setLayer(layer);
    }

    CVykBlock preview;
    if (defined && insertAt(definition, AcGePoint3d::kOrigin, preview)) {
        const AcDbObjectIdArray dragged{preview.id()};
        for (AcGePoint3d point; CVykUI::dragEntities(kPlacePrompt, dragged, dragBase, point) == VykUiResult::Normal;) {
            CVykBlock copy;
            AcDbObjectIdArray parts;
            if (!insertAt(definition, point, copy) || failed(copy.explode(parts)))
                continue;
            if (!placed)
                continue;
            placed(parts);
            for (const AcDbObjectId id : parts)
                CVykEntity(id).setLayer(layer);
        }
        preview.erase();
    }
    // A block of that name that was there before is the drawing's own, and stays.
    if (defined)
        acedCommand(RTSTR, L"_.PURGE", RTSTR, L"B", RTSTR, static_cast<const wchar_t*>(blockName), RTSTR, L"N", RTNONE);
    return defined;
}
