// A profile (.ini) file in memory: its lines as they were read, so that a change touches one line only and every other
// line is written back byte for byte, a byte that was no character included.
#pragma once

#include "system/Encoding.h"

#include <cstdint>
#include <memory>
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

    /// Whether the value, written, would read back as that key of that section and change no other entry.
    static bool canHold(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    /// False, and no change, for what it cannot hold. Setting the value that the key has already leaves its line
    /// alone.
    bool set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    void remove(std::wstring_view section, std::wstring_view key);
    void removeSection(std::wstring_view section);

private:
    struct Line {
        /// Decoded when it is first asked for, else null: a large file is mostly lines that nobody reads, and a line
        /// without its text stays small.
        mutable std::unique_ptr<std::wstring> text;
        /// Where the line and its line end lie in the bytes. A line that has been changed has no bytes yet.
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t next = 0;
        bool changed = false;

        std::size_t endingIn(bool last, std::size_t lineEnd) const;
    };

    /// The lines of a section after its header.
    struct Range {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    /// Every section's header, found once per change of the file, and the keys of the sections that have been asked
    /// for. A section is looked up by a hash of its name, so that no name is kept or even decoded until it is asked
    /// for. Kept up to date as lines come and go; worked out again when asked for after it was dropped.
    struct Index {
        /// The lines of all headers, in file order: a section ends where the next header is.
        std::vector<std::size_t> headers;
        /// The hash of each header's name, with the header's place among them, in order.
        std::vector<std::pair<std::uint64_t, std::size_t>> byHash;
        /// The place of the first header of each name that has been looked up, or nothing for a name that is missing.
        std::unordered_map<std::wstring, std::optional<std::size_t>> found;
        std::optional<std::vector<std::wstring>> names;
        std::unordered_map<std::size_t, std::unordered_map<std::wstring, std::size_t>> keys;
    };

    void splitIntoLines();
    const std::wstring& textOf(std::size_t line) const;
    /// Whether the line may be a section's header, as far as its first byte tells.
    bool mayBeHeader(std::size_t line) const;
    bool isHeader(std::size_t line) const;
    /// Without a fault in its bytes, a file in UTF-8 keeps reading as UTF-8 whatever UTF-8 is added.
    bool isFaultlessUtf8() const;
    const Index& index() const;
    /// These keep the index, unless a change of sections makes it cheaper to work it out again.
    void insertLine(std::size_t place, std::wstring text);
    void eraseLines(std::size_t first, std::size_t end);
    /// Lines from `first` have come (`by` > 0) or lines up to `end` have gone (`by` < 0).
    void moveLinesInIndex(std::size_t first, std::size_t end, std::ptrdiff_t by);
    /// The hash by which a header is found: of its name as the lookup sees it, in UTF-8.
    std::uint64_t headerHash(std::size_t line) const;
    Range rangeOf(std::size_t header) const;
    /// The section's place among the headers.
    std::optional<std::size_t> sectionAt(std::wstring_view section) const;
    std::optional<Range> findSection(std::wstring_view section) const;
    std::optional<std::size_t> findKey(std::wstring_view section, std::wstring_view key) const;
    std::size_t placeForNewKey(std::wstring_view section);
    /// False when the encoding lacks a character of a changed line.
    bool serialiseInto(std::string& text) const;
    /// After the lines have been written as serialiseInto() wrote them: where they now lie.
    void placeLinesAsWritten();

    std::string m_bytes;
    /// The bytes before the last change, kept for their memory.
    std::string m_spare;
    bool m_changed = false;
    std::vector<Line> m_lines;
    /// For lines that are added.
    std::wstring m_lineEnd = L"\r\n";
    TextEncoding m_encoding = TextEncoding::Utf8;
    mutable std::optional<bool> m_faultlessUtf8;
    mutable std::optional<Index> m_index;
};

} // namespace host
