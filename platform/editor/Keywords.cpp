/*
 * Finds the keyword that a typed word means and the name to report for it. A list may have two
 * halves divided by " _", the shown names and the reported ones, paired by position. Shown names
 * are tried first, and within a half a full match anywhere beats an abbreviation.
 */
#include "editor/Keywords.h"

#include "system/Text.h"

#include <algorithm>

namespace host {
namespace {

using Words = std::vector<std::wstring_view>;

Words wordsOf(std::wstring_view list)
{
    Words words = split(list, L' ');
    // Repeated spaces leave empty pieces, which would shift the positions that pair the two
    // halves.
    std::erase(words, std::wstring_view());
    return words;
}

bool isCapital(wchar_t character)
{
    return lowerCase(character) != character;
}

/// The keyword's capitals alone, or a beginning of it that holds them all.
bool abbreviates(std::wstring_view keyword, std::wstring_view word)
{
    std::wstring capitals;
    std::ranges::copy_if(keyword, std::back_inserter(capitals), isCapital);
    const bool hasSmallLetters = upperCase(keyword) != keyword;
    if (capitals.empty() || !hasSmallLetters)
        return false;
    // For "LType" the capitals are "LT", so "lt" and "lty" match but "l" does not. A word longer
    // than the keyword fails the comparison first, so the last substr stays in range.
    return equalsNoCase(word, capitals) || (equalsNoCase(keyword.substr(0, word.size()), word) &&
                                            std::ranges::none_of(keyword.substr(word.size()), isCapital));
}

std::optional<std::size_t> indexOf(const Words& keywords, std::wstring_view word)
{
    for (const auto matches : {equalsNoCase, abbreviates}) {
        const auto found = std::ranges::find_if(keywords, [&](auto keyword) { return matches(keyword, word); });
        if (found != keywords.end())
            return found - keywords.begin();
    }
    return std::nullopt;
}

} // namespace

std::optional<KeywordMatch> matchKeyword(std::wstring_view list, std::wstring_view word)
{
    constexpr std::wstring_view kReportedNames = L" _";
    const std::size_t divide = list.find(kReportedNames);
    const Words shown = wordsOf(list.substr(0, divide));
    const Words reported = divide == list.npos ? Words() : wordsOf(list.substr(divide + kReportedNames.size()));

    if (word.starts_with(L'_'))
        word.remove_prefix(1);
    auto index = indexOf(shown, word);
    if (!index)
        index = indexOf(reported, word);
    if (!index)
        return std::nullopt;
    // With "Red Blue _Rouge Bleu", typing "b" finds index 1 and reports "Bleu". A shown name
    // without a partner is reported as itself.
    return KeywordMatch{static_cast<int>(*index),
                        std::wstring(*index < reported.size() ? reported[*index] : shown[*index])};
}

} // namespace host
