#include "tools/edit/groups/CcmdEXPLODE.h"

#include "wrap/blocks/CVykBlock.h"
#include "wrap/editor/CVykUI.h"

bool CcmdEXPLODE::execute(int mode)
{
    if (mode != OneLevel && mode != AllLevels)
        return false;
    explodeSelection(mode == AllLevels);
    return true;
}

void explodeSelection(bool allLevels)
{
    for (AcDbObjectIdArray ids;
         CVykUI::selectWithPrompt(L"\nオブジェクトを選択して下さい:", ids) == VykUiResult::Normal; ids.removeAll())
        explodeAll(ids, allLevels);
}

bool explodeAll(const AcDbObjectIdArray& ids, bool allLevels, AcDbObjectIdArray* pParts)
{
    if (pParts)
        pParts->removeAll();
    bool exploded = true;
    for (const AcDbObjectId id : ids) {
        AcDbObjectIdArray parts;
        exploded = explodeReference(id, allLevels, &parts) && exploded;
        if (pParts)
            pParts->append(parts);
    }
    return exploded;
}

bool explodeReference(AcDbObjectId id, bool allLevels, AcDbObjectIdArray* pParts)
{
    CVykBlock reference;
    if (failed(reference.attach(id)))
        return true;
    CString layer, linetype;
    int colorIndex = 0;
    if (failed(reference.getLayer(layer)) || failed(reference.getColorIndex(colorIndex)) ||
        failed(reference.getLinetype(linetype)))
        return false;
    AcDbObjectIdArray parts;
    if (failed(reference.explode(parts)))
        return true;
    for (const AcDbObjectId part : parts) {
        CVykEntity entity(part);
        entity.setLayer(layer);
        entity.setColorIndex(colorIndex);
        entity.setLinetype(linetype);
    }
    if (pParts)
        pParts->append(parts);
    if (allLevels) {
        AcDbObjectIdArray nested;
        explodeAll(parts, true, &nested);
        if (pParts)
            pParts->append(nested);
    }
    return true;
}
