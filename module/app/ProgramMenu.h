// The module's pop-up menus in the host's menu bar, from the user's own copy of VORN.cui.
#pragma once

// Does nothing when the menu group is loaded already.
bool loadProgramMenu();
void unloadProgramMenu();
