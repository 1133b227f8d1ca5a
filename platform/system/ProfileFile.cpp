#include "system/ProfileFile.h"

#include "system/Text.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_set>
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
    // In a file of one byte a character, a line feed is found by its byte alone.
    const auto lineFeedFrom = [&](std::size_t begin) {
        if (unit == 1)
            return bytes.find('\n', begin);
        std::size_t feed = bytes.find(lineFeed, begin);
        while (feed != bytes.npos && (feed - start) % unit != 0)
            feed = bytes.find(lineFeed, feed + 1);
        return feed;
    };
    const auto isReturnAt = [&](std::size_t at) {
        return unit == 1 ? bytes[at] == '\r' : bytes.compare(at, unit, carriageReturn) == 0;
    };
    m_lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    for (std::size_t begin = start; begin < bytes.size();) {
        const std::size_t feed = lineFeedFrom(begin);
        Line line{.begin = begin, .end = std::min(feed, bytes.size())};
        line.next = feed == bytes.npos ? line.end : feed + unit;
        if (feed != bytes.npos) {
            anyLineFeed = true;
            if (line.end - begin >= unit && isReturnAt(line.end - unit)) {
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
    if (!line.text) {
        line.text = std::make_unique<std::wstring>(
            decodeAs(std::string_view(m_bytes).substr(line.begin, line.end - line.begin), m_encoding));
    }
    return *line.text;
}

bool ProfileFile::mayBeHeader(std::size_t index) const
{
    const Line& line = m_lines[index];
    if (line.text || m_encoding == TextEncoding::Utf16WithMark)
        return true;
    const std::string_view bytes = std::string_view(m_bytes).substr(line.begin, line.end - line.begin);
    const std::size_t first = bytes.find_first_not_of(" \t\r\v\f");
    return first != bytes.npos && bytes[first] == '[';
}

// Where a line's first byte tells, the line need not be decoded: in these encodings a blank or a bracket is one byte,
// and no byte of another character.
bool ProfileFile::isHeader(std::size_t line) const
{
    const bool bytesTell = !m_lines[line].text && m_encoding != TextEncoding::Utf16WithMark;
    return mayBeHeader(line) && (bytesTell || sectionNameOf(textOf(line)));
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
    // The bytes that the last change replaced hold the next: a large file is then written into memory that is there
    // already.
    std::string text = std::move(m_spare);
    const bool encoded = serialiseInto(text);
    // CP932 lacks many characters, and without a mark a file may come to read in another encoding: a removed line may
    // take the last Japanese text from a file in CP932.
    const auto readsAsWritten = [&] {
        return !byteOrderMarkOf(m_encoding).empty() || isFaultlessUtf8() || isAscii(text) ||
               encodingOf(text) == m_encoding;
    };
    if (!encoded || !readsAsWritten()) {
        if (m_encoding != TextEncoding::Utf8) {
            for (std::size_t index = 0; index < m_lines.size(); ++index) {
                textOf(index);
                m_lines[index].changed = true;
            }
        }
        m_encoding = TextEncoding::Utf8WithMark;
        serialiseInto(text);
    }
    m_spare = std::exchange(m_bytes, std::move(text));
    placeLinesAsWritten();
    m_changed = false;
    if (m_faultlessUtf8 == false)
        m_faultlessUtf8.reset();
    return m_bytes;
}

// The length of a line's end as serialiseInto() writes it.
std::size_t ProfileFile::Line::endingIn(bool last, std::size_t lineEnd) const
{
    if (begin != kAdded && next > end)
        return next - end;
    return begin == kAdded || !last ? lineEnd : 0;
}

// Lines that follow each other unchanged are copied in one piece.
bool ProfileFile::serialiseInto(std::string& text) const
{
    text.reserve(m_bytes.size() + m_bytes.size() / 8);
    text.assign(byteOrderMarkOf(m_encoding));
    const std::string lineEnd = *encodeAs(m_lineEnd, m_encoding);
    std::size_t runBegin = 0;
    std::size_t runEnd = 0;
    const auto flushRun = [&] {
        text.append(m_bytes, runBegin, runEnd - runBegin);
        runBegin = runEnd = 0;
    };
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        const Line& line = m_lines[index];
        if (!line.changed && line.next > line.end) {
            if (runEnd != line.begin) {
                flushRun();
                runBegin = line.begin;
            }
            runEnd = line.next;
            continue;
        }
        flushRun();
        if (!line.changed) {
            text.append(m_bytes, line.begin, line.end - line.begin);
        } else if (const std::optional<std::string> encoded = encodeAs(*line.text, m_encoding)) {
            text += *encoded;
        } else {
            return false;
        }
        if (line.begin != kAdded && line.next > line.end)
            text.append(m_bytes, line.end, line.next - line.end);
        else if (line.endingIn(index + 1 == m_lines.size(), lineEnd.size()) > 0)
            text += lineEnd;
    }
    flushRun();
    return true;
}

// Those that were changed now read as they will be read again.
void ProfileFile::placeLinesAsWritten()
{
    const std::size_t lineEnd = encodeAs(m_lineEnd, m_encoding)->size();
    std::size_t at = byteOrderMarkOf(m_encoding).size();
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        Line& line = m_lines[index];
        const std::size_t length = line.changed ? encodeAs(*line.text, m_encoding)->size() : line.end - line.begin;
        const std::size_t ending = line.endingIn(index + 1 == m_lines.size(), lineEnd);
        line.begin = at;
        line.end = at + length;
        line.next = at = line.end + ending;
        if (std::exchange(line.changed, false)) {
            std::wstring text = decodeAs(std::string_view(m_bytes).substr(line.begin, length), m_encoding);
            if (text != *line.text)
                m_index.reset();
            *line.text = std::move(text);
        }
    }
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
    const Index& found = index();
    if (!found.names) {
        std::vector<std::wstring>& names = m_index->names.emplace();
        std::unordered_set<std::wstring> seen;
        for (const std::size_t line : found.headers) {
            const std::wstring_view name = *sectionNameOf(textOf(line));
            if (seen.insert(nameKey(name)).second)
                names.emplace_back(name);
        }
    }
    return *found.names;
}

