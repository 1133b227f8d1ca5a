// CVykUtil: posting to the command line, and driving the host's own commands.
#include "wrap/CVykUtil.h"

#include "wrap/database/CVykDatabase.h"
#include "wrap/editor/SysVarGuard.h"

#include <host/Commands.h>
#include <host/Documents.h>
#include <host/Menus.h>

namespace {

template <class... TypesAndValues>
VykResultCode run(const ACHAR* command, TypesAndValues... answers)
{
    return okIf(acedCommand(RTSTR, command, answers..., RTNONE) == RTNORM);
}

// For a command that would otherwise ask for its file in a dialog.
VykResultCode runWithoutFileDialog(const ACHAR* command, const ACHAR* answer)
{
    const SysVarGuard fileDialog(L"FileDia", 0);
    return run(command, RTSTR, answer);
}

} // namespace

void CVykUtil::postCommandString(const ACHAR* text, bool addReturn)
{
    if (!text)
        return;
    constexpr bool kActivate = false;
    constexpr bool kWrapUpInactive = true;
    constexpr bool kEcho = false;
    const CString line = CString(text) + (addReturn ? L"\r" : L"");
    acDocManagerPtr()->sendStringToExecute(acDocManagerPtr()->curDocument(), line, kActivate, kWrapUpInactive, kEcho);
}

int CVykUtil::postEscape()
{
    return acedPostCommand(L"\x1b");
}

// The first ESC may only leave a sub-prompt.
int CVykUtil::cancelCommand()
{
    postEscape();
    return postEscape();
}

void CVykUtil::cancelAndPostCommand(const ACHAR* text)
{
    cancelCommand();
    postCommandString(text, true);
}

int CVykUtil::postCommandPrompt()
{
    return acedPostCommandPrompt();
}

long CVykUtil::closeMainWindow()
{
    return SendMessage(adsw_acadMainWnd(), WM_CLOSE);
}

VykResultCode CVykUtil::zoom(VykZoomMode mode)
{
    switch (mode) {
    case VykZoomMode::All:
        return run(L".ZOOM", RTSTR, L"A");
    case VykZoomMode::Extents:
        return run(L".ZOOM", RTSTR, L"E");
    }
    return VykResultCode::Failed;
}

VykResultCode CVykUtil::zoomWindow(double x1, double y1, double x2, double y2)
{
    const SysVarGuard noConfirmation(L"EXPERT", 1);
    if (!noConfirmation)
        return VykResultCode::Failed;
    const ads_point corner = {x1, y1, 0};
    const ads_point opposite = {x2, y2, 0};
    return run(L".ZOOM", RTSTR, L"W", RT3DPOINT, corner, RT3DPOINT, opposite);
}

VykResultCode CVykUtil::zoomScale(double factor)
{
    return run(L".ZOOM", RTSTR, L"S", RTSTR, host::format(L"%.2f", factor).c_str());
}

VykResultCode CVykUtil::setGridAspect(double x, double y)
{
    return run(L".GRID", RTSTR, L"A", RTREAL, x, RTREAL, y);
}

VykResultCode CVykUtil::undoBegin()
{
    return run(L".UNDO", RTSTR, L"_BE");
}

VykResultCode CVykUtil::undoEnd()
{
    return run(L".UNDO", RTSTR, L"_E");
}

VykResultCode CVykUtil::loadMenu(const ACHAR* menuFile, const ACHAR* menuGroup)
{
    return acedIsMenuGroupLoaded(menuGroup) ? VykResultCode::Ok : runWithoutFileDialog(L"menuload", menuFile);
}

VykResultCode CVykUtil::unloadMenu(const ACHAR* menuGroup)
{
    return acedIsMenuGroupLoaded(menuGroup) ? runWithoutFileDialog(L"menuunload", menuGroup) : VykResultCode::Ok;
}

VykResultCode CVykUtil::showToolbar(const ACHAR* name)
{
    const int status = acedCommand(RTSTR, L"-TOOLBAR", RTSTR, name, RTSTR, L"S", RTNONE);
    return status == RTCAN ? VykResultCode::NotFound : okIf(status == RTNORM);
}

VykResultCode CVykUtil::hideToolbar(const ACHAR* name)
{
    return run(L"-toolbar", RTSTR, name, RTSTR, L"h");
}

VykResultCode CVykUtil::openDrawing(const ACHAR* path)
{
    int modified = 0;
    if (failed(getDbMod(modified)))
        return VykResultCode::Failed;
    if (modified)
        run(L".OPEN", RTSTR, L"Y", RTSTR, path);
    else
        run(L".OPEN", RTSTR, path);
    return VykResultCode::Ok;
}

VykResultCode CVykUtil::quit()
{
    return run(L".QUIT");
}

VykResultCode CVykUtil::drawingFileAction(VykFileAction action, const ACHAR* path)
{
    switch (action) {
    case VykFileAction::CreateAndOpen: {
        const VykResultCode written = CVykDatabase::writeEmptyDrawing(path);
        return failed(written) ? written : openDrawing(path);
    }
    case VykFileAction::Open:
        return openDrawing(path);
    case VykFileAction::SaveAs:
        return CVykDatabase().saveAs(path);
    case VykFileAction::None:
        return VykResultCode::Ok;
    }
    return VykResultCode::Failed;
}
