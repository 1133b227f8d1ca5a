// quorvin: the host in a window. It plays a script first, if it is given one, then hands over to the person.

#include "editor/Host.h"
#include "editor/Screen.h"
#include "script/Player.h"
#include "startup/Startup.h"
#include "system/Encoding.h"
#include "window/CommandLine.h"
#include "window/DrawingView.h"
#include "window/Window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr const char* kProgram = "quorvin";
constexpr const char* kPurpose = "Quorvin in a window. A script is played first; then the drawing is yours.";

// A script's player that lets the window show each step's result.
class ShownPlayer : public script::Player {
public:
    explicit ShownPlayer(window::Window& window)
        : Player([&window](std::wstring_view text) { window.commandLine().print(text); }), m_window(window)
    {}

    host::Answer ask(const host::Prompt& prompt) override
    {
        m_window.drawingView().invalidate();
        QApplication::processEvents();
        return Player::ask(prompt);
    }

private:
    window::Window& m_window;
};

void complain(const std::string& reason)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, reason.c_str());
}

startup::ExitStatus playScript(host::Host& host, window::Window& window, const startup::Arguments& arguments)
{
    ShownPlayer player(window);
    player.start(script::fileInput(*arguments.script));
    const startup::Outcome outcome = startup::play(host, player, arguments);
    if (outcome.status != startup::ExitStatus::Success) {
        complain(host::toUtf8(outcome.error));
        QMessageBox::warning(&window, QStringLiteral("Quorvin"), QString::fromStdWString(outcome.error));
    }
    return outcome.hasQuit ? startup::ExitStatus::Success : outcome.status;
}

int run(int argc, char** argv, const startup::Arguments& arguments)
try {
    QApplication application(argc, argv);
    // Qt's own dialogs speak Japanese too, where its translations are installed, whatever the system's language.
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    window::Window window;
    host::Host host(window);
    startup::start(host, arguments);
    window.show();
    QApplication::processEvents();
    host::showNewDrawing();

    startup::ExitStatus status = startup::ExitStatus::Success;
    if (arguments.script)
        status = playScript(host, window, arguments);
    else if (arguments.out)
        host.writeDrawing(*arguments.out);
    host.run();
    return static_cast<int>(status);
} catch (const host::HostError& error) {
    complain(error.what());
    return static_cast<int>(startup::ExitStatus::FileError);
}

} // namespace

int main(int argc, char** argv)
{
    const startup::Arguments arguments = startup::parseArguments(argc, argv, kProgram, kPurpose);
    return arguments.exitAtOnce ? static_cast<int>(*arguments.exitAtOnce) : run(argc, argv, arguments);
}
