/*
 * Asks for the file, first lines, column, separator and layer of an import and remembers the
 * answers between runs. loadSettings fills the members from the stored section and then the fields
 * from the members; validateAndRead goes the other way, field group by field group, and
 * saveSettings stores the members. The public members are the result the import command reads
 * after the dialog is confirmed. The row and the separator each have two members, one for the
 * value in effect and one for what the field shows.
 */
#include "tools/import/dlgImportPolyline.h"

#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "common/dialogs/ComboBoxes.h"
#include "resources/import/resource.h"
#include "settings/DialogSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr auto kSection = DialogSettingsSection::ImportPolyline;
constexpr const wchar_t* kFilter = L"ポリライン座標定義ファイル (*.*)|*.*|";
constexpr const wchar_t* kRowLabel = L"データ行 (1～）";
constexpr const wchar_t* kColumnLabel = L"座標列 (1～)";

// Ties a radio button to the number stored for it and the text it splits at. The Other button has
// no entry, since its text comes from a field.
struct SeparatorButton {
    int id;
    dlgImportPolyline::Separator kind;
    const wchar_t* text;
};

constexpr SeparatorButton kSeparators[] = {
    {IDC_IMPORT_TAB, dlgImportPolyline::Separator::Tab, L"\t"},
    {IDC_IMPORT_SPACE, dlgImportPolyline::Separator::Space, L" "},
    {IDC_IMPORT_COMMA, dlgImportPolyline::Separator::Comma, L","},
};

// A click on one of these can change which of the two dependent fields is open for typing.
constexpr int kEnablingButtons[] = {IDC_IMPORT_COMMA, IDC_IMPORT_TAB, IDC_IMPORT_SPACE, IDC_IMPORT_OTHER,
                                    IDC_IMPORT_NO_HEADING};

// The fields' numbers are taken whole. No file has more lines or pieces than an int counts, so larger numbers are
// taken as the largest int.
int wholeNumberOf(double value)
{
    // NaN is sorted out first, because clamping would let it through and it has no int to convert
    // to.
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    // Fractions are dropped and then the range is limited: 2.9 gives 2, and 3000000000 gives
    // 2147483647.
    return static_cast<int>(std::clamp(std::trunc(value), kLowest, kHighest));
}

bool canRead(const CString& path)
{
    return !path.IsEmpty() && succeeded(checkFileExists(path));
}

// A separator that could be part of a number would split numbers.
bool isUsableSeparator(const CString& text)
{
    // Exactly one character, and neither a point, a minus nor anything that parses as a number by
    // itself: ";" passes, "5" does not.
    double number = 0;
    return text.GetLength() == 1 && text.Find(L'.') < 0 && text.Find(L'-') < 0 && failed(parseDouble(text, number));
}

// Not empty, and then acceptable; each failure is told in the field's name.
bool checkRequiredText(const CString& text, const CString& label, bool (*isAcceptable)(const CString&))
{
    const InputChecker checker;
    if (!checker.checkText(text, InputCheckKind::RequiredText, label))
        return false;
    if (!isAcceptable(text)) {
        checker.reportInvalid(label);
        return false;
    }
    return true;
}

// The settings that are read and written as they stand; the separator and the data row have fallbacks of their own.
const std::pair<const wchar_t*, CString dlgImportPolyline::*> kTexts[] = {
    {L"CreateLayer", &dlgImportPolyline::CreateLayer},
    {L"FilePath", &dlgImportPolyline::FilePath},
    {L"SepString", &dlgImportPolyline::SepString},
    {L"EditString", &dlgImportPolyline::EditString},
};
const std::pair<const wchar_t*, int dlgImportPolyline::*> kNumbers[] = {
    {L"StartRow", &dlgImportPolyline::StartRow},
    {L"StartCol", &dlgImportPolyline::StartCol},
};

} // namespace

dlgImportPolyline::dlgImportPolyline() : SettingsDialog(IDD_IMPORTPOLYLINE) {}

BEGIN_MESSAGE_MAP(dlgImportPolyline, SettingsDialog)
    ON_BN_CLICKED(IDC_IMPORT_BROWSE, &dlgImportPolyline::onBrowse)
    ON_BN_CLICKED(kEnablingButtons, &dlgImportPolyline::enableFields)
END_MESSAGE_MAP()

