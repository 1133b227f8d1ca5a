// Running the host's commands from a module.
#pragma once

#include <host/ResultBuffer.h>
#include <host/Status.h>

/// As a text argument: lets the user give this answer.
inline constexpr const ACHAR* PAUSE = L"\\";

/// Hands the values to the command line one by one: a command's name (in any case, with "." and "_" in front or not),
/// then its answers. "" is Enter; points are never snapped. A command that still has questions stays active for the
/// next call, and CMDNAMES shows it; if it is still active when the module's command returns, the user finishes it,
/// unless an ESC was posted. A pause or an Enter with no command active does nothing.
/// RTNORM; RTCAN for ESC at a pause; RTERROR for an unknown command, a value that fits nothing, or a command that
/// fails. All but RTNORM leave no command active.
int acedCmd(const resbuf* values);

/// The same for pairs of a type and a value, ended by RTNONE, as acutBuildList takes them.
template <class... Arguments>
int acedCommand(int type, Arguments... arguments)
{
    if (type == RTNONE || type == 0)
        return RTNORM;
    resbuf* const values = acutBuildList(type, arguments...);
    if (!values)
        return RTERROR;
    struct Release {
        resbuf* chain;
        ~Release() { acutRelRb(chain); }
    } const release{values};
    return acedCmd(values);
}

/// Queues text as if it were typed once the running command has returned: "\r" is Enter, and code 27 is ESC.
int acedPostCommand(const ACHAR* text);
/// The command prompt is shown again whenever a command ends, so there is nothing left for this to do.
int acedPostCommandPrompt();
