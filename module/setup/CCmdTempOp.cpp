#include "setup/CCmdTempOp.h"

#include "base/FileUtil.h"
#include "settings/SupportFolders.h"

#include <host/Commands.h>
#include <host/EntityLists.h>
#include <host/Geometry.h>
#include <host/MessageBox.h>

namespace {

// The inserted block takes the name of its file.
constexpr const wchar_t* kTemplateName = L"QVN_TEMPLATE";

bool mergeDrawing(const CString& path)
{
    ads_name inserted;
    if (acedCommand(RTSTR, L"._-INSERT", RTSTR, path, RT3DPOINT, AcGePoint3d::kOrigin, RTREAL, 1.0, RTREAL, 1.0, RTREAL,
                    0.0, RTNONE) != RTNORM ||
        acdbEntLast(inserted) != RTNORM || acedCommand(RTSTR, L"EXPLODE", RTENAME, inserted, RTNONE) != RTNORM)
        return false;
    acedCommand(RTSTR, L"_.PURGE", RTSTR, L"B", RTSTR, kTemplateName, RTSTR, L"N", RTNONE);
    return true;
}

// The host inserts drawings and not templates, hence the copy.
bool loadTemplate()
{
    const CString folder = getSupportFolder(SupportFolderKind::Template);
    if (folder.IsEmpty())
        return false;
    const CString source = folder + kTemplateName + L".dwt";
    const CString copy = folder + kTemplateName + L".dwg";
    openWithRepair(source);
    if (failed(checkFileExists(copy)) && failed(copyFile(source, copy, /*failIfExists=*/false)))
        return false;

    const bool merged = mergeDrawing(copy);
    removeFile(copy);
    return merged;
}

} // namespace

bool CCmdTempOp::execute(int /*mode*/)
{
    const bool loaded = loadTemplate();
    AfxMessageBox(loaded ? L"テンプレート情報が読み込まれました" : L"テンプレート情報の読み込みに失敗しました");
    return loaded;
}
