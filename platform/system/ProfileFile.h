// A profile (.ini) file in memory: its lines as they were read, so that a change touches one line only and every other
// line is written back byte for byte, a byte that was no character included.
#pragma once

#include "system/Encoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

/// Of sections or keys with one name, the first counts.
class ProfileFile {
public:
    ProfileFile() = default;
    /// Any bytes are a profile file.
    explicit ProfileFile(std::string bytes);

    /// The file as it now stands. Without a change since reading, the bytes that were read.
    const std::string& bytes();
    bool hasChanges() const { return m_changed; }

    /// Without surrounding blanks and one pair of quotes.
    std::optional<std::wstring> value(std::wstring_view section, std::wstring_view key) const;
    /// The section's lines other than comments and blank ones, without the blanks round keys and values.
    std::vector<std::wstring> entries(std::wstring_view section) const;
    /// In file order, without blanks; a name that comes again is not repeated.
    std::vector<std::wstring> sectionNames() const;

    /// False, and no change, for what would not read back as that key of that section. Setting the value that the key
    /// has already leaves its line alone.
    bool set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    void remove(std::wstring_view section, std::wstring_view key);
    void removeSection(std::wstring_view section);

private:
    struct Line {
        /// Decoded when it is first asked for: a large file is mostly lines that nobody reads.
        mutable std::wstring text;
        mutable bool decoded = false;
        /// Where the line and its line end lie in the bytes. A line that has been changed has no bytes yet.
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t next = 0;
        bool changed = false;
    };

    struct Place {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t next = 0;
    };

    /// The lines of a section after its header.
    struct Range {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    /// Where each section is first found, and the keys of those that have been asked for. Built again when asked for
    /// after lines came or went.
    struct Index {
        std::vector<std::wstring> names;
        std::unordered_map<std::wstring, Range> sections;
        std::unordered_map<std::wstring, std::unordered_map<std::wstring, std::size_t>> keys;
    };

    void splitIntoLines();
    const std::wstring& textOf(std::size_t line) const;
    /// Whether the line may be a section's header, as far as its first byte tells.
    bool mayBeHeader(std::size_t line) const;
    /// Without a fault in its bytes, a file in UTF-8 keeps reading as UTF-8 whatever UTF-8 is added.
    bool isFaultlessUtf8() const;
    const Index& index() const;
    void insertLine(std::size_t place, std::wstring text);
    void eraseLines(std::size_t first, std::size_t end);
    std::optional<Range> findSection(std::wstring_view section) const;
    std::optional<std::size_t> findKey(std::wstring_view section, std::wstring_view key) const;
    std::size_t placeForNewKey(std::wstring_view section);
    /// Nothing when the encoding lacks a character of a changed line.
    std::optional<std::string> serialised(std::vector<Place>& places) const;

    std::string m_bytes;
    bool m_changed = false;
    std::vector<Line> m_lines;
    /// For lines that are added.
    std::wstring m_lineEnd = L"\r\n";
    TextEncoding m_encoding = TextEncoding::Utf8;
    mutable std::optional<bool> m_faultlessUtf8;
    mutable std::optional<Index> m_index;
};

} // namespace host
