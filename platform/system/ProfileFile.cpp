#include "system/ProfileFile.h"

#include "system/Text.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace host {
namespace {

using namespace std::string_view_literals;

/// The place of a line that was not read.
constexpr std::size_t kAdded = std::string::npos;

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

/// The name by which sections and keys are looked up.
std::wstring nameKey(std::wstring_view name)
{
    return upperCase(withoutBlanks(name));
}

/// The bytes of a character in the encoding: line ends are found in them.
std::string unitsOf(wchar_t character, TextEncoding encoding)
{
    return *encodeAs(std::wstring_view(&character, 1), encoding);
}

} // namespace

ProfileFile::ProfileFile(std::string bytes) : m_bytes(std::move(bytes)), m_encoding(encodingOf(m_bytes))
{
    splitIntoLines();
}

void ProfileFile::splitIntoLines()
{
    const std::string lineFeed = unitsOf(L'\n', m_encoding);
    const std::string carriageReturn = unitsOf(L'\r', m_encoding);
    const std::size_t unit = lineFeed.size();
    const std::size_t start = byteOrderMarkOf(m_encoding).size();
    const std::string_view bytes = m_bytes;
    bool anyLineFeed = false;
    bool anyCarriageReturn = false;
    m_lines.clear();
    for (std::size_t begin = start; begin < bytes.size();) {
        std::size_t feed = bytes.find(lineFeed, begin);
        while (feed != bytes.npos && (feed - start) % unit != 0)
            feed = bytes.find(lineFeed, feed + 1);
        Line line{.begin = begin, .end = std::min(feed, bytes.size())};
        line.next = feed == bytes.npos ? line.end : feed + unit;
        if (feed != bytes.npos) {
            anyLineFeed = true;
            if (line.end - begin >= unit && bytes.substr(line.end - unit, unit) == carriageReturn) {
                line.end -= unit;
                anyCarriageReturn = true;
            }
        }
        begin = line.next;
        m_lines.push_back(std::move(line));
    }
    m_lineEnd = anyLineFeed && !anyCarriageReturn ? L"\n" : L"\r\n";
    m_changed = false;
    m_index.reset();
}

const std::wstring& ProfileFile::textOf(std::size_t index) const
{
    const Line& line = m_lines[index];
    if (!line.decoded) {
        line.text = decodeAs(std::string_view(m_bytes).substr(line.begin, line.end - line.begin), m_encoding);
        line.decoded = true;
    }
    return line.text;
}

bool ProfileFile::mayBeHeader(std::size_t index) const
{
    const Line& line = m_lines[index];
    if (line.decoded || m_encoding == TextEncoding::Utf16WithMark)
        return true;
    const std::string_view bytes = std::string_view(m_bytes).substr(line.begin, line.end - line.begin);
    const std::size_t first = bytes.find_first_not_of(" \t\r\v\f");
    return first != bytes.npos && bytes[first] == '[';
}

bool ProfileFile::isFaultlessUtf8() const
{
    if (!m_faultlessUtf8)
        m_faultlessUtf8 = m_encoding == TextEncoding::Utf8 && isValidUtf8(m_bytes);
    return *m_faultlessUtf8;
}

const std::string& ProfileFile::bytes()
{
    if (!m_changed)
        return m_bytes;
    std::vector<Place> places;
    std::optional<std::string> text = serialised(places);
    // CP932 lacks many characters, and without a mark a file may come to read in another encoding: a removed line may
    // take the last Japanese text from a file in CP932.
    const auto readsAsWritten = [&] {
        return !byteOrderMarkOf(m_encoding).empty() || isFaultlessUtf8() || isAscii(*text) ||
               encodingOf(*text) == m_encoding;
    };
    if (!text || !readsAsWritten()) {
        if (m_encoding != TextEncoding::Utf8) {
            for (std::size_t index = 0; index < m_lines.size(); ++index) {
                textOf(index);
                m_lines[index].changed = true;
            }
        }
        m_encoding = TextEncoding::Utf8WithMark;
        text = serialised(places);
    }
    m_bytes = std::move(*text);

    // The lines now lie where they were written; those that were changed read as they will be read again.
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        Line& line = m_lines[index];
        std::tie(line.begin, line.end, line.next) =
            std::tuple(places[index].begin, places[index].end, places[index].next);
        if (std::exchange(line.changed, false)) {
            std::wstring text =
                decodeAs(std::string_view(m_bytes).substr(line.begin, line.end - line.begin), m_encoding);
            if (text != line.text)
                m_index.reset();
            line.text = std::move(text);
        }
    }
    m_changed = false;
    if (m_faultlessUtf8 == false)
        m_faultlessUtf8.reset();
    return m_bytes;
}

