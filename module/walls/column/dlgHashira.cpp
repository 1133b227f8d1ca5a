#include "walls/column/dlgHashira.h"

#include "common/dialogs/ComboBoxes.h"
#include "common/dialogs/SizeChoices.h"
#include "resources/column/resource.h"
#include "settings/DialogSettings.h"

#include <algorithm>
#include <iterator>

namespace {

// By anchor, from the centre to the bottom right.
constexpr int kAnchorButtonIds[kAnchorCount] = {
    IDC_HASHIRAYORI_CENTRE,    IDC_HASHIRAYORI_TOP,         IDC_HASHIRAYORI_LEFT,
    IDC_HASHIRAYORI_RIGHT,     IDC_HASHIRAYORI_BOTTOM,      IDC_HASHIRAYORI_TOP_LEFT,
    IDC_HASHIRAYORI_TOP_RIGHT, IDC_HASHIRAYORI_BOTTOM_LEFT, IDC_HASHIRAYORI_BOTTOM_RIGHT,
};

struct ButtonFaces {
    UINT normal;
    UINT chosen;
};

constexpr ButtonFaces kAnchorButtonFaces[kAnchorCount] = {
    {IDB_HASHIRA_KEY_CENTRE, IDB_HASHIRA_KEY_CENTRE_ON},
    {IDB_HASHIRA_KEY_TOP, IDB_HASHIRA_KEY_TOP_ON},
    {IDB_HASHIRA_KEY_LEFT, IDB_HASHIRA_KEY_LEFT_ON},
    {IDB_HASHIRA_KEY_RIGHT, IDB_HASHIRA_KEY_RIGHT_ON},
    {IDB_HASHIRA_KEY_BOTTOM, IDB_HASHIRA_KEY_BOTTOM_ON},
    {IDB_HASHIRA_KEY_TOP_LEFT, IDB_HASHIRA_KEY_TOP_LEFT_ON},
    {IDB_HASHIRA_KEY_TOP_RIGHT, IDB_HASHIRA_KEY_TOP_RIGHT_ON},
    {IDB_HASHIRA_KEY_BOTTOM_LEFT, IDB_HASHIRA_KEY_BOTTOM_LEFT_ON},
    {IDB_HASHIRA_KEY_BOTTOM_RIGHT, IDB_HASHIRA_KEY_BOTTOM_RIGHT_ON},
};

// Where the point lies on the column, by anchor.
constexpr UINT kAnchorPictures[kAnchorCount] = {
    IDB_HASHIRA_AT_CENTRE,    IDB_HASHIRA_AT_TOP,         IDB_HASHIRA_AT_LEFT,
    IDB_HASHIRA_AT_RIGHT,     IDB_HASHIRA_AT_BOTTOM,      IDB_HASHIRA_AT_TOP_LEFT,
    IDB_HASHIRA_AT_TOP_RIGHT, IDB_HASHIRA_AT_BOTTOM_LEFT, IDB_HASHIRA_AT_BOTTOM_RIGHT,
};

constexpr int kShapeButtons[] = {IDC_HASHIRASIZE_SQUARE, IDC_HASHIRASIZE_ROUND};

constexpr const wchar_t* kCreateTypeKey = L"CreateType";

bool isAnchor(int position)
{
    return position >= kAnchorCentre && position < kAnchorCount;
}

} // namespace

dlgHashira::dlgHashira() : TabbedSettingsDialog(IDD_HASHIRA)
{
    addPage(IDS_HASHIRA_SET_TAB, IDD_HASHIRASET, m_setPage);
    addPage(IDS_HASHIRA_SIZE_TAB, IDD_HASHIRASIZE, m_sizePage);
    addPage(IDS_HASHIRA_YORI_TAB, IDD_HASHIRAYORI, m_yoriPage);
}

BEGIN_MESSAGE_MAP(dlgHashira, TabbedSettingsDialog)
    ON_COMMAND(IDC_HASHIRA_SHAPE_CHANGED,
               [this] { m_yoriPage.setFaceAlignmentAllowed(!m_sizePage.settings().isRound()); })
END_MESSAGE_MAP()

