#include <host/FileDialogs.h>

#include "system/Encoding.h"
#include "system/Frontend.h"
#include "system/Paths.h"
#include "system/Text.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using host::FileChoice;

std::wstring forFrontend(const CString& modulePath)
{
    return host::fromUtf8(host::nativePath(modulePath.view()));
}

fs::file_type typeOf(const std::string& path)
{
    std::error_code ignored;
    return fs::status(path, ignored).type();
}

std::vector<FileChoice::Filter> parseFilter(const CString& filter)
{
    const std::vector<std::wstring_view> parts = host::split(filter.view(), L'|');
    std::vector<FileChoice::Filter> filters;
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
        filters.push_back({std::wstring(parts[i]), std::wstring(parts[i + 1])});
    return filters;
}

/// The path that the user chose, without "..", doubled or trailing separators.
std::optional<std::string> choosePath(const FileChoice& choice)
{
    const std::optional<std::wstring> answer = host::frontend().chooseFile(choice);
    if (!answer)
        return std::nullopt;
    const fs::path path = fs::path(host::nativePath(*answer)).lexically_normal();
    return (path.has_filename() ? path : path.parent_path()).string();
}

bool liesIn(const std::string& path, LPCITEMIDLIST root)
{
    if (!root)
        return true;
    const fs::path relative = fs::path(path).lexically_relative(host::nativePath(root->path.view()));
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

CFileDialog::CFileDialog(BOOL open, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd*)
    : m_open(open != FALSE), m_flags(flags), m_defaultExtension(defaultExtension), m_fileName(fileName),
      m_filter(filter)
{}

INT_PTR CFileDialog::DoModal()
{
    const FileChoice choice{m_open ? FileChoice::Kind::Open : FileChoice::Kind::Save, m_ofn.lpstrTitle.str(),
                            forFrontend(m_ofn.lpstrInitialDir), forFrontend(m_fileName), parseFilter(m_filter)};
    const bool mustExist = m_open && (m_flags & OFN_FILEMUSTEXIST) != 0;
    while (const std::optional<std::string> chosen = choosePath(choice)) {
        const std::string path = withDefaultExtension(*chosen);
        if (!mustExist || typeOf(path) == fs::file_type::regular) {
            m_path = host::modulePath(path);
            return IDOK;
        }
        host::frontend().reject(L"ファイルが見つかりません: " + host::fromUtf8(path));
    }
    return IDCANCEL;
}

std::string CFileDialog::withDefaultExtension(const std::string& nativePath) const
{
    fs::path path(nativePath);
    if (!path.has_extension() && !(m_open && typeOf(nativePath) == fs::file_type::regular))
        path.replace_extension(host::toUtf8(m_defaultExtension.view()));
    return path.string();
}

// The browser's handle is the address of its FileChoice.
LPITEMIDLIST SHBrowseForFolderW(const BROWSEINFOW* info)
{
    FileChoice choice{FileChoice::Kind::Folder, CString(info->lpszTitle).str()};
    const auto tellCallback = [&](UINT message, const void* parameter) {
        if (info->lpfn)
            info->lpfn(&choice, message, reinterpret_cast<LPARAM>(parameter), info->lParam);
    };
    SetBrowserSelection(&choice, info->pidlRoot);
    tellCallback(BFFM_INITIALIZED, nullptr);

    while (const std::optional<std::string> path = choosePath(choice)) {
        const ITEMIDLIST folder{host::modulePath(*path)};
        if (typeOf(*path) == fs::file_type::directory && liesIn(*path, info->pidlRoot)) {
            tellCallback(BFFM_SELCHANGED, &folder);
            if (info->pszDisplayName) {
                const std::wstring name = host::fromUtf8(fs::path(*path).filename().string());
                info->pszDisplayName[name.copy(info->pszDisplayName, MAX_PATH - 1)] = L'\0';
            }
            return ILCreateFromPathW(folder.path);
        }
        tellCallback(BFFM_VALIDATEFAILEDW, folder.path.GetString());
        host::frontend().reject(L"このフォルダは選択できません: " + host::fromUtf8(*path));
    }
    return nullptr;
}

void SetBrowserSelection(HWND browser, LPCWSTR path)
{
    static_cast<FileChoice*>(browser)->folder = forFrontend(path);
}

void SetBrowserSelection(HWND browser, LPCITEMIDLIST folder)
{
    if (folder)
        SetBrowserSelection(browser, folder->path.GetString());
}
