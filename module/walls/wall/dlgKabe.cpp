/*
 * Moves the wall settings between their store, the controls of two pages and the record each page
 * holds. Loading fills the record first and then the controls from it; validating goes the other
 * way and refuses what cannot be used. On the size page the thickness leads: a change to it is
 * halved into the two parts when the line splits the wall, and a change to one part gives the
 * remainder to the other.
 */
#include "walls/wall/dlgKabe.h"

#include "base/Tolerance.h"
#include "common/dialogs/ComboBoxes.h"
#include "common/dialogs/SizeChoices.h"
#include "resources/wall/resource.h"
#include "wrap/geometry/Comparisons.h"

namespace {

constexpr int kKindButtons[] = {IDC_KABESET_STRAIGHT, IDC_KABESET_CONTINUOUS, IDC_KABESET_ARC};
constexpr int kPositionButtons[] = {IDC_KABESIZE_SPLIT, IDC_KABESIZE_LEFT_FACE, IDC_KABESIZE_RIGHT_FACE};
constexpr int kPartFields[] = {IDC_KABESIZE_LEFT_PART, IDC_KABESIZE_RIGHT_PART};

// The buttons stand in the order of the values; a stored value without a name means the last.
template <class Choice, std::size_t Count>
int buttonOf(Choice choice, const int (&buttons)[Count])
{
    // With three buttons a stored 7 gives index 2. A negative value becomes a huge unsigned one,
    // so it ends at the last button too.
    return buttons[std::min(static_cast<std::size_t>(choice), Count - 1)];
}

// The index of the first checked button is the value itself, so a button array must follow its
// enum: the second kind button gives Continuous, which is 1. Nothing comes back when no button is
// checked.
template <class Choice, std::size_t Count>
std::optional<Choice> checkedChoice(const CDialog& page, const int (&buttons)[Count])
{
    for (std::size_t i = 0; i < Count; ++i) {
        if (page.IsDlgButtonChecked(buttons[i]))
            return static_cast<Choice>(i);
    }
    return std::nullopt;
}

} // namespace

dlgKabe::dlgKabe() : TabbedSettingsDialog(IDD_KABE)
{
    addPage(IDS_KABE_SET_TAB, IDD_KABESET, m_setPage);
    addPage(IDS_KABE_SIZE_TAB, IDD_KABESIZE, m_sizePage);
    rememberTabIn(DialogSettingsSection::Kabe);
}

// ---- 設定

BEGIN_MESSAGE_MAP(dlgChildKabeSet, SettingsPage)
    ON_BN_CLICKED(kKindButtons, [this](UINT id) { EnableDlgItem(IDC_KABESET_ARC_METHOD, id == IDC_KABESET_ARC); })
END_MESSAGE_MAP()

void dlgChildKabeSet::loadSettings()
{
    m_settings.keys().load();
    SelectRadioButton(buttonOf(m_settings.CreateType, kKindButtons));

    CComboBox& methods = comboBox(IDC_KABESET_ARC_METHOD);
    // Each item carries its enum value, which readKind casts back, so the order of the list is
    // free to change.
    addComboItem(methods, L"3点指定", static_cast<int>(ArcMethod::ThreePoints));
    addComboItem(methods, L"始・終・膨指定", static_cast<int>(ArcMethod::Bulge));
    addComboItem(methods, L"始・終・方指定", static_cast<int>(ArcMethod::Direction));
    selectComboItemByValue(methods, static_cast<int>(m_settings.ArcType));
    methods.EnableWindow(m_settings.CreateType == WallKind::Arc);

    showLayerChoice(comboBox(IDC_KABESET_LAYER), m_settings.CreateLayer);
    CheckDlgButton(IDC_KABESET_CLEAN_UP, m_settings.EnvFlg);
}

bool dlgChildKabeSet::validateAndRead()
{
    if (!readKind())
        return false;
    m_settings.CreateLayer = selectedText(IDC_KABESET_LAYER);
    // A wall needs a layer, so an empty choice is reported at the group's label and the page is
    // refused.
    if (m_settings.CreateLayer.IsEmpty()) {
        InputChecker().reportInvalidGroupLabel(item(IDC_KABESET_LAYER_GROUP));
        return false;
    }
    m_settings.EnvFlg = IsDlgButtonChecked(IDC_KABESET_CLEAN_UP);
    return true;
}

bool dlgChildKabeSet::readKind()
{
    const auto kind = checkedChoice<WallKind>(*this, kKindButtons);
    if (!kind) {
        InputChecker().reportInvalidGroupLabel(item(IDC_KABESET_KIND_GROUP));
        return false;
    }
    m_settings.CreateType = *kind;
    // For the other kinds the arc method stays as it was loaded, so saving a straight wall does
    // not lose the earlier choice.
    if (kind == WallKind::Arc)
        m_settings.ArcType = static_cast<ArcMethod>(getComboSelectionValue(comboBox(IDC_KABESET_ARC_METHOD)));
    return true;
}

// ---- 壁厚・寄り

BEGIN_MESSAGE_MAP(dlgChildKabeSize, SettingsPage)
    ON_BN_CLICKED(kPositionButtons, &dlgChildKabeSize::onPositionClicked)
    ON_BN_CLICKED(IDC_KABESIZE_USE_OFFSET, &dlgChildKabeSize::enableFields)
    ON_CBN_SELCHANGE(IDC_KABESIZE_THICKNESS, &dlgChildKabeSize::splitThickness)
    ON_CBN_EDITCHANGE(IDC_KABESIZE_THICKNESS, &dlgChildKabeSize::splitThickness)
    ON_CBN_SELCHANGE(kPartFields, &dlgChildKabeSize::updateOtherSide)
    ON_CBN_EDITCHANGE(kPartFields, &dlgChildKabeSize::updateOtherSide)
