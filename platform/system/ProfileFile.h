// A profile (.ini) file in memory: its lines as they were read, so that a change touches one line only.
#pragma once

#include "system/Encoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Of sections or keys with one name, the first counts.
class ProfileFile {
public:
    ProfileFile() = default;
    /// Any bytes are a profile file.
    explicit ProfileFile(std::string_view bytes);
    std::string bytes() const;

    /// Without surrounding blanks and one pair of quotes.
    std::optional<std::wstring> value(std::wstring_view section, std::wstring_view key) const;
    /// The section's lines other than comments and blank ones, without the blanks round keys and values.
    std::vector<std::wstring> entries(std::wstring_view section) const;

    /// False, and no change, for what would not read back as that key of that section.
    bool set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    void remove(std::wstring_view section, std::wstring_view key);
    void removeSection(std::wstring_view section);

private:
    /// The lines of a section after its header.
    struct Range {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    std::optional<Range> findSection(std::wstring_view section) const;
    std::optional<std::size_t> findKey(std::wstring_view section, std::wstring_view key) const;
    std::size_t placeForNewKey(std::wstring_view section);

    std::vector<std::wstring> m_lines;
    std::wstring m_lineEnd = L"\r\n";
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace host
