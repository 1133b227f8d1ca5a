/*
 * Serves the document manager's calls for the one current document: locks are merely counted, text
 * to execute is posted as command input, and resource modules go on a stack. Closing the main
 * window is turned into a posted QUIT.
 */
#include <host/Documents.h>

#include "dialogs/CurrentResources.h"
#include "editor/PerRun.h"

#include <host/Commands.h>

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode, const ACHAR*, const ACHAR*,
                                               bool)
{
    if (document != curDocument())
        return Acad::eNoDocument;
    ++document->m_locks;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document)
{
    if (document != curDocument())
        return Acad::eNoDocument;
    // An unlock without a lock is refused, which keeps the count from going below zero.
    if (document->m_locks == 0)
        return Acad::eInvalidInput;
    --document->m_locks;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, const ACHAR* text, bool, bool, bool)
{
    if (document != curDocument())
        return Acad::eNoDocument;
    return acedPostCommand(text) == RTNORM ? Acad::eOk : Acad::eInvalidInput;
}

void AcApDocManager::pushResourceHandle(HINSTANCE module)
{
    host::pushResourceModule(module);
}

void AcApDocManager::popResourceHandle()
{
    host::popResourceModule();
}

AcApDocManager* acDocManagerPtr()
{
    return &host::perRun<AcApDocManager>();
}

HWND adsw_acadMainWnd()
{
    // Its address serves as the handle: never null and the same at each call, which the comparison
    // in SendMessage() relies on.
    static char mainWindow;
    return &mainWindow;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM, LPARAM)
{
    if (window == adsw_acadMainWnd() && message == WM_CLOSE)
        acedPostCommand(L"QUIT\r");
    return 0;
}
