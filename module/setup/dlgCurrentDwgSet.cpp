#include "setup/dlgCurrentDwgSet.h"

#include "base/FileUtil.h"
#include "resources/setup/resource.h"
#include "setup/dlgDrawSet.h"
#include "wrap/database/CVykDatabase.h"

namespace {

// Empty for a drawing that has not been saved, and so still bears the name of its template or none.
CString savedDrawingName()
{
    CString path;
    CVykDatabase().getFileName(path);
    const CString extension = path.Right(4).MakeLower();
    return extension == L".dwg" || extension == L".dxf" ? getFileNameFromPath(path) : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(dlgCurrentDwgSet, CDialog)
    ON_BN_CLICKED(IDC_CURRENTSET_CHANGE, &dlgCurrentDwgSet::onChange)
END_MESSAGE_MAP()

dlgCurrentDwgSet::dlgCurrentDwgSet() : CDialog(IDD_CURRENTSET) {}

BOOL dlgCurrentDwgSet::OnInitDialog()
{
    CDialog::OnInitDialog();
    setDialogIcon(*this);

    DrawingSetupRecord setup;
    if (!setup.readDrawingSetup()) {
        reportMissingDrawingSetup();
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SetDlgItemText(IDC_CURRENTSET_DRAWING, savedDrawingName());
    SetDlgItemText(IDC_CURRENTSET_PAPER, setup.getPaperName());
    SetDlgItemText(IDC_CURRENTSET_SCALE, formatSetupNumber(setup.getScale()));
    SetDlgItemText(IDC_CURRENTSET_LTSCALE, formatSetupNumber(setup.getLtScale()));
    SetDlgItemText(IDC_CURRENTSET_TEXT_HEIGHT, formatSetupNumber(setup.getTextHeight()));
    return TRUE;
}

void dlgCurrentDwgSet::onChange()
{
    EndDialog(IDOK);
    dlgDrawSet(dlgDrawSet::OpenOn::ThisDrawing).confirm();
}
