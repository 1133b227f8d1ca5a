// The one document that the host has open, and its main window.
#pragma once

#include <host/Status.h>
#include <host/Types.h>

class AcDbDatabase;

namespace AcAp {
enum DocLockMode { kWrite = 0x4 };
}

class AcApDocument {
public:
    AcDbDatabase* database() const;

private:
    friend class AcApDocManager;
    int m_locks = 0;
};

class AcApDocManager {
public:
    AcApDocument* curDocument() { return &m_document; }

    /// Locks nest. eNoDocument for any document but the current one.
    Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const ACHAR* globalCommand = nullptr, const ACHAR* localCommand = nullptr,
                                   bool prompt = true);
    /// eInvalidInput when it is not locked.
    Acad::ErrorStatus unlockDocument(AcApDocument* document);

    /// Queues the text as acedPostCommand does. With one document the flags have nothing to decide.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const ACHAR* text, bool activate = true,
                                          bool wrapUpInactiveDocument = false, bool echo = true);

    /// Makes a module the one whose dialogs, strings and pictures are found, until the matching pop.
    void pushResourceHandle(HINSTANCE module);
    void popResourceHandle();

private:
    AcApDocument m_document;
};

AcApDocManager* acDocManagerPtr();

HWND adsw_acadMainWnd();

inline constexpr UINT WM_CLOSE = 0x0010;
/// Only the main window takes a message, and only WM_CLOSE, at which it posts the command QUIT. Always 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
