// What both programs do between reading their arguments and turning to the user.
#pragma once

#include "startup/Arguments.h"

namespace host {
class Host;
}
namespace script {
class Player;
}

namespace startup {

/// Gives the running host its own commands, and the registry what an installer would have put there.
void equipHost();

/// Loads VORN.brx from the program's folder. Throws host::HostError.
void loadQuorvin(host::Host& host);

/// Both of the above, and opens the drawing if the arguments name one. Throws host::HostError.
void start(host::Host& host, const Arguments& arguments);

struct Outcome {
    ExitStatus status = ExitStatus::Success;
    std::wstring error;   ///< What is wrong, unless it is a success.
    bool hasQuit = false; ///< The QUIT command ended the script.
};

/// Runs commands until the player's input ends, with the player as the frontend for that time. If every step fitted,
/// it then writes the drawing where the arguments ask for it; that throws host::HostError.
Outcome play(host::Host& host, script::Player& player, const Arguments& arguments);

} // namespace startup
