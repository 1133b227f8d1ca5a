/*
 * Answers what a running command asks by drawing lines from m_input. The requests that need an
 * answer go through playSteps, which reads a line, parses it and hands it to the caller's lambda;
 * that accepts it, waits for more or throws Misfit. A Misfit ends in reject: a person reads the
 * reason and is asked again, while a script is given up through fail, which marks the input as
 * ended. Dialogs and questions that come after that are refused and counted, until countUnanswered
 * throws and so breaks an endless loop.
 */
#include "script/Player.h"

#include "dialogs/Dialog.h"
#include "editor/Screen.h"
#include "script/DialogSteps.h"
#include "system/Encoding.h"
#include "system/Text.h"

#include <filesystem>
#include <new>
#include <utility>

namespace script {
namespace {

namespace fs = std::filesystem;
using Kind = Step::Kind;
using Buttons = host::MessageBox::Buttons;
using Choice = host::MessageBox::Choice;

/// More dialogs and questions than this after the end of the input can only be an endless loop.
constexpr int kMostUnanswered = 100;
/// A reason names what was wrong with the answer, often quoting it: a line of a script may be as long as the file.
constexpr std::size_t kMostShownReason = 200;

constexpr std::wstring_view kDialogCue = L"(:set :select :click :check :tab :dump :ok :cancel)> ";
constexpr std::wstring_view kFileCue = L"(:file PATH :cancel)> ";

AcGePoint3d pointIn(std::wstring_view text)
{
    const std::vector<std::wstring_view> parts = host::split(text, L',');
    AcGePoint3d point;
    for (unsigned axis = 0; axis < parts.size(); ++axis) {
        const std::optional<double> value = host::parseReal(parts[axis]);
        // The count is checked before point[axis] is written, so "1,2,3,4" throws at the first
        // part and no fourth coordinate is ever indexed. "5" throws as well, and "10,20" leaves z
        // as the point's constructor set it.
        if (!value || parts.size() < 2 || parts.size() > 3)
            throw Misfit{inQuotes(text) + L" is not a point"};
        point[axis] = *value;
    }
    return point;
}

bool asksYesOrNo(Buttons buttons)
{
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel;
}

// Serves both for Escape and for a question that the input no longer answers.
Choice refusalOf(Buttons buttons)
{
    return buttons == Buttons::YesNo ? Choice::No : Choice::Cancel;
}

std::wstring_view cueOf(Buttons buttons)
{
    if (!asksYesOrNo(buttons))
        return L"(:ok :cancel)> ";
    return buttons == Buttons::YesNo ? L"(:yes :no)> " : L"(:yes :no :cancel)> ";
}

// Enter stands for the affirmative button. A word that belongs to the other sort of box, such as
// :ok for a yes-or-no question, is a misfit and not a guess.
Choice choiceFrom(const Step& step, Buttons buttons)
{
    const bool yesOrNo = asksYesOrNo(buttons);
    if (step.kind == Kind::Enter || step.kind == (yesOrNo ? Kind::Yes : Kind::Ok))
        return yesOrNo ? Choice::Yes : Choice::Ok;
    if (step.kind == Kind::No && yesOrNo)
        return Choice::No;
    // Escape fits each of these boxes, but :cancel needs a Cancel button: with YesNo, ^C gives No
    // while :cancel falls through to the Misfit.
    if (step.kind == Kind::Escape || (step.kind == Kind::Cancel && buttons != Buttons::YesNo))
        return refusalOf(buttons);
    throw Misfit{L"a question is waiting for " + std::wstring(yesOrNo ? L":yes or :no" : L":ok or :cancel")};
}

/// Nothing for Cancel. A relative path starts at the working folder, like those among the program's arguments.
std::optional<std::wstring> pathFrom(const Step& step, const host::FileChoice& choice)
{
    if (step.kind == Kind::Cancel || step.kind == Kind::Escape)
        return std::nullopt;
    fs::path path;
    // :ok and Enter take what the dialog proposes: the folder itself when a folder is wanted,
    // otherwise fileName inside folder. Without a proposed name the path stays empty.
    if (step.kind == Kind::File)
        path = host::toUtf8(step.argument);
    else if (step.kind != Kind::Ok && step.kind != Kind::Enter)
        throw Misfit{L"a file dialog is open"};
    else if (choice.kind == host::FileChoice::Kind::Folder)
        path = host::toUtf8(choice.folder);
    else if (!choice.fileName.empty())
        path = fs::path(host::toUtf8(choice.folder)) / host::toUtf8(choice.fileName);
    // Also catches :file without an argument.
    if (path.empty())
        throw Misfit{L"nothing is chosen"};
    return host::fromUtf8(fs::absolute(path).string());
}

// Dialogs can nest, since a step played in one may open another. The slot then goes from null to
// A, to B, back to A and back to null, even when an exception leaves the inner dialog. A copy
// would restore the slot a second time, so copying is ruled out.
class Topmost {
public:
    Topmost(host::Dialog*& slot, host::Dialog& dialog) : m_slot(slot), m_outer(std::exchange(slot, &dialog)) {}
    Topmost(const Topmost&) = delete;
    ~Topmost() { m_slot = m_outer; }

private:
    host::Dialog*& m_slot;
    host::Dialog* m_outer;
};

} // namespace

// The printer is left alone, so the output goes on from the place in the line where it stood.
void Player::start(Input input)
{
    m_input = std::move(input);
    m_inputEnded = false;
    m_lineNumber = 0;
    m_unanswered = 0;
    m_failure.reset();
    m_fault = Fault::Misfit;
}

void Player::fail(std::wstring_view reason, Fault fault)
{
    if (!m_failure) {
        // The line number is that of the last line read, as in "a.txt:3: reason", or 0 when none
        // was read.
        m_failure = m_input.name + L":" + std::to_wstring(m_lineNumber) + L": " + shown(reason, kMostShownReason);
        m_fault = fault;
    }
    m_inputEnded = true;
}

// A person has seen the message, and goes on as they choose.
void Player::fileFailed(std::wstring_view reason)
{
    if (!m_input.isPerson)
        fail(reason, Fault::File);
}

// For a person the input stays open, so the next request reads on. For a script this is the end:
// no further line is read.
void Player::reject(std::wstring_view reason)
{
    reason = host::trimmed(reason);
    if (!m_input.isPerson)
        return fail(reason);
    m_printer.finishLine();
    m_printer.printAnswer(shown(reason, kMostShownReason));
}

host::Answer Player::ask(const host::Prompt& prompt)
{
    // For a script the prompt is printed once. For a person playSteps prints it as the cue, again
    // after each rejected step.
    if (!m_input.isPerson)
        m_printer.print(prompt.text);
    std::optional<host::Answer> answer;
    playSteps(prompt.text, [&](const Step& step) {
        answer = answerFrom(step, prompt);
        // A person's terminal has already shown the answer. For a script the transcript gets the
        // text that was answered, without the word :text, or the line itself for ^C.
        if (answer && !m_input.isPerson)
            m_printer.printAnswer(answer->kind == host::Answer::Kind::Typed ? answer->text : step.line);
        return answer.has_value();
    });
    m_printer.finishLine();
    return answer.value_or(host::Answer::endOfInput());
}

std::optional<host::Answer> Player::answerFrom(const Step& step, const host::Prompt& prompt) const
{
    const bool atCommandPrompt = prompt.kind == host::PromptKind::Command;
    switch (step.kind) {
    case Kind::Typed:
        return host::Answer::typed(step.line);
    case Kind::Text:
        return host::Answer::typed(step.argument);
    case Kind::Enter:
    case Kind::Escape:
        // In a script, blank lines and ^C between commands are passed over, so they can separate
        // commands. While a command runs, both are answers.
        if (atCommandPrompt && !m_input.isPerson)
            return std::nullopt;
        return step.kind == Kind::Enter ? host::Answer::typed({}) : host::Answer::escape();
    case Kind::Move:
        // Moving the cursor answers nothing, so the prompt stays open and the next step is read.
        host::moveCursor(pointIn(step.argument));
        return std::nullopt;
    case Kind::Pick:
        if (!atCommandPrompt)
            throw Misfit{L"a command is running"};
        host::pickFirstAt(pointIn(step.argument));
        return std::nullopt;
    default:
        throw Misfit{L"no dialog or question is open"};
    }
}

void Player::runDialog(host::Dialog& dialog)
{
    const Topmost topmost(m_dialog, dialog);
    m_printer.report(L"dialog", dialog.text);
    if (m_input.isPerson)
        dumpDialog(dialog, m_printer);
    playSteps(kDialogCue, [&](const Step& step) {
        playDialogStep(dialog, step, m_printer);
        return dialog.hasEnded();
    });
    // The input ended with the dialog still open. A cancel need not close it, so each attempt
    // counts towards the limit.
    while (!dialog.hasEnded()) {
        countUnanswered();
        dialog.cancel();
    }
}

Choice Player::showMessage(const host::MessageBox& box)
{
    m_printer.report(L"message", box.text);
    // A box with a single button has nothing to decide, so it uses up no step and is not counted.
    if (box.buttons == Buttons::Ok)
        return Choice::Ok;
    Choice choice = refusalOf(box.buttons);
    const bool answered = playSteps(cueOf(box.buttons), [&](const Step& step) {
        choice = choiceFrom(step, box.buttons);
        return true;
    });
    if (!answered)
        countUnanswered();
    return choice;
}

std::optional<std::wstring> Player::chooseFile(const host::FileChoice& choice)
{
    m_printer.report(L"dialog", choice.title);
    std::optional<std::wstring> path;
    const bool answered = playSteps(kFileCue, [&](const Step& step) {
        path = pathFrom(step, choice);
        // A person who declines to overwrite is back at the file cue. Cancel leaves path empty and
        // ends the choice at once.
        return !path || choice.kind != host::FileChoice::Kind::Save || mayOverwrite(*path);
    });
    // When the input ends after a declined overwrite, path still holds the declined name, so it
    // counts only if a step was accepted.
    if (answered)
        return path;
    countUnanswered();
    return std::nullopt;
}

// A script's step confirms its choice, so only a person is asked.
bool Player::mayOverwrite(const std::wstring& path)
{
    // With an error code, exists() returns false instead of throwing when the path cannot be
    // examined.
    std::error_code ignored;
    if (!m_input.isPerson || !fs::exists(host::toUtf8(path), ignored))
        return true;
    // This runs inside the playSteps of chooseFile, so the next line read answers this question
    // and not the file dialog.
    return showMessage({path + L" は既に存在します。上書きしますか？", Buttons::YesNo}) == Choice::Yes;
}

// Exceptions other than Misfit pass through to the caller, CommandAbandoned among them. After a
// script's misfit the loop goes round once more, finds the input ended and returns false.
bool Player::playSteps(std::wstring_view cue, const std::function<bool(const Step&)>& take)
{
    for (;;) {
        if (m_input.isPerson && !m_inputEnded)
            m_printer.print(cue);
        const std::optional<Step> step = nextStep();
        if (!step)
            return false;
        try {
            if (step->kind == Kind::Unknown)
                throw Misfit{L"there is no such step"};
            if (step->kind != Kind::Comment && take(*step))
                return true;
        } catch (const Misfit& misfit) {
            reject(inQuotes(step->line) + L": " + misfit.reason);
        }
    }
}

std::optional<Step> Player::nextStep()
{
    std::optional<std::wstring> line;
    try {
        line = m_inputEnded ? std::nullopt : m_input.nextLine();
    } catch (const std::bad_alloc&) { // a line without end, read from a pipe
        // The line that did not fit into memory is counted, so that the failure names it and not
        // the one before.
        ++m_lineNumber;
        fail(std::wstring(L"読み込めません: ") + host::kOutOfMemory, Fault::File);
    }
    if (!line) {
        // Once the source has ended it is not asked again, even if a terminal could deliver more.
        m_inputEnded = true;
        return std::nullopt;
    }
    ++m_lineNumber;
    if (m_input.isPerson)
        m_printer.noteEchoedAnswer();
    return parseStep(std::move(*line));
}

void Player::countUnanswered()
{
    // Throws at the 101st refusal. The count runs across all dialogs and questions since start().
    if (++m_unanswered > kMostUnanswered)
        throw host::CommandAbandoned{};
}

} // namespace script
