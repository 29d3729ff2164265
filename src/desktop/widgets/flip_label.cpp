/*
 * Draws a text behind a small triangle and reports left presses, which leave the state alone: the
 * owner answers `clicked()` with setFlipped(), and that repaints the label.
 */
#include "desktop/widgets/flip_label.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <optional>

namespace {

struct Triangles {
    std::array<QPointF, 3> closed;
    std::array<QPointF, 3> flipped;
};

/// Taken from the first label painted and kept for all, so that every section of a page has the same triangle.
const Triangles& triangles(int textHeight)
{
    static std::optional<Triangles> shared;
    if (!shared) {
        // For a text 16 pixels high, a is 8 and the closed triangle has its corners at (2, 4), (7,
        // 8) and (2, 12).
        const int a = int(0.5 * textHeight);
        shared = Triangles{{QPointF(2, a - 4), QPointF(7, a), QPointF(2, a + 4)},
                           {QPointF(2, a + 4), QPointF(7, a - 2), QPointF(7, a + 4)}};
    }
    return *shared;
}

} // namespace

LumFlipLabel::LumFlipLabel(const QString& text, bool flipped) : flipped_(flipped), text_(text)
{
    setContentsMargins(0, 0, 0, 0);
    textRect_ = fontMetrics().boundingRect(text_);
    setFixedSize(textRect_.width() + 20, textRect_.height() + 2);
}

void LumFlipLabel::setFlipped(bool flipped)
{
    flipped_ = flipped;
    update();
}

void LumFlipLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // The label is still in use after `clicked()` returns, so a slot must not delete it directly;
    // deleteLater() is fine.
    QWidget::mousePressEvent(event);
}

void LumFlipLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Triangles& shapes = triangles(textRect_.height());
    painter.drawPolygon((flipped_ ? shapes.flipped : shapes.closed).data(), 3);
    painter.drawText(QPoint(12, textRect_.height() - 1), text_);
}
