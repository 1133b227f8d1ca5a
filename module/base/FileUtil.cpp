#include "base/FileUtil.h"

#include <host/FileDialogs.h>
#include <host/Files.h>

CString getFileNameFromPath(const CString& path)
{
    return path.Mid(path.ReverseFind(L'\\') + 1);
}

CString getFileTitleFromPath(const CString& path)
{
    const int point = path.ReverseFind(L'.');
    return getFileNameFromPath(point < 0 ? path : path.Left(point));
}

UtilResult getFolderFromPath(const CString& path, CString& folder)
{
    if (path.Find(L'.') < 0)
        return UtilResult::NotFound;
    const int separator = path.ReverseFind(L'\\');
    if (separator < 0)
        return UtilResult::Failed;
    folder = path.Left(separator);
    return UtilResult::Ok;
}

CString applyTrailingBackslash(const CString& path, bool add)
{
    CString bare = CString(path).Trim();
    if (bare.Right(1) == L"\\")
        bare.Delete(bare.GetLength() - 1);
    return add ? bare + L'\\' : bare;
}

UtilResult checkFileExists(const CString& path)
{
    return CFile().Open(path, CFile::modeRead) ? UtilResult::Ok : UtilResult::NotFound;
}

bool folderExists(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

UtilResult copyFile(const CString& source, const CString& target, bool failIfExists)
{
    return okOrFailed(CopyFileW(source, target, failIfExists));
}

UtilResult removeFile(const CString& path)
{
    return okOrFailed(DeleteFileW(path));
}

UtilResult clearReadOnly(const CString& path)
{
    return okOrFailed(SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL));
}

UtilResult readTextLines(const CString& path, CStringArray& lines)
{
    lines.RemoveAll();
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return UtilResult::Failed;
    for (CString line; file.ReadString(line);)
        lines.Add(line);
    return UtilResult::Ok;
}

UtilResult showFileDialog(const CString& title, const CString& initialPath, FileDialogKind kind,
                          const CString& defaultExtension, const CString& initialName, const CString& filter,
                          CString& chosenPath)
{
    CFileDialog dialog(kind == FileDialogKind::Open, defaultExtension, initialName,
                       OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = initialPath.Left(initialPath.ReverseFind(L'\\') + 1);
    if (dialog.DoModal() != IDOK)
        return UtilResult::Cancelled;
    chosenPath = dialog.GetPathName();
    return UtilResult::Ok;
}
