// A bitmap or an icon that a dialog shows.
#pragma once

#include <host/Types.h>

#include <memory>
#include <string>

namespace host {

struct Picture {
    UINT resourceId = 0; ///< 0 for one that came from a file.
    std::string file;    ///< The bytes of a .bmp or .ico file.
};

/// From the current resources; null when there is no such resource.
std::shared_ptr<const Picture> loadBitmap(UINT resourceId);
std::shared_ptr<const Picture> loadIcon(UINT resourceId);
/// What a handle from LoadIcon stands for; null for null.
std::shared_ptr<const Picture> pictureOf(HICON icon);

} // namespace host
