#include "window/DrawingView.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/Primitives.h"
#include "database/SpatialIndex.h"
#include "dxf/UnknownObjects.h"
#include "editor/Drawing.h"
#include "editor/Screen.h"
#include "editor/SystemVariables.h"
#include "window/Grid.h"
#include "window/Painter.h"

#include <host/Blocks.h>
#include <host/Color.h>
#include <host/Database.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace window {
namespace {

// How big a snap's marker and the pick box are, in pixels.
constexpr double kMarkerSize = 6;
constexpr double kPickBoxSize = 5;
constexpr double kZoomStep = 1.25;
// Wheel steps closer together than this, in milliseconds, are one turn of the wheel.
constexpr qint64 kOneTurnOfTheWheel = 500;

// How far a stroke may reach beyond its geometry, in pixels: half the widest pen.
constexpr double kReachOfAStroke = 8;

const QColor kCursorColour(230, 230, 230);
const QColor kSnapColour(80, 220, 120);
const QColor kBandColour(200, 200, 200);

bool takesPoints(host::PromptKind kind)
{
    using Kind = host::PromptKind;
    return kind == Kind::Point || kind == Kind::Distance || kind == Kind::Angle;
}

bool picksEntities(host::PromptKind kind)
{
    return kind == host::PromptKind::Entity || kind == host::PromptKind::Selection;
}

QColor colourOfIndex(int index)
{
    if (index == host::kInvertingInk || index == AcCmColor::kForegroundIndex || index <= 0 || index > 255)
        return Qt::white;
    const AcCmColor colour = AcCmColor::fromCodes(index);
    return {colour.red(), colour.green(), colour.blue()};
}

// Beyond this many, walking the space's own order is quicker than sorting what the index gives.
constexpr std::size_t kMostSorted = 20'000;

// What lies in the extents, in draw order.
std::vector<AcDbObjectId> shownInDrawOrder(AcDbDatabase& drawing, const AcDbExtents& extents)
{
    const AcDbObjectId space = drawing.currentSpaceId();
    std::vector<AcDbObjectId> found = drawing.parts().index.query(space, extents);
    const auto* const block = host::peek<AcDbBlockTableRecord>(space);
    if (block && found.size() > kMostSorted) {
        std::vector<bool> isFound(drawing.parts().objects.size());
        for (const AcDbObjectId id : found)
            isFound[host::ObjectStore::indexOf(id)] = true;
        found.clear();
        for (const AcDbObjectId id : block->entityIds()) {
            if (isFound[host::ObjectStore::indexOf(id)])
                found.push_back(id);
        }
    }
    host::sortByDrawOrder(found);
    return found;
}

// The part of the view that a rectangle of its pixels shows, with the pixels of the rectangle counted from its corner.
host::View partOf(const host::View& view, const QRect& pixels)
{
    host::View part = view;
    part.centre = view.toWorld({pixels.x() + pixels.width() / 2.0, pixels.y() + pixels.height() / 2.0});
    part.pixelsWide = pixels.width();
    part.pixelsHigh = pixels.height();
    part.height = view.unitsPerPixel() * pixels.height();
    return part;
}

// Moves the pixels of a 32-bit image by whole pixels; what comes into sight is left as it was, to be drawn again.
void scrollPixels(QImage& image, const QPoint& by)
{
    const int width = image.width() - std::abs(by.x());
    const int height = image.height() - std::abs(by.y());
    const int fromX = std::max(-by.x(), 0);
    const int toX = std::max(by.x(), 0);
    const auto copyRow = [&](int row) {
        const uchar* const from = image.constScanLine(row - by.y()) + fromX * 4;
        std::memmove(image.scanLine(row) + toX * 4, from, static_cast<std::size_t>(width) * 4);
    };
    // Rows are taken before they are overwritten.
    if (by.y() > 0) {
        for (int row = image.height() - 1; row >= by.y(); --row)
            copyRow(row);
    } else {
        for (int row = 0; row < height; ++row)
            copyRow(row);
    }
}

// A rectangle of the image as an image of its own, sharing its pixels.
QImage pixelsOf(QImage& image, const QRect& rectangle)
{
    return {image.scanLine(rectangle.y()) + rectangle.x() * 4, rectangle.width(), rectangle.height(),
            image.bytesPerLine(), image.format()};
}

int countUndrawable(AcDbObjectId space)
{
    int count = 0;
    if (const auto* const block = host::peek<AcDbBlockTableRecord>(space)) {
        for (const AcDbObjectId id : block->entityIds())
            count += host::peek<host::dxf::UnknownEntity>(id) != nullptr;
    }
    return count;
}

} // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Typing goes to the command line, so an input method must be able to start here too.
    setAttribute(Qt::WA_InputMethodEnabled);
    setMinimumSize(320, 200);
}

