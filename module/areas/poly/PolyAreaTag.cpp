/*
 * Keeps a polyline area's tag as extended data on its entity, reads it back, and works out what
 * the next tag is offered. Writing and reading share one fixed order of items. For the offer, the
 * tagged entities are collected and each is read with the application name of the tag passed in;
 * the greatest by category and symbol then decides.
 */
#include "areas/poly/PolyAreaTag.h"

#include "areas/shared/AreaTag.h"
#include "base/CZELException.h"
#include "wrap/database/CVykXList.h"
#include "wrap/entities/CVykEntity.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// These positions follow the order of the add calls in write, and must change together with them.
enum Item { kCategory = 0, kSymbol = 1, kArea = 2, kPerimeter = 3 };

CString asNumberText(long long value)
{
    return std::to_wstring(value).c_str();
}

} // namespace

bool PolyAreaTag::write(AcDbObjectId id) const
{
    CVykXDataList list;
    list.setAppName(m_appName);
    list.addString(m_category);
    list.addString(m_symbol);
    list.addReal(m_area);
    list.addReal(m_perimeter);
    CVykEntity entity;
    return succeeded(entity.attach(id)) && succeeded(entity.setXData(list));
}

bool PolyAreaTag::read(AcDbObjectId id)
{
    CVykEntity entity;
    CVykXDataList list;
    if (failed(entity.attach(id)) || failed(entity.getXData(m_appName, list)))
        return false;
    m_category.Empty();
    m_symbol.Empty();
    m_area = m_perimeter = 0;
    list.getString(kCategory, m_category);
    list.getString(kSymbol, m_symbol);
    list.getReal(kArea, m_area);
    list.getReal(kPerimeter, m_perimeter);
    return true;
}

PolyAreaTag PolyAreaTag::readOrThrow(AcDbObjectId id) const
{
    PolyAreaTag tag(m_appName);
    if (!tag.read(id))
        throw CZELException();
    return tag;
}

bool comparePolyAreaTags(const PolyAreaTag& a, const PolyAreaTag& b)
{
    if (a.getCategory() == b.getCategory())
        return a.getSymbol().Compare(b.getSymbol()) < 0;
    return a.getCategory().Compare(b.getCategory()) < 0;
}

AcDbObjectIdArray collectPolyAreaTags(const CString& appName, AcDbDatabase* pDb)
{
    return selectTaggedEntities(appName, pDb);
}

CString nextPolyAreaDefault(const PolyAreaTag& tag, AcDbDatabase* pDb, PolyAreaDefault what, const CString& category)
{
    std::vector<PolyAreaTag> tags;
    for (const AcDbObjectId id : collectPolyAreaTags(tag.getAppName(), pDb))
        tags.push_back(tag.readOrThrow(id));
    if (tags.empty())
        return L"1";
    const PolyAreaTag& last = *std::max_element(tags.begin(), tags.end(), comparePolyAreaTags);
    switch (what) {
    case PolyAreaDefault::Category:
        // _wtol reads leading digits, so "3A" is offered as "3"; "A3" reads as 0 and is offered
        // whole.
        if (const long number = _wtol(last.getCategory()))
            return asNumberText(number);
        return last.getCategory();
    case PolyAreaDefault::Symbol:
        // A symbol "12" gives "13", and one without a leading number gives "1". Adding 1LL widens
        // the sum to 64 bits, so that the largest long does not overflow.
        return category == last.getCategory() ? asNumberText(_wtol(last.getSymbol()) + 1LL) : CString(L"1");
    }
    return {};
}
