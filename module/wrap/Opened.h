// The one scope guard that opens a drawing object, checks its class and closes it again.
#pragma once

#include "wrap/VykResultCode.h"

#include <host/Object.h>

#include <memory>
#include <type_traits>
#include <utility>

// An open object of class T (or of a class derived from it), or the reason why there is none.
//
//     Opened<AcDbLine> pLine(id, AcDb::kForWrite);
//     if (!pLine)
//         return pLine.result();
template <class T>
class Opened {
public:
    Opened() = default;

    // An object of another class is not kept open, and result() is Failed.
    explicit Opened(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false)
    {
        T* pObject = nullptr;
        m_result = toResult(acdbOpenObject(pObject, id, mode, openErased));
        m_pObject.reset(pObject);
    }

    // Takes over the closing of an object that is open already, such as one just added to a drawing.
    static Opened adopt(T* pOpenObject)
    {
        Opened opened;
        opened.m_pObject.reset(pOpenObject);
        opened.m_result = okIf(pOpenObject != nullptr);
        return opened;
    }

    static Opened failure(VykResultCode result)
    {
        Opened opened;
        opened.m_result = result;
        return opened;
    }

    // Runs a host call that opens into its `T*&` argument and gives a status.
    template <class OpenCall>
    static Opened by(OpenCall&& open)
    {
        T* pObject = nullptr;
        const VykResultCode result = toResult(open(pObject));
        return failed(result) ? failure(result) : adopt(pObject);
    }

    // Runs a host call that adds the new object (`T*`) to a drawing. A refused object is deleted.
    template <class AddCall>
    static Opened byAdding(std::unique_ptr<T> pNew, AddCall&& add)
    {
        const VykResultCode result = toResult(add(pNew.get()));
        return failed(result) ? failure(result) : adopt(pNew.release());
    }

    explicit operator bool() const { return m_pObject != nullptr; }
    VykResultCode result() const { return m_result; }

    T* get() const { return m_pObject.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *m_pObject; }

    void close() { m_pObject.reset(); }

    // Hands the object, still open, to a caller who closes it.
    [[nodiscard]] T* release() { return m_pObject.release(); }

    // Runs `action(T&)` when the object is open. The action gives nothing (success), a host status or a code.
    template <class Action>
    VykResultCode apply(Action&& action) const
    {
        if (!m_pObject)
            return m_result;
        if constexpr (std::is_void_v<std::invoke_result_t<Action, T&>>) {
            action(*m_pObject);
            return VykResultCode::Ok;
        } else {
            return toResult(action(*m_pObject));
        }
    }

private:
    struct Closer {
        void operator()(T* pObject) const { pObject->close(); }
    };

    std::unique_ptr<T, Closer> m_pObject;
    VykResultCode m_result = VykResultCode::Failed;
};

// A whole wrapper operation in one expression:
//
//     return readObject<AcDbCircle>(id, [&](const AcDbCircle& circle) { radius = circle.radius(); });
template <class T, class Action>
VykResultCode readObject(AcDbObjectId id, Action&& action)
{
    return Opened<T>(id, AcDb::kForRead).apply(std::forward<Action>(action));
}

template <class T, class Action>
VykResultCode writeObject(AcDbObjectId id, Action&& action)
{
    return Opened<T>(id, AcDb::kForWrite).apply(std::forward<Action>(action));
}
