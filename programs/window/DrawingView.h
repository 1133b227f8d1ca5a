// The drawing on the screen, with the cursor, the snaps and all that the editor draws over it.
#pragma once

#include "editor/Screen.h"
#include "system/Frontend.h"
#include "window/Snaps.h"

#include <host/ObjectId.h>

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace window {

class DrawingView : public QWidget {
public:
    /// What the mouse does, in drawing coordinates, snapped and made orthogonal where the prompt allows.
    struct Handlers {
        std::function<void(const AcGePoint3d&)> moved;
        std::function<void(const AcGePoint3d&)> clicked;
        std::function<void()> rightClicked; ///< Enter
        std::function<void(QKeyEvent*)> keyPressed;
        std::function<void(QInputMethodEvent*)> composed; ///< text from an input method, such as Japanese
        std::function<void()> countedUndrawable;          ///< the count has changed
    };

    explicit DrawingView(QWidget* parent = nullptr);

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    /// What is being asked decides the rubber band and whether points are snapped.
    void setPrompt(const host::Prompt& prompt);
    /// The entities changed, or the view did: they are drawn again at the next paint.
    void invalidate();
    /// A snap or orthogonal mode was switched: the point at the mouse is found again.
    void snapsChanged();
    /// Entities of the current space that the host keeps and cannot draw.
    int undrawable() const { return m_undrawable; }
    /// The point that a click there would give.
    AcGePoint3d pointAt(const QPointF& pixel) const;
    const std::optional<Snap>& snap() const { return m_snap; }
    /// How many times the entities have been drawn, as opposed to what lies over them.
    int renders() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void renderDrawing();
    /// What lies in the view, drawn into the picture. Entities within the margin of it, in drawing units, are drawn
    /// too.
    void drawEntities(QImage& picture, const host::View& view, double margin);
    void drawPanned();
    void pan(const QPointF& moved);
    void paintOverlay(QPainter& painter);
    void paintCursor(QPainter& painter);
    void paintPickBox(QPainter& painter);
    void paintSnap(QPainter& painter);
    /// The cursor's place in drawing units, snapped and made orthogonal where that applies.
    AcGePoint3d track(const QPointF& pixel);

    Handlers m_handlers;
    host::Prompt m_prompt;
    QImage m_drawing;
    bool m_isDrawn = false;
    std::vector<AcDbObjectId> m_highlighted;
    /// The drawing as it was when the undrawable entities were counted.
    struct Counted {
        AcDbObjectId space;
        std::uint64_t pictureVersion = 0;

        bool operator==(const Counted&) const = default;
    };
    Counted m_counted;
    int m_undrawable = 0;
    int m_renders = 0;
    std::optional<QPointF> m_mouse;
    std::optional<Snap> m_snap;
    std::optional<AcGePoint3d> m_tracked; ///< the point that a click at the mouse would give
    std::optional<QPointF> m_panFrom;
    QPoint m_panned;                 ///< how far the picture has to be moved by the next paint, in pixels
    bool m_hasPanned = false;        ///< since the middle button went down, by moving the picture
    bool m_hasRememberedPan = false; ///< the view from before the middle button's pan
    QElapsedTimer m_sinceWheel;
};

} // namespace window
