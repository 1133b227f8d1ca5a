// A module that only tries prompts and dialogs, for tests of the programs that do not depend on Quorvin's commands.

#include "resource.h"

#include <host/Application.h>
#include <host/Blocks.h>
#include <host/Database.h>
#include <host/Input.h>
#include <host/MessageBox.h>
#include <host/TabDialogs.h>

#include <string>
#include <vector>

namespace {

// Ticking IDC_CHECK disables IDC_APPLY and unticking enables it again; a click on IDC_APPLY leaves
// that button looking pressed.
class Page : public CAdUiTabChildDialog {
    BOOL OnInitDialog() override
    {
        // Added out of alphabetical order: a list that sorts shows A first, one that does not
        // shows B 2 first.
        listBox(IDC_SORTED).AddString(L"B 2");
        listBox(IDC_SORTED).AddString(L"A");
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Page, CAdUiTabChildDialog)
    ON_BN_CLICKED(IDC_CHECK, [this] { EnableDlgItem(IDC_APPLY, !IsDlgButtonChecked(IDC_CHECK)); })
    ON_BN_CLICKED(IDC_APPLY, [this] { button(IDC_APPLY).SetState(TRUE); })
END_MESSAGE_MAP()

class Tabbed : public CAcUiTabMainDialog {
public:
    Tabbed() : CAcUiTabMainDialog(IDD_TABBED) {}
    CString name() const { return m_page.GetDlgItemText(IDC_NAME); }

private:
    BOOL OnInitDialog() override { return AddTab(0, L"一", IDD_PAGE, &m_page); }

    // A member, so that it outlives DoModal: AddTab gets its address, and name() reads from it
    // afterwards.
    Page m_page;
};

void showDialog()
{
    Tabbed dialog;
    if (dialog.DoModal() == IDOK)
        AfxMessageBox(L"名前:\n" + dialog.name());
}

void echoPoints()
{
    ads_point point;
    // A cancel or an empty answer is not RTNORM and ends the loop. Z is dropped: (1.5, 2, 7)
    // prints as (1.5 2).
    while (acedGetPoint(nullptr, L"\n点:", point) == RTNORM)
        acutPrintf(L"\n(%g %g)", point[0], point[1]);
}

void askForEver()
{
    // The result is ignored, so a cancel only brings the same prompt again.
    for (ads_point point;;)
        acedGetPoint(nullptr, L"\n点:", point);
}

// A block that the module makes stays in the drawing after the module has gone.
void defineBlock()
{
    AcDbSymbolTable* pTable = nullptr;
    if (acdbOpenObject(pTable, acdbHostApplicationServices()->workingDatabase()->blockTableId(), AcDb::kForWrite) !=
        Acad::eOk)
        return;
    auto* pRecord = new AcDbBlockTableRecord();
    pRecord->setName(L"SAMPLE");
    // Once add succeeds the table owns the record, which is then closed, not deleted. After a
    // refusal it still belongs to this function and must be freed here.
    if (pTable->add(pRecord) == Acad::eOk)
        pRecord->close();
    else
        delete pRecord;
    pTable->close();
}

// Changes the drawing, then takes memory until there is none.
void hoard()
{
    defineBlock();
    std::vector<std::string> taken;
    // Each round keeps another 1,048,576 characters. The exception of the failed allocation leaves
    // the command and frees them all, but does not undo the block.
    for (;;)
        taken.emplace_back(std::size_t{1} << 20, 'x');
}

const AcRxCommandEntry kCommands[] = {
    {L"SAMPLE", L"DIALOG", L"DIALOG", ACRX_CMD_TRANSPARENT, showDialog},
    {L"SAMPLE", L"POINTS", L"POINTS", ACRX_CMD_TRANSPARENT, echoPoints},
    {L"SAMPLE", L"NAG", L"NAG", ACRX_CMD_TRANSPARENT, askForEver},
    {L"SAMPLE", L"BLOCK", L"BLOCK", ACRX_CMD_TRANSPARENT, defineBlock},
    {L"SAMPLE", L"HOARD", L"HOARD", ACRX_CMD_TRANSPARENT, hoard},
};

struct SampleApp : AcRxArxApp {
    void RegisterServerComponents() override {}
} app;

// Has internal linkage, so it is reached through the pointer that odrxCreateModuleObject passes
// on.
BOOL DllMain(HINSTANCE instance, DWORD, LPVOID)
{
    app.setModuleInstance(instance);
    return TRUE;
}

} // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* packet)
{
    return app.dispatch(message, packet);
}

void acrxGetApiVersion(AcRxApiVersion* version)
{
    *version = kAcRxApiVersion;
}

void odrxGetAPIVersion(AcRxApiVersion* version)
{
    *version = kAcRxApiVersion;
}

AcRxModule* odrxCreateModuleObject(HINSTANCE instance)
{
    return new AcRxModule(instance, DllMain);
}
