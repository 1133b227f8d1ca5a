#include "tools/edit/cut/CcmdTrim.h"

#include "common/drawing/DrawingState.h"
#include "settings/DialogSettingsSection.h"
#include "tools/edit/cut/CutCopy.h"
#include "tools/edit/cut/WindowCut.h"
#include "wrap/CVykUtil.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/database/CVykXList.h"
#include "wrap/database/Tables.h"
#include "wrap/entities/CVykEntity.h"

#include <host/MessageBox.h>

namespace {

constexpr const ACHAR* kLeftoverBlocks[] = {kCutBackupBlock, kCutPieceBlock, kCutSourceBlock};

} // namespace

CcmdTrim::CcmdTrim()
{
    CVykUtil::getSysVarInt(L"PICKSTYLE", m_savedPickStyle);
}

CcmdTrim::~CcmdTrim()
{
    CVykUtil::setSysVarInt(L"PICKSTYLE", m_savedPickStyle);
}

bool CcmdTrim::execute(int mode)
{
    if (mode < CutCopy || mode > DeleteOutside || !prepare())
        return false;
    switch (mode) {
    case CutCopy:
        return cutCopy();
    case DeleteInside:
        return deleteInside();
    default:
        return deleteOutside();
    }
}

bool CcmdTrim::prepare() const
{
    if (!isUcsParallelToWorld()) {
        AfxMessageBox(L"UCSをワールドにしてコマンドを実行してください");
        return false;
    }
    removeLeftoverBlocks();
    CVykUtil::setSysVarInt(L"PICKSTYLE", 0);
    return true;
}

void CcmdTrim::removeLeftoverBlocks()
{
    for (const ACHAR* name : kLeftoverBlocks) {
        CVykBlockDef block;
        if (succeeded(block.attachByName(name)))
            block.erase();
    }
}

bool CcmdTrim::markScopeEntity(AcDbObjectId id)
{
    CVykEntity entity;
    if (failed(entity.attach(id)) || !entity.isValid())
        return false;
    CVykXDataList mark;
    mark.setAppName(kScopeMarkApp);
    mark.addString(L"");
    return succeeded(entity.setXData(mark));
}

bool CcmdTrim::deleteInside()
{
    AcDbObjectIdArray unused;
    AcGePoint3d firstCorner;
    return cutAlongWindow(unused, firstCorner, /*deleteInside=*/true) == CutResult::Done;
}

// Only the window's contents remain, cut at the outline; they keep their handles.
bool CcmdTrim::deleteOutside()
{
    AcDbObjectIdArray insideIds;
    AcGePoint3d firstCorner;
    if (cutAlongWindow(insideIds, firstCorner, /*deleteInside=*/false) != CutResult::Done)
        return false;
    const EditableEntities editable;
    AcDbObjectIdArray all;
    appendEntityIds(modelSpaceId(), all);
    bool erasedAll = true;
    for (const AcDbObjectId id : editable.filtered(all)) {
        if (!insideIds.contains(id))
            erasedAll = succeeded(CVykEntity(id).erase()) && erasedAll;
    }
    return erasedAll;
}

// The drawing stays as it was, every entity with its handle; a copy of the window's contents is placed by the user.
bool CcmdTrim::cutCopy()
{
    AcDbObjectIdArray insideIds;
    AcGePoint3d firstCorner;
    CutRecord record;
    if (cutAlongWindow(insideIds, firstCorner, /*deleteInside=*/false, &record) != CutResult::Done)
        return false;
    CVykBlockDef pieces;
    const bool defined = succeeded(pieces.create(kCutPieceBlock, firstCorner, insideIds));
    record.undo();
    if (!defined)
        return false;
    insertCutCopy();
    pieces.erase();
    return true;
}
