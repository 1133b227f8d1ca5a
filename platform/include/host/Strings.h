// The wide string class of the module, its array and map, and the run-time library's wide-string functions.
#pragma once

#include <host/Format.h>
#include <host/Types.h>

#include <compare>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Indexes and counts that are out of range are clamped. A null pointer is the empty string. Searches answer -1 for
/// "not found".
class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(std::wstring text) : m_text(std::move(text)) {}
    explicit CString(wchar_t character, int count = 1);

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    std::wstring_view view() const { return m_text; }
    std::wstring::const_iterator begin() const { return m_text.begin(); }
    std::wstring::const_iterator end() const { return m_text.end(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    /// 0 outside the string.
    wchar_t GetAt(int index) const;
    wchar_t operator[](int index) const { return GetAt(index); }

    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t character);
    /// Both answer the new length.
    int Insert(int index, const wchar_t* text);
    int Insert(int index, wchar_t character);
    int Delete(int index, int count = 1);
    /// These answer the number of occurrences.
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t character);

    /// See host::formatList. The string itself may be among the arguments.
    template <class... Arguments>
    void Format(const wchar_t* format, const Arguments&... arguments)
    {
        m_text = host::format(format, arguments...);
    }
    template <class... Arguments>
    void AppendFormat(const wchar_t* format, const Arguments&... arguments)
    {
        m_text += host::format(format, arguments...);
    }
    /// Takes a text from the string table of a module.
    BOOL LoadString(HINSTANCE module, UINT id);

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    /// The next token from `position` on, skipping leading delimiters, so never empty while there is one. `position`
    /// moves past the token's delimiter, or becomes -1 when no token is left.
    CString Tokenize(const wchar_t* delimiters, int& position) const;

    int Find(const wchar_t* text, int start = 0) const;
    int Find(wchar_t character, int start = 0) const;
    int FindOneOf(const wchar_t* set) const;
    int ReverseFind(wchar_t character) const;

    /// Without an argument these remove white space, the ideographic space U+3000 included.
    CString& Trim();
    CString& Trim(const wchar_t* set);
    CString& TrimLeft();
    CString& TrimLeft(const wchar_t* set);
    CString& TrimRight();
    CString& TrimRight(wchar_t character);
    CString& TrimRight(const wchar_t* set);
    /// Case is that of the ASCII letters, here and in CompareNoCase.
    CString& MakeUpper();
    CString& MakeLower();

    /// -1, 0 or 1.
    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    friend bool operator==(const CString& a, const CString& b) = default;
    friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

    friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
    friend CString operator+(CString a, const wchar_t* b) { return std::move(a += b); }
    friend CString operator+(CString a, wchar_t b) { return std::move(a += b); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString(a) + b; }

private:
    std::wstring m_text;
};

/// As UTF-8.
std::ostream& operator<<(std::ostream& stream, const CString& text);

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& text) const { return std::hash<std::wstring_view>()(text.view()); }
};

/// A list of strings, copied by value. An index out of range throws std::out_of_range.
class CStringArray {
public:
    using value_type = CString;
    using iterator = std::vector<CString>::iterator;
    using const_iterator = std::vector<CString>::const_iterator;

    CStringArray() = default;
    CStringArray(std::initializer_list<CString> items) : m_items(items) {}

    int GetSize() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    const CString& GetAt(INT_PTR index) const { return m_items.at(static_cast<std::size_t>(index)); }
    const CString& operator[](INT_PTR index) const { return GetAt(index); }
    CString& operator[](INT_PTR index) { return m_items.at(static_cast<std::size_t>(index)); }

    /// Both answer the index of the first new item.
    int Add(CString text);
    int Append(const CStringArray& other);
    void RemoveAll() { m_items.clear(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    friend bool operator==(const CStringArray&, const CStringArray&) = default;

private:
    std::vector<CString> m_items;
};

/// Keys are case-sensitive. Iteration gives (key, value) pairs in the order of the keys.
class CMapStringToString {
public:
    /// Leaves `value` alone when the key is absent.
    BOOL Lookup(const CString& key, CString& value) const;
    CString& operator[](const CString& key) { return m_items[key]; }
    void SetAt(const CString& key, CString value) { m_items[key] = std::move(value); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::map<CString, CString> m_items;
};

/// The number that a text begins with after white space, or 0. Integers saturate at 32 bits.
int _wtoi(const wchar_t* text);
LONG _wtol(const wchar_t* text);
double _wtof(const wchar_t* text);

/// wcstod and wcstol as on Windows: the decimal point is always '.', and a long saturates at 32 bits. Both set errno to
/// ERANGE on overflow. Use these: the standard ones follow the process's locale and have a 64-bit long.
double _tcstod(const wchar_t* text, wchar_t** end);
LONG _tcstol(const wchar_t* text, wchar_t** end, int base);

/// Compare without regard to the case of ASCII letters.
int _wcsicmp(const wchar_t* a, const wchar_t* b);
