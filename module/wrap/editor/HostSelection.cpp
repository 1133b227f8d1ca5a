#include "wrap/editor/HostSelection.h"

#include "wrap/editor/CVykSS.h"

#include <host/Selection.h>

#include <utility>

HostSelection::HostSelection(const AcDbObjectIdArray& ids)
{
    CVykSS::idsToAdsName(ids, m_name);
}

ads_name& HostSelection::out()
{
    reset();
    return m_name;
}

HostSelection::operator bool() const
{
    return m_name[0] != 0 || m_name[1] != 0;
}

AcDbObjectIdArray HostSelection::ids() const
{
    AcDbObjectIdArray ids;
    CVykSS::adsNameToIds(m_name, ids);
    return ids;
}

void HostSelection::reset()
{
    if (*this)
        acedSSFree(m_name);
    m_name[0] = m_name[1] = 0;
}

void HostSelection::releaseTo(ads_name name)
{
    name[0] = std::exchange(m_name[0], 0);
    name[1] = std::exchange(m_name[1], 0);
}
