// Builds a chain of result buffers node by node, for lists whose length is not known in advance.
#pragma once

#include "wrap/ResbufPtr.h"

#include <utility>

class ResbufChain {
public:
    // Takes what acutBuildList takes. False, adding nothing, when the value does not suit the type.
    template <class Value>
    bool append(int type, const Value& value)
    {
        resbuf* pNode = acutBuildList(type, value);
        if (!pNode)
            return false;
        if (m_pLast)
            m_pLast->rbnext = pNode;
        else
            m_pHead.reset(pNode);
        m_pLast = pNode;
        return true;
    }

    // Null while the chain is empty.
    const resbuf* get() const { return m_pHead.get(); }
    ResbufPtr release()
    {
        m_pLast = nullptr;
        return std::move(m_pHead);
    }

private:
    ResbufPtr m_pHead;
    resbuf* m_pLast = nullptr;
};
