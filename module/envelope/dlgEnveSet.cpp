#include "envelope/dlgEnveSet.h"

#include "base/ModuleInstance.h"
#include "resources/envelope/resource.h"
#include "settings/DialogSettings.h"
#include "wrap/database/CVykLayer.h"

#include <host/Bitmaps.h>

#include <algorithm>

namespace {

constexpr DialogSettingsSection kSection = DialogSettingsSection::EnveSet;
constexpr const wchar_t* kKey = L"Layer";

// Appends the selected items to the other list, top to bottom.
void moveSelected(CListBox& from, CListBox& to)
{
    const std::vector<int> selected = from.GetSelItems();
    for (const int index : selected)
        to.AddString(from.GetItemText(index));
    for (auto index = selected.rbegin(); index != selected.rend(); ++index)
        from.DeleteString(*index);
}

} // namespace

BEGIN_MESSAGE_MAP(dlgEnveSet, CDialog)
    ON_BN_CLICKED(IDOK, &dlgEnveSet::onAccept)
    ON_BN_CLICKED(IDC_ENVESET_ADD, &dlgEnveSet::onAddLayers)
    ON_BN_CLICKED(IDC_ENVESET_REMOVE, &dlgEnveSet::onRemoveLayers)
END_MESSAGE_MAP()

dlgEnveSet::dlgEnveSet(CWnd* parent) : CDialog(IDD_ENVESET, parent) {}

void dlgEnveSet::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ENVESET_EXCLUDED, m_excludedList);
    DDX_Control(exchange, IDC_ENVESET_LAYERS, m_layerList);
}

BOOL dlgEnveSet::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(LoadIcon(moduleInstance(), IDI_QUORVIN), TRUE);

    CStringArray layers, stored;
    CVykLayer().getNames(layers);
    const bool hasStored = DialogSettings::hasKey(kSection, kKey);
    DialogSettings::readStringList(kSection, kKey, stored);

    m_excludedList.ResetContent();
    m_layerList.ResetContent();
    for (const CString& layer : layers) {
        const bool excluded = !hasStored || std::find(stored.begin(), stored.end(), layer) != stored.end();
        (excluded ? m_excludedList : m_layerList).AddString(layer);
    }
    return TRUE;
}

void dlgEnveSet::onAccept()
{
    CStringArray excluded;
    for (int i = 0; i < m_excludedList.GetCount(); ++i)
        excluded.Add(m_excludedList.GetItemText(i));
    DialogSettings::writeStringList(kSection, kKey, excluded);
    EndDialog(IDOK);
}

void dlgEnveSet::onAddLayers()
{
    moveSelected(m_layerList, m_excludedList);
}

void dlgEnveSet::onRemoveLayers()
{
    moveSelected(m_excludedList, m_layerList);
}
