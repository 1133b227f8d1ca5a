// Who follows the cursor while a prompt is waiting.
#pragma once

#include <host/Geometry.h>

#include <functional>

namespace host {

/// While it lives, moveCursor() calls the function, if there is one. It takes the preview with it when it goes.
class CursorTracking {
public:
    using Follow = std::function<void(const AcGePoint3d&)>;

    explicit CursorTracking(const Follow& follow);
    ~CursorTracking();
    CursorTracking(const CursorTracking&) = delete;
    CursorTracking& operator=(const CursorTracking&) = delete;

private:
    const Follow* m_outer;
};

/// Puts the cursor there without anything following it.
void restCursorOn(const AcGePoint3d& point);

} // namespace host
