/*
 * Sorts a line into a Step::Kind, mostly by its first character, and cuts off the argument at the
 * first space. The helpers at the end make script text fit for messages.
 */
#include "script/Step.h"

#include "system/Text.h"

namespace script {
namespace {

using enum Step::Kind;

constexpr std::pair<std::wstring_view, Step::Kind> kWords[] = {
    {L":move", Move},   {L":pick", Pick},     {L":text", Text},          {L":tab", Tab},
    {L":set", Set},     {L":select", Select}, {L":select+", SelectMore}, {L":click", Click},
    {L":check", Check}, {L":ok", Ok},         {L":cancel", Cancel},      {L":yes", Yes},
    {L":no", No},       {L":file", File},     {L":dump", Dump},
};

Step::Kind kindOf(std::wstring_view line)
{
    if (line.empty())
        return Enter;
    if (line.front() == L';')
        return Comment;
    if (host::trimmed(line) == L"^C")
        return Escape;
    if (line.front() != L':')
        return Typed;
    // Whole words are compared, so :select+ is not taken for :select. ":SET a b" becomes Set with
    // the argument "a b".
    for (const auto& [word, kind] : kWords) {
        if (host::equalsNoCase(splitAtSpace(line).word, word))
            return kind;
    }
    return Unknown;
}

} // namespace

Split splitAtSpace(std::wstring_view text)
{
    const std::size_t space = text.find(L' ');
    if (space == std::wstring_view::npos)
        return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

Step parseStep(std::wstring line)
{
    // Braces evaluate from left to right, so kindOf reads the line before it is moved away. From
    // then on the text is in step.line.
    Step step{kindOf(line), std::move(line)};
    step.argument = splitAtSpace(step.line).rest;
    return step;
}

std::wstring shown(std::wstring_view text, std::size_t most)
{
    constexpr std::wstring_view kCut = L"…";
    std::wstring result;
    // The limit counts characters of the text, so a null character uses up one although it is
    // shown as two.
    for (const wchar_t character : text.substr(0, most))
        result += character == L'\0' ? std::wstring_view(L"\\0") : std::wstring_view(&character, 1);
    return text.size() > most ? result.append(kCut) : result;
}

std::wstring inQuotes(std::wstring_view text)
{
    constexpr std::size_t kMostQuoted = 80;
    return L"\"" + shown(text, kMostQuoted) + L"\"";
}

} // namespace script
