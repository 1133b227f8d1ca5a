// Ownership of one of the host's selection sets.
#pragma once

#include <host/ObjectId.h>
#include <host/ResultBuffer.h>

//     HostSelection set;
//     if (acedSSGet(L"X", nullptr, nullptr, pFilter, set.out()) == RTNORM)
//         ids = set.ids();
class HostSelection {
public:
    HostSelection() = default;
    // A new set of these entities, to hand to a host command. There is none for an empty array.
    explicit HostSelection(const AcDbObjectIdArray& ids);
    HostSelection(const HostSelection&) = delete;
    HostSelection& operator=(const HostSelection&) = delete;
    ~HostSelection() { reset(); }

    // Frees the set held so far and gives the name for a call to fill.
    ads_name& out();
    const ads_name& name() const { return m_name; }
    explicit operator bool() const;

    AcDbObjectIdArray ids() const;

    void reset();
    // Hands the set to a caller who frees it.
    void releaseTo(ads_name name);

private:
    ads_name m_name = {};
};
