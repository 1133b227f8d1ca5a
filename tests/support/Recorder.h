// The frontend of the tests: it plays their steps, and keeps what the user would have seen.
#pragma once

#include "script/Player.h"
#include "support/ControlState.h"
#include "support/Steps.h"

#include <deque>

namespace support {

class Recorder : public script::Player {
public:
    Recorder();

    /// Forgets what was seen so far.
    void begin(const Steps& steps);

    host::Answer ask(const host::Prompt& prompt) override;
    void runDialog(host::Dialog& dialog) override;
    host::MessageBox::Choice showMessage(const host::MessageBox& box) override;

    struct Seen {
        std::string transcript;
        std::vector<std::string> prompts;
        std::vector<std::string> messages;
        std::vector<std::string> captions;
        DialogState dialog;
    };
    const Seen& seen() const { return m_seen; }

private:
    std::optional<std::wstring> nextLine();

    std::deque<Steps::Entry> m_steps;
    Seen m_seen;
};

} // namespace support