bool ProfileFile::canHold(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    return readsBack(section, key, value);
}

bool ProfileFile::set(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    if (!canHold(section, key, value))
        return false;
    if (const std::optional<std::size_t> found = findKey(section, key)) {
        Line& line = m_lines[*found];
        if (withoutQuotes(assignmentOf(textOf(*found))->value) == value)
            return true;
        line.text->resize(line.text->find(L'=') + 1);
        *line.text += value;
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
    Line line{.text = std::make_unique<std::wstring>(std::move(text)),
              .begin = kAdded,
              .end = kAdded,
              .next = kAdded,
              .changed = true};
    const std::optional<std::wstring_view> header = sectionNameOf(*line.text);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(place), std::move(line));
    m_changed = true;
    if (!m_index)
        return;
    if (!header) {
        moveLinesInIndex(place, place, 1);
    } else if (place + 1 == m_lines.size()) {
        // A new last section ends none: the one before it ended at the end of the file already.
        Index& index = *m_index;
        const std::pair hashed(headerHash(place), index.headers.size());
        index.headers.push_back(place);
        index.byHash.insert(std::upper_bound(index.byHash.begin(), index.byHash.end(), hashed), hashed);
        index.found.erase(nameKey(*header));
        index.names.reset();
    } else {
        m_index.reset();
    }
}

void ProfileFile::eraseLines(std::size_t first, std::size_t end)
{
    bool takesHeader = false;
    for (std::size_t line = first; line < end && !takesHeader; ++line)
        takesHeader = isHeader(line);
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(first),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(end));
    m_changed = true;
    // Without its first header a name may come to mean a later section of that name.
    if (takesHeader)
        m_index.reset();
    else if (m_index)
        moveLinesInIndex(first, end, -static_cast<std::ptrdiff_t>(end - first));
}

