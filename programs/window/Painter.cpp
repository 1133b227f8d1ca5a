/*
 * Turns strokes, fills and text in world coordinates into Qt drawing calls or direct pixel writes.
 * Straight strokes wait in a list that belongs to the pen now set on the painter, so whatever
 * changes that pen, or draws something else, flushes the list first; this also keeps primitives
 * stacked in the order they came. The look remembered with the pen lets a run of equal styles skip
 * building a new one. Dash patterns come from the linetype records, which are looked up once for
 * each Painter.
 */
#include "window/Painter.h"

#include "database/Access.h"
#include "editor/Drawing.h"
#include "window/Hairlines.h"

#include <host/Database.h>
#include <host/SymbolRecords.h>

#include <QPainterPath>

#include <cmath>

namespace window {
namespace {

// A chord may stray from its arc by this many pixels.
constexpr double kFlatness = 0.3;
// IPAGothic gives half-width characters half an em, the rest a whole one.
constexpr double kHalfWidth = 0.5;

// The second range is the half-width katakana. Two Latin letters and two kanji make 2 * 0.5 + 2 =
// 3 ems.
double emsOf(const std::wstring& text)
{
    double ems = 0;
    for (const wchar_t character : text)
        ems += character < 0x80 || (character >= 0xFF61 && character <= 0xFF9F) ? kHalfWidth : 1;
    return ems;
}

QFont textFont()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(100);
    return font;
}

// The far ends of an endless stroke, well outside the view.
std::pair<AcGePoint3d, AcGePoint3d> reachOf(const host::Stroke& stroke, const host::View& view)
{
    // The distance from the origin to the view's centre is added so that a view far along the line
    // is still crossed: for a view of 40 by 30 whose centre is 100 away, 70 * 4 + 100 = 380.
    const double far = (view.width() + view.height) * 4 + (stroke.origin - view.centre).length();
    const AcGeVector3d along = stroke.u.normal() * far;
    return {stroke.kind == host::Stroke::Kind::Ray ? stroke.origin : stroke.origin - along, stroke.origin + along};
}

} // namespace

QPointF toScreen(const host::View& view, const AcGePoint3d& point)
{
    const AcGePoint2d pixel = view.toPixel(point);
    return {pixel.x, pixel.y};
}

// Direct writes need 32-bit pixels and painter coordinates that equal image pixels, so any other
// picture is dropped and its lines go through QPainter. The painter and the view are held by
// reference and must outlive this object.
Painter::Painter(QPainter& painter, const host::View& view, QImage* picture)
    : m_painter(painter), m_view(view),
      m_picture(picture && picture->devicePixelRatio() == 1 && picture->depth() == 32 ? picture : nullptr)
{}

Painter::~Painter()
{
    flush();
}

// A look does not record the override, so it is forgotten here; otherwise the next stroke of the
// same style would keep the old pen.
void Painter::overrideColour(std::optional<QColor> colour)
{
    flush();
    m_override = colour;
    m_look.reset();
}

void Painter::setDashed(bool dashed)
{
    flush();
    m_dashed = dashed;
    m_look.reset();
}

void Painter::flush()
{
    if (m_lines.isEmpty())
        return;
    // The colour is read back from the painter's pen, which therefore must not change while lines
    // are waiting.
    if (m_picture && m_isHairline)
        drawHairlines(*m_picture, m_lines, m_painter.pen().color().rgb());
    else
        m_painter.drawLines(m_lines);
    m_lines.clear();
}

QColor Painter::colourOf(const host::Style& style) const
{
    if (m_override)
        return *m_override;
    const AcCmColor& colour = style.color;
    // Colours left to the block or layer, and the foreground index, carry no colour of their own
    // here and come out white.
    if (!colour.isByColor() && (colour.colorIndex() == AcCmColor::kForegroundIndex || colour.colorIndex() == 0 ||
                                colour.colorIndex() >= AcCmColor::kByLayerIndex))
        return Qt::white;
    return {colour.red(), colour.green(), colour.blue()};
}

Painter::Look Painter::lookOf(const host::Style& style) const
{
    return {style.color, style.linetype.bits(), style.linetypeScale, style.lineWeight};
}

void Painter::use(const host::Style& style)
{
    const Look look = lookOf(style);
    if (m_look == look)
        return;
    flush();
    const QPen pen = penFor(style);
    m_painter.setPen(pen);
    // Hairlines overwrite pixels without blending, so a translucent pen has to go through
    // QPainter.
    m_isHairline = pen.style() == Qt::SolidLine && pen.widthF() <= 1 && pen.color().alpha() == 255;
    m_look = look;
}