void DrawingView::setPrompt(const host::Prompt& prompt)
{
    m_prompt = prompt;
    m_snap.reset();
    m_tracked.reset();
    if (m_mouse)
        track(*m_mouse);
    update();
}

void DrawingView::snapsChanged()
{
    m_snap.reset();
    m_tracked.reset();
    if (m_mouse && m_handlers.moved)
        m_handlers.moved(track(*m_mouse));
    update();
}

void DrawingView::invalidate()
{
    m_isDrawn = false;
    update();
}

AcGePoint3d DrawingView::pointAt(const QPointF& pixel) const
{
    return host::view().toWorld({pixel.x(), pixel.y()});
}

AcGePoint3d DrawingView::track(const QPointF& pixel)
{
    const AcGePoint3d raw = pointAt(pixel);
    m_snap.reset();
    m_tracked = raw;
    if (!takesPoints(m_prompt.kind) || m_prompt.band == host::RubberBand::SelectionBox)
        return raw;
    m_snap = findSnap(raw, host::view().unitsPerPixel(), host::integerVariable(L"OSMODE"));
    if (m_snap)
        return *(m_tracked = m_snap->point);
    // Orthogonal mode has the last word, so the grid snap only chooses the point along the orthogonal.
    const AcGePoint3d onTheGrid = snapsToGrid() ? snapLattice().nearest(raw) : raw;
    if (host::integerVariable(L"ORTHOMODE") && m_prompt.band == host::RubberBand::Line)
        return *(m_tracked = orthogonal(m_prompt.base, onTheGrid));
    return *(m_tracked = onTheGrid);
}

void DrawingView::drawEntities(QImage& picture, const host::View& view, double margin)
{
    const AcGeVector3d half(view.width() / 2 + margin, view.height / 2 + margin, 0);
    const std::vector<AcDbObjectId> shown = shownInDrawOrder(host::drawing(), {view.centre - half, view.centre + half});

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Painter sink(painter, view, &picture);
    for (const AcDbObjectId id : shown) {
        const auto* const entity = host::peek<AcDbEntity>(id);
        if (!entity)
            continue;
        if (host::isHighlighted(id) && std::ranges::find(m_highlighted, id) == m_highlighted.end())
            m_highlighted.push_back(id);
        host::drawEntity(*entity, sink);
    }
}

// A pan by whole pixels moves the picture, and only what comes into sight is drawn: a strip across a large plan holds
// a small part of it. Strokes that reach in from just outside are drawn too, clipped to the strip.
void DrawingView::drawPanned()
{
    const QPoint by = std::exchange(m_panned, {});
    scrollPixels(m_drawing, by);
    const int wide = m_drawing.width();
    const int high = m_drawing.height();
    std::vector<QRect> exposed;
    if (by.x() != 0)
        exposed.emplace_back(by.x() > 0 ? 0 : wide + by.x(), 0, std::abs(by.x()), high);
    if (by.y() != 0)
        exposed.emplace_back(0, by.y() > 0 ? 0 : high + by.y(), wide, std::abs(by.y()));
    for (const QRect& strip : exposed) {
        QImage pixels = pixelsOf(m_drawing, strip);
        pixels.fill(kBackground);
        if (showsGrid())
            drawGrid(pixels, partOf(host::view(), strip));
        drawEntities(pixels, partOf(host::view(), strip), kReachOfAStroke * host::view().unitsPerPixel());
    }
}