BOOL dlgHashira::OnInitDialog()
{
    TabbedSettingsDialog::OnInitDialog();
    int createType = 0;
    DialogSettings::readInt(DialogSettingsSection::Hashira, kCreateTypeKey, createType);
    SelectRadioButton(createType == 1 ? IDC_HASHIRA_ONE_BY_ONE : IDC_HASHIRA_AT_CROSSINGS);
    m_yoriPage.setFaceAlignmentAllowed(!m_sizePage.settings().isRound());
    return TRUE;
}

void dlgHashira::OnCancel()
{
    DialogSettings::writeInt(DialogSettingsSection::Hashira, L"Page", 0);
    TabbedSettingsDialog::OnCancel();
}

void dlgHashira::saveSettings()
{
    TabbedSettingsDialog::saveSettings();
    m_createType = IsDlgButtonChecked(IDC_HASHIRA_ONE_BY_ONE) ? 1 : 0;
    DialogSettings::writeInt(DialogSettingsSection::Hashira, kCreateTypeKey, m_createType);
}

// ---- 設定

void dlgChildHasiraSet::loadSettings()
{
    m_settings.keys().load();
    showLayerChoice(comboBox(IDC_HASHIRASET_LAYER), m_settings.CreateLayer);
    // The grid is looked for where the grid command draws it, whatever was chosen here last.
    CString gridLayer;
    DialogSettings::readString(DialogSettingsSection::Grid, L"GridLayerName", gridLayer);
    showLayerChoice(comboBox(IDC_HASHIRASET_GRID_LAYER), gridLayer);
}

bool dlgChildHasiraSet::validateAndRead()
{
    m_settings.CreateLayer = selectedText(IDC_HASHIRASET_LAYER);
    m_settings.SearchLayer = selectedText(IDC_HASHIRASET_GRID_LAYER);
    return !m_settings.CreateLayer.IsEmpty() && !m_settings.SearchLayer.IsEmpty();
}

// ---- ｻｲｽﾞ

BEGIN_MESSAGE_MAP(dlgChildHashiraSize, SettingsPage)
    ON_BN_CLICKED(kShapeButtons, &dlgChildHashiraSize::onShapeClicked)
END_MESSAGE_MAP()

void dlgChildHashiraSize::loadSettings()
{
    m_settings.keys().load();
    showSizeChoice(comboBox(IDC_HASHIRASIZE_X), DialogSettingsSection::HashiraSize, L"Size_list_x", m_settings.SizeX);
    showSizeChoice(comboBox(IDC_HASHIRASIZE_Y), DialogSettingsSection::HashiraSize, L"Size_list_y", m_settings.SizeY);
    SelectRadioButton(m_settings.isRound() ? IDC_HASHIRASIZE_ROUND : IDC_HASHIRASIZE_SQUARE);
    showShape(m_settings.isRound());
}

void dlgChildHashiraSize::onShapeClicked(UINT id)
{
    const bool round = id == IDC_HASHIRASIZE_ROUND;
    showShape(round);
    m_settings.Shape = round ? 1 : 0;
    GetParent()->SendCommand(IDC_HASHIRA_SHAPE_CHANGED);
}

// A round column has no depth of its own; what its field holds stays for a square one.
void dlgChildHashiraSize::showShape(bool round)
{
    EnableDlgItem(IDC_HASHIRASIZE_Y, !round);
    picture(IDC_HASHIRASIZE_PICTURE).SetBitmap(round ? IDB_HASHIRA_ROUND : IDB_HASHIRA_SQUARE);
}

bool dlgChildHashiraSize::validateAndRead()
{
    const InputChecker checker;
    const auto check = [&](int id, int labelId) {
        return checker.checkEditGroupStaticLabel(item(id), InputCheckKind::RequiredPositive,
                                                 item(IDC_HASHIRASIZE_SIZE_GROUP), item(labelId));
    };
    if (!check(IDC_HASHIRASIZE_X, IDC_HASHIRASIZE_X_LABEL))
        return false;
    m_settings.SizeX = getEditDistance(item(IDC_HASHIRASIZE_X));
    if (IsDlgButtonChecked(IDC_HASHIRASIZE_SQUARE)) {
        m_settings.Shape = 0;
        if (!check(IDC_HASHIRASIZE_Y, IDC_HASHIRASIZE_Y_LABEL))
            return false;
        m_settings.SizeY = getEditDistance(item(IDC_HASHIRASIZE_Y));
    } else {
        m_settings.Shape = 1;
        m_settings.SizeY = numberIn(GetDlgItemText(IDC_HASHIRASIZE_Y)).value_or(0);
    }
    return true;
}

