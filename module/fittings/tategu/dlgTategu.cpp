/*
 * Runs a two-page dialog that chooses a fitting and its layers. The first page keeps its values in
 * m_settings: loadSettings fills them from the stored keys and shows them, and validateAndRead
 * takes the controls back into them. The list of registered names is read from the fitting file
 * for the current kind, and picking a name replaces the page's values with that record.
 * Registering and deleting change the file at once, even if the dialog is cancelled afterwards.
 * The second page does the same round for two layer names.
 */
#include "fittings/tategu/dlgTategu.h"

#include "base/CZELCmd.h"
#include "base/Tolerance.h"
#include "common/dialogs/ComboBoxes.h"
#include "resources/tategu/resource.h"
#include "settings/DialogSettings.h"

namespace {

// In the order of the kinds.
constexpr int kKindButtons[kFittingKindCount] = {IDC_CHILDTATEGU_SINGLE,  IDC_CHILDTATEGU_DOUBLE,
                                                 IDC_CHILDTATEGU_UNEQUAL, IDC_CHILDTATEGU_SLIDING,
                                                 IDC_CHILDTATEGU_FIXED,   IDC_CHILDTATEGU_OPENING};
constexpr int kBaseButtons[] = {IDC_CHILDTATEGU_CENTRE, IDC_CHILDTATEGU_END};

// One key name for two sections: TateguSet holds the fitting layer and KabeSet the wall layer.
constexpr const wchar_t* kLayerKey = L"CreateLayer";

} // namespace

dlgTategu::dlgTategu() : TabbedSettingsDialog(IDD_TATEGU)
{
    addPage(IDS_TATEGU_FITTING_TAB, IDD_CHILDTATEGU, m_fittingPage);
    addPage(IDS_TATEGU_LAYERS_TAB, IDD_CHILDTATEGUSET, m_layerPage);
    rememberTabIn(DialogSettingsSection::Tategu);
}

// ---- 建具

BEGIN_MESSAGE_MAP(dlgChildTategu, SettingsPage)
    ON_BN_CLICKED(kKindButtons, &dlgChildTategu::onKindClicked)
    ON_BN_CLICKED(kBaseButtons, &dlgChildTategu::showPictures)
    ON_BN_CLICKED(IDC_CHILDTATEGU_USE_OFFSET,
                  [this] { EnableDlgItem(IDC_CHILDTATEGU_OFFSET, IsDlgButtonChecked(IDC_CHILDTATEGU_USE_OFFSET)); })
    ON_LBN_SELCHANGE(IDC_CHILDTATEGU_REGISTERED, &dlgChildTategu::onRegisteredSelected)
    ON_BN_CLICKED(IDC_CHILDTATEGU_REGISTER, &dlgChildTategu::onRegister)
    ON_BN_CLICKED(IDC_CHILDTATEGU_DELETE, &dlgChildTategu::onDelete)
END_MESSAGE_MAP()

void dlgChildTategu::loadSettings()
{
    // The keys come first, because the list is filled for the stored kind. It is left without a
    // selection, so the stored values are shown and not those of a registered record.
    m_settings.keys().load();
    showKind();
    fillRegistered();
    showValues();
}

void dlgChildTategu::onKindClicked(UINT id)
{
    // The name has to be put away before the kind changes, or it would be remembered under the new
    // kind. It is the name last taken into m_settings, not one just typed into the box.
    m_namesOfKinds[static_cast<std::size_t>(m_settings.kind)] = m_settings.name;
    m_settings.kind = kindOfButton(id, kKindButtons);
    showKind();
    showRegisteredOfKind();
}

// A name and width left from another kind would be placed under the wrong name, so a new kind shows the fitting it
// showed last, or its first registered one; a kind with none registered keeps the values as they are.
void dlgChildTategu::showRegisteredOfKind()
{
    fillRegistered(m_namesOfKinds[static_cast<std::size_t>(m_settings.kind)]);
    CListBox& list = listBox(IDC_CHILDTATEGU_REGISTERED);
    if (list.GetCount() == 0)
        return;
    // No remembered name, or one that is no longer registered, leaves nothing selected, so the
    // first entry is taken.
    if (list.GetCurSel() < 0)
        list.SetCurSel(0);
    // Windows sends no selection message for a selection made by code, so the handler is called
    // directly.
    onRegisteredSelected();
}