void DrawingView::renderDrawing()
{
    m_drawing = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
    m_drawing.setDevicePixelRatio(devicePixelRatioF());
    m_drawing.fill(kBackground);
    m_highlighted.clear();
    m_panned = {};
    if (showsGrid())
        drawGrid(m_drawing, host::view());
    drawEntities(m_drawing, host::view(), 0);

    AcDbDatabase& drawing = host::drawing();
    // Only a change to the drawing changes the count, and counting takes as long as a large plan's picture.
    const Counted counted{drawing.currentSpaceId(), drawing.parts().pictureVersion()};
    if (counted != m_counted) {
        const int before = std::exchange(m_undrawable, countUndrawable(counted.space));
        m_counted = counted;
        if (m_undrawable != before && m_handlers.countedUndrawable)
            m_handlers.countedUndrawable();
    }
    m_isDrawn = true;
    ++m_renders;
}

void DrawingView::paintEvent(QPaintEvent*)
{
    if (!m_isDrawn || m_drawing.size() != size() * devicePixelRatioF())
        renderDrawing();
    else if (!m_panned.isNull())
        drawPanned();
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawing);
    // The cross hairs lie under what is highlighted, which they would otherwise hide just where it was picked.
    paintCursor(painter);
    paintOverlay(painter);
    paintSnap(painter);
    paintPickBox(painter);
}

void DrawingView::paintOverlay(QPainter& painter)
{
    const host::View& view = host::view();
    const host::Overlay& overlay = host::overlay();
    {
        Painter highlights(painter, view);
        highlights.overrideColour(kHighlight);
        highlights.setDashed(true);
        std::vector<AcDbObjectId> highlighted = m_highlighted;
        highlighted.insert(highlighted.end(), overlay.selected.begin(), overlay.selected.end());
        for (const AcDbObjectId id : highlighted) {
            if (const auto* const entity = host::peek<AcDbEntity>(id))
                host::drawEntity(*entity, highlights);
        }
    }

    for (const host::TemporaryVector& vector : overlay.vectors) {
        QPen pen(colourOfIndex(vector.colour));
        if (vector.highlighted)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(toScreen(view, vector.from), toScreen(view, vector.to));
    }

    const host::Preview& preview = overlay.preview;
    Painter previews(painter, view);
    if (preview.entity)
        host::drawEntity(*preview.entity, previews);
    for (const AcDbObjectId id : preview.dragged) {
        if (const auto* const entity = host::peek<AcDbEntity>(id))
            host::drawEntity(*entity, previews, host::Drawn::Shown, &preview.transform);
    }
}

void DrawingView::paintSnap(QPainter& painter)
{
    if (!m_snap || !m_mouse)
        return;
    const QPointF at = toScreen(host::view(), m_snap->point);
    painter.setPen(QPen(kSnapColour, 2));
    painter.setBrush(Qt::NoBrush);
    const double size = kMarkerSize;
    switch (m_snap->kind) {
    case Snap::Kind::End:
        painter.drawRect(QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size));
        break;
    case Snap::Kind::Middle:
        painter.drawPolygon(QPolygonF({at + QPointF(0, -size), at + QPointF(size, size), at + QPointF(-size, size)}));
        break;
    case Snap::Kind::Centre:
        painter.drawEllipse(at, size, size);
        break;
    case Snap::Kind::Intersection:
        painter.drawLine(at + QPointF(-size, -size), at + QPointF(size, size));
        painter.drawLine(at + QPointF(-size, size), at + QPointF(size, -size));
        break;
    }
}

