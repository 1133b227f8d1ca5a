#include "dialogs/Control.h"

#include <host/ResourceStyles.h>

#include <algorithm>

namespace host {

bool Control::isDefaultButton() const
{
    return kind == ControlKind::PushButton && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool Control::takesTyping() const
{
    if (kind == ControlKind::ComboBox)
        return (style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
    return kind == ControlKind::Edit && !hasStyle(ES_READONLY);
}

bool Control::isSorted() const
{
    return (kind == ControlKind::ListBox && hasStyle(LBS_SORT)) ||
           (kind == ControlKind::ComboBox && hasStyle(CBS_SORT));
}

bool Control::allowsMultipleSelection() const
{
    return kind == ControlKind::ListBox && (hasStyle(LBS_MULTIPLESEL) || hasStyle(LBS_EXTENDEDSEL));
}

int Control::selection() const
{
    const auto found = std::ranges::find_if(items, &ListItem::selected);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::vector<int> Control::selectedIndices() const
{
    std::vector<int> indices;
    for (int index = 0; hasItem(index); ++index) {
        if (items[index].selected)
            indices.push_back(index);
    }
    return indices;
}

void Control::selectOnly(int index)
{
    for (ListItem& item : items)
        item.selected = false;
    if (hasItem(index))
        items[index].selected = true;
    if (kind == ControlKind::ComboBox)
        text = hasItem(index) ? items[index].text : L"";
}

void Control::replaceText(std::wstring newText)
{
    selectOnly(-1);
    text = std::move(newText);
}

} // namespace host
