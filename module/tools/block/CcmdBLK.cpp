#include "tools/block/CcmdBLK.h"

#include "tools/block/dlgSetBlk.h"
#include "wrap/blocks/CVykBlock.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"

#include <host/Input.h>

#include <cstdlib>
#include <optional>

namespace {

constexpr int kSeeds = 256;

// The first of the runtime's numbers, seeded 0, 1, ... in turn, that makes a name no block has.
std::optional<CString> freeBlockName(const CString& prefix, const CString& suffix)
{
    const CVykBlockDef blocks;
    for (int seed = 0; seed < kSeeds; ++seed) {
        std::srand(static_cast<unsigned>(seed));
        CString name;
        name.Format(L"%s%d%s", prefix.GetString(), std::rand(), suffix.GetString());
        AcDbObjectId existing;
        if (failed(blocks.getIdByName(name, existing)))
            return name;
    }
    return std::nullopt;
}

} // namespace

CcmdBLK::CcmdBLK()
{
    dlgSetBlk stored;
    stored.loadStored();
    applyDialog(stored);
}

bool CcmdBLK::execute(int mode)
{
    if (mode == Settings) {
        dlgSetBlk dialog;
        if (!dialog.confirm())
            return false;
        applyDialog(dialog);
        return true;
    }
    return mode == AddBlock ? addBlock() : true;
}

void CcmdBLK::applyDialog(const dlgSetBlk& dialog)
{
    m_settings.insertReference = dialog.blockFlag;
    m_settings.eraseOriginals = dialog.deleteFlag;
    m_settings.positionCode = dialog.Position;
    m_settings.prefix = dialog.prefixFlag ? dialog.Text : CString();
    m_settings.suffix = !dialog.prefixFlag && dialog.suffixFlag ? dialog.Text : CString();
}

bool CcmdBLK::addBlock() const
{
    HostSelection selected;
    CVykSS selection;
    if (!askForObjects(selected, selection, m_settings.eraseOriginals))
        return true;

    const AcGePoint3d base = basePointOf(selection.extents(), m_settings.positionCode);
    const std::optional<CString> name = freeBlockName(m_settings.prefix, m_settings.suffix);
    if (!name)
        return false;
    CVykBlockDef definition;
    if (failed(definition.createFromSelectionSet(*name, base, selected.name())))
        return false;
    acutPrintf(L"ブロック名[%s]で登録しました。\n", name->GetString());

    if (m_settings.eraseOriginals)
        selection.eraseAll();
    if (m_settings.insertReference) {
        CVykBlock reference;
        reference.setBlockName(*name);
        reference.setPosition(base);
        reference.insert();
    }
    return true;
}
