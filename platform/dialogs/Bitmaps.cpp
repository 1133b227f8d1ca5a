#include <host/Bitmaps.h>

#include "dialogs/CurrentResources.h"
#include "dialogs/Picture.h"
#include "system/FileIo.h"
#include "system/Paths.h"

#include <map>

namespace host {
namespace {

using SharedPicture = std::shared_ptr<const Picture>;

SharedPicture pictureFrom(UINT resourceId, std::string file)
{
    return file.empty() ? nullptr : std::make_shared<Picture>(Picture{resourceId, std::move(file)});
}

} // namespace

SharedPicture loadBitmap(UINT resourceId)
{
    return pictureFrom(resourceId, resourcesHolding(ResourceType::Bitmap, resourceId).bitmapFile(resourceId));
}

SharedPicture loadIcon(UINT resourceId)
{
    return pictureFrom(resourceId, resourcesHolding(ResourceType::IconGroup, resourceId).iconFile(resourceId));
}

SharedPicture pictureOf(HICON icon)
{
    return icon ? *static_cast<SharedPicture*>(icon) : nullptr;
}

} // namespace host

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    m_picture = host::loadBitmap(resourceId);
    return m_picture != nullptr;
}

BOOL CBitmap::LoadBitmapFile(LPCTSTR path)
{
    std::string file;
    const bool isBitmap = path && !host::readFile(host::nativePath(path), file) && file.starts_with("BM");
    m_picture = isBitmap ? host::pictureFrom(0, std::move(file)) : nullptr;
    return isBitmap;
}

HICON LoadIcon(HINSTANCE module, UINT resourceId)
{
    // A handle is the address of its entry here, so that callers have nothing to release.
    static std::map<std::pair<const host::Resources*, UINT>, host::SharedPicture> icons;
    const host::Resources& resources = host::Resources::of(module);
    host::SharedPicture& icon = icons[{&resources, resourceId}];
    if (!icon)
        icon = host::pictureFrom(resourceId, resources.iconFile(resourceId));
    return icon ? &icon : nullptr;
}