// The kind's button stays held down; only an unequal double door has a parent leaf.
void dlgChildTategu::showKind()
{
    for (int kind = 0; kind < kFittingKindCount; ++kind)
        button(kKindButtons[kind]).SetState(kind == static_cast<int>(m_settings.kind));
    EnableDlgItem(IDC_CHILDTATEGU_PARENT_WIDTH, m_settings.kind == FittingKind::UnequalDoubleSwing);
}

void dlgChildTategu::showValues()
{
    showNumber(IDC_CHILDTATEGU_WIDTH, m_settings.width);
    showNumber(IDC_CHILDTATEGU_PARENT_WIDTH, m_settings.parentWidth);
    showNumber(IDC_CHILDTATEGU_OFFSET, m_settings.offset);
    // The radio button must be set before showPictures runs, since the pictures are chosen by it.
    SelectRadioButton(m_settings.isCentred() ? IDC_CHILDTATEGU_CENTRE : IDC_CHILDTATEGU_END);
    CheckDlgButton(IDC_CHILDTATEGU_USE_OFFSET, m_settings.offsetFlag);
    EnableDlgItem(IDC_CHILDTATEGU_OFFSET, m_settings.offsetFlag);
    CheckDlgButton(IDC_CHILDTATEGU_ENVELOPE, m_settings.envelopeFlag);
    SetDlgItemText(IDC_CHILDTATEGU_NAME, m_settings.name);
    showPictures();
}

void dlgChildTategu::showPictures()
{
    // Read from the button and not from createType, which follows a click only at the next
    // validateAndRead.
    const bool centred = IsDlgButtonChecked(IDC_CHILDTATEGU_CENTRE);
    for (int kind = 0; kind < kFittingKindCount; ++kind)
        button(kKindButtons[kind]).SetBitmap(kindPicture(static_cast<FittingKind>(kind), centred));
}

// With nothing selected unless a name is given.
void dlgChildTategu::fillRegistered(const CString& selected)
{
    CListBox& list = listBox(IDC_CHILDTATEGU_REGISTERED);
    list.ResetContent();
    CStringArray names;
    FittingListFile().names(m_settings.kind, names);
    int selection = -1;
    for (const CString& name : names) {
        const int index = list.AddString(name);
        if (selection < 0 && !selected.IsEmpty() && name == selected)
            selection = index;
    }
    // A selection of -1 clears the list's selection.
    list.SetCurSel(selection);
}

void dlgChildTategu::onRegisteredSelected()
{
    const CString name = listBox(IDC_CHILDTATEGU_REGISTERED).GetSelectedText();
    FittingRecord record;
    // A record that cannot be read leaves the page's values as they were.
    if (!FittingListFile().read(m_settings.kind, name, record)) {
        CZELCmd::showMessage(L"建具データが取得できません。", /*inBox=*/true);
        return;
    }
    m_settings.take(record);
    // The record carries no name, so the name is set apart from it.
    m_settings.name = name;
    showValues();
}

void dlgChildTategu::onRegister()
{
    // validateAndRead lets an empty name pass, so the name is checked here. It writes into
    // m_settings as it goes: the typed values stay there even when the registration is then given
    // up.
    if (!validateAndRead() || !InputChecker().checkText(m_settings.name, InputCheckKind::RequiredText,
                                                        GetDlgItemText(IDC_CHILDTATEGU_NAME_LABEL)))
        return;
    if (!isValidFittingName(m_settings.name)) {
        InputChecker().reportInvalid(GetDlgItemText(IDC_CHILDTATEGU_NAME_LABEL));
        return;
    }

    const FittingListFile file;
    // The result is the name as the file spells it, or empty when there is none. With sd1 stored
    // and SD1 typed, sd1 is removed and SD1 written.
    const CString stored = file.sameNameAs(m_settings.kind, m_settings.name);
    if (!stored.IsEmpty()) {
        if (!askAboutFitting(L"建具名＜%s＞はすでに存在します。\nデータを上書きしますか？", m_settings.name))
            return;
        // The file tells names apart only by more than case: the name as now typed replaces the stored one.
        if (stored != m_settings.name)
            file.remove(m_settings.kind, stored);
    }
    file.write(m_settings.kind, m_settings.name, m_settings.record());
    fillRegistered(m_settings.name);
}

