/*
 * Checks what the module sets up when it is loaded, what it takes back when it is unloaded, and
 * what its commands do to the user's current properties. The tests use the module that the fixture
 * has loaded, and call unloadModules and reloadModule where the change from one state to the other
 * is the point. Results are read from the registry, the menu bar, the support path, the transcript
 * and the controls of a dialog.
 */
#include "resources/app/resource.h"
#include "support/ModuleTest.h"
#include "wrap/CVykUtil.h"

#include "editor/CommandLine.h"
#include "editor/Host.h"
#include <host/Menus.h>
#include <host/Registry.h>

namespace {

using namespace support;
using namespace testing;

struct Loading : ModuleTest {
    static constexpr const wchar_t* kKey = L"Software\\Brenlow\\QVN26";
};

TEST_F(Loading, ProvisionsTheUsersFolderAndLoadsTheMenu)
{
    CString settingsPath;
    RegGetValueW(HKEY_CURRENT_USER, kKey, L"INIPath", settingsPath);
    EXPECT_EQ(settingsPath.str(), modulePath("Brenlow/QVN26/Support/INI/dlginfo.ini"));
    EXPECT_TRUE(readFile(supportPath("LAYSET/default.csv")));
    EXPECT_THAT(acedGetIDispatch(true)->MenuBar(), Not(IsEmpty()));

    theHost().unloadModules();
    EXPECT_THAT(acedGetIDispatch(true)->MenuBar(), IsEmpty());
    EXPECT_THAT(misfitOf("VORNHELP"), Not(IsEmpty()));
}

TEST_F(Loading, TakesBackExactlyTheSearchPathEntriesThatItAdded)
{
    const std::wstring userSupport = modulePath("Brenlow/QVN26/Support");
    // Both entries resemble the module's own folder without being it: one merely ends in that
    // path, the other lies below it. Removing by substring would damage them.
    const std::wstring before = L"\\backup" + userSupport + L";" + userSupport + L"\\HATCH";
    // The path is replaced while the module is out, so that the reload adds its entries to exactly
    // this text.
    theHost().unloadModules();
    CVykUtil::setSupportPath(before.c_str());

    reloadModule();
    CStringArray entries;
    // Two entries were there before, so loading adds three.
    EXPECT_EQ(CVykUtil::getSupportPaths(entries), 5);

    theHost().unloadModules();
    EXPECT_EQ(CVykUtil::getSupportPath().str(), before + L";");
}

TEST_F(Loading, ACommandRunsByLayerAndRestoresTheCurrentProperties)
{
    const auto currentColor = [] {
        CString color;
        CVykUtil::getSysVarString(L"CECOLOR", color);
        return color.str();
    };
    CVykUtil::setSysVarString(L"CECOLOR", L"3");
    // The colour is read in the middle of the command, before OK ends it. Starting from 3 makes
    // both the switch to BYLAYER and the return visible.
    play("VORNNEWDWG", then([&] { EXPECT_EQ(currentColor(), L"BYLAYER"); }), ok);
    EXPECT_EQ(currentColor(), L"3");

    // The host keeps what a failed command did, so only the command's own guard can put the colour back.
    play("VORNNEWDWG", then([] { throw host::CommandFailure(L"interrupted"); }));
    EXPECT_THAT(transcript(), HasSubstr("interrupted"));
    EXPECT_EQ(currentColor(), L"3") << "after a command that threw";
}

TEST_F(Loading, HelpAndVersion)
{
    play("VORNHELP", "VORNVERSION");
    EXPECT_THAT(transcript(), HasSubstr("/Support/HELP/Quorvin.html"));
    EXPECT_EQ(control(IDC_VERSION_NUMBER).text, "4.3.0.0");
    EXPECT_THAT(control(IDC_VERSION_DATE).text, HasSubstr("年"));
    EXPECT_EQ(control(IDC_VERSION_COMPANY).text, "Brenlow");

    // The module is not reloaded in between, so the second VORNVERSION must pick up the new value
    // by itself.
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, L"distributor", L"販売店");
    play("VORNVERSION");
    EXPECT_EQ(control(IDC_VERSION_COMPANY).text, "販売店");
}

} // namespace
