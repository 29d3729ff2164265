#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QFontMetrics;
class QPainter;
class QWidget;

/// Texts in translucent boxes over the view. They leave their pen, brush and font with the painter.
namespace LumCaptions {

/// The parts of the view, in its pixels, that the program's other windows lie over; without `modalToo`, those of the
/// windows that hold the whole program until they close, such as a question or a file dialog, do not count.
QList<QRect> coveredParts(const QWidget& view, bool modalToo = true);

/// The parts of the view that the program's dialogs and boxes lie over: every other window but a floating one, such
/// as the Library or the Project window.
QList<QRect> dialogParts(const QWidget& view);

/// The box where it is, or lifted clear of the covered parts; where they cover the column above it, moved beside one
/// of them and lifted or lowered there, or lowered where it is, at the nearest such place within a view of that size;
/// where there is none, at the place in the view that they cover least, the nearest among equals.
QRect clearOf(const QRect& box, const QList<QRect>& covered, QSize view);

/// In the middle, or in the middle of the top; where covered parts lie over that place, moved clear of them. A text
/// wider than the view, or than the room that the covered parts leave, is broken into lines that fit, between words;
/// where that room is narrower than its longest word or a third of the view, the text keeps the view's width and lies
/// where it is least covered.
void drawBanner(QPainter& painter, QSize view, const QString& text, int pointSize, bool atTop,
                const QList<QRect>& covered = {});

/// At the bottom right; where covered parts lie over that corner, moved clear of them, its lines broken as a banner's.
void drawPopupMessage(QPainter& painter, QSize view, const QString& text, const QList<QRect>& covered = {});

/// Whether `drawPopupMessage` finds a place in the view where the covered parts leave the whole message in sight.
bool popupMessageInSight(QPainter& painter, QSize view, const QString& text, const QList<QRect>& covered);

/// The font of a popup message.
QFont popupMessageFont(QFont font);

/// Where a popup message's box lies whole clear of the covered parts: at the bottom right, or moved clear of them as
/// the drawn message is, `sizeFor` giving the box's size for the widest it may be; nothing where the view has no
/// such place.
std::optional<QRect> popupPlaceClearOf(const std::function<QSize(int)>& sizeFor, const QFontMetrics& metrics,
                                       const QString& text, const QList<QRect>& covered, QSize view);

/// Labels and their values, at the top left.
void drawTable(QPainter& painter, const QList<std::pair<QString, QString>>& rows);

} // namespace LumCaptions
