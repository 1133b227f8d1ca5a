// The command line that both programs take.
#pragma once

#include <optional>
#include <string>

namespace startup {

enum class ExitStatus {
    Success = 0,
    /// the module, the drawing or the script could not be read, a file that a step named could not be read or written,
    /// the drawing could not be written, or memory ran out
    FileError = 1,
    Misfit = 2, ///< a step or an argument fits nothing, or a command kept asking after the input had ended
};

struct Arguments {
    std::optional<std::wstring> drawing;
    std::optional<std::wstring> script;
    std::optional<std::wstring> out;
    /// Set when the program has nothing more to do: the help, the version or a mistake has been printed.
    std::optional<ExitStatus> exitAtOnce;
};

Arguments parseArguments(int argc, const char* const* argv, const std::string& program, const std::string& purpose);

/// True, after saying so on standard error, when --out is empty or names a folder. The console refuses such an --out
/// before it plays anything; the window plays the script and then says why the drawing could not be written.
bool refuseOutThatNamesNoFile(const Arguments& arguments, const std::string& program);

} // namespace startup
