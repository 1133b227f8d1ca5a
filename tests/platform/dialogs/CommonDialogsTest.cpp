/*
 * Runs message boxes, file dialogs and the folder browser against scripted answers. Each test
 * hands its steps to user.begin, opens the dialog, and then checks the result together with
 * user.failure(), which tells whether the steps fitted. Paths are compared in the module's
 * spelling, and the files live in a folder that belongs to the fixture.
 */
#include "DialogTest.h"

#include "support/UserFolder.h"
#include "system/Paths.h"

#include <host/FileDialogs.h>
#include <host/MessageBox.h>

using namespace support;

namespace {

struct CommonDialogs : DialogTest {
    // The folder is a member and therefore exists before this body runs, although it is declared
    // further down.
    CommonDialogs() { writeFile(folder.path("lists/a.txs"), "x"); }
    CString asTheModuleSpells(const std::string& name) const { return host::modulePath(folder.path(name)); }

    UserFolder folder;
};

TEST_F(CommonDialogs, AQuestionTakesItsOwnButtonsOnly)
{
    struct Row {
        UINT type;
        Steps steps;
        int choice;
        bool fits = true;
    };
    // Only the first row names its type; the others are deduced from it. A button that the box
    // lacks is reported as a failure and gives the same choice as no steps at all: yes-no answers
    // no. Since begin starts afresh, one row's failure does not reach the next.
    for (const Row& row : {Row{MB_OK, {}, IDOK},
                           {MB_YESNO | MB_ICONQUESTION, yes, IDYES},
                           {MB_YESNO, {}, IDNO},
                           {MB_YESNO, ok, IDNO, false},
                           {MB_OKCANCEL, ok, IDOK},
                           {MB_OKCANCEL, no, IDCANCEL, false},
                           {MB_YESNOCANCEL, no, IDNO},
                           {MB_YESNOCANCEL, {}, IDCANCEL}}) {
        user.begin(row.steps);
        EXPECT_EQ(AfxMessageBox(L"\n上書き?", row.type), row.choice);
        EXPECT_EQ(!user.failure(), row.fits);
        EXPECT_EQ(user.seen().transcript, "[message] \\n上書き?\n");
    }
}

TEST_F(CommonDialogs, OnlyAnOpenDialogNeedsItsFileToExist)
{
    // The default extension is accepted with a dot here and without one below; both complete the
    // name with a single dot.
    CFileDialog open(TRUE, L".txs", nullptr, OFN_FILEMUSTEXIST);
    user.begin(chooseFile(folder.path("lists/a")));
    EXPECT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), asTheModuleSpells("lists/a.txs"));

    user.begin(chooseFile(folder.path("lists/b")));
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_TRUE(user.failure());

    CFileDialog save(FALSE, L"txs", L"b", OFN_FILEMUSTEXIST);
    save.m_ofn.lpstrInitialDir = asTheModuleSpells("lists/");
    user.begin(ok);
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), asTheModuleSpells("lists/b.txs"));
}

// The browser calls back once it is ready, and the callback selects the folder passed through
// lParam. That string must outlive the call, so it is a named variable.
TEST_F(CommonDialogs, TheFolderBrowserStartsWhereItIsToldAndKeepsToItsRoot)
{
    const ITEMIDLIST root{asTheModuleSpells("")};
    const CString start = asTheModuleSpells("lists/");
    wchar_t name[MAX_PATH] = {};
    const auto startThere = [](HWND browser, UINT message, LPARAM, LPARAM path) {
        if (message == BFFM_INITIALIZED)
            SetBrowserSelection(browser, reinterpret_cast<LPCWSTR>(path));
        return 0;
    };
    const BROWSEINFOW info{.pidlRoot = &root,
                           .pszDisplayName = name,
                           .lpfn = startThere,
                           .lParam = reinterpret_cast<LPARAM>(start.GetString())};

    user.begin(ok);
    // The caller owns the returned list and must release it with ILFree.
    const std::unique_ptr<ITEMIDLIST, decltype(&ILFree)> chosen(SHBrowseForFolderW(&info), ILFree);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, asTheModuleSpells("lists"));
    EXPECT_STREQ(name, L"lists");

    // A file, a folder that does not exist, and a path that climbs one level above the root.
    for (const char* refused : {"lists/a.txs", "missing", "lists/../.."}) {
        user.begin(chooseFile(folder.path(refused)));
        EXPECT_EQ(SHBrowseForFolderW(&info), nullptr) << refused;
        EXPECT_TRUE(user.failure());
    }
}

} // namespace
