// A user who answers whatever is asked at random, sensibly or not: points on the drawing and far off it, the same
// point twice, huge and tiny numbers, keywords that exist and some that do not, wrong entities, Enter and ESC; clicks
// on a dialog's controls, texts in its edits, OK or Cancel. The same seed gives the same answers to the same questions.
#pragma once

#include "system/Frontend.h"

#include <host/Geometry.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace abuse {

/// A rectangle of the drawing, in its units.
struct Area {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

class RandomUser : public host::Frontend {
public:
    /// Files are chosen and saved in `folder`, a path of the system's own.
    RandomUser(std::uint64_t seed, std::string folder);

    /// At the next command prompt the user types `name`, and at the one after that the input ends. `landmarks` are
    /// points that lie on the drawing's entities, for picks.
    void startCommand(std::wstring name, std::vector<AcGePoint3d> landmarks);
    /// What was asked and answered since the command started, for a report of a fault.
    const std::string& log() const { return m_log; }
    /// Prints each line of the log on standard error as it is written, to follow a command that hangs.
    void echo(bool on) { m_echo = on; }

    /// A whole number in [0, count).
    std::size_t below(std::size_t count);
    /// True `percent` times in a hundred.
    bool chance(int percent);

    host::Answer ask(const host::Prompt& prompt) override;
    void reject(std::wstring_view reason) override;
    void print(std::wstring_view text) override;
    void runDialog(host::Dialog& dialog) override;
    host::MessageBox::Choice showMessage(const host::MessageBox& box) override;
    std::optional<std::wstring> chooseFile(const host::FileChoice& choice) override;
    void showHelp(const std::wstring& path) override;

    /// Answers that one command gets before the user gives up on it: ESC from then on, and the end of the input after
    /// as many again. A command that asks for ever so ends.
    static constexpr int kPatience = 60;

private:
    bool isPatient() const { return m_answers < kPatience; }
    host::Answer answerWhenImpatient();
    void note(std::string_view line);

    host::Answer point();
    host::Answer number(host::PromptKind kind);
    host::Answer text();
    host::Answer keyword(const std::wstring& promptText);
    host::Answer pick();
    host::Answer selectionStep();
    AcGePoint3d somewhere();
    std::wstring anyNumber();

    void act(host::Dialog& dialog);
    void end(host::Dialog& dialog);

    template <class Item>
    const Item& oneOf(const std::vector<Item>& items)
    {
        return items[below(items.size())];
    }

    std::mt19937_64 m_random;
    std::string m_folder;
    std::wstring m_command;
    std::vector<AcGePoint3d> m_landmarks;
    Area m_area;
    AcGePoint3d m_lastPoint;
    std::string m_log;
    int m_answers = 0;
    int m_savedFiles = 0;
    bool m_echo = false;
};

} // namespace abuse
