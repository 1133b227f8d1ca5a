/*
 * Places steel sections, H-shaped or angle, as block references. The sizes from the dialog give
 * both an outline at the origin and a block name; the outline becomes the block's definition
 * unless that name exists, and is then erased. After that, references are inserted and dragged one
 * after another until the user ends.
 */
#include "tools/steel/CcmdCRT.h"

#include "common/input/Placement.h"
#include "tools/steel/SteelOutlines.h"
#include "tools/steel/dlgCrtKozai.h"
#include "wrap/CVykUtil.h"
#include "wrap/blocks/CVykBlock.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/editor/CVykSS.h"

namespace {

// Sizes that agree to one decimal share a block. An H-section names its flange before its web.
CString blockNameOf(bool isAngle, const SectionSizes& s)
{
    // t1 and t2 change places for an H-section: W 100, H 200, t1 5.5, t2 8 and R 8 give
    // VORN_H_100.0_200.0_8.0_5.5_8.0.
    const auto [W, H, t1, t2, R] = s;
    CString name;
    if (isAngle)
        name.Format(L"VORN_L_%.1f_%.1f_%.1f_%.1f_%.1f", W, H, t1, t2, R);
    else
        name.Format(L"VORN_H_%.1f_%.1f_%.1f_%.1f_%.1f", W, H, t2, t1, R);
    return name;
}

bool defineUnlessKnown(const CString& name, const AcDbObjectIdArray& outline)
{
    CVykBlockDef definition;
    AcDbObjectId existing;
    // A block of that name is used as it stands; its contents are not compared with the outline.
    if (succeeded(definition.getIdByName(name, existing)))
        return true;
    CVykSS pieces;
    pieces.setIds(outline);
    return succeeded(definition.createFromSelection(name, AcGePoint3d::kOrigin, pieces));
}

void placeUntilTheUserEnds(const CString& name)
{
    for (;;) {
        CVykBlock reference;
        if (failed(reference.setBlockName(name)) || failed(reference.insert()))
            return;
        AcDbObjectIdArray dragged;
        dragged.append(reference.id());
        // The reference is inserted before the drag, so the last one, still unplaced, must be
        // erased; those placed earlier stay.
        if (dragToPlacement(dragged, L"\n配置位置を指示して下さい(Enter=終了)") != VykUiResult::Normal) {
            CVykUtil::eraseId(reference.id());
            return;
        }
    }
}

} // namespace

bool CcmdCRT::execute(int mode)
{
    if (mode == NoSection)
        return true;
    if (mode != HSection && mode != Angle)
        return false;
    const bool isAngle = mode == Angle;
    dlgCrtKozai dialog;
    dialog.setSection(isAngle ? DialogSettingsSection::CrtAngle : DialogSettingsSection::CrtHKo);
    if (!dialog.confirm())
        return true;

    const auto [W, H, t1, t2, R] = dialog.getSizes();
    AcDbObjectIdArray outline;
    // The H-section takes t2 before t1, in the same order as its block name.
    const bool drawn = isAngle ? drawAngleSection(AcGePoint3d::kOrigin, H, W, t1, t2, R, outline)
                               : drawHSection(AcGePoint3d::kOrigin, H, W, t2, t1, R, outline);
    if (!drawn)
        return false;
    const CString name = blockNameOf(isAngle, dialog.getSizes());
    const bool defined = defineUnlessKnown(name, outline);
    // Erased before the result is looked at, so the helper outline goes even when the definition
    // failed.
    CVykUtil::eraseIds(outline);
    if (!defined)
        return false;
    placeUntilTheUserEnds(name);
    return true;
}
