// Orthogonal mode and the user coordinate system of the working drawing.
#pragma once

bool isOrthoModeOn();

// Gives the previous setting. For a scope, SysVarGuard(L"ORTHOMODE", 1) puts it back by itself.
bool setOrthoMode(bool on);

// Looks only at the Z axis: the system may be moved, or turned about Z.
bool isUcsParallelToWorld();
