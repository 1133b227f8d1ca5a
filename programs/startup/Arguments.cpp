/*
 * Lets CLI11 fill an Arguments and print help, version and mistakes, then tells the caller through
 * exitAtOnce whether to stop.
 */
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
    app.option_defaults()->group("オプション");
    const auto addPath = [&](const char* name, std::optional<std::wstring>& path, const char* description) {
        // The handler runs during parse() and writes through a reference into the local arguments,
        // which must therefore outlive the parse. An option that is not given leaves its path
        // without a value.
        const auto store = [&path](const std::string& value) { path = host::fromUtf8(value); };
        app.add_option_function<std::string>(name, store, description)->type_name("FILE");
    };
    addPath("DRAWING", arguments.drawing, "開く図面。省略すると新しい図面");
    addPath("--script", arguments.script, "このスクリプトを再生する (1 行に 1 ステップ)");
    addPath("--out", arguments.out, "スクリプトまたは入力が終わったら図面を DXF で書き出す");
    app.set_help_flag("-h,--help", "この説明を表示して終わる");
    app.set_version_flag("--version", program + " " QUORVIN_VERSION, "版を表示して終わる");
    app.get_formatter()->label("Usage", "使い方");
    app.get_formatter()->label("OPTIONS", "オプション");
    app.get_formatter()->label("Positionals", "引数");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("引数が正しくありません: ") + error.what() + "\n--help で使い方を表示します。\n";
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too. exit() prints the text and returns 0 for
        // those two; any other code becomes Misfit.
        arguments.exitAtOnce = app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::Misfit;
    }
    return arguments;
}

bool refuseOutThatNamesNoFile(const Arguments& arguments, const std::string& program)
{
    // An --out that was not given is no mistake. An empty one is, and gets a wording of its own.
    if (!arguments.out || !host::namesAFolder(*arguments.out))
        return false;
    const char* const why =
        arguments.out->empty() ? "にファイル名がありません" : "はフォルダーを指しています。ファイル名が必要です";
    std::fprintf(stderr, "%s: --out \"%s\" %s\n", program.c_str(), host::toUtf8(*arguments.out).c_str(), why);
    return true;
}

} // namespace startup
