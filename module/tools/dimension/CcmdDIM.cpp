#include "tools/dimension/CcmdDIM.h"

#include "wrap/CVykUtil.h"

#include <host/Commands.h>

namespace {

struct ChainCommands {
    const ACHAR* ownName;
    const ACHAR* first;
    const ACHAR* chain;
};

bool send(const ACHAR* text)
{
    return acedCommand(RTSTR, text, RTNONE) == RTNORM;
}

bool pauseForUser()
{
    return send(PAUSE);
}

} // namespace

bool CcmdDIM::execute(int mode)
{
    static constexpr ChainCommands kByMode[] = {
        {L"VORNDIMCONT", L"._DIMLINEAR", L"._DIMCONTINUE"},
        {L"VORNDIMBASE", L"._DIMLINEAR", L"._DIMBASELINE"},
        {L"VORNDIMCONT_ALIGN", L"._DIMALIGNED", L"._DIMCONTINUE"},
        {L"VORNDIMBASE_ALIGN", L"._DIMALIGNED", L"._DIMBASELINE"},
    };
    if (mode < Continued || mode > BaselineAligned)
        return false;
    const ChainCommands& commands = kByMode[mode - Continued];
    return runDimensionChain(commands.ownName, commands.first, commands.chain);
}

// The user gives the two origins and the line of the first dimension, then one origin after another.
bool runDimensionChain(const ACHAR* ownName, const ACHAR* firstCommand, const ACHAR* chainCommand)
{
    if (!ownName || !firstCommand || !chainCommand)
        return false;
    if (!send(firstCommand) || !pauseForUser() || !pauseForUser() || !pauseForUser())
        return true;
    if (!send(chainCommand)) {
        CVykUtil::cancelCommand();
        return true;
    }
    for (;;) {
        CString active;
        CVykUtil::getSysVarString(L"CMDNAMES", active);
        if (active == ownName || !pauseForUser()) {
            CVykUtil::cancelCommand();
            return true;
        }
    }
}
