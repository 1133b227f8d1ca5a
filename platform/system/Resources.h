// The compiled resources of a module: the .res image that the build puts into its ".rsrc" section.
#pragma once

#include <host/Types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

enum class ResourceType : WORD {
    Bitmap = 2,
    IconImage = 3,
    Dialog = 5,
    StringTable = 6,
    IconGroup = 14,
    Version = 16,
    DialogInit = 240,
};

/// Resources are known by number; named ones are left out. Of several languages the first is taken.
class Resources {
public:
    Resources() = default;
    /// Keeps what precedes any damage in the image.
    explicit Resources(std::string_view image);

    /// Empty when the file cannot be read or has no resources.
    static Resources ofFile(const std::string& nativePath);
    /// Of a loaded module, or of the program for null. The reference stays valid for the rest of the run.
    static const Resources& of(HINSTANCE module);

    /// The raw bytes; empty when there is no such resource.
    std::string_view find(ResourceType type, UINT id) const;
    std::optional<std::wstring> text(UINT id) const;
    /// The bytes of a .bmp file, and of an .ico file; empty when there is no such resource.
    std::string bitmapFile(UINT id) const;
    std::string iconFile(UINT id) const;

private:
    std::map<std::pair<ResourceType, UINT>, std::string> m_resources;
};

/// The native path of a loaded module's file, or of the program's for null.
std::string moduleFile(HINSTANCE module);

} // namespace host
