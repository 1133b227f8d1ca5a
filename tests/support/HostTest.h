// The fixture for tests that need the host: a fresh per-user folder, a new drawing and the host's own commands, with
// the user's answers given as steps (Steps.h). Drawing.h fills the drawing and reads it back.
//
//     TEST_F(Picking, FindsTheLine)
//     {
//         const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
//         run([&] { EXPECT_EQ(pickOne(), line); }, Point{50, 0});
//     }
//
// The test fails when a step fits nothing, when a command throws, and when a command or the test itself leaves an
// object open, or a selection set or a result buffer unreleased.
#pragma once

#include "support/ControlState.h"
#include "support/Steps.h"
#include "support/UserFolder.h"

#include <gmock/gmock.h>

#include <memory>

namespace host {
class Host;
}

namespace support {

class Recorder;

class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    /// Plays the steps from the command prompt. What is still being asked after the last one is cancelled.
    template <class... Parts>
    void play(const Parts&... steps)
    {
        expectToFit(playSteps(Steps{Steps(steps)...}));
    }

    /// Runs `body` as a command, which is one undo step; the steps answer what it asks.
    template <class... Parts>
    void run(const std::function<void()>& body, const Parts&... steps)
    {
        play(commandFor(body), steps...);
    }

    /// Plays steps of which one must fit nothing, and returns why: "step:2: ...". Empty when all fitted.
    template <class... Parts>
    std::string misfitOf(const Parts&... steps)
    {
        return playSteps(Steps{Steps(steps)...});
    }

    /// The step that runs `body` as a command.
    Steps commandFor(const std::function<void()>& body);
    /// For a test of a command that throws.
    void allowFailingCommands() { m_commandsMayThrow = true; }

    // What the user saw during the last play or run.

    /// Everything, as the console would have printed it.
    const std::string& transcript() const;
    /// The prompts of the commands, as they were written.
    const std::vector<std::string>& prompts() const;
    /// The texts of the message boxes.
    const std::vector<std::string>& messages() const;
    /// The captions of the dialogs that were shown.
    const std::vector<std::string>& dialogsShown() const;
    /// The topmost dialog when it last waited for a step: just before its `ok`, or after the last step if the steps
    /// left it open. Inside then(), as it is now.
    const DialogState& dialog() const;
    /// A control of that dialog's shown page, or of the dialog itself. Throws when there is none.
    const ControlState& control(int id) const;

    void newDrawing();
    void openDrawing(const std::string& path);
    void saveDrawing(const std::string& path);

    /// The system's path of a file in the per-user folder, which is removed after the test.
    std::string tempPath(const std::string& name) const { return m_folder.path(name); }
    /// The same as the module spells paths.
    std::wstring modulePath(const std::string& name) const;

    host::Host& theHost() { return *m_host; }

    /// What commands may open and must close or release.
    struct Holdings {
        std::size_t openObjects = 0;
        int selectionSets = 0;
        std::size_t resultBuffers = 0;
    };
    Holdings holdings() const;
    void expectNothingLeftSince(const Holdings& before, const std::string& culprit) const;

private:
    std::string playSteps(const Steps& steps);
    void expectToFit(const std::string& misfit) const;

    UserFolder m_folder;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<host::Host> m_host;
    Holdings m_atStart;
    int m_commandCount = 0;
    bool m_commandsMayThrow = false;
};

} // namespace support
