// Pictures and icons for dialogs.
#pragma once

#include <host/Types.h>

#include <memory>

class CWnd;

namespace host {
struct Picture;
}

/// A picture in memory, or none. Copies share it.
class CBitmap {
public:
    /// Each replaces what was loaded before; when it fails the bitmap is empty.
    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmapFile(LPCTSTR path);

    const std::shared_ptr<const host::Picture>& picture() const { return m_picture; }

private:
    std::shared_ptr<const host::Picture> m_picture;
};

/// The surface of a control, to draw a picture on.
class CDC {
public:
    explicit CDC(CWnd& control) : m_control(control) {}

    /// Draws at the top left corner, at the bitmap's own size or stretched to a size in pixels.
    void DrawBitmap(const CBitmap& bitmap);
    void StretchBitmap(const CBitmap& bitmap, int width, int height);

private:
    CWnd& m_control;
};

/// The icon with that id among the module's resources, or null. It needs no release and lasts while the module is
/// loaded.
HICON LoadIcon(HINSTANCE module, UINT resourceId);
