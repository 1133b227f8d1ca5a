// The frontend that answers prompts, dialogs and questions from the lines of a script, and prints what happens.
#pragma once

#include "script/Input.h"
#include "script/Printer.h"
#include "script/Step.h"
#include "system/Frontend.h"

namespace script {

class Player : public host::Frontend {
public:
    /// Until start(), the input has ended.
    explicit Player(Output output) : m_printer(std::move(output)) {}

    /// Answers from this input from now on, forgetting any earlier failure.
    void start(Input input);
    enum class Fault {
        Misfit, ///< a step fitted nothing
        File,   ///< a file could not be read or written, or memory ran out
    };

    /// Why the script was given up, after its name and line. From then on the input counts as ended.
    const std::optional<std::wstring>& failure() const { return m_failure; }
    /// What kind of failure that was.
    Fault fault() const { return m_fault; }
    /// Gives the script up at the present line. The first reason is kept.
    void fail(std::wstring_view reason, Fault fault = Fault::Misfit);
    /// Ends the last line of the output.
    void finishOutput() { m_printer.finishLine(); }

    /// How many dialogs and questions have come after the input had ended, and were refused for that reason.
    int unanswered() const { return m_unanswered; }

    /// The innermost dialog that is running, or null.
    host::Dialog* topmostDialog() const { return m_dialog; }

    host::Answer ask(const host::Prompt& prompt) override;
    void reject(std::wstring_view reason) override;
    void print(std::wstring_view text) override { m_printer.print(text); }
    void runDialog(host::Dialog& dialog) override;
    host::MessageBox::Choice showMessage(const host::MessageBox& box) override;
    std::optional<std::wstring> chooseFile(const host::FileChoice& choice) override;
    void showHelp(const std::wstring& path) override { m_printer.report(L"help", path); }
    void fileFailed(std::wstring_view reason) override;

private:
    /// Hands steps to `take` until it returns true; false when the input ends first. A person is shown `cue` before
    /// each step.
    bool playSteps(std::wstring_view cue, const std::function<bool(const Step&)>& take);
    std::optional<Step> nextStep();
    std::optional<host::Answer> answerFrom(const Step& step, const host::Prompt& prompt) const;
    bool mayOverwrite(const std::wstring& path);
    void countUnanswered();

    Printer m_printer;
    Input m_input;
    bool m_inputEnded = true;
    int m_lineNumber = 0;
    int m_unanswered = 0;
    std::optional<std::wstring> m_failure;
    Fault m_fault = Fault::Misfit;
    host::Dialog* m_dialog = nullptr;
};

} // namespace script
