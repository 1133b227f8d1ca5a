#include "startup/Arguments.h"

#include "system/Encoding.h"
#include "system/Paths.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace startup {

Arguments parseArguments(int argc, const char* const* argv, const std::string& program, const std::string& purpose)
{
    Arguments arguments;
    CLI::App app(purpose, program);
    const auto addPath = [&](const char* name, std::optional<std::wstring>& path, const char* description) {
        const auto store = [&path](const std::string& value) { path = host::fromUtf8(value); };
        app.add_option_function<std::string>(name, store, description)->type_name("FILE");
    };
    addPath("DRAWING", arguments.drawing, "The drawing to open; without it, a new one");
    addPath("--script", arguments.script, "Play this script, one step a line");
    addPath("--out", arguments.out, "Write the drawing as DXF when the script or the input has ended");
    app.set_version_flag("--version", program + " " QUORVIN_VERSION);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        arguments.exitAtOnce = app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::Misfit;
    }
    // Refused before anything is drawn, since it could not be written afterwards.
    if (!arguments.exitAtOnce && arguments.out && host::namesAFolder(*arguments.out)) {
        const char* const why = arguments.out->empty() ? "names no file" : "names a folder, not a file";
        std::fprintf(stderr, "%s: --out \"%s\" %s\n", program.c_str(), host::toUtf8(*arguments.out).c_str(), why);
        arguments.exitAtOnce = ExitStatus::FileError;
    }
    return arguments;
}

} // namespace startup