// ---- 寄り

BEGIN_MESSAGE_MAP(dlgChildHashiraYori, SettingsPage)
    ON_BN_CLICKED(IDC_HASHIRAYORI_BY_FACE, &dlgChildHashiraYori::alignByFace)
    ON_BN_CLICKED(IDC_HASHIRAYORI_BY_CENTRE, &dlgChildHashiraYori::alignByCentre)
    ON_BN_CLICKED(kAnchorButtonIds, [this](UINT id) {
        m_settings.YoriPos = static_cast<int>(std::find(std::begin(kAnchorButtonIds), std::end(kAnchorButtonIds), id) -
                                              std::begin(kAnchorButtonIds));
        refresh();
    })
END_MESSAGE_MAP()

void dlgChildHashiraYori::loadSettings()
{
    m_settings.keys().load();
    for (int position = 0; position < kAnchorCount; ++position)
        button(kAnchorButtonIds[position]).SetBitmap(kAnchorButtonFaces[position].normal);
    showSizeChoice(comboBox(IDC_HASHIRAYORI_X), DialogSettingsSection::HashiraYori, L"Yori_list_x", m_settings.YoriX);
    showSizeChoice(comboBox(IDC_HASHIRAYORI_Y), DialogSettingsSection::HashiraYori, L"Yori_list_y", m_settings.YoriY);
    if (m_settings.YoriType == ColumnAlignment::Face) {
        SelectRadioButton(IDC_HASHIRAYORI_BY_FACE);
        alignByFace();
    } else {
        SelectRadioButton(IDC_HASHIRAYORI_BY_CENTRE);
        alignByCentre();
    }
}

void dlgChildHashiraYori::alignByFace()
{
    m_settings.YoriType = ColumnAlignment::Face;
    if (m_settings.YoriPos == kAnchorCentre)
        m_settings.YoriPos = kAnchorTopLeft;
    for (int position = 0; position < kAnchorCount; ++position)
        EnableDlgItem(kAnchorButtonIds[position], position != kAnchorCentre);
    refresh();
}

void dlgChildHashiraYori::alignByCentre()
{
    m_settings.YoriPos = kAnchorCentre;
    m_settings.YoriType = ColumnAlignment::Centre;
    for (int position = 0; position < kAnchorCount; ++position)
        EnableDlgItem(kAnchorButtonIds[position], position == kAnchorCentre);
    refresh();
}

void dlgChildHashiraYori::refresh()
{
    for (int position = 0; position < kAnchorCount; ++position) {
        const bool chosen = position == m_settings.YoriPos;
        CButton& anchor = button(kAnchorButtonIds[position]);
        anchor.SetState(chosen);
        anchor.SetBitmap(chosen ? kAnchorButtonFaces[position].chosen : kAnchorButtonFaces[position].normal);
    }
    const bool byFace = m_settings.YoriType == ColumnAlignment::Face;
    const int position = m_settings.YoriPos;
    picture(IDC_HASHIRAYORI_PICTURE)
        .SetBitmap(!isAnchor(position) ? 0U
                   : byFace            ? kAnchorPictures[position]
                                       : IDB_HASHIRA_AT_CENTRE);
}

void dlgChildHashiraYori::setFaceAlignmentAllowed(bool allowed)
{
    if (allowed == m_faceAllowed)
        return;
    m_faceAllowed = allowed;
    EnableDlgItem(IDC_HASHIRAYORI_BY_FACE, allowed);
    if (!allowed && IsDlgButtonChecked(IDC_HASHIRAYORI_BY_FACE)) {
        SelectRadioButton(IDC_HASHIRAYORI_BY_CENTRE);
        alignByCentre();
    }
}

bool dlgChildHashiraYori::validateAndRead()
{
    const InputChecker checker;
    const auto read = [&](int id, int labelId, double& offset) {
        if (!checker.checkEditGroupStaticLabel(item(id), InputCheckKind::RequiredNumber, item(IDC_HASHIRAYORI_GROUP),
                                               item(labelId)))
            return false;
        offset = getEditDistance(item(id));
        return true;
    };
    return read(IDC_HASHIRAYORI_X, IDC_HASHIRAYORI_X_LABEL, m_settings.YoriX) &&
           read(IDC_HASHIRAYORI_Y, IDC_HASHIRAYORI_Y_LABEL, m_settings.YoriY);
}