// The headers after the lines move, and the section that holds them forgets its keys, since a key that comes again may
// now be the first of its name.
void ProfileFile::moveLinesInIndex(std::size_t first, std::size_t end, std::ptrdiff_t by)
{
    const auto moved = [by](std::size_t& line) {
        line = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line) + by);
    };
    std::vector<std::size_t>& headers = m_index->headers;
    const auto after = std::lower_bound(headers.begin(), headers.end(), first);
    for (auto header = after; header != headers.end(); ++header)
        moved(*header);
    if (after != headers.begin())
        m_index->keys.erase(static_cast<std::size_t>(std::prev(after) - headers.begin()));
    for (auto& [section, keys] : m_index->keys) {
        for (auto& [key, line] : keys) {
            if (line >= end)
                moved(line);
        }
    }
}

namespace {

/// FNV-1a, of the bytes as `seen` turns them.
template <typename Seen = std::identity>
std::uint64_t hashOf(std::string_view bytes, Seen seen = {})
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(seen(byte))) * 0x100000001b3;
    return hash;
}

} // namespace

// In faultless UTF-8 the name's bytes are those of its text: no byte of a character beyond ASCII is a blank, a
// bracket or a letter. Anything else is decoded first.
std::uint64_t ProfileFile::headerHash(std::size_t line) const
{
    const Line& header = m_lines[line];
    if (header.text || !isFaultlessUtf8())
        return hashOf(toUtf8(nameKey(*sectionNameOf(textOf(line)))));
    std::string_view bytes = std::string_view(m_bytes).substr(header.begin, header.end - header.begin);
    const auto trim = [](std::string_view text) {
        constexpr std::string_view kBlanks = " \t\r\v\f";
        const std::size_t first = text.find_first_not_of(kBlanks);
        return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    };
    bytes = trim(bytes);
    bytes.remove_prefix(1);
    return hashOf(trim(bytes.substr(0, bytes.find(']'))), [](char byte) {
        return static_cast<char>(upperCase(static_cast<wchar_t>(static_cast<unsigned char>(byte))));
    });
}

ProfileFile::Range ProfileFile::rangeOf(std::size_t header) const
{
    const std::vector<std::size_t>& headers = m_index->headers;
    return {headers[header] + 1, header + 1 < headers.size() ? headers[header + 1] : m_lines.size()};
}

const ProfileFile::Index& ProfileFile::index() const
{
    if (m_index)
        return *m_index;
    Index& index = m_index.emplace();
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        if (isHeader(line))
            index.headers.push_back(line);
    }
    index.byHash.reserve(index.headers.size());
    for (std::size_t header = 0; header < index.headers.size(); ++header)
        index.byHash.emplace_back(headerHash(index.headers[header]), header);
    std::sort(index.byHash.begin(), index.byHash.end());
    return index;
}

// Of the headers whose names hash alike, the first whose name is the one asked for.
std::optional<std::size_t> ProfileFile::sectionAt(std::wstring_view section) const
{
    const Index& known = index();
    std::wstring name = nameKey(section);
    if (const auto found = known.found.find(name); found != known.found.end())
        return found->second;
    std::optional<std::size_t> place;
    const std::uint64_t hash = hashOf(toUtf8(name));
    for (auto candidate = std::lower_bound(known.byHash.begin(), known.byHash.end(), std::pair(hash, std::size_t{0}));
         candidate != known.byHash.end() && candidate->first == hash && !place; ++candidate) {
        if (nameKey(*sectionNameOf(textOf(known.headers[candidate->second]))) == name)
            place = candidate->second;
    }
    m_index->found.emplace(std::move(name), place);
    return place;
}

std::optional<ProfileFile::Range> ProfileFile::findSection(std::wstring_view section) const
{
    const std::optional<std::size_t> place = sectionAt(section);
    return place ? std::optional(rangeOf(*place)) : std::nullopt;
}

std::optional<std::size_t> ProfileFile::findKey(std::wstring_view section, std::wstring_view key) const
{
    const std::optional<std::size_t> place = sectionAt(section);
    if (!place)
        return std::nullopt;
    const auto [keys, isNew] = m_index->keys.try_emplace(*place);
    if (isNew) {
        const Range range = rangeOf(*place);
        for (std::size_t line = range.first; line < range.end; ++line) {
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
