#include "tools/edit/cut/CcmdTrim.h"

#include "common/drawing/DrawingState.h"
#include "settings/DialogSettings.h"
#include "settings/DialogSettingsSection.h"
#include "tools/edit/cut/CutCopy.h"
#include "tools/edit/cut/ScopeCopy.h"
#include "tools/edit/cut/WindowCut.h"
#include "tools/text/TextToolSettings.h"
#include "wrap/CVykUtil.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykXList.h"
#include "wrap/database/Tables.h"
#include "wrap/entities/CVykEntity.h"

#include <host/MessageBox.h>

namespace {

constexpr const ACHAR* kLeftoverBlocks[] = {kCutBackupBlock, kCutPieceBlock, kCutSourceBlock};

bool scaleBlockContents(const CVykBlockDef& block, const AcGePoint3d& basePoint, double scale, bool scaled)
{
    AcDbObjectIdArray ids;
    if (failed(block.getEntityIds(ids)) || !adjustCopySourceForScale(ids, scale, scaled))
        return false;
    const AcGeMatrix3d scaling = AcGeMatrix3d::scaling(scale, basePoint);
    for (const AcDbObjectId id : ids)
        CVykEntity(id).transformBy(scaling);
    return true;
}

// The copy of a text gets a frame of its own: the copy of the original's frame, linked to it. False when the user
// placed nothing.
bool placePieces(const std::vector<TextFrameLink>& frames, int pieceCount)
{
    AcDbObjectIdArray placed;
    if (insertCutCopy(placed) != RTNORM)
        return false;
    linkCopiedTextFrames(frames, pieceCount, placed);
    return true;
}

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
    if (mode == VirtualTrim)
        return virtualIntersectionTrim();
    if (mode < CutCopy || mode > CutScopeCopy || !prepare())
        return false;
    switch (mode) {
    case CutCopy:
        return cutCopy();
    case DeleteInside:
        return deleteInside();
    case DeleteOutside:
        return deleteOutside();
    case ScopeCopy:
        return scopeCopy();
    default:
        return cutScopeCopy();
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
    const std::vector<TextFrameLink> frames = textFrameLinksAmong(insideIds);
    CVykBlockDef pieces;
    const bool defined = succeeded(pieces.create(kCutPieceBlock, firstCorner, insideIds));
    record.undo();
    if (!defined)
        return false;
    placePieces(frames, insideIds.length());
    pieces.erase();
    return true;
}

bool CcmdTrim::scopeCopy()
{
    return copyAtScale(DialogSettingsSection::ScopeCopy, /*cutOut=*/false);
}

bool CcmdTrim::cutScopeCopy()
{
    return copyAtScale(DialogSettingsSection::ScopeCutCopy, /*cutOut=*/true);
}

// The window's contents are cut out, copied into the piece block and scaled there about the first corner; the drawing
// is then put back as it was, or without the contents, and the user places the piece. Only what is cut or removed
// changes its handle. A piece that is not placed leaves the drawing as it was: the removal is taken back.
bool CcmdTrim::copyAtScale(DialogSettingsSection section, bool cutOut)
{
    double scale = 1;
    if (!DialogSettings::readDouble(section, L"Scale", scale) || std::abs(scale) < 1e-6)
        scale = 1;
    AcGePoint3d corners[2];
    if (!askWindowAndScale(corners[0], corners[1], true, scale))
        return false;
    DialogSettings::writeDouble(section, L"Scale", scale);
    const bool scaled = std::abs(scale - 1) > 1e-6;

    const EditableEntities editable;
    AcDbObjectIdArray all, candidates;
    appendEntityIds(modelSpaceId(), all);
    const AcDbObjectIdArray visible = editable.filtered(all);
    if (visible.isEmpty() || !collectWindowCandidates(visible, corners[0], corners[1], candidates))
        return false;
    prepareScaledStyles(candidates, scale, scaled);

    AcDbObjectIdArray insideIds;
    AcGePoint3d firstCorner;
    CutRecord record;
    if (cutAlongWindow(insideIds, firstCorner, /*deleteInside=*/false, &record, corners) != CutResult::Done)
        return false;
    AcDbObjectIdArray copiedIds = insideIds;
    collectTextsCrossingWindow(copiedIds, corners[0], corners[1]);

    const std::vector<TextFrameLink> frames = textFrameLinksAmong(copiedIds);
    CVykBlockDef pieces;
    const bool defined = succeeded(pieces.create(kCutPieceBlock, firstCorner, copiedIds)) &&
                         scaleBlockContents(pieces, firstCorner, scale, scaled);
    record.undo();
    if (!defined) {
        pieces.erase();
        return false;
    }
    CutRecord removal;
    if (cutOut) {
        AcDbObjectIdArray unused;
        cutAlongWindow(unused, firstCorner, /*deleteInside=*/true, &removal, corners);
    }
    if (!placePieces(frames, copiedIds.length()))
        removal.undo();
    pieces.erase();
    return true;
}
