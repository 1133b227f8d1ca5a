// Reads the compiled form of DIALOG and DIALOGEX templates.
#pragma once

#include "dialogs/Control.h"

#include <optional>
#include <string_view>

namespace host {

struct TemplateItem {
    Control control;
    int pictureId = 0; ///< The icon or bitmap resource that a picture starts with, or 0.
};

struct DialogTemplate {
    Window frame;
    std::vector<TemplateItem> items;
};

/// Nothing when the bytes are cut short or name a class of control that the host does not have.
std::optional<DialogTemplate> parseDialogTemplate(std::string_view bytes);

} // namespace host
