/*
 * Runs a Python script on drawing files and returns what it prints. The public functions differ
 * only in the arguments that they build; check() starts the script through the shell and collects
 * the answer.
 */
#include "support/OutsideReader.h"

#include "support/Places.h"

#include <cstdio>

namespace support {
namespace {

// Gives a leading space and the text in single quotes, so words can be strung together. An inner
// quote closes, escapes and reopens them: it's becomes 'it'\''s'.
std::string shellWord(const std::string& text)
{
    std::string word = " '";
    for (const char character : text)
        word += character == '\'' ? "'\\''" : std::string(1, character);
    return word + '\'';
}

std::string check(const std::string& arguments)
{
    const std::string script = places::sourceFolder() + "/tests/support/check_drawing.py";
    std::FILE* pipe = popen(("/usr/bin/python3 -X utf8" + shellWord(script) + arguments + " 2>&1").c_str(), "r");
    if (!pipe)
        return "the check could not be started";
    std::string complaints;
    for (int character = std::fgetc(pipe); character != EOF; character = std::fgetc(pipe))
        complaints += static_cast<char>(character);
    // A failing exit status adds a line of its own, so a script that dies silently is not taken
    // for an empty, good answer.
    return pclose(pipe) == 0 ? complaints : complaints + "the check failed";
}

} // namespace

std::string auditComplaints(const std::string& drawing)
{
    return check(shellWord(drawing));
}

std::string roundTripComplaints(const std::string& original, const std::string& saved)
{
    return check(shellWord(saved) + shellWord(original));
}

std::string dimensionSettings(const std::string& drawing)
{
    return check(" --dimensions" + shellWord(drawing));
}

} // namespace support
