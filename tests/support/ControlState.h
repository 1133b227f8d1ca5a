// A control as the user saw it, kept for after its dialog has closed.
#pragma once

#include <string>
#include <vector>

namespace support {

struct ControlState {
    int id = 0;
    std::string text;
    bool enabled = false;
    bool visible = false;
    bool checked = false;
    bool pressed = false;
    int pictureId = 0; ///< The resource that it shows, or 0.
    std::vector<std::string> items;
    std::vector<std::string> selectedItems;
    int selection = -1;
};

struct DialogState {
    std::string caption;
    int shownTab = -1;
    bool hasIcon = false;
    /// The shown page's, then the dialog's own.
    std::vector<ControlState> controls;
};

} // namespace support