QVector<qreal> Painter::dashesOf(const host::Style& style)
{
    if (style.linetype.isNull())
        return {};
    auto found = m_linetypes.find(style.linetype.bits());
    if (found == m_linetypes.end()) {
        const auto* const record = host::peek<AcDbLinetypeTableRecord>(style.linetype);
        // A linetype whose record cannot be read is remembered as an empty list, which ends up as
        // a solid line.
        found = m_linetypes.insert(style.linetype.bits(), record ? record->dashes() : std::vector<double>{});
    }
    const double scale = style.linetypeScale * host::drawing().ltscale() / m_view.unitsPerPixel();
    QVector<qreal> pattern;
    for (const double length : *found) {
        // Qt wants a dash, then a gap, each of some length.
        const double pixels = std::max(std::abs(length) * scale, 1.0);
        // Even places hold dashes and odd ones gaps, so a filler of 1 goes in where two of a kind
        // meet or a gap comes first. At a scale of 1, the lengths -3, 5 become 1, 3, 5 and a
        // closing 1. A length of 0 counts as a dash and is drawn as a dot of 1.
        if ((length >= 0) != (pattern.size() % 2 == 0))
            pattern.push_back(1);
        pattern.push_back(pixels);
    }
    if (pattern.size() % 2)
        pattern.push_back(1);
    // A pattern finer than the pixels would only grey the line.
    double total = 0;
    for (const qreal length : pattern)
        total += length;
    return total < 4 ? QVector<qreal>{} : pattern;
}

// A cosmetic pen keeps its width whatever the painter's transform. Highlight dashes take the place
// of the linetype's own, and weights below 50, negative ones included, give one pixel.
QPen Painter::penFor(const host::Style& style)
{
    QPen pen(colourOf(style));
    pen.setCosmetic(true);
    const int hundredths = style.lineWeight;
    pen.setWidthF(hundredths >= 50 ? 2 : 1);
    if (m_dashed) {
        pen.setDashPattern({4, 3});
    } else if (const QVector<qreal> dashes = dashesOf(style); !dashes.isEmpty()) {
        pen.setDashPattern(dashes);
    }
    return pen;
}

void Painter::stroke(const host::Stroke& stroke, const host::Style& style)
{
    use(style);
    if (stroke.isEndless()) {
        const auto [from, to] = reachOf(stroke, m_view);
        m_lines.push_back({toScreen(m_view, from), toScreen(m_view, to)});
        return;
    }
    if (stroke.kind == host::Stroke::Kind::Line) {
        m_lines.push_back({toScreen(m_view, stroke.pointAt(stroke.from)), toScreen(m_view, stroke.pointAt(stroke.to))});
        return;
    }
    // Lines gathered earlier in this same pen have to be painted before the curve, which is drawn
    // at once.
    flush();
    QPolygonF points;
    for (const AcGePoint3d& point : stroke.flattened(kFlatness * m_view.unitsPerPixel()))
        points.push_back(toScreen(m_view, point));
    m_painter.drawPolyline(points);
}

void Painter::fill(const host::Fill& fill, const host::Style& style)
{
    flush();
    QPainterPath path;
    // A loop inside another one cuts a hole, whichever way round either of them runs.
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& loop : fill.loops) {
        QPolygonF points;
        for (const AcGePoint3d& point : loop)
            points.push_back(toScreen(m_view, point));
        path.addPolygon(points);
        path.closeSubpath();
    }
    m_painter.fillPath(path, colourOf(style));
}

// The run's parallelogram holds its characters at their advances: a font's em fills the height.
void Painter::text(const host::TextRun& run, const host::Style& style)
{
    static const QFont font = textFont();
    const double ems = emsOf(run.text);
    const QPointF origin = toScreen(m_view, run.origin);
    const QPointF advance = toScreen(m_view, run.origin + run.advance) - origin;
    const QPointF up = toScreen(m_view, run.origin + run.up) - origin;
    // Text without characters would divide by zero below, and text less than a pixel high could
    // not be read; both count as skipped.
    if (ems == 0 || std::hypot(up.x(), up.y()) < 1) {
        ++m_skipped;
        return;
    }
    flush();
    m_look.reset();
    const double em = font.pixelSize();
    // Font pixels (x right, y down from the baseline) onto the run's advance and up vectors.
    const QTransform transform(advance.x() / (ems * em), advance.y() / (ems * em), -up.x() / em, -up.y() / em,
                               origin.x(), origin.y());
    m_painter.save();
    m_painter.setTransform(transform, true);
    m_painter.setFont(font);
    m_painter.setPen(colourOf(style));
    // IPAGothic descends by about an eighth of its em: lift the glyphs so that the baseline holds them.
    m_painter.drawText(QPointF(0, -em * 0.12), QString::fromStdWString(run.text));
    m_painter.restore();
}

} // namespace window
