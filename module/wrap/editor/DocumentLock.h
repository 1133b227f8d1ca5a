// Locks the current document for writing until the end of the scope.
#pragma once

#include <host/Documents.h>

class DocumentLock {
public:
    DocumentLock() { acDocManagerPtr()->lockDocument(m_pDocument, AcAp::kWrite); }
    ~DocumentLock() { acDocManagerPtr()->unlockDocument(m_pDocument); }
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

private:
    AcApDocument* m_pDocument = acDocManagerPtr()->curDocument();
};
