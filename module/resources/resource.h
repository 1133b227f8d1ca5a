// Ids that the whole module shares. Each feature's own are in the resource.h of its folder here.
#pragma once

#include <host/ResourceStyles.h>

#define IDI_QUORVIN 226

// The styles of a dialog and of a tab page.
#define MODAL_STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define PAGE_STYLE DS_SETFONT | DS_CONTROL | WS_CHILD
