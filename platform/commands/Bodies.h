// The bodies of the host's commands, one to a file. Each serves typed use, acedCommand's arguments and pauses alike
// (editor/Conversation.h), and throws CommandFailure when it cannot do its work.
#pragma once

#include "editor/CommandLine.h"
#include "editor/Conversation.h"

namespace host::commands {

Task<> boundaryHatch();
Task<> copy();
Task<> dimAligned();
Task<> dimBaseline();
Task<> dimContinue();
Task<> dimLinear();
Task<> editPolyline();
Task<> erase();
Task<> explode();
Task<> grid();
Task<> group();
Task<> identify();
Task<> insert();
/// -INSERT once the block or the drawing is named: a name, or a path.
Task<> insertNamed(std::wstring name);
Task<> menuLoad();
Task<> menuUnload();
Task<> line();
Task<> move();
Task<> newDrawing();
Task<> offset();
Task<> open();
Task<> polyline();
Task<> purge();
Task<> quit();
Task<> rectangle();
Task<> redo();
Task<> regen();
Task<> rotate();
Task<> save();
Task<> saveAs();
Task<> toolbar();
Task<> undo();
Task<> undoOne();
Task<> writeBlock();
Task<> zoom();

} // namespace host::commands
