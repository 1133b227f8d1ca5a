#include "fittings/rooms/dlgRoomKigou.h"

#include "common/dialogs/ComboBoxes.h"
#include "resources/rooms/resource.h"

SettingsKeys RoomSymbolSettings::keys()
{
    return {DialogSettingsSection::RoomKigouSet,
            {{L"CreateLayer", CreateLayer},
             {L"TextStyle", TextStyle},
             {L"Size", Size},
             {L"FloorHeight", FloorHeight},
             {L"CeilingHeight", CeilingHeight},
             {L"Offset", Offset},
             {L"FrameFlag", FrameFlag}}};
}

dlgRoomKigou::dlgRoomKigou() : TabbedSettingsDialog(IDD_ROOMKIGOU)
{
    m_namePage.setSectionId(DialogSettingsSection::RoomKigou);
    addPage(IDS_ROOMKIGOU_NAME_TAB, IDD_STAMP_NAMES, m_namePage);
    addPage(IDS_ROOMKIGOU_SET_TAB, IDD_ROOMKIGOUSET, m_settingsPage);
    rememberTabIn(DialogSettingsSection::RoomKigouMain);
}

void dlgChildRoomKigouSet::loadSettings()
{
    m_settings.keys().load();
    SetDlgItemText(IDC_ROOMSET_FLOOR, m_settings.FloorHeight);
    SetDlgItemText(IDC_ROOMSET_CEILING, m_settings.CeilingHeight);
    showLayerChoice(comboBox(IDC_ROOMSET_LAYER), m_settings.CreateLayer);
    showTextStyleChoice(comboBox(IDC_ROOMSET_STYLE), m_settings.TextStyle);
    showNumber(IDC_ROOMSET_SIZE, m_settings.Size);
    showNumber(IDC_ROOMSET_OFFSET, m_settings.Offset);
    SelectRadioButton(m_settings.FrameFlag ? IDC_ROOMSET_FRAME : IDC_ROOMSET_NO_FRAME);
}

bool dlgChildRoomKigouSet::validateAndRead()
{
    const InputChecker checker;
    const CWnd& group = item(IDC_ROOMSET_ROOM_GROUP);
    if (!checker.checkEditGroupStaticLabel(item(IDC_ROOMSET_FLOOR), InputCheckKind::OptionalNonNegative, group,
                                           item(IDC_ROOMSET_FLOOR_LABEL)))
        return false;
    m_settings.FloorHeight = GetDlgItemText(IDC_ROOMSET_FLOOR);
    if (!checker.checkEditGroupStaticLabel(item(IDC_ROOMSET_CEILING), InputCheckKind::OptionalPositive, group,
                                           item(IDC_ROOMSET_CEILING_LABEL)))
        return false;
    m_settings.CeilingHeight = GetDlgItemText(IDC_ROOMSET_CEILING);
    m_settings.CreateLayer = selectedText(IDC_ROOMSET_LAYER);
    m_settings.TextStyle = selectedText(IDC_ROOMSET_STYLE);
    if (!readNumber(IDC_ROOMSET_SIZE, InputCheckKind::RequiredPositive, CString(L"文字高さ"), m_settings.Size) ||
        !readNumber(IDC_ROOMSET_OFFSET, InputCheckKind::RequiredNonNegative, CString(L"枠オフセット幅"),
                    m_settings.Offset))
        return false;
    m_settings.FrameFlag = IsDlgButtonChecked(IDC_ROOMSET_FRAME);
    return true;
}
