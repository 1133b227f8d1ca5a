/*
 * Runs the two polyline commands, chosen by mode. Import takes the file and its layout from the
 * dialog, has readPolylineFile create the polyline and then lets the user drag it into place.
 * Export asks for one polyline and a path and hands both to writePolylineFile.
 */
#include "tools/import/CcmdImport.h"

#include "base/FileUtil.h"
#include "base/ModuleInstance.h"
#include "tools/import/dlgImportPolyline.h"
#include "wrap/CVykUtil.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Polylines.h>

namespace {

constexpr const wchar_t* kFileKind = L"ポリライン座標定義ファイル";

bool isPolyline(AcDbObjectId id)
{
    const CVykEntity entity(id);
    return entity.isExactly<AcDbPolyline>() || entity.isExactly<AcDb3dPolyline>() || entity.isExactly<AcDb2dPolyline>();
}

} // namespace

bool CcmdImport::execute(int mode)
{
    if (mode == Import)
        return importPolyline(&mode);
    if (mode == Export)
        return exportPolyline(&mode);
    return false;
}

bool CcmdImport::importPolyline(int*)
{
    const ResourceOverride resources;
    dlgImportPolyline dialog;
    if (!dialog.confirm())
        return false;
    const CString path = dialog.FilePath;
    m_settings.linesToSkip = dialog.StartRow;
    m_settings.firstColumn = dialog.StartCol;
    m_settings.separator = dialog.SepString;
    // What the dialog does not ask for keeps its default: two coordinates a vertex, Z 0, and an
    // open, lightweight polyline.
    m_settings.layer = dialog.CreateLayer;

    AcDbObjectIdArray ids;
    AcGePoint3d first;
    if (!readPolylineFile(path, m_settings, &ids, &first))
        return false;
    // The polyline already stands at the file's coordinates when the drag starts, with its first
    // vertex as the base point. Normal moves it from there to the chosen point, Cancelled erases
    // it, and any other result leaves it where the file puts it.
    AcGePoint3d to;
    const VykUiResult placed =
        CVykUI::dragEntities(L"\n配置位置を指示して下さい(Enter=読込ファイルの位置)", ids, first, to);
    if (placed == VykUiResult::Normal) {
        CVykSS moved;
        moved.setIds(ids);
        moved.moveAll(first, to);
    } else if (placed == VykUiResult::Cancelled) {
        CVykUtil::eraseIds(ids);
    }
    return true;
}

bool CcmdImport::exportPolyline(int*)
{
    AcDbObjectId picked;
    // A pick of another kind of object is asked again; a pick that ends without an object ends the
    // command with nothing written.
    do {
        if (CVykUI::pickObjectId(L"\nオブジェクトを選択して下さい:", picked) != VykUiResult::Normal || picked.isNull())
            return true;
    } while (!isPolyline(picked));

    CString path;
    if (failed(showFileDialog(kFileKind, L".", FileDialogKind::Save, L"csv", L"", CString(kFileKind) + L" (*.*)|*.*|",
                              path)))
        return true;
    // The file name alone is searched, so a dot in a folder's name does not pass for an extension.
    if (getFileNameFromPath(path).Find(L'.') < 0)
        path += L".csv";
    return writePolylineFile(path, picked, /*append=*/false);
}
