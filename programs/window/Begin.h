// What the window does with its arguments before it hands the drawing over to the person.
#pragma once

#include "startup/Arguments.h"

namespace host {
class Host;
}

namespace window {

class Window;

struct Begun {
    startup::ExitStatus status = startup::ExitStatus::Success;
    bool hasQuit = false; ///< The script ended by quitting, and the window goes with it.
};

/// Opens the drawing, plays the script and writes the drawing where the arguments say. What goes wrong is said on
/// standard error, as the console says it, and in a message box; the window then stays with what there is. A drawing
/// that cannot be opened leaves a new one, and its script is not played. When the script's last command is QUIT and
/// it asks what the script does not answer, the person is asked instead.
Begun begin(host::Host& host, Window& window, const startup::Arguments& arguments);

} // namespace window
