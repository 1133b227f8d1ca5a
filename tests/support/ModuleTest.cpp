/*
 * Loads the module into the host that HostTest has already built, and drives its set-up and its
 * settings for the tests. The settings helpers all go to one INI file in the per-user folder, so
 * what a test writes there does not reach the next test.
 */
#include "support/ModuleTest.h"

#include "editor/Host.h"
#include "startup/Startup.h"
#include "system/Encoding.h"

#include <host/Profile.h>

#include <array>

namespace support {

ModuleTest::ModuleTest()
{
    startup::loadQuorvin(theHost());
}

void ModuleTest::reloadModule()
{
    // Unloading first drops what the loaded module remembers of its settings.
    theHost().unloadModules();
    startup::loadQuorvin(theHost());
}

void ModuleTest::setUpDrawing(double scale)
{
    constexpr int kScaleEdit = 132;
    constexpr int kNoFrameButton = 223;
    constexpr int kLayerSetBox = 111;
    play("VORNNEWDWG", set(kScaleEdit, scale), click(kNoFrameButton), check(kLayerSetBox, false), ok);
    // A message box here means that the set-up was refused or questioned, which would otherwise
    // surface later as a puzzling failure.
    EXPECT_THAT(messages(), testing::IsEmpty()) << "while setting the drawing up";
}

void ModuleTest::writeSetting(const AnyText& section, const AnyText& key, const AnyText& value)
{
    EXPECT_TRUE(WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), settingsFile().c_str()));
}

void ModuleTest::removeSetting(const AnyText& section, const AnyText& key)
{
    // A null value deletes the key itself instead of leaving it with an empty value.
    EXPECT_TRUE(WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, settingsFile().c_str()));
}

std::string ModuleTest::setting(const AnyText& section, const AnyText& key) const
{
    std::array<wchar_t, MAX_PATH> value{};
    GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", value.data(), value.size(), settingsFile().c_str());
    return host::toUtf8(value.data());
}

std::wstring ModuleTest::settingsFile() const
{
    return host::fromUtf8(supportPath("INI/dlginfo.ini"));
}

} // namespace support
