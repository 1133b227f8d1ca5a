// Locks the current document for writing until the end of the scope.
#pragma once

#include <host/Documents.h>

class DocumentLock {
public:
    DocumentLock() : m_locked(acDocManagerPtr()->lockDocument(m_pDocument, AcAp::kWrite) == Acad::eOk) {}
    ~DocumentLock()
    {
        if (m_locked)
            acDocManagerPtr()->unlockDocument(m_pDocument);
    }
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // False when the host refused the lock.
    explicit operator bool() const { return m_locked; }

private:
    AcApDocument* m_pDocument = acDocManagerPtr()->curDocument();
    const bool m_locked;
};
