// One line of a script, taken apart.
#pragma once

#include <string>
#include <string_view>

namespace script {

struct Step {
    enum class Kind {
        Comment,
        Enter,
        Escape,
        Typed,
        Move,
        Pick,
        Text,
        Tab,
        Set,
        Select,
        SelectMore,
        Click,
        Check,
        Ok,
        Cancel,
        Yes,
        No,
        File,
        Dump,
        Unknown,
    };

    Kind kind = Kind::Enter;
    std::wstring line;
    /// What follows the step's word and one space, as it stands.
    std::wstring argument;
};

Step parseStep(std::wstring line);

struct Split {
    std::wstring_view word;
    std::wstring_view rest;
};
/// Cuts at the first space, which belongs to neither part.
Split splitAtSpace(std::wstring_view text);

/// Thrown for a step that fits nothing.
struct Misfit {
    std::wstring reason;
};

/// A text of the script or of a reason as a message shows it: a null character as \0, so that nothing after it is lost,
/// and at most `most` characters, since a line may be as long as the file.
std::wstring shown(std::wstring_view text, std::size_t most);
/// A part of a step, quoted in a reason.
std::wstring inQuotes(std::wstring_view text);

} // namespace script
