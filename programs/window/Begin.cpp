/*
 * Carries out the window's arguments: it opens the drawing, then either plays the script or writes
 * --out. A HostError is caught here, shown by tellOfFailure and turned into an ExitStatus.
 * ShownPlayer remembers the last command and how many questions were unanswered when it began,
 * which decides who settles a final QUIT.
 */
#include "window/Begin.h"

#include "editor/CommandStack.h"
#include "editor/Host.h"
#include "editor/Screen.h"
#include "script/Player.h"
#include "startup/Startup.h"
#include "system/Encoding.h"
#include "window/CommandLine.h"
#include "window/DrawingView.h"
#include "window/Window.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace window {
namespace {

using startup::ExitStatus;

// Looks the text up on the command stack, so whatever find() accepts for QUIT counts, not just
// that spelling.
bool isQuit(const std::wstring& typed)
{
    const host::Command* const command = host::commandStack().find(typed);
    return command && command->name == L"QUIT";
}

// A script's player that lets the window show each step's result, and notes how the script ends.
class ShownPlayer : public script::Player {
public:
    // The base is built before m_window, so the lambda captures the parameter and not the member.
    // The window must outlive the player.
    explicit ShownPlayer(Window& window)
        : Player([&window](std::wstring_view text) { window.commandLine().print(text); }), m_window(window)
    {}

    host::Answer ask(const host::Prompt& prompt) override
    {
        // Redraws and handles waiting events before the next answer is read. Otherwise the window
        // would stand still until the script is over.
        m_window.drawingView().invalidate();
        QApplication::processEvents();
        host::Answer answer = Player::ask(prompt);
        // A non-empty answer at the command prompt starts a command; answers inside a command
        // change nothing here. With 2 unanswered when QUIT begins and 3 at the end, QUIT itself
        // was refused an answer.
        if (prompt.kind == host::PromptKind::Command && answer.kind == host::Answer::Kind::Typed &&
            !answer.text.empty()) {
            m_lastCommand = answer.text;
            m_unansweredBefore = unanswered();
        }
        return answer;
    }

    /// The last command was QUIT, and it asked what the script had no answer for: whether to save.
    bool leavesQuitToThePerson() const { return isQuit(m_lastCommand) && unanswered() > m_unansweredBefore; }

private:
    Window& m_window;
    std::wstring m_lastCommand;
    int m_unansweredBefore = 0; ///< when the last command started
};

void tellOfFailure(Window& window, const std::wstring& reason)
{
    std::fprintf(stderr, "quorvin: %s\n", host::toUtf8(reason).c_str());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvin"), QString::fromStdWString(reason), QMessageBox::Ok,
                    &window);
    // Blocks until the person closes the box, so the caller goes on only after the message was
    // seen.
    box.exec();
    window.activateWindow();
}

// Plays the script, then writes --out.
Begun playScript(host::Host& host, Window& window, const startup::Arguments& arguments)
{
    ShownPlayer player(window);
    try {
        // Must come before play(), since the player's input counts as ended until start().
        player.start(script::fileInput(*arguments.script));
        const startup::Outcome outcome = startup::play(host, player, arguments);
        if (outcome.status != ExitStatus::Success) {
            tellOfFailure(window, outcome.error);
            return {outcome.status};
        }
        // The script's QUIT was refused for want of an answer, so closing the window puts the
        // matter to the person.
        if (player.leavesQuitToThePerson())
            window.close();
        return {ExitStatus::Success, outcome.hasQuit};
    } catch (const host::HostError& error) {
        // Reached when the script cannot be read as well as when play() cannot write the drawing.
        tellOfFailure(window, host::fromUtf8(error.what()));
        return {ExitStatus::FileError};
    }
}

ExitStatus writeOut(host::Host& host, Window& window, const std::wstring& path)
{
    try {
        host.writeDrawing(path);
        return ExitStatus::Success;
    } catch (const host::HostError& error) {
        tellOfFailure(window, host::fromUtf8(error.what()));
        return ExitStatus::FileError;
    }
}

} // namespace

Begun begin(host::Host& host, Window& window, const startup::Arguments& arguments)
{
    if (arguments.drawing) {
        try {
            host.openDrawing(*arguments.drawing);
            host::showNewDrawing();
        } catch (const host::HostError& error) {
            tellOfFailure(window, host::fromUtf8(error.what()));
            return {ExitStatus::FileError};
        }
    }
    if (arguments.script)
        return playScript(host, window, arguments);
    // With a script, play() has already dealt with --out, so it is written here just for a run
    // without one.
    if (arguments.out)
        return {writeOut(host, window, *arguments.out)};
    return {};
}

} // namespace window
