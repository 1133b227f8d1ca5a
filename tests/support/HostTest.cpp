/*
 * Runs a test's steps against a host of its own and checks that nothing is left behind. The
 * recorder feeds the steps in and keeps what was seen, which the accessors then read. Counts of
 * open objects, selection sets and result buffers are taken at the start, and compared after each
 * command and once more when the test ends.
 */
#include "support/HostTest.h"

#include "database/DatabaseParts.h"
#include "database/Groups.h"
#include "editor/Host.h"
#include "startup/Startup.h"
#include "support/Recorder.h"
#include "system/Encoding.h"
#include "system/Paths.h"

#include <algorithm>

namespace support {

// The host is built on the recorder, so the class must declare m_recorder before m_host: members
// are initialized in the order of declaration, not of this list.
HostTest::HostTest() : m_recorder(std::make_unique<Recorder>()), m_host(std::make_unique<host::Host>(*m_recorder))
{
    startup::equipHost();
    // Counted after equipHost, so that what the setup itself holds is not blamed on the test.
    m_atStart = holdings();
}

HostTest::~HostTest()
{
    // Modules go first, so that what they release on unloading does not count as left over. A
    // failed test may have stopped halfway, and its leftovers would only hide the real failure.
    m_host->unloadModules();
    if (!HasFailure())
        expectNothingLeftSince(m_atStart, "the test");
}

Steps HostTest::commandFor(const std::function<void()>& body)
{
    // The counter keeps names apart: TEST1, TEST2 and so on. The name is also the step that runs
    // the command.
    const std::wstring name = L"TEST" + std::to_wstring(++m_commandCount);
    m_host->addCommand(name, body);
    return name;
}

std::string HostTest::playSteps(const Steps& steps)
{
    m_recorder->begin(steps);
    // The counts are taken once, when the callback is made, so each command is measured against
    // the start of the play. What one command leaves is reported again after later ones until it
    // is released.
    m_host->afterEachCommand([this, before = holdings()](const std::wstring& name, const std::wstring& failure) {
        if (!failure.empty() && !m_commandsMayThrow)
            ADD_FAILURE() << host::toUtf8(failure);
        expectNothingLeftSince(before, host::toUtf8(name));
    });
    const startup::Outcome outcome = startup::play(*m_host, *m_recorder, {});
    return host::toUtf8(outcome.error);
}

void HostTest::expectToFit(const std::string& misfit) const
{
    if (!misfit.empty())
        ADD_FAILURE() << misfit << "\n" << transcript();
}

HostTest::Holdings HostTest::holdings() const
{
    const AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    return {drawing ? drawing->parts().objects.openCount() : 0, m_host->unreleasedSelectionSets(),
            host::unreleasedBufferCount()};
}

void HostTest::expectNothingLeftSince(const Holdings& before, const std::string& culprit) const
{
    const Holdings now = holdings();
    // Fewer than before is fine: from 2 open objects, 1 passes and 3 fails.
    EXPECT_LE(now.openObjects, before.openObjects) << culprit << " left objects open";
    EXPECT_LE(now.selectionSets, before.selectionSets) << culprit << " left selection sets unreleased";
    EXPECT_LE(now.resultBuffers, before.resultBuffers) << culprit << " left result buffers unreleased";
}

const std::string& HostTest::transcript() const
{
    return m_recorder->seen().transcript;
}

const std::vector<std::string>& HostTest::prompts() const
{
    return m_recorder->seen().prompts;
}

const std::vector<std::string>& HostTest::messages() const
{
    return m_recorder->seen().messages;
}

const std::vector<std::string>& HostTest::dialogsShown() const
{
    return m_recorder->seen().captions;
}

const DialogState& HostTest::dialog() const
{
    return m_recorder->seen().dialog;
}

const ControlState& HostTest::control(int id) const
{
    // Takes the first match. The shown page's controls come before the dialog's own, so the page
    // wins if both use an id.
    const auto found = std::ranges::find(dialog().controls, id, &ControlState::id);
    if (found == dialog().controls.end())
        throw std::out_of_range("control " + std::to_string(id) + " was not seen\n" + transcript());
    return *found;
}

void HostTest::newDrawing()
{
    m_host->newDrawing();
}

void HostTest::openDrawing(const std::string& path)
{
    m_host->openDrawing(host::fromUtf8(path));
}

void HostTest::saveDrawing(const std::string& path)
{
    m_host->writeDrawing(host::fromUtf8(path));
}

std::wstring HostTest::modulePath(const std::string& name) const
{
    return host::modulePath(tempPath(name));
}

} // namespace support
