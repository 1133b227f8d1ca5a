/*
 * Carries out one script step on an open dialog. The step's kind picks a helper, which parses the
 * argument, finds the control by its number, checks that it can be used in this way, and only then
 * calls the dialog. A failed check throws Misfit, so checks must stay ahead of actions for a
 * refused step to change nothing. Dumping only reads: it turns the visible controls into report
 * lines.
 */
#include "script/DialogSteps.h"

#include "dialogs/Dialog.h"
#include "script/Printer.h"
#include "script/Step.h"
#include "system/Text.h"

#include <host/ResourceStyles.h>

#include <algorithm>
#include <utility>

namespace script {
namespace {

using host::Control;
using host::ControlKind;
using host::Dialog;

int numberIn(std::wstring_view text)
{
    const std::optional<long long> number = host::parseInteger(text);
    // A number too large for int is refused as well, since cutting it down could name a different
    // control.
    if (!number || !std::in_range<int>(*number))
        throw Misfit{inQuotes(text) + L" is not a whole number"};
    return static_cast<int>(*number);
}

void require(bool condition, int id, std::wstring_view otherwise)
{
    if (!condition)
        throw Misfit{L"control " + std::to_wstring(id) + L" " + std::wstring(otherwise)};
}

// A control that is both hidden and disabled is reported as hidden. Answering the control lets
// callers check and use it in one expression.
Control& usable(Control& control)
{
    require(control.visible, control.id, L"is hidden");
    require(control.enabled, control.id, L"is disabled");
    return control;
}

Control& usableControl(Dialog& dialog, std::wstring_view idText)
{
    const int id = numberIn(idText);
    Control* control = dialog.reachableControl(id);
    // Throws for a null control, which makes the dereference below valid.
    require(control != nullptr, id, L"is not in this dialog or on its shown page");
    return usable(*control);
}

void showTab(Dialog& dialog, std::wstring_view argument)
{
    const int index = numberIn(argument);
    // The tabs are dereferenced only when the dialog has them. Hidden or disabled tabs throw from
    // `usable` with their own reason, before the page number is looked at.
    if (!dialog.tabs() || !usable(*dialog.tabs()).hasItem(index))
        throw Misfit{L"the dialog has no page " + std::to_wstring(index)};
    dialog.showPage(index);
}

void setText(Dialog& dialog, Split argument)
{
    Control& field = usableControl(dialog, argument.word);
    require(field.takesTyping(), field.id, L"cannot be typed in");
    dialog.type(field, std::wstring(argument.rest));
    // One step stands for typing and then moving on, so the field is left at once and not by some
    // later step.
    dialog.leave(field);
}

/// An item whose text looks like "#2" is found by its text first.
int itemIndex(const Control& list, std::wstring_view text)
{
    const auto found = std::ranges::find(list.items, text, &host::ListItem::text);
    // Without a match this is the item count, one past the last item. "#2" then becomes index 2,
    // the third item. Of several items with the same text, the first is taken.
    int index = static_cast<int>(found - list.items.begin());
    if (found == list.items.end() && text.starts_with(L'#'))
        index = numberIn(text.substr(1));
    require(list.hasItem(index), list.id, L"has no item \"" + std::wstring(text) + L"\"");
    return index;
}

void selectItem(Dialog& dialog, Split argument, bool keepOthers)
{
    Control& list = usableControl(dialog, argument.word);
    require(list.isList(), list.id, L"is not a list");
    require(!keepOthers || list.allowsMultipleSelection(), list.id, L"allows no multiple selection");
    // SelectMore starts from the present selection and adds to it. Select starts from nothing, so
    // the new item replaces the others.
    std::vector<int> indices = keepOthers ? list.selectedIndices() : std::vector<int>();
    indices.push_back(itemIndex(list, argument.rest));
    dialog.select(list, indices);
    // A combo box is left after the choice, as a typed field is; other lists are not.
    if (list.kind == ControlKind::ComboBox)
        dialog.leave(list);
}

void click(Dialog& dialog, std::wstring_view argument)
{
    Control& button = usableControl(dialog, argument);
    require(button.isButton(), button.id, L"is not a button");
    dialog.click(button);
}

void check(Dialog& dialog, Split argument)
{
    Control& box = usableControl(dialog, argument.word);
    const int state = numberIn(argument.rest);
    if (state != 0 && state != 1)
        throw Misfit{L"a check is 1 or 0"};
    const bool wanted = state == 1;
    require(box.isCheckable(), box.id, L"is not a check box");
    // A click on a box that is already in the wanted state could change it, so the step ends here
    // without one.
    if (box.checked == wanted)
        return;
    // A radio button is cleared by choosing another one. Because this follows the comparison
    // above, asking for 0 on a radio button that is already clear passes quietly.
    require(wanted || box.kind == ControlKind::CheckBox, box.id, L"is a radio button: click another one");
    dialog.click(box);
}

void accept(Dialog& dialog)
{
    // A dialog without an IDOK button can still be accepted, but a button that exists must be
    // visible and enabled.
    if (Control* button = dialog.control(IDOK))
        usable(*button);
    dialog.accept();
}

void pressEnter(Dialog& dialog)
{
    // Enter clicks the default button, and acts as OK only when there is none. A default button
    // that is hidden or disabled makes the step fail; it does not fall back to OK.
    const auto button = std::ranges::find_if(dialog.controls(), &Control::isDefaultButton);
    if (button == dialog.controls().end())
        accept(dialog);
    else
        dialog.click(usable(*button));
}

void dumpControls(const Dialog& dialog, Printer& printer)
{
    for (const Control& control : dialog.controls()) {
        if (!control.visible)
            continue;
        const std::wstring id = std::to_wstring(control.id);
        // Each control gets some mark, "-" if nothing else applies, so the text starts after the
        // same number of fields: "7 enabled checked Wrap" or "8 disabled - Name".
        const wchar_t* check = control.isCheckable() ? (control.checked ? L"checked " : L"unchecked ")
                               : control.pressed     ? L"pressed "
                                                     : L"- ";
        printer.report(L"control", id + (control.enabled ? L" enabled " : L" disabled ") + check + control.text);
        if (!control.isList())
            continue;
        // Items repeat the id of their list, so an item line can be understood without the control
        // line before it.
        for (const host::ListItem& item : control.items)
            printer.report(L"item", id + L" " + item.text);
    }
}

} // namespace

void playDialogStep(Dialog& dialog, const Step& step, Printer& printer)
{
    switch (step.kind) {
    case Step::Kind::Tab:
        return showTab(dialog, step.argument);
    case Step::Kind::Set:
        return setText(dialog, splitAtSpace(step.argument));
    case Step::Kind::Select:
    case Step::Kind::SelectMore:
        return selectItem(dialog, splitAtSpace(step.argument), step.kind == Step::Kind::SelectMore);
    case Step::Kind::Click:
        return click(dialog, step.argument);
    case Step::Kind::Check:
        return check(dialog, splitAtSpace(step.argument));
    case Step::Kind::Ok:
        return accept(dialog);
    case Step::Kind::Enter:
        return pressEnter(dialog);
    case Step::Kind::Cancel:
    case Step::Kind::Escape:
        return dialog.cancel();
    case Step::Kind::Dump:
        return dumpDialog(dialog, printer);
    default:
        // Steps that do not act on a dialog are refused while one is open, and the message quotes
        // the dialog's text to show which one is in the way.
        throw Misfit{L"the dialog \"" + dialog.text + L"\" is open"};
    }
}

void dumpDialog(Dialog& dialog, Printer& printer)
{
    dumpControls(dialog, printer);
    // The shown page is a dialog with controls of its own, so it takes a second pass, after the
    // outer controls. A dialog without one gets just the first pass.
    if (const Dialog* page = dialog.shownPage())
        dumpControls(*page, printer);
}

} // namespace script
