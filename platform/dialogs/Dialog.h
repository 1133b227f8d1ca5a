// A running dialog, or a page of one, without pixels. A frontend reads its controls and tells it what the user does;
// it passes that on to the module's dialog class as notifications.
#pragma once

#include "dialogs/Control.h"

#include <exception>
#include <functional>

namespace host {

struct DialogTemplate;
struct Notification;

class Dialog : public Window {
public:
    using Receiver = std::function<void(const Notification&)>;

    Dialog(DialogTemplate source, Receiver receiver);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    std::shared_ptr<const Picture> icon;

    /// In the template's order, which is the tab order. They stay at their addresses while the dialog lives.
    std::vector<Control>& controls() { return m_controls; }
    const std::vector<Control>& controls() const { return m_controls; }
    /// One of this dialog's own controls, or null.
    Control* control(int id);
    /// The control that the user would mean: on the shown page first, then on the dialog itself. Null if none.
    Control* reachableControl(int id);

    /// The pages lie inside the tab control, whose items are their captions and whose selection is the shown one.
    Control* tabs();
    const std::vector<Dialog*>& pages() const { return m_pages; }
    Dialog* shownPage();
    void insertPage(int index, std::wstring caption, Dialog& page);

    // What the user does, to a control of this dialog or of one of its pages. The caller sees to it that the control
    // is visible, enabled and of a fitting kind. Nothing is thrown: what a handler throws ends the dialog, and is
    // thrown again by DoModal. After the end they do nothing.

    void click(Control& button);
    /// The text of an edit or editable combo box has become `text`.
    void type(Control& field, std::wstring text);
    /// The focus leaves an edit or combo box.
    void leave(Control& field);
    /// Exactly these items of a list box or combo box are now selected.
    void select(Control& list, const std::vector<int>& indices);
    void showPage(int index);
    /// OK and Cancel, whether or not there are such buttons (ESC and the close box are Cancel too).
    void accept();
    void cancel();

    // What the program does.

    void checkRadioButton(Control& button);
    void end(int result);
    bool hasEnded() const { return m_ended; }
    int result() const { return m_result; }
    /// Throws what a handler threw, if one did.
    void rethrowFailure() const;

    /// The listener hears of each change to this dialog, its pages and their controls, whoever makes it; the end is a
    /// change of the dialog. It may be called in the middle of a handler, and must not act on the dialog.
    void setListener(std::function<void(const Window&)> listener) { m_listener = std::move(listener); }
    void announceChange(const Window& changed) const;

private:
    void notify(Dialog& target, int id, unsigned code);

    std::vector<Control> m_controls;
    std::vector<Dialog*> m_pages;
    Dialog* m_main = nullptr; // of a page
    Receiver m_receiver;
    std::function<void(const Window&)> m_listener;
    std::exception_ptr m_failure;
    bool m_ended = false;
    int m_result = 0;
};

} // namespace host
