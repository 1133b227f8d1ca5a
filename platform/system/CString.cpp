/*
 * Implements `CString` on a `std::wstring`, `m_text`, behind an interface of `int` positions and
 * null-terminated text. Helpers guard the way in, where negative numbers become 0 and null
 * pointers empty text, and turn `npos` into -1 on the way out. Positions past the end are cut to
 * the length where the standard call would throw. `Left` and `Right` go through `Mid`, and the
 * trims end in the versions that take a set of characters.
 */
#include <host/Strings.h>

#include "system/Encoding.h"
#include "system/Resources.h"
#include "system/Text.h"

#include <algorithm>
#include <ostream>

namespace {

std::wstring_view viewOf(const wchar_t* text)
{
    return text ? text : L"";
}

std::size_t atLeastZero(int number)
{
    return static_cast<std::size_t>(std::max(number, 0));
}

int indexOrNotFound(std::size_t position)
{
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

} // namespace

CString::CString(wchar_t character, int count) : m_text(atLeastZero(count), character) {}

wchar_t CString::GetAt(int index) const
{
    return index >= 0 && index < GetLength() ? m_text[atLeastZero(index)] : L'\0';
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    m_text += viewOf(text);
    return *this;
}

CString& CString::operator+=(wchar_t character)
{
    m_text += character;
    return *this;
}

int CString::Insert(int index, const wchar_t* text)
{
    // `insert` throws for a position past the end, so the index is cut to the length: "x" put at 9
    // into "ab" gives "abx", and at -1 "xab".
    m_text.insert(std::min(atLeastZero(index), m_text.size()), viewOf(text));
    return GetLength();
}

int CString::Insert(int index, wchar_t character)
{
    return Insert(index, CString(character));
}

int CString::Delete(int index, int count)
{
    m_text.erase(std::min(atLeastZero(index), m_text.size()), atLeastZero(count));
    return GetLength();
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    const std::wstring_view target = viewOf(oldText);
    // An empty target would be found at 0 again and again without `rest` getting shorter.
    if (target.empty())
        return 0;
    std::wstring result;
    std::wstring_view rest = m_text;
    int count = 0;
    // Matches do not overlap, and inserted text is not searched: in "aaa", "aa" to "b" gives "ba"
    // and a count of 1. `m_text` must stay unchanged until the loop ends, since `rest` looks into
    // it.
    for (std::size_t at = rest.find(target); at != rest.npos; at = rest.find(target), ++count) {
        result.append(rest.substr(0, at)).append(viewOf(newText));
        rest.remove_prefix(at + target.size());
    }
    m_text = result.append(rest);
    return count;
}

int CString::Remove(wchar_t character)
{
    return static_cast<int>(std::erase(m_text, character));
}

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    std::optional<std::wstring> text = host::Resources::of(module).text(id);
    if (text)
        m_text = std::move(*text);
    return text.has_value();
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // A count above the length makes the start negative, which `Mid` raises to 0: `Right(5)` of
    // "abc" asks for -2 and gets the whole string.
    return Mid(GetLength() - std::max(count, 0));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    return m_text.substr(std::min(atLeastZero(first), m_text.size()), atLeastZero(count));
}

// The caller starts with `position` at 0 and passes it back unchanged until it is -1. Runs of
// delimiters yield no empty tokens: "a,,b" split at "," gives "a" with position 2, "b" with
// position 5, then an empty string with -1.
CString CString::Tokenize(const wchar_t* delimiters, int& position) const
{
    const std::size_t first =
        position < 0 ? m_text.npos : m_text.find_first_not_of(viewOf(delimiters), atLeastZero(position));
    if (first == m_text.npos) {
        position = -1;
        return {};
    }
    const std::size_t end = std::min(m_text.find_first_of(viewOf(delimiters), first), m_text.size());
    position = static_cast<int>(end) + 1;
    return m_text.substr(first, end - first);
}

int CString::Find(const wchar_t* text, int start) const
{
    return indexOrNotFound(m_text.find(viewOf(text), atLeastZero(start)));
}

int CString::Find(wchar_t character, int start) const
{
    return indexOrNotFound(m_text.find(character, atLeastZero(start)));
}

int CString::FindOneOf(const wchar_t* set) const
{
    return indexOrNotFound(m_text.find_first_of(viewOf(set)));
}

int CString::ReverseFind(wchar_t character) const
{
    return indexOrNotFound(m_text.rfind(character));
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(const wchar_t* set)
{
    return TrimRight(set).TrimLeft(set);
}

CString& CString::TrimLeft()
{
    return TrimLeft(host::kWhiteSpace);
}

CString& CString::TrimLeft(const wchar_t* set)
{
    // When every character is in the set the search answers `npos`, and erasing that many clears
    // the string.
    m_text.erase(0, m_text.find_first_not_of(viewOf(set)));
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(host::kWhiteSpace);
}

CString& CString::TrimRight(wchar_t character)
{
    return TrimRight(CString(character));
}

CString& CString::TrimRight(const wchar_t* set)
{
    const std::size_t last = m_text.find_last_not_of(viewOf(set));
    m_text.resize(last == m_text.npos ? 0 : last + 1);
    return *this;
}

CString& CString::MakeUpper()
{
    return *this = host::upperCase(m_text);
}

CString& CString::MakeLower()
{
    return *this = host::lowerCase(m_text);
}

int CString::Compare(const wchar_t* other) const
{
    // `compare` promises only the sign of its answer, so it is narrowed to -1, 0 or 1.
    return std::clamp(m_text.compare(viewOf(other)), -1, 1);
}

int CString::CompareNoCase(const wchar_t* other) const
{
    return host::compareNoCase(m_text, viewOf(other));
}

std::ostream& operator<<(std::ostream& stream, const CString& text)
{
    return stream << host::toUtf8(text.view());
}
