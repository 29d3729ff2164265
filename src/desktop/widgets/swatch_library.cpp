/*
 * Paints a grid of colours that can be clicked, dragged out and replaced by drops, and packs
 * single colours as drag data. Mouse and drag positions go through `cellAt` to an entry of
 * `colors_`, using the grid measures that the latest paint stored. A hovering drag writes its
 * colour straight into that entry and keeps the old one aside, so leaving puts it back and a drop
 * has only to forget it. `load` fills the entries on construction; `save` writes them after a drop
 * and on destruction. Writers and readers set the same stream version, because they must agree on
 * the bytes.
 */
#include "desktop/widgets/swatch_library.h"

#include "desktop/widgets/drag_formats.h"
#include "desktop/widgets/drag_picture.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>

namespace {

constexpr const char* namedColorMimeType = LumDragFormat::namedColor.one;
const QSize dragPictureSize(64, 32);

LumColor firstColor(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    LumColor color;
    stream >> color;
    return color;
}

} // namespace

bool lumHasColor(const QMimeData* data)
{
    return data->hasColor() || data->hasFormat(namedColorMimeType) ||
           data->hasFormat(LumColorSwatchLibrary::internalMimeType);
}

// Data with none of the three formats gives a default `LumColor`, so ask `lumHasColor` first to
// tell that from a real colour.
LumColor lumColorFromMimeData(const QMimeData* data)
{
    if (data->hasColor())
        return LumColor(qvariant_cast<QColor>(data->colorData()));
    if (data->hasFormat(namedColorMimeType))
        return firstColor(data->data(namedColorMimeType));
    if (data->hasFormat(LumColorSwatchLibrary::internalMimeType))
        return firstColor(data->data(LumColorSwatchLibrary::internalMimeType));
    return {};
}

bool lumHasNamedColor(const QMimeData* data)
{
    return data->hasColor() || data->hasFormat(namedColorMimeType);
}

LumColor lumNamedColorFromMimeData(const QMimeData* data, QString* name)
{
    // A plain colour returns before any name is read, so the caller's old text has to go first.
    name->clear();
    if (data->hasColor())
        return LumColor(qvariant_cast<QColor>(data->colorData()));
    QDataStream stream(data->data(namedColorMimeType));
    stream.setVersion(QDataStream::Qt_4_8);
    LumColor color;
    stream >> color >> *name;
    return color;
}

void LumColorPress::press(const QMouseEvent* event)
{
    // Kept for `isClick`, because the buttons of a release event no longer include the one that
    // was let go.
    buttons_ = event->buttons();
    dragStarted_ = false;
    if (event->button() == Qt::LeftButton)
        position_ = event->position().toPoint();
}

bool LumColorPress::startsDrag(const QMouseEvent* event)
{
    // The distance is the sum of both axes: with a drag distance of 10, a move of 6 across and 4
    // down starts the drag.
    if (!(event->buttons() & Qt::LeftButton) ||
        (position_ - event->position().toPoint()).manhattanLength() < QApplication::startDragDistance())
        return false;
    dragStarted_ = true;
    return true;
}

void lumStartColorDrag(QWidget* source, const LumColor& color)
{
    // Both formats get the same bytes, a colour without a name. The inner block ends the stream
    // before the bytes are handed on.
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << color;
    }
    auto* data = new QMimeData;
    data->setData(LumColorSwatchLibrary::internalMimeType, bytes);
    data->setData(namedColorMimeType, bytes);
    QPixmap picture(dragPictureSize);
    picture.fill(LumColor::toDisplay(color.toQColor()));
    // The drag takes ownership of the data, and Qt deletes the drag itself. `exec` returns only
    // once the drag has ended.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    lumSetDragPicture(*drag, picture);
    drag->exec(Qt::CopyAction);
}

LumColorSwatchLibrary::LumColorSwatchLibrary()
{
    setMinimumWidth(rows * 20 + 2);
    setAcceptDrops(true);
    // `load` may return early or stop partway, and the cells that it does not reach stay white.
    for (auto& row : colors_)
        row.fill(LumColor(QColor(Qt::white)));
    load();
}

LumColorSwatchLibrary::~LumColorSwatchLibrary()
{
    save();
}

void LumColorSwatchLibrary::load()
{
    const QByteArray bytes = QSettings().value(settingsKey).toByteArray();
    if (bytes.isEmpty())
        return;
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    qint32 count = 0;
    stream >> count;
    // A grid stored with another number of cells is ignored whole, since its colours would land in
    // the wrong places.
    if (count != rows * columns)
        return;
    for (auto& row : colors_)
        for (LumColor& cell : row) {
            if (stream.atEnd())
                return;
            LumColor::XYZ xyz;
            stream >> xyz.x >> xyz.y >> xyz.z;
            cell = LumColor(xyz);
        }
}

void LumColorSwatchLibrary::save() const
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        // The count goes first because `load` checks it, then the cells row by row, three
        // components each.
        stream << qint32(rows * columns);
        for (const auto& row : colors_)
            for (const LumColor& cell : row) {
                const LumColor::XYZ xyz = cell.xyz();
                stream << xyz.x << xyz.y << xyz.z;
            }
    }
    QSettings().setValue(settingsKey, bytes);
}

