// The group commands: VORNADDGROUP, VORNADDOBJGROUP, VORNDELOBJGROUP, VORNEXPLODEGROUP and VORNCHGGROUPNAME work on
// named groups; VORNCGRP makes anonymous ones.
#pragma once

#include "base/CZELCmd.h"

#include <host/ObjectId.h>
#include <host/Strings.h>

class CcmdGRP : public CZELCmd {
public:
    enum Mode { AddGroup = 1, AddToGroups = 2, RemoveFromGroups = 3, DissolveGroups = 4, RenameGroups = 5 };

    bool execute(int mode) override;

    bool addGroup();
    bool addToGroups();
    bool removeFromGroups();
    bool dissolveGroups();
    bool renameGroups();
    // The distinct groups of the selected objects, in the order of their names.
    CStringArray pickGroups(const ACHAR* prompt = nullptr);
};

class CcmdGRPEx : public CcmdGRP {
public:
    enum Mode { CreateAnonymous = 101, RemoveGroupsOfSelection = 102, GroupDialog = 103 };

    bool execute(int mode) override;

    bool createAnonymousGroups();
    bool removeGroupsOfSelection();
};
