// quorvin: the host in a window. It plays a script first, if it is given one, then hands over to the person.

#include "editor/Host.h"
#include "editor/Screen.h"
#include "startup/Startup.h"
#include "system/Encoding.h"
#include "system/Text.h"
#include "window/Begin.h"
#include "window/Window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <new>

namespace {

constexpr const char* kProgram = "quorvin";
constexpr const char* kPurpose =
    "ウィンドウで使う Quorvin。--script があればまずそれを再生し、そのあと図面をお使いいただけます。";

int run(int argc, char** argv, const startup::Arguments& arguments)
try {
    QApplication application(argc, argv);
    // Qt's own dialogs speak Japanese too, where its translations are installed, whatever the system's language.
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    window::Window window;
    host::Host host(window);
    startup::equipHost();
    startup::loadQuorvin(host);
    window.show();
    QApplication::processEvents();
    host::showNewDrawing();

    const window::Begun begun = window::begin(host, window, arguments);
    for (bool running = !begun.hasQuit; running;) {
        try {
            host.run();
            running = false;
        } catch (const host::OutOfMemory&) { // the command has been undone and the person told: they go on
        }
    }
    return static_cast<int>(begun.status);
} catch (const host::HostError& error) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error.what());
    return static_cast<int>(startup::ExitStatus::FileError);
} catch (const std::bad_alloc&) { // where no reader or command said what it was doing
    std::fprintf(stderr, "%s: %s\n", kProgram, host::toUtf8(host::kOutOfMemory).c_str());
    return static_cast<int>(startup::ExitStatus::FileError);
}

} // namespace

int main(int argc, char** argv)
{
    const startup::Arguments arguments = startup::parseArguments(argc, argv, kProgram, kPurpose);
    return arguments.exitAtOnce ? static_cast<int>(*arguments.exitAtOnce) : run(argc, argv, arguments);
}