void dlgChildTategu::onDelete()
{
    const CString name = listBox(IDC_CHILDTATEGU_REGISTERED).GetSelectedText();
    if (listBox(IDC_CHILDTATEGU_REGISTERED).GetCurSel() < 0)
        return;
    if (!askAboutFitting(L"建具名＜%s＞を削除します。宜しいですか？", name))
        return;
    FittingListFile().remove(m_settings.kind, name);
    // Only the list changes: the name and values stay on the page, so the deleted fitting can be
    // registered again.
    fillRegistered();
}

bool dlgChildTategu::validateAndRead()
{
    if (!readWidths())
        return false;
    m_settings.createType =
        static_cast<int>(IsDlgButtonChecked(IDC_CHILDTATEGU_CENTRE) ? FittingBase::Centre : FittingBase::End);
    m_settings.offsetFlag = IsDlgButtonChecked(IDC_CHILDTATEGU_USE_OFFSET);
    if (m_settings.offsetFlag) {
        if (!readNumber(IDC_CHILDTATEGU_OFFSET, InputCheckKind::RequiredNumber, IDC_CHILDTATEGU_USE_OFFSET,
                        m_settings.offset))
            return false;
    } else {
        // An offset that is switched off is read without a check, so it cannot hold up the dialog,
        // yet its value is kept.
        m_settings.offset = getEditDistance(item(IDC_CHILDTATEGU_OFFSET));
    }
    m_settings.envelopeFlag = IsDlgButtonChecked(IDC_CHILDTATEGU_ENVELOPE);
    m_settings.name = GetDlgItemText(IDC_CHILDTATEGU_NAME);
    return true;
}

// The parent leaf must leave room for a child leaf.
bool dlgChildTategu::readWidths()
{
    // The width is read first because the parent leaf is measured against it.
    if (!readNumber(IDC_CHILDTATEGU_WIDTH, InputCheckKind::RequiredPositive, IDC_CHILDTATEGU_WIDTH_LABEL,
                    m_settings.width))
        return false;
    // Other kinds keep 0 here, whatever the disabled box still shows.
    m_settings.parentWidth = 0;
    if (m_settings.kind != FittingKind::UnequalDoubleSwing)
        return true;
    if (!readNumber(IDC_CHILDTATEGU_PARENT_WIDTH, InputCheckKind::RequiredPositive, IDC_CHILDTATEGU_PARENT_LABEL,
                    m_settings.parentWidth))
        return false;
    // With a width of 1200, a parent leaf of 800 passes and leaves 400 for the child; 1200 is
    // refused, and so is a value short of it by no more than the tolerance.
    if (m_settings.parentWidth >= m_settings.width - g_dTolerance) {
        CZELCmd::showMessage(L"\n親扉幅の入力値が不正です。", /*inBox=*/true);
        m_settings.parentWidth = 0;
        return false;
    }
    return true;
}

// ---- 設定

void dlgChildTateguSet::loadSettings()
{
    DialogSettings::readString(DialogSettingsSection::TateguSet, kLayerKey, m_settings.fittingLayer);
    DialogSettings::readString(DialogSettingsSection::KabeSet, kLayerKey, m_settings.wallLayer);
    showLayerChoice(comboBox(IDC_CHILDTATEGUSET_LAYER), m_settings.fittingLayer);
    showLayerChoice(comboBox(IDC_CHILDTATEGUSET_WALL_LAYER), m_settings.wallLayer);
}

// Only a layer of the list counts, not one that is typed.
bool dlgChildTateguSet::validateAndRead()
{
    // With nothing selected in either list the text is empty and the page is refused, without a
    // message from here.
    m_settings.fittingLayer = selectedText(IDC_CHILDTATEGUSET_LAYER);
    m_settings.wallLayer = selectedText(IDC_CHILDTATEGUSET_WALL_LAYER);
    return !m_settings.fittingLayer.IsEmpty() && !m_settings.wallLayer.IsEmpty();
}

void dlgChildTateguSet::saveSettings()
{
    DialogSettings::writeString(DialogSettingsSection::TateguSet, kLayerKey, m_settings.fittingLayer);
}