void dlgImportPolyline::loadSettings()
{
    // The list must be filled before CreateLayer can be selected in it further down.
    fillLayerComboBox(comboBox(IDC_IMPORT_LAYER));
    for (const auto& [key, member] : kTexts)
        DialogSettings::readString(kSection, key, this->*member);
    for (const auto& [key, member] : kNumbers)
        DialogSettings::readInt(kSection, key, this->*member);
    // Read into a local, so that a failed read leaves SepType as it was, Comma by default.
    if (int sepType = 0; DialogSettings::readInt(kSection, L"SepType", sepType))
        SepType = sepType;
    if (!DialogSettings::readInt(kSection, L"EditRow", EditRow))
        EditRow = StartRow;

    // A remembered file that is no longer there is forgotten, and the user has to choose one
    // again.
    if (!canRead(FilePath))
        FilePath.Empty();
    else
        SetDlgItemText(IDC_IMPORT_FILE, FilePath);
    CString number;
    number.Format(L"%d", EditRow);
    SetDlgItemText(IDC_IMPORT_ROW, number);
    // A StartRow of 0 is how "no heading" is stored; the row field still shows EditRow.
    CheckDlgButton(IDC_IMPORT_NO_HEADING, StartRow <= 0);
    number.Format(L"%d", StartCol);
    SetDlgItemText(IDC_IMPORT_COLUMN, number);
    SetDlgItemText(IDC_IMPORT_OTHER_TEXT, EditString);
    // Other stays checked when SepType matches no entry of the table: 2 checks the comma button, 3
    // leaves Other.
    int checked = IDC_IMPORT_OTHER;
    for (const SeparatorButton& button : kSeparators)
        if (SepType == static_cast<int>(button.kind))
            checked = button.id;
    SelectRadioButton(checked);
    selectComboItemByText(comboBox(IDC_IMPORT_LAYER), CreateLayer);
    // Comes last because it goes by the buttons checked above.
    enableFields();
}

void dlgImportPolyline::enableFields()
{
    EnableDlgItem(IDC_IMPORT_OTHER_TEXT, IsDlgButtonChecked(IDC_IMPORT_OTHER));
    EnableDlgItem(IDC_IMPORT_ROW, !IsDlgButtonChecked(IDC_IMPORT_NO_HEADING));
}

void dlgImportPolyline::onBrowse()
{
    CString folder;
    getFolderFromPath(FilePath, folder);
    CString chosen;
    // Without a chosen file, FilePath and the field keep what they had.
    if (failed(showFileDialog(L"ポリライン座標定義ファイル選択", folder + L"\\", FileDialogKind::Open, L".*", L"",
                              kFilter, chosen)))
        return;
    FilePath = chosen;
    SetDlgItemText(IDC_IMPORT_FILE, FilePath);
}

bool dlgImportPolyline::readFile()
{
    // FilePath is checked as loadSettings or onBrowse left it; the field's text is not read back.
    return checkRequiredText(FilePath, GetDlgItemText(IDC_IMPORT_FILE_GROUP), canRead);
}

bool dlgImportPolyline::readRow()
{
    // Read ahead of any check, so that with no heading the number in the disabled field is kept
    // for later without having to be valid.
    const int typed = wholeNumberOf(getEditDistance(item(IDC_IMPORT_ROW)));
    if (IsDlgButtonChecked(IDC_IMPORT_NO_HEADING)) {
        StartRow = 0;
        EditRow = typed;
        return true;
    }
    double row = 0;
    if (!readNumber(IDC_IMPORT_ROW, InputCheckKind::RequiredPositive, kRowLabel, row))
        return false;
    // With a heading, the value in effect and the value shown are the same: 4.8 gives 4 for both.
    StartRow = EditRow = wholeNumberOf(row);
    return true;
}

// A column below 1 would read before the first piece.
bool dlgImportPolyline::readColumn()
{
    double column = 0;
    if (!readNumber(IDC_IMPORT_COLUMN, InputCheckKind::RequiredPositive, kColumnLabel, column))
        return false;
    // Tested before the fraction is dropped: 0.5 is positive, yet it would become column 0, for
    // which the reader finds no vertex on any line.
    if (column < 1) {
        InputChecker().reportInvalid(kColumnLabel);
        return false;
    }
    StartCol = wholeNumberOf(column);
    return true;
}

bool dlgImportPolyline::readSeparator()
{
    // Taken whichever button is checked, so that the typed text is stored even while another
    // separator is in use.
    EditString = GetDlgItemText(IDC_IMPORT_OTHER_TEXT);
    for (const SeparatorButton& button : kSeparators)
        if (IsDlgButtonChecked(button.id)) {
            SepType = static_cast<int>(button.kind);
            SepString = button.text;
            return true;
        }
    // Reached when none of the table's buttons is checked. Here alone the text has to be a usable
    // separator.
    SepType = static_cast<int>(Separator::Other);
    if (!checkRequiredText(EditString, GetDlgItemText(IDC_IMPORT_SEPARATOR_GROUP), isUsableSeparator))
        return false;
    SepString = EditString;
    return true;
}

bool dlgImportPolyline::validateAndRead()
{
    // The first group that fails ends the check, so the groups after it are neither read nor
    // reported.
    if (!readFile() || !readRow() || !readColumn() || !readSeparator())
        return false;
    CreateLayer = selectedText(IDC_IMPORT_LAYER);
    return true;
}

void dlgImportPolyline::saveSettings()
{
    for (const auto& [key, member] : kTexts)
        DialogSettings::writeString(kSection, key, this->*member);
    for (const auto& [key, member] : kNumbers)
        DialogSettings::writeInt(kSection, key, this->*member);
    DialogSettings::writeInt(kSection, L"SepType", SepType);
    // Stored apart from StartRow, which is 0 while there is no heading: with StartRow 0 and
    // EditRow 4, the field shows 4 again next time.
    DialogSettings::writeInt(kSection, L"EditRow", EditRow);
}
