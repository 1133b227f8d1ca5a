/*
 * Turns the text of a dialog field into a pass, or into one Japanese sentence that names the
 * field. The edit variants take the control's text and hand it to the text variant with the same
 * label source. Those build the label and end in checkText, which gets the rest of the sentence
 * from complaintAbout and shows the two joined. Where the label comes from a control, an empty one
 * ends the check before the value is looked at. The report methods make no check of the value, and
 * show their sentence in the same way, by message box or command line as the mode says.
 */
#include "common/dialogs/InputChecker.h"

#include "base/CZELCmd.h"
#include "base/ModuleInstance.h"
#include "base/Tolerance.h"
#include "common/NumberText.h"

#include <host/MessageBox.h>

namespace {

// The end of the sentence that says what is wrong with the value; null when nothing is.
const wchar_t* complaintAbout(const CString& value, InputCheckKind kind)
{
    using enum InputCheckKind;
    // The optional kinds differ from the required ones only for an empty text. Once something is
    // typed, the same number rules hold for both.
    const bool optional = kind == OptionalNumber || kind == OptionalNonNegative || kind == OptionalPositive;
    // Blanks are not trimmed here, so a single space counts as typed and passes as RequiredText.
    if (value.IsEmpty())
        return optional ? nullptr : L"が未入力です";
    if (kind == RequiredText)
        return nullptr;

    double number = 0;
    if (!parseDistance(value, number))
        return L"に数値以外は入力できません";
    // The tolerance leans opposite ways in the two range tests. If it were 0.001, -0.0005 would
    // still pass as non-negative, while 0.0005 would fail as positive.
    if ((kind == RequiredNonNegative || kind == OptionalNonNegative) && number < -g_dTolerance)
        return L"には0未満は入力できません";
    if ((kind == RequiredPositive || kind == OptionalPositive) && number < g_dTolerance)
        return L"には0以下は入力できません";
    return nullptr;
}

CString withoutAccelerator(const CString& label)
{
    // Cuts from the mark to the end, so "幅(&W)" becomes "幅". A label that begins with the mark
    // stays whole, since cutting it would leave no name for the field.
    const int mark = label.Find(L"(&");
    return mark > 0 ? label.Left(mark) : label;
}

CString labelInGroup(const CWnd& group, const CString& label)
{
    return label.IsEmpty() ? group.GetWindowText() : group.GetWindowText() + L"：" + label;
}

bool hasText(const CWnd& control)
{
    return !control.GetWindowText().IsEmpty();
}

} // namespace

bool InputChecker::checkText(const CString& value, InputCheckKind kind, const CString& label) const
{
    const wchar_t* complaint = complaintAbout(value, kind);
    if (complaint)
        show(label + complaint);
    return !complaint;
}

bool InputChecker::checkTextResLabel(const CString& value, InputCheckKind kind, UINT stringId) const
{
    // Only a resource string loses its accelerator on the way to checkText; the text of a label
    // control is used as it stands.
    return checkText(value, kind, withoutAccelerator(loadString(stringId)));
}

bool InputChecker::checkTextStaticLabel(const CString& value, InputCheckKind kind, const CWnd& label) const
{
    return hasText(label) && checkText(value, kind, label.GetWindowText());
}

bool InputChecker::checkTextGroupStaticLabel(const CString& value, InputCheckKind kind, const CWnd& group,
                                             const CWnd& label) const
{
    // Both controls must have a text on this path. With checkTextGroupLabel called directly, an
    // empty label is allowed and the group alone names the field.
    return hasText(label) && checkTextGroupLabel(value, kind, group, label.GetWindowText());
}

bool InputChecker::checkTextGroupLabel(const CString& value, InputCheckKind kind, const CWnd& group,
                                       const CString& label) const
{
    return hasText(group) && checkText(value, kind, labelInGroup(group, label));
}

bool InputChecker::checkEdit(const CWnd& edit, InputCheckKind kind, const CString& label) const
{
    return checkText(edit.GetWindowText(), kind, label);
}

bool InputChecker::checkEditResLabel(const CWnd& edit, InputCheckKind kind, UINT stringId) const
{
    return checkTextResLabel(edit.GetWindowText(), kind, stringId);
}

bool InputChecker::checkEditStaticLabel(const CWnd& edit, InputCheckKind kind, const CWnd& label) const
{
    return checkTextStaticLabel(edit.GetWindowText(), kind, label);
}

bool InputChecker::checkEditGroupStaticLabel(const CWnd& edit, InputCheckKind kind, const CWnd& group,
                                             const CWnd& label) const
{
    return checkTextGroupStaticLabel(edit.GetWindowText(), kind, group, label);
}

bool InputChecker::checkEditGroupLabel(const CWnd& edit, InputCheckKind kind, const CWnd& group,
                                       const CString& label) const
{
    return checkTextGroupLabel(edit.GetWindowText(), kind, group, label);
}

void InputChecker::reportInvalid(const CString& label) const
{
    show(withoutAccelerator(label) + L"の入力値が不正です");
}

void InputChecker::reportInvalidResLabel(UINT stringId) const
{
    reportInvalid(loadString(stringId));
}

void InputChecker::reportInvalidGroupLabel(const CWnd& group, const CString& label) const
{
    if (hasText(group))
        reportInvalid(labelInGroup(group, label));
}

void InputChecker::show(const CString& message) const
{
    CZELCmd::showMessage(message, messageMode == MessageMode::MessageBox);
}

double getEditDistance(const CWnd& edit)
{
    // The result of the parse is dropped, so 0 may be typed or unreadable. A caller that must tell
    // them apart runs checkEdit first, as SettingsForm::readNumber does.
    double distance = 0;
    parseDistance(edit.GetWindowText(), distance);
    return distance;
}

bool requireValue(const void* pValue, const wchar_t* message)
{
    if (!pValue)
        AfxMessageBox(message ? message : L"値が入力されていない項目があります");
    return pValue != nullptr;
}