// Fits the largest square cells and centres them; the pixel taken off each side leaves room for
// the closing line. At 302 x 102 the cell size is min(301 / 10, 101 / 5) = 20, and the left edge
// is (301 - 200) / 2 = 50.
void LumColorSwatchLibrary::layOut()
{
    const int w = width(), h = height();
    cellSize_ = std::min((w - 1) / columns, (h - 1) / rows);
    gridLeft_ = (w - 1 - columns * cellSize_) / 2;
    gridTop_ = (h - 1 - rows * cellSize_) / 2;
}

QPoint LumColorSwatchLibrary::cellAt(QPoint point) const
{
    // Before the first paint the grid is laid out for the current size.
    int size = cellSize_, left = gridLeft_, top = gridTop_;
    if (size <= 0) {
        // At least 1, because the size is a divisor below and a tiny widget would give 0.
        size = std::max(1, std::min((width() - 1) / columns, (height() - 1) / rows));
        left = (width() - 1 - columns * size) / 2;
        top = (height() - 1 - rows * size) / 2;
    }
    // With cells of 20 and the left edge at 50, x = 95 gives column 2; x = 10 gives -2, which the
    // clamp turns into 0.
    const int column = std::clamp((point.x() - left) / size, 0, columns - 1);
    const int row = std::clamp((point.y() - top) / size, 0, rows - 1);
    return {column, row};
}

QRect LumColorSwatchLibrary::cellRect(int row, int column) const
{
    const int s = cellSize_;
    // The closing lines are drawn one pixel further out, so the last column and row are one pixel
    // larger and keep the same one-pixel gap. With cells of 20, an inner cell fills pixels 2 to 18
    // before the line at 20.
    const int w = column == columns - 1 ? s - 2 : s - 3;
    const int h = row == rows - 1 ? s - 2 : s - 3;
    return {gridLeft_ + column * s + 2, gridTop_ + row * s + 2, w, h};
}

// The reference points into `colors_`, whose size is fixed, so `hoverCell_` can hold its address
// between drag events.
LumColor& LumColorSwatchLibrary::cell(QPoint point)
{
    const QPoint at = cellAt(point);
    return colors_[at.y()][at.x()];
}

void LumColorSwatchLibrary::paintEvent(QPaintEvent*)
{
    // Measured at each paint, so that the grid follows a resize and `cellAt` agrees with what is
    // on screen.
    layOut();
    const int s = cellSize_;
    QPainter painter(this);
    painter.setPen(Qt::gray);
    for (int k = 0; k < columns; ++k)
        painter.drawLine(gridLeft_ + k * s, gridTop_, gridLeft_ + k * s, gridTop_ + rows * s);
    painter.drawLine(gridLeft_ + columns * s + 1, gridTop_, gridLeft_ + columns * s + 1, gridTop_ + rows * s);
    for (int k = 0; k < rows; ++k)
        painter.drawLine(gridLeft_, gridTop_ + k * s, gridLeft_ + columns * s, gridTop_ + k * s);
    painter.drawLine(gridLeft_, gridTop_ + rows * s + 1, gridLeft_ + columns * s, gridTop_ + rows * s + 1);
    // The entries keep their colours unconverted; `toDisplay` is applied only to what is drawn.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            painter.fillRect(cellRect(row, column), LumColor::toDisplay(colors_[row][column].toQColor()));
}

void LumColorSwatchLibrary::mousePressEvent(QMouseEvent* event)
{
    press_.press(event);
}

void LumColorSwatchLibrary::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // A release after a drag is no click, and neither is one outside the widget, which `cellAt`
    // would otherwise assign to an edge cell.
    if (press_.isClick() && rect().contains(position)) {
        emit colorChanged(cell(position));
        event->accept();
    } else
        event->ignore();
}

void LumColorSwatchLibrary::mouseMoveEvent(QMouseEvent* event)
{
    if (!press_.startsDrag(event)) {
        event->ignore();
        return;
    }
    event->accept();
    // The cell under the press is dragged, since the pointer may have reached a neighbour before
    // the drag distance was passed.
    lumStartColorDrag(this, cell(press_.position()));
}

void LumColorSwatchLibrary::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        emit doubleClick(cell(event->position().toPoint()));
        event->accept();
    } else
        event->ignore();
}

void LumColorSwatchLibrary::dragEnterEvent(QDragEnterEvent* event)
{
    if (lumHasColor(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LumColorSwatchLibrary::restoreHoverCell()
{
    if (!hoverCell_)
        return;
    *hoverCell_ = hoverSavedColor_;
    hoverCell_ = nullptr;
    update();
}

void LumColorSwatchLibrary::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (!rect().contains(position) || !lumHasColor(event->mimeData())) {
        restoreHoverCell();
        event->ignore();
        return;
    }
    const LumColor dropped = lumColorFromMimeData(event->mimeData());
    // The previous preview is undone before the next cell is read. Over the same cell,
    // `hoverSavedColor_` would otherwise take the preview for the original colour, and leaving
    // could not bring it back.
    if (hoverCell_)
        *hoverCell_ = hoverSavedColor_;
    hoverCell_ = &cell(position);
    hoverSavedColor_ = *hoverCell_;
    *hoverCell_ = dropped;
    update();
    event->accept();
}

void LumColorSwatchLibrary::dragLeaveEvent(QDragLeaveEvent* event)
{
    restoreHoverCell();
    event->accept();
}

void LumColorSwatchLibrary::dropEvent(QDropEvent* event)
{
    // The latest move already wrote the dropped colour into the cell. Forgetting the pointer
    // without restoring makes it permanent, and it must happen before a later drag could put the
    // old colour back.
    hoverCell_ = nullptr;
    event->accept();
    save();
}
