/*
 * Feeds the queued steps to the script player and notes what the host shows meanwhile. begin()
 * resets the record and hands the player nextLine() as its source of lines; the overrides record a
 * prompt, dialog or message and then leave the answering to Player. Dialogs are copied into plain
 * values, so they can still be examined after the dialog has gone.
 */
#include "support/Recorder.h"

#include "dialogs/Dialog.h"
#include "dialogs/Picture.h"
#include "system/Encoding.h"

namespace support {
namespace {

ControlState stateOf(const host::Control& control)
{
    ControlState state{.id = control.id,
                       .text = host::toUtf8(control.text),
                       .enabled = control.enabled,
                       .visible = control.visible,
                       .checked = control.checked,
                       .pressed = control.pressed,
                       .pictureId = control.picture ? static_cast<int>(control.picture->resourceId) : 0,
                       .selection = control.selection()};
    for (const host::ListItem& item : control.items) {
        state.items.push_back(host::toUtf8(item.text));
        if (item.selected)
            state.selectedItems.push_back(state.items.back());
    }
    return state;
}

DialogState stateOf(host::Dialog& dialog)
{
    DialogState state{host::toUtf8(dialog.text), dialog.tabs() ? dialog.tabs()->selection() : -1,
                      dialog.icon != nullptr};
    // The controls of the shown page come before the dialog's own. A dialog without a shown page
    // gives only its own.
    for (const host::Dialog* owner : {dialog.shownPage(), &dialog}) {
        if (!owner)
            continue;
        for (const host::Control& control : owner->controls())
            state.controls.push_back(stateOf(control));
    }
    return state;
}

} // namespace

// The base is built before m_seen, so the callback must not be called until construction is over.
Recorder::Recorder() : Player([this](std::wstring_view text) { host::appendUtf8(m_seen.transcript, text); }) {}

void Recorder::begin(const Steps& steps)
{
    // Output has to be finished before the reset: text that it still writes then goes to the old
    // transcript, not to the new one.
    finishOutput();
    m_seen = {};
    m_steps.assign(steps.entries.begin(), steps.entries.end());
    start({L"step", [this] { return nextLine(); }});
}

host::Answer Recorder::ask(const host::Prompt& prompt)
{
    if (prompt.kind != host::PromptKind::Command)
        m_seen.prompts.push_back(host::toUtf8(prompt.text));
    return Player::ask(prompt);
}

void Recorder::runDialog(host::Dialog& dialog)
{
    m_seen.captions.push_back(host::toUtf8(dialog.text));
    // Taken before the player starts, so there is a state even if no step is asked for while the
    // dialog is up.
    m_seen.dialog = stateOf(dialog);
    Player::runDialog(dialog);
}

host::MessageBox::Choice Recorder::showMessage(const host::MessageBox& box)
{
    m_seen.messages.push_back(host::toUtf8(box.text));
    return Player::showMessage(box);
}

std::optional<std::wstring> Recorder::nextLine()
{
    // Refreshed at each request and before any action runs, so a then() sees the dialog as the
    // preceding steps left it.
    if (host::Dialog* dialog = topmostDialog())
        m_seen.dialog = stateOf(*dialog);
    while (!m_steps.empty()) {
        Steps::Entry entry = std::move(m_steps.front());
        // The entry leaves the queue before its action runs, so an action that throws is not
        // repeated.
        m_steps.pop_front();
        if (!entry.action)
            return entry.line;
        entry.action();
    }
    return std::nullopt;
}

} // namespace support
