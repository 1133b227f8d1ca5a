// Matching a typed word against a prompt's list of keywords.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

struct KeywordMatch {
    int index = 0;
    std::wstring name; ///< what is reported for it
};

/// By the rules that acedInitGet states. A "_" in front of the word is ignored.
std::optional<KeywordMatch> matchKeyword(std::wstring_view list, std::wstring_view word);

} // namespace host