END_MESSAGE_MAP()

void dlgChildKabeSize::loadSettings()
{
    m_settings.keys().load();
    SelectRadioButton(buttonOf(m_settings.PositionType, kPositionButtons));
    showSizeChoice(comboBox(IDC_KABESIZE_THICKNESS), DialogSettingsSection::KabeSize, L"Thickness_list",
                   m_settings.Thickness);
    showSizeChoice(comboBox(IDC_KABESIZE_LEFT_PART), DialogSettingsSection::KabeSize, L"ThicknessLeft_list",
                   m_settings.ThicknessLeft);
    showSizeChoice(comboBox(IDC_KABESIZE_RIGHT_PART), DialogSettingsSection::KabeSize, L"ThicknessRight_list",
                   m_settings.ThicknessRight);
    CheckDlgButton(IDC_KABESIZE_USE_OFFSET, m_settings.OffsetFlg);
    showNumber(IDC_KABESIZE_OFFSET, m_settings.OffsetDist);
    // Comes after the buttons are set, because it reads their state to decide which fields are
    // open.
    enableFields();
}

void dlgChildKabeSize::onPositionClicked()
{
    enableFields();
    // Going back to the split position halves the thickness afresh, replacing uneven parts typed
    // before. For a face position this does nothing.
    splitThickness();
}

void dlgChildKabeSize::enableFields()
{
    enableAll({IDC_KABESIZE_LEFT_PART, IDC_KABESIZE_RIGHT_PART}, IsDlgButtonChecked(IDC_KABESIZE_SPLIT));
    EnableDlgItem(IDC_KABESIZE_OFFSET, IsDlgButtonChecked(IDC_KABESIZE_USE_OFFSET));
}

// A thickness of 150 shows 75 on either side. One that cannot be read as a number passes no value
// on to both fields.
void dlgChildKabeSize::splitThickness()
{
    if (!IsDlgButtonChecked(IDC_KABESIZE_SPLIT))
        return;
    const auto thickness = numberIn(GetDlgItemText(IDC_KABESIZE_THICKNESS));
    for (const int id : kPartFields)
        showSize(comboBox(id), thickness ? std::optional(*thickness / 2) : std::nullopt);
}

// Keeps the thickness and moves only the other part: with 150, a left part of 100 gives 50 on the
// right, and 200 gives -50. An emptied field counts as 0, so the other side takes the whole
// thickness.
void dlgChildKabeSize::updateOtherSide(UINT changedId)
{
    const bool leftChanged = changedId == IDC_KABESIZE_LEFT_PART;
    const CString partText = GetDlgItemText(leftChanged ? IDC_KABESIZE_LEFT_PART : IDC_KABESIZE_RIGHT_PART);
    const auto part = partText.IsEmpty() ? std::optional(0.0) : numberIn(partText);
    const auto thickness = numberIn(GetDlgItemText(IDC_KABESIZE_THICKNESS));
    showSize(comboBox(leftChanged ? IDC_KABESIZE_RIGHT_PART : IDC_KABESIZE_LEFT_PART),
             thickness && part ? std::optional(*thickness - *part) : std::nullopt);
}

bool dlgChildKabeSize::validateAndRead()
{
    // Must be read before readParts, which chooses by it. The chain below also keeps its order,
    // since the parts are worked out from a thickness that has already passed its check.
    m_settings.PositionType = checkedChoice<WallPosition>(*this, kPositionButtons).value_or(WallPosition::Split);
    return readNumber(IDC_KABESIZE_THICKNESS, InputCheckKind::RequiredPositive, IDC_KABESIZE_THICKNESS_LABEL,
                      m_settings.Thickness) &&
           readParts() && readOffset();
}

bool dlgChildKabeSize::readParts()
{
    double& left = m_settings.ThicknessLeft;
    double& right = m_settings.ThicknessRight;
    // At a face the part fields are closed and their text is ignored. A thickness of 150 becomes 0
    // left and 150 right for the left face, and 150 left and 0 right for the right one.
    if (m_settings.PositionType != WallPosition::Split) {
        left = m_settings.PositionType == WallPosition::LeftFace ? 0 : m_settings.Thickness;
        right = m_settings.Thickness - left;
        return true;
    }

    if (!readNumber(IDC_KABESIZE_LEFT_PART, InputCheckKind::RequiredNumber, IDC_KABESIZE_LEFT_LABEL, left) ||
        !readNumber(IDC_KABESIZE_RIGHT_PART, InputCheckKind::RequiredNumber, IDC_KABESIZE_RIGHT_LABEL, right))
        return false;
    // Typed parts need not come from the automatic split, so their sum is checked, within the
    // tolerance because they are doubles. For 150, the parts 200 and -50 pass, while 100 and 40
    // are refused.
    if (!isEqualTol(m_settings.Thickness, left + right, g_dTolerance)) {
        InputChecker().reportInvalidResLabel(IDS_KABE_SIZE_TAB);
        return false;
    }
    return true;
}

bool dlgChildKabeSize::readOffset()
{
    m_settings.OffsetFlg = IsDlgButtonChecked(IDC_KABESIZE_USE_OFFSET);
    // Read even when the offset is off, so that the distance is kept with the settings. Only a
    // switched-on offset has its field checked.
    m_settings.OffsetDist = getEditDistance(item(IDC_KABESIZE_OFFSET));
    return !m_settings.OffsetFlg ||
           InputChecker().checkEditStaticLabel(item(IDC_KABESIZE_OFFSET), InputCheckKind::RequiredNumber,
                                               item(IDC_KABESIZE_USE_OFFSET));
}
