#include "fittings/rooms/StampListStore.h"

#include "base/StringUtil.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kSection = L"Stamp";

} // namespace

StampListStore::StampListStore(const CString& path)
{
    setPath(path);
}

void StampListStore::setPath(const CString& path)
{
    m_path = path;
    m_pIniIO = std::make_unique<CclsIniIO>(path);
}

bool StampListStore::readTexts(const CString& category, CStringArray& texts, bool sorted) const
{
    texts.RemoveAll();
    if (!m_pIniIO)
        return false;
    const CString value = m_pIniIO->readString(kSection, category);
    if (value.IsEmpty())
        return false;
    texts = splitList(value);
    if (sorted)
        sortStringArray(texts);
    return true;
}

bool StampListStore::addText(const CString& category, const CString& text) const
{
    if (!m_pIniIO || !isValidText(text))
        return false;
    CStringArray texts;
    readTexts(category, texts, false);
    if (std::find(texts.begin(), texts.end(), text) != texts.end())
        return true;
    texts.Add(text);
    return m_pIniIO->writeString(kSection, category, joinList(texts));
}

bool StampListStore::deleteText(const CString& category, const CString& text) const
{
    CStringArray texts;
    if (!readTexts(category, texts, false))
        return false;
    CStringArray kept;
    for (const CString& each : texts) {
        if (each != text)
            kept.Add(each);
    }
    if (kept.GetSize() == texts.GetSize())
        return false;
    CString value = joinList(kept);
    value.TrimRight(L',');
    return m_pIniIO->writeString(kSection, category, value);
}

bool StampListStore::deleteCategory(const CString& category) const
{
    return m_pIniIO && m_pIniIO->writeString(kSection, category, nullptr);
}

bool StampListStore::categories(CStringArray& names) const
{
    names.RemoveAll();
    return m_pIniIO && m_pIniIO->keyNames(kSection, names);
}
