/*
 * Maps the Win32 module calls to dlopen, dlclose and dlinfo. A bare file name is looked up among
 * the loaded modules first and then in the program's folder, while a name with a separator is
 * taken as a path.
 */
#include <host/Modules.h>

#include "system/Encoding.h"
#include "system/Paths.h"
#include "system/Resources.h"
#include "system/Text.h"
#include "system/WindowsCalls.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// The path that a module of that file name was loaded from; empty when none is loaded.
std::string loadedPathOf(std::wstring_view fileName)
{
    struct Search {
        std::wstring_view fileName;
        std::string path;
    } search{fileName, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void* data) {
            auto& wanted = *static_cast<Search*>(data);
            if (host::equalsNoCase(host::fromUtf8(fs::path(module->dlpi_name).filename().native()), wanted.fileName))
                wanted.path = module->dlpi_name;
            // A nonzero result ends the walk, so the first match wins.
            return wanted.path.empty() ? 0 : 1;
        },
        &search);
    return search.path;
}

std::string libraryPath(std::wstring_view fileName)
{
    if (fileName.find_first_of(L"\\/") != fileName.npos)
        return host::nativePath(fileName);
    const std::string loaded = loadedPathOf(fileName);
    // The path of a loaded module makes dlopen return the same handle again and count one more
    // reference.
    return loaded.empty() ? host::nativePath(host::modulePath(host::programFolder() + '/').append(fileName)) : loaded;
}

} // namespace

std::string host::moduleFile(HINSTANCE module)
{
    link_map* loaded = nullptr;
    if (module && dlinfo(module, RTLD_DI_LINKMAP, &loaded) != 0)
        return {};
    // The main program's link map has an empty name, so it is answered like a null module.
    if (!loaded || !*loaded->l_name)
        return programPath();
    std::error_code ignored;
    return fs::absolute(loaded->l_name, ignored).lexically_normal();
}

HMODULE LoadLibraryW(LPCWSTR fileName)
{
    // RTLD_NOW makes a library with an unresolved symbol fail here and not at a later call.
    return fileName && *fileName ? dlopen(libraryPath(fileName).c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
}

BOOL FreeLibrary(HMODULE module)
{
    // Drops one reference; the library can stay loaded while others remain.
    return module && dlclose(module) == 0;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size)
{
    return host::copyPathToBuffer(host::modulePath(host::moduleFile(module)), buffer, size);
}
