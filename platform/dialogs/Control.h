// One control of a dialog as plain state: what a view draws, and what the module's control classes change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Dialog;
struct Picture;

/// In dialog units: a quarter of a character's width across, an eighth of its height down.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What dialogs and controls share.
struct Window {
    std::wstring text; ///< In labels and buttons "&" marks the accelerator.
    DialogRect rect;   ///< A combo box's height includes its open list.
    std::uint32_t style = 0;
    bool enabled = true;
    bool visible = true;
    Dialog* owner = nullptr; ///< The dialog or page that has the control; for a dialog, itself.

    bool hasStyle(std::uint32_t bits) const { return (style & bits) == bits; }
};

enum class ControlKind { Label, Picture, GroupBox, PushButton, CheckBox, RadioButton, Edit, ListBox, ComboBox, Tabs };

struct ListItem {
    std::wstring text;
    std::uintptr_t data = 0;
    bool selected = false;
};

struct Control : Window {
    int id = 0; ///< -1 for those that nobody addresses.
    ControlKind kind = ControlKind::Label;
    bool checked = false;
    bool pressed = false;
    std::vector<ListItem> items; ///< Of a list box or combo box; the captions of the tabs.

    std::shared_ptr<const Picture> picture;
    int pictureWidth = 0; ///< With the height, the size in pixels to stretch the picture to; 0 for its own.
    int pictureHeight = 0;

    bool isButton() const { return kind == ControlKind::PushButton || isCheckable(); }
    bool isCheckable() const { return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton; }
    bool isList() const { return kind == ControlKind::ListBox || kind == ControlKind::ComboBox; }
    bool isDefaultButton() const;
    /// An edit that is not read-only, or an editable combo box.
    bool takesTyping() const;
    bool isSorted() const;
    bool allowsMultipleSelection() const;

    bool hasItem(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
    /// The first selected item, or -1.
    int selection() const;
    std::vector<int> selectedIndices() const;
    /// Selects that item alone, or none if there is no such item. A combo box's text follows.
    void selectOnly(int index);
    /// Replaces the text of an edit or combo box, leaving no item selected.
    void replaceText(std::wstring newText);
};

} // namespace host
