// Whose resources a dialog template or a bitmap is taken from.
#pragma once

#include "system/Resources.h"

namespace host {

/// Popping with nothing pushed does nothing.
void pushResourceModule(HINSTANCE module);
void popResourceModule();

void addExtensionModule(HINSTANCE module);
/// Also takes the module off the stack, should it have been left there.
void removeExtensionModule(HINSTANCE module);

/// The first that has the resource: the module pushed last, an extension module, the program. Else the program's.
const Resources& resourcesHolding(ResourceType type, UINT id);

} // namespace host
