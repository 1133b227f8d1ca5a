#include "system/ProfileFile.h"

#include "system/Text.h"

#include <algorithm>

namespace host {
namespace {

std::wstring_view withoutBlanks(std::wstring_view text)
{
    return trimmed(text, L" \t\r\v\f");
}

std::optional<std::wstring_view> sectionNameOf(std::wstring_view line)
{
    line = withoutBlanks(line);
    if (!line.starts_with(L'['))
        return std::nullopt;
    line.remove_prefix(1);
    return withoutBlanks(line.substr(0, line.find(L']')));
}

bool isEntry(std::wstring_view line)
{
    line = withoutBlanks(line);
    return !line.empty() && !line.starts_with(L';');
}

struct Assignment {
    std::wstring_view key;
    std::wstring_view value;
};

std::optional<Assignment> assignmentOf(std::wstring_view line)
{
    const std::size_t equals = line.find(L'=');
    if (equals == line.npos || !isEntry(line))
        return std::nullopt;
    return Assignment{withoutBlanks(line.substr(0, equals)), withoutBlanks(line.substr(equals + 1))};
}

std::wstring_view withoutQuotes(std::wstring_view value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == L'"' || value[0] == L'\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

bool readsBack(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    const auto holds = [](std::wstring_view text, std::wstring_view set) {
        return text.find_first_of(set) != text.npos;
    };
    return !holds(section, L"]\r\n") && !holds(key, L"=\r\n") && !holds(value, L"\r\n") && isEntry(key) &&
           !sectionNameOf(key);
}

} // namespace

ProfileFile::ProfileFile(std::string_view bytes)
{
    const DecodedText decoded = decodeText(bytes);
    m_encoding = decoded.encoding;
    if (decoded.text.find(L'\n') != decoded.text.npos && decoded.text.find(L"\r\n") == decoded.text.npos)
        m_lineEnd = L"\n";
    for (const std::wstring_view line : splitLines(decoded.text))
        m_lines.emplace_back(line);
}

std::string ProfileFile::bytes() const
{
    std::wstring text;
    for (const std::wstring& line : m_lines)
        text.append(line).append(m_lineEnd);
    return encodeText(text, m_encoding);
}

std::optional<std::wstring> ProfileFile::value(std::wstring_view section, std::wstring_view key) const
{
    const std::optional<std::size_t> line = findKey(section, key);
    if (!line)
        return std::nullopt;
    return std::wstring(withoutQuotes(assignmentOf(m_lines[*line])->value));
}

std::vector<std::wstring> ProfileFile::entries(std::wstring_view section) const
{
    std::vector<std::wstring> result;
    const Range range = findSection(section).value_or(Range{});
    for (std::size_t line = range.first; line < range.end; ++line) {
        if (const std::optional<Assignment> assignment = assignmentOf(m_lines[line]))
            result.push_back(std::wstring(assignment->key).append(L"=").append(assignment->value));
        else if (isEntry(m_lines[line]))
            result.emplace_back(withoutBlanks(m_lines[line]));
    }
    return result;
}

bool ProfileFile::set(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    if (!readsBack(section, key, value))
        return false;
    if (const std::optional<std::size_t> line = findKey(section, key)) {
        std::wstring& text = m_lines[*line];
        text.resize(text.find(L'=') + 1);
        text += value;
    } else {
        const auto place = static_cast<std::ptrdiff_t>(placeForNewKey(section));
        m_lines.insert(m_lines.begin() + place, std::wstring(withoutBlanks(key)).append(L"=").append(value));
    }
    return true;
}

void ProfileFile::remove(std::wstring_view section, std::wstring_view key)
{
    if (const std::optional<std::size_t> line = findKey(section, key))
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
}

void ProfileFile::removeSection(std::wstring_view section)
{
    if (const std::optional<Range> range = findSection(section)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->first - 1),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    }
}

std::optional<ProfileFile::Range> ProfileFile::findSection(std::wstring_view section) const
{
    const auto header = std::find_if(m_lines.begin(), m_lines.end(), [&](const std::wstring& line) {
        const std::optional<std::wstring_view> name = sectionNameOf(line);
        return name && equalsNoCase(*name, withoutBlanks(section));
    });
    if (header == m_lines.end())
        return std::nullopt;
    const auto next = std::find_if(header + 1, m_lines.end(), sectionNameOf);
    return Range{static_cast<std::size_t>(header + 1 - m_lines.begin()),
                 static_cast<std::size_t>(next - m_lines.begin())};
}

std::optional<std::size_t> ProfileFile::findKey(std::wstring_view section, std::wstring_view key) const
{
    const Range range = findSection(section).value_or(Range{});
    for (std::size_t line = range.first; line < range.end; ++line) {
        const std::optional<Assignment> assignment = assignmentOf(m_lines[line]);
        if (assignment && equalsNoCase(assignment->key, withoutBlanks(key)))
            return line;
    }
    return std::nullopt;
}

// After the section's last entry, since the comments and blank lines beyond it lead into the next section.
std::size_t ProfileFile::placeForNewKey(std::wstring_view section)
{
    const std::optional<Range> range = findSection(section);
    if (!range) {
        m_lines.push_back(std::wstring(L"[").append(withoutBlanks(section)).append(L"]"));
        return m_lines.size();
    }
    std::size_t place = range->end;
    while (place > range->first && !isEntry(m_lines[place - 1]))
        --place;
    return place;
}

} // namespace host
