// Paints display primitives with Qt, in world coordinates through the view's transform.
#pragma once

#include "database/Primitives.h"
#include "editor/Screen.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QVector>

namespace window {

/// The colours of the screen, which is dark like most drafting programs'.
inline const QColor kBackground(33, 40, 48);
inline const QColor kHighlight(255, 200, 60);

/// A point of the drawing in the widget's pixels.
QPointF toScreen(const host::View& view, const AcGePoint3d& point);

/// Draws each primitive that it is handed on the painter. One is made for each repaint. Straight strokes of one look
/// are gathered and drawn together, which is what makes a large plan quick; they are all drawn when it goes.
class Painter : public host::PrimitiveSink {
public:
    /// With the picture that the painter paints on, solid hairlines are written into its pixels directly.
    Painter(QPainter& painter, const host::View& view, QImage* picture = nullptr);
    ~Painter() override;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws everything in this colour, as a highlight or a preview does.
    void overrideColour(std::optional<QColor> colour);
    /// Draws dashed, as highlighted entities are.
    void setDashed(bool dashed);
    /// Draws what has been gathered, so that the painter can be used for something else.
    void flush();

    void stroke(const host::Stroke& stroke, const host::Style& style) override;
    void fill(const host::Fill& fill, const host::Style& style) override;
    void text(const host::TextRun& run, const host::Style& style) override;

    /// How many primitives could not be drawn, such as texts of no size.
    int skipped() const { return m_skipped; }

private:
    /// What sets a stroke's pen apart from another's.
    struct Look {
        AcCmColor colour;
        quint64 linetype = 0;
        double linetypeScale = 1;
        int weight = 0;

        bool operator==(const Look&) const = default;
    };

    QColor colourOf(const host::Style& style) const;
    Look lookOf(const host::Style& style) const;
    /// Makes the look the painter's pen, drawing what was gathered in another one first.
    void use(const host::Style& style);
    QPen penFor(const host::Style& style);
    QVector<qreal> dashesOf(const host::Style& style);

    QPainter& m_painter;
    const host::View& m_view;
    std::optional<QColor> m_override;
    bool m_dashed = false;
    QHash<quint64, std::vector<double>> m_linetypes;
    int m_skipped = 0;
    std::optional<Look> m_look; ///< of the painter's pen
    QVector<QLineF> m_lines;    ///< gathered in that pen
    QImage* m_picture;
    bool m_isHairline = false; ///< the pen is solid and one pixel wide
};

} // namespace window