void DrawingView::paintCursor(QPainter& painter)
{
    if (!m_mouse)
        return;
    const host::View& view = host::view();
    const QPointF at = *m_mouse;
    if (m_prompt.band != host::RubberBand::None) {
        // The band runs to the point that a click would give, snapped or orthogonal.
        const QPointF base = toScreen(view, m_prompt.base);
        const QPointF to = m_tracked ? toScreen(view, *m_tracked) : at;
        painter.setPen(QPen(kBandColour, 1, m_prompt.band == host::RubberBand::Line ? Qt::SolidLine : Qt::DashLine));
        if (m_prompt.band == host::RubberBand::Line)
            painter.drawLine(base, to);
        else
            painter.drawRect(QRectF(base, to).normalized());
    }
    painter.setPen(QPen(kCursorColour, 1));
    painter.drawLine(QPointF(0, at.y()), QPointF(width(), at.y()));
    painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), height()));
}

void DrawingView::paintPickBox(QPainter& painter)
{
    if (!m_mouse || !(picksEntities(m_prompt.kind) || m_prompt.kind == host::PromptKind::Command))
        return;
    const QPointF at = *m_mouse;
    painter.setPen(QPen(kCursorColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(at.x() - kPickBoxSize, at.y() - kPickBoxSize, 2 * kPickBoxSize, 2 * kPickBoxSize));
}

void DrawingView::resizeEvent(QResizeEvent*)
{
    host::View& view = host::view();
    // The same stretch of drawing stays in sight across the height.
    const double unitsPerPixel = view.unitsPerPixel();
    view.pixelsWide = std::max(width(), 1);
    view.pixelsHigh = std::max(height(), 1);
    view.height = unitsPerPixel * view.pixelsHigh;
    invalidate();
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (m_panFrom) {
        pan(at - *m_panFrom);
        m_panFrom = at;
    }
    m_mouse = at;
    const AcGePoint3d point = track(at);
    if (m_handlers.moved)
        m_handlers.moved(point);
    update();
}

void DrawingView::pan(const QPointF& moved)
{
    if (!m_hasRememberedPan) {
        host::rememberView();
        m_hasRememberedPan = true;
    }
    host::View& view = host::view();
    view.centre -= AcGeVector3d(moved.x(), -moved.y(), 0) * view.unitsPerPixel();
    const QPoint whole = moved.toPoint();
    const QPoint panned = m_panned + whole;
    const bool isWhole = QPointF(whole) == moved && devicePixelRatioF() == 1;
    if (!m_isDrawn || !isWhole || std::abs(panned.x()) >= width() || std::abs(panned.y()) >= height())
        return invalidate();
    m_panned = panned;
    m_hasPanned = true;
    update();
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    m_mouse = event->position();
    switch (event->button()) {
    case Qt::LeftButton:
        if (m_handlers.clicked)
            m_handlers.clicked(track(event->position()));
        break;
    case Qt::RightButton:
        if (m_handlers.rightClicked)
            m_handlers.rightClicked();
        break;
    case Qt::MiddleButton:
        m_panFrom = event->position();
        break;
    default:
        break;
    }
}

// Strips drawn apart may put a line's pixels one beside where a whole picture puts them, so the end of a pan draws it
// whole.
void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !m_panFrom)
        return;
    m_panFrom.reset();
    if (m_hasPanned)
        invalidate();
    m_hasPanned = false;
    m_hasRememberedPan = false;
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    // The steps of one turn of the wheel make one view to come back to.
    if (!m_sinceWheel.isValid() || m_sinceWheel.elapsed() > kOneTurnOfTheWheel)
        host::rememberView();
    m_sinceWheel.start();
    host::View& view = host::view();
    const QPointF pixel = event->position();
    const AcGePoint3d fixed = pointAt(pixel);
    view.height *= std::pow(kZoomStep, -steps);
    // The point under the cursor stays there.
    view.centre += fixed - pointAt(pixel);
    invalidate();
}

void DrawingView::keyPressEvent(QKeyEvent* event)
{
    if (m_handlers.keyPressed)
        m_handlers.keyPressed(event);
}

void DrawingView::inputMethodEvent(QInputMethodEvent* event)
{
    if (m_handlers.composed)
        m_handlers.composed(event);
}

void DrawingView::leaveEvent(QEvent*)
{
    m_mouse.reset();
    m_snap.reset();
    m_tracked.reset();
    update();
}

} // namespace window
