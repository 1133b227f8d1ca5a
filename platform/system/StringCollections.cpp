#include <host/Strings.h>

#include <stdexcept>

int CStringArray::Add(CString text)
{
    m_items.push_back(std::move(text));
    return GetUpperBound();
}

int CStringArray::Append(const CStringArray& other)
{
    const int first = GetSize();
    const int count = other.GetSize(); // `other` may be this array
    for (int index = 0; index < count; ++index)
        Add(other[index]);
    return first;
}

void CStringArray::InsertAt(INT_PTR index, CString text)
{
    if (index < 0)
        throw std::out_of_range("CStringArray::InsertAt");
    if (index > GetSize())
        SetSize(index);
    m_items.insert(begin() + index, std::move(text));
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count)
{
    if (index < 0 || count < 0 || count > GetSize() - index)
        throw std::out_of_range("CStringArray::RemoveAt");
    m_items.erase(begin() + index, begin() + index + count);
}

BOOL CMapStringToString::Lookup(const CString& key, CString& value) const
{
    const auto found = m_items.find(key);
    if (found == m_items.end())
        return FALSE;
    value = found->second;
    return TRUE;
}
