#include "dialogs/Dialog.h"

#include "dialogs/Template.h"

#include <host/MessageMap.h>
#include <host/ResourceStyles.h>

#include <algorithm>

namespace host {

Dialog::Dialog(DialogTemplate source, Receiver receiver)
    : Window(std::move(source.frame)), m_receiver(std::move(receiver))
{
    owner = this;
    for (TemplateItem& item : source.items) {
        item.control.owner = this;
        m_controls.push_back(std::move(item.control));
    }
}

Control* Dialog::control(int id)
{
    const auto found = std::ranges::find(m_controls, id, &Control::id);
    return found == m_controls.end() ? nullptr : &*found;
}

Control* Dialog::reachableControl(int id)
{
    Dialog* page = shownPage();
    Control* onPage = page ? page->control(id) : nullptr;
    return onPage ? onPage : control(id);
}

Control* Dialog::tabs()
{
    const auto found = std::ranges::find(m_controls, ControlKind::Tabs, &Control::kind);
    return found == m_controls.end() ? nullptr : &*found;
}

Dialog* Dialog::shownPage()
{
    return m_pages.empty() ? nullptr : m_pages[tabs()->selection()];
}

void Dialog::insertPage(int index, std::wstring caption, Dialog& page)
{
    Control& strip = *tabs();
    if (!strip.hasItem(index))
        index = static_cast<int>(m_pages.size());
    strip.items.insert(strip.items.begin() + index, {.text = std::move(caption), .selected = m_pages.empty()});
    m_pages.insert(m_pages.begin() + index, &page);
    page.m_main = this;
    announceChange(strip);
}

void Dialog::click(Control& button)
{
    if (m_ended)
        return;
    const std::uint32_t type = button.style & BS_TYPEMASK;
    if (type == BS_AUTORADIOBUTTON)
        button.owner->checkRadioButton(button);
    else if (type == BS_AUTOCHECKBOX)
        button.checked = !button.checked;
    announceChange(button);
    notify(*button.owner, button.id, BN_CLICKED);
}

void Dialog::type(Control& field, std::wstring text)
{
    if (m_ended)
        return;
    field.replaceText(std::move(text));
    announceChange(field);
    notify(*field.owner, field.id, field.kind == ControlKind::ComboBox ? CBN_EDITCHANGE : EN_CHANGE);
}

void Dialog::leave(Control& field)
{
    notify(*field.owner, field.id, field.kind == ControlKind::ComboBox ? CBN_KILLFOCUS : EN_KILLFOCUS);
}

void Dialog::select(Control& list, const std::vector<int>& indices)
{
    if (m_ended)
        return;
    list.selectOnly(indices.empty() ? -1 : indices.front());
    for (const int index : indices) {
        if (list.allowsMultipleSelection() && list.hasItem(index))
            list.items[index].selected = true;
    }
    announceChange(list);
    notify(*list.owner, list.id, list.kind == ControlKind::ComboBox ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void Dialog::showPage(int index)
{
    Control* strip = tabs();
    if (m_ended || !strip || !strip->hasItem(index) || index == strip->selection())
        return;
    strip->selectOnly(index);
    announceChange(*strip);
    notify(*this, strip->id, TCN_SELCHANGE);
}

void Dialog::accept()
{
    notify(*this, IDOK, BN_CLICKED);
}

void Dialog::cancel()
{
    notify(*this, IDCANCEL, BN_CLICKED);
}

void Dialog::checkRadioButton(Control& button)
{
    const auto startsGroup = [](const Control& control) { return control.hasStyle(WS_GROUP); };
    const auto position = m_controls.begin() + (&button - m_controls.data());
    auto first = position;
    while (first != m_controls.begin() && !startsGroup(*first))
        --first;
    const auto last = std::find_if(position + 1, m_controls.end(), startsGroup);

    for (auto member = first; member != last; ++member) {
        if (member->kind != ControlKind::RadioButton)
            continue;
        member->checked = member == position;
        announceChange(*member);
    }
}

void Dialog::end(int result)
{
    m_ended = true;
    m_result = result;
    announceChange(*this);
}

void Dialog::rethrowFailure() const
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void Dialog::announceChange(const Window& changed) const
{
    if (m_main)
        m_main->announceChange(changed);
    else if (m_listener)
        m_listener(changed);
}

// An exception must not unwind through a frontend's event loop, so it waits here until the dialog has closed.
void Dialog::notify(Dialog& target, int id, unsigned code)
{
    if (m_ended)
        return;
    try {
        target.m_receiver({static_cast<UINT>(id), code});
    } catch (...) {
        m_failure = std::current_exception();
        end(IDCANCEL);
    }
}

} // namespace host
