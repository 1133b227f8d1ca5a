#include "fittings/rooms/TextPlacementSettings.h"

#include "common/NumberText.h"
#include "common/dialogs/ComboBoxes.h"

#include <numbers>

SettingsKeys TextPlacementSettings::keys(DialogSettingsSection section)
{
    return {section,
            {{L"CreateLayer", CreateLayer},
             {L"TextStyle", TextStyle},
             {L"TextHeight", TextHeight},
             {L"TextWidth", TextWidth},
             {L"AngleFlag", AngleFlag},
             {L"Angle", Angle},
             {L"FrameFlag", FrameFlag},
             {L"FrameOffset", FrameOffset}}};
}

SettingsKeys TextPlacementSettings::textToolKeys(DialogSettingsSection section)
{
    return {section,
            {{L"TxtLayName", CreateLayer},
             {L"TxtStyle", TextStyle},
             {L"TxtTxtHeight", TextHeight},
             {L"TxtWideKeisu", TextWidth},
             {L"TxtOnAngle", AngleFlag},
             {L"TxtAngle", Angle},
             {L"TxtOnWaku", FrameFlag},
             {L"TxtWakuOffset", FrameOffset}}};
}

void TextPlacementFields::show(CDialog& dialog, const TextPlacementSettings& settings) const
{
    showLayerChoice(dialog.comboBox(layer), settings.CreateLayer);
    showTextStyleChoice(dialog.comboBox(style), settings.TextStyle);
    dialog.SetDlgItemText(height, formatNumberTrimmed(settings.TextHeight));
    dialog.SetDlgItemText(width, formatNumberTrimmed(settings.TextWidth));
    dialog.CheckDlgButton(angleCheck, settings.AngleFlag);
    dialog.SetDlgItemText(angle, formatNumberTrimmed(settings.Angle));
    dialog.CheckDlgButton(frameCheck, settings.FrameFlag);
    dialog.SetDlgItemText(offset, formatNumberTrimmed(settings.FrameOffset));
    enable(dialog);
}

void TextPlacementFields::restore(CDialog& dialog, const Kept& kept) const
{
    showLayerChoice(dialog.comboBox(layer), kept.layer);
    showTextStyleChoice(dialog.comboBox(style), kept.style);
    dialog.SetDlgItemText(height, kept.height);
    dialog.SetDlgItemText(width, kept.width);
    dialog.CheckDlgButton(angleCheck, kept.angleFlag);
    dialog.SetDlgItemText(angle, kept.angle);
    dialog.CheckDlgButton(frameCheck, kept.frameFlag);
    dialog.SetDlgItemText(offset, kept.offset);
    enable(dialog);
}

TextPlacementFields::Kept TextPlacementFields::keep(const CDialog& dialog) const
{
    return {dialog.comboBox(layer).GetSelectedText(),
            dialog.comboBox(style).GetSelectedText(),
            dialog.GetDlgItemText(height),
            dialog.GetDlgItemText(width),
            dialog.IsDlgButtonChecked(angleCheck),
            dialog.GetDlgItemText(angle),
            dialog.IsDlgButtonChecked(frameCheck),
            dialog.GetDlgItemText(offset)};
}

void TextPlacementFields::enable(CDialog& dialog) const
{
    const bool angled = dialog.IsDlgButtonChecked(angleCheck);
    dialog.EnableDlgItem(angle, angled);
    dialog.EnableDlgItem(pickButton, angled);
    dialog.EnableDlgItem(offset, dialog.IsDlgButtonChecked(frameCheck));
}

bool TextPlacementFields::read(const CDialog& dialog, TextPlacementSettings& settings) const
{
    const InputChecker checker;
    const auto readChecked = [&](int id, InputCheckKind kind, const wchar_t* label, double& value) {
        if (!checker.checkEdit(dialog.item(id), kind, label))
            return false;
        value = getEditDistance(dialog.item(id));
        return true;
    };
    settings.CreateLayer = dialog.comboBox(layer).GetSelectedText();
    settings.TextStyle = dialog.comboBox(style).GetSelectedText();
    if (!readChecked(height, InputCheckKind::RequiredPositive, L"高さ", settings.TextHeight) ||
        !readChecked(width, InputCheckKind::RequiredPositive, L"幅係数", settings.TextWidth))
        return false;
    settings.AngleFlag = dialog.IsDlgButtonChecked(angleCheck);
    if (settings.AngleFlag) {
        if (!readChecked(angle, InputCheckKind::RequiredNumber, L"角度", settings.Angle))
            return false;
    } else {
        settings.Angle = getEditDistance(dialog.item(angle));
    }
    settings.FrameFlag = dialog.IsDlgButtonChecked(frameCheck);
    if (settings.FrameFlag)
        return readChecked(offset, InputCheckKind::RequiredNonNegative, L"枠のオフセット", settings.FrameOffset);
    settings.FrameOffset = getEditDistance(dialog.item(offset));
    return true;
}

CString angleFieldText(double radians)
{
    return formatNumberTrimmed(radians * 180 / std::numbers::pi);
}
