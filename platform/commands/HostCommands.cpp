/*
 * Ties command names to the functions that run them and puts each pair on the command stack. The
 * name is what the stack is given, and it need not match the function: PEDIT runs editPolyline and
 * U runs undoOne.
 */
#include "commands/HostCommands.h"

#include "commands/Bodies.h"
#include "editor/CommandStack.h"

namespace host {

void addHostCommands()
{
    // Spelling out the pair type converts each function to Command::Resumable here, so a body
    // whose signature doesn't fit stops the build at this table.
    const std::pair<const wchar_t*, Command::Resumable> all[] = {
        {L"-BHATCH", commands::boundaryHatch},
        {L"-INSERT", commands::insert},
        {L"-TOOLBAR", commands::toolbar},
        {L"-WBLOCK", commands::writeBlock},
        {L"COPY", commands::copy},
        {L"DIMALIGNED", commands::dimAligned},
        {L"DIMBASELINE", commands::dimBaseline},
        {L"DIMCONTINUE", commands::dimContinue},
        {L"DIMLINEAR", commands::dimLinear},
        {L"ERASE", commands::erase},
        {L"EXPLODE", commands::explode},
        {L"GRID", commands::grid},
        {L"GROUP", commands::group},
        {L"ID", commands::identify},
        {L"LINE", commands::line},
        {L"MENULOAD", commands::menuLoad},
        {L"MENUUNLOAD", commands::menuUnload},
        {L"MOVE", commands::move},
        {L"NEW", commands::newDrawing},
        {L"OFFSET", commands::offset},
        {L"OPEN", commands::open},
        {L"PEDIT", commands::editPolyline},
        {L"PLINE", commands::polyline},
        {L"PURGE", commands::purge},
        {L"QUIT", commands::quit},
        {L"RECTANG", commands::rectangle},
        {L"REDO", commands::redo},
        {L"REGEN", commands::regen},
        {L"ROTATE", commands::rotate},
        {L"SAVE", commands::save},
        {L"SAVEAS", commands::saveAs},
        {L"U", commands::undoOne},
        {L"UNDO", commands::undo},
        {L"ZOOM", commands::zoom},
    };
    // The array ends with this function, but the names are string literals and last as long as the
    // program, so a pointer to one stays valid.
    for (const auto& [name, body] : all)
        commandStack().add({name, body});
}

} // namespace host
