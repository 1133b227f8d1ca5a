/*
 * Makes a symbol from selected objects, or prepares the folder from which symbols are placed.
 * Registering goes from the dialog to the selection and base point, then creates or redefines the
 * block, swaps the objects for a reference to it and writes the block to its own file. The order
 * matters: the base point and the definition are both taken from the selection, which is erased
 * afterwards, and the file is written from the finished block.
 */
#include "tools/symbol/CcmdSymbol.h"

#include "common/drawing/EntityMarks.h"
#include "common/drawing/Rebuilding.h"
#include "settings/DialogSettings.h"
#include "tools/symbol/dlgSymbolReg.h"
#include "wrap/CVykUtil.h"
#include "wrap/blocks/CVykBlock.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/editor/SysVarGuard.h"

#include <host/Commands.h>
#include <host/Files.h>

namespace {

// Replaces the block's contents by the selection. The pieces of its own references among them are left in the drawing
// by the redefinition, and go with the selection.
bool redefineFrom(const CString& name, const AcGePoint3d& base, const CVykSS& selection)
{
    // The mark has to be set before the redefinition, as the collecting below takes whatever was
    // added to the drawing after it.
    markLastEntity();
    const bool redefined = succeeded(redefineBlock(name, base, selection.ids()));
    AcDbObjectIdArray pieces;
    collectEntitiesSinceMark(pieces);
    if (!redefined)
        return false;
    CVykUtil::eraseIds(pieces);
    {
        // References already in the drawing show the new contents only after a regeneration.
        const QuietCommands quiet;
        acedCommand(RTSTR, L"._REGEN", RTNONE);
    }
    CVykBlockDef definition;
    return succeeded(definition.attachByName(name));
}

// Then the write-block command asks before it replaces the file, and is answered yes.
bool fileExists(const CString& path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

void writeBlockFile(const CString& file, const CString& name)
{
    // With FILEDIA at 0 the command takes the file name from its prompts, where the answers below
    // are given, instead of opening a file dialog.
    SysVarGuard noDialogs(L"FILEDIA", 0);
    int preview = 0;
    if (succeeded(CVykUtil::getSysVarInt(L"RASTERPREVIEW", preview)) && preview != 1)
        CVykUtil::setSysVarInt(L"RASTERPREVIEW", 1);
    // Found out before the command starts, because the number of prompts depends on it. Without a
    // file to replace, the extra "Y" would be taken as the answer to the next prompt, the block
    // name.
    const bool replaces = fileExists(file);
    const QuietCommands quiet;
    if (replaces)
        acedCommand(RTSTR, L"-WBLOCK", RTSTR, file.GetString(), RTSTR, L"Y", RTSTR, name.GetString(), RTNONE);
    else
        acedCommand(RTSTR, L"-WBLOCK", RTSTR, file.GetString(), RTSTR, name.GetString(), RTNONE);
}

} // namespace

bool CcmdSymbol::execute(int mode)
{
    if (mode == Register)
        return registerSymbol();
    if (mode == Place)
        offerSymbolFolder();
    return true;
}

bool CcmdSymbol::registerSymbol()
{
    // A cancelled dialog gives false, while leaving at the selection or at the base point ends the
    // command with true; nothing has been changed in the drawing by then.
    dlgSymbolReg dialog;
    if (!dialog.confirm())
        return false;
    m_settings.positionCode = dialog.Position;
    m_settings.symbolName = dialog.SymbolName;
    m_settings.symbolFile = dialog.getSymbolFile();

    HostSelection selected;
    CVykSS selection;
    if (!askForObjects(selected, selection, m_settings.eraseOriginals))
        return true;

    AcGePoint3d base;
    if (m_settings.positionCode == static_cast<int>(BasePointCode::Picked)) {
        if (CVykUI::getPoint(L"\n基準点を指示して下さい(Enter=終了)", base) != VykUiResult::Normal)
            return true;
    } else {
        // The other codes stand for a point of the selection's extents, so it must be worked out
        // while the objects still exist.
        base = basePointOf(selection.extents(), m_settings.positionCode);
    }

    const CString& name = m_settings.symbolName;
    CVykBlockDef definition;
    AcDbObjectId existing;
    // A name already in use keeps its definition, which gets new contents, so that the references
    // to it change as well.
    if (succeeded(definition.getIdByName(name, existing))) {
        if (!redefineFrom(name, base, selection))
            return false;
    } else if (failed(definition.createFromSelectionSet(name, base, selected.name()))) {
        return false;
    }

    // Reached only when the block stands, so a failed definition does not cost the user the
    // objects. The reference goes in at the base point and so covers the place they had.
    selection.eraseAll();
    CVykBlock reference;
    reference.setBlockName(name);
    reference.setPosition(base);
    reference.insert();
    writeBlockFile(m_settings.symbolFile, name);
    return true;
}

void CcmdSymbol::offerSymbolFolder()
{
    CString folder;
    // The folder is handed over through the other section's PATH setting; without a stored folder
    // that setting keeps its value.
    if (DialogSettings::readString(DialogSettingsSection::SymbolReg, L"SymbolPath", folder) && !folder.IsEmpty())
        DialogSettings::writeString(DialogSettingsSection::DwgOperate, L"PATH", folder);
    // One cancel may only leave an inner prompt, so a second follows before the next command is
    // posted.
    CVykUtil::cancelCommand();
    CVykUtil::cancelCommand();
    CVykUtil::postCommandString(L"_.expblocks", /*addReturn=*/true);
}