std::optional<std::string> ProfileFile::serialised(std::vector<Place>& places) const
{
    std::string text(byteOrderMarkOf(m_encoding));
    text.reserve(m_bytes.size() + m_bytes.size() / 8);
    places.clear();
    places.reserve(m_lines.size());
    const std::string lineEnd = *encodeAs(m_lineEnd, m_encoding);
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        const Line& line = m_lines[index];
        Place& place = places.emplace_back(Place{.begin = text.size()});
        if (!line.changed) {
            text.append(m_bytes, line.begin, line.end - line.begin);
        } else if (const std::optional<std::string> encoded = encodeAs(line.text, m_encoding)) {
            text += *encoded;
        } else {
            return std::nullopt;
        }
        place.end = text.size();
        if (line.begin != kAdded && line.next > line.end)
            text.append(m_bytes, line.end, line.next - line.end);
        else if (line.begin == kAdded || index + 1 < m_lines.size())
            text += lineEnd;
        place.next = text.size();
    }
    return text;
}

std::optional<std::wstring> ProfileFile::value(std::wstring_view section, std::wstring_view key) const
{
    const std::optional<std::size_t> line = findKey(section, key);
    if (!line)
        return std::nullopt;
    return std::wstring(withoutQuotes(assignmentOf(textOf(*line))->value));
}

std::vector<std::wstring> ProfileFile::entries(std::wstring_view section) const
{
    std::vector<std::wstring> result;
    const Range range = findSection(section).value_or(Range{});
    for (std::size_t line = range.first; line < range.end; ++line) {
        const std::wstring& text = textOf(line);
        if (const std::optional<Assignment> assignment = assignmentOf(text))
            result.push_back(std::wstring(assignment->key).append(L"=").append(assignment->value));
        else if (isEntry(text))
            result.emplace_back(withoutBlanks(text));
    }
    return result;
}

std::vector<std::wstring> ProfileFile::sectionNames() const
{
    return index().names;
}

bool ProfileFile::set(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    if (!readsBack(section, key, value))
        return false;
    if (const std::optional<std::size_t> found = findKey(section, key)) {
        Line& line = m_lines[*found];
        if (withoutQuotes(assignmentOf(textOf(*found))->value) == value)
            return true;
        line.text.resize(line.text.find(L'=') + 1);
        line.text += value;
        line.changed = m_changed = true;
    } else {
        const std::size_t place = placeForNewKey(section);
        insertLine(place, std::wstring(withoutBlanks(key)).append(L"=").append(value));
    }
    return true;
}

void ProfileFile::remove(std::wstring_view section, std::wstring_view key)
{
    if (const std::optional<std::size_t> line = findKey(section, key))
        eraseLines(*line, *line + 1);
}

void ProfileFile::removeSection(std::wstring_view section)
{
    if (const std::optional<Range> range = findSection(section))
        eraseLines(range->first - 1, range->end);
}

void ProfileFile::insertLine(std::size_t place, std::wstring text)
{
    const Line line{
        .text = std::move(text), .decoded = true, .begin = kAdded, .end = kAdded, .next = kAdded, .changed = true};
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(place), line);
    m_changed = true;
    m_index.reset();
}

void ProfileFile::eraseLines(std::size_t first, std::size_t end)
{
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(first),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(end));
    m_changed = true;
    m_index.reset();
}

const ProfileFile::Index& ProfileFile::index() const
{
    if (m_index)
        return *m_index;
    Index& index = m_index.emplace();
    Range* open = nullptr;
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        const std::optional<std::wstring_view> name = mayBeHeader(line) ? sectionNameOf(textOf(line)) : std::nullopt;
        if (!name)
            continue;
        if (open)
            open->end = line;
        const auto [place, isFirst] = index.sections.try_emplace(nameKey(*name), Range{line + 1, line + 1});
        if (isFirst)
            index.names.emplace_back(*name);
        open = isFirst ? &place->second : nullptr;
    }
    if (open)
        open->end = m_lines.size();
    return index;
}

std::optional<ProfileFile::Range> ProfileFile::findSection(std::wstring_view section) const
{
    const auto found = index().sections.find(nameKey(section));
    return found == index().sections.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::size_t> ProfileFile::findKey(std::wstring_view section, std::wstring_view key) const
{
    const std::wstring name = nameKey(section);
    const auto range = index().sections.find(name);
    if (range == index().sections.end())
        return std::nullopt;
    const auto [keys, isNew] = m_index->keys.try_emplace(name);
    if (isNew) {
        for (std::size_t line = range->second.first; line < range->second.end; ++line) {
            if (const std::optional<Assignment> assignment = assignmentOf(textOf(line)))
                keys->second.try_emplace(nameKey(assignment->key), line);
        }
    }
    const auto found = keys->second.find(nameKey(key));
    return found == keys->second.end() ? std::nullopt : std::optional(found->second);
}

// After the section's last entry, since the comments and blank lines beyond it lead into the next section.
std::size_t ProfileFile::placeForNewKey(std::wstring_view section)
{
    const std::optional<Range> range = findSection(section);
    if (!range) {
        insertLine(m_lines.size(), std::wstring(L"[").append(withoutBlanks(section)).append(L"]"));
        return m_lines.size();
    }
    std::size_t place = range->end;
    while (place > range->first && !isEntry(textOf(place - 1)))
        --place;
    return place;
}

} // namespace host
