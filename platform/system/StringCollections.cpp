/*
 * Gives the string array its appending calls, which answer the index of the first element added,
 * and the string map a lookup that leaves the caller's value untouched when the key is missing.
 */
#include <host/Strings.h>

int CStringArray::Add(CString text)
{
    m_items.push_back(std::move(text));
    return GetSize() - 1;
}

int CStringArray::Append(const CStringArray& other)
{
    const int first = GetSize();
    const int count = other.GetSize(); // `other` may be this array
    for (int index = 0; index < count; ++index)
        Add(other[index]);
    return first;
}

BOOL CMapStringToString::Lookup(const CString& key, CString& value) const
{
    const auto found = m_items.find(key);
    if (found == m_items.end())
        return FALSE;
    value = found->second;
    return TRUE;
}
