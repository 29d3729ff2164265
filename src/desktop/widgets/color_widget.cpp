/*
 * Shows a colour as a framed swatch that opens a colour dialog on a left click and takes colours
 * dropped on it. The swatch keeps the colour itself in color_ and paints with a display-converted
 * brush, so the two have to be set together. Colours set by the program arrive through setColor(),
 * which emits nothing, while those from the dialog or a drop pass through setColorFromDialog(),
 * which announces them. The tooltip doubles as the store for the colour's name. One dialog at most
 * belongs to a swatch, and it is closed when the swatch is hidden or destroyed.
 */
#include "desktop/widgets/color_widget.h"

#include "desktop/widgets/color_dialog.h"
#include "desktop/widgets/drag_formats.h"
#include "libs/utility/shell.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

namespace {

/// A colour with its name, from the application's colour libraries.
constexpr const char* namedColorMimeType = LumDragFormat::namedColor.one;

bool acceptable(const QMimeData* data)
{
    return data->hasColor() || data->hasFormat(namedColorMimeType);
}

void outline(QPainter& painter, const QColor& color, qreal opacity, qreal inset, int width, int height, qreal radius)
{
    // Opacity stays set on the painter after the call, so anything meant to be opaque has to be
    // painted before. Pen width 0 is a one-pixel line, and insets ending in .5 centre it on a
    // pixel.
    painter.setOpacity(opacity);
    painter.setPen(QPen(color, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(inset, inset, width - 2 * inset, height - 2 * inset), radius, radius);
}

} // namespace

LumFrame::LumFrame(QWidget* parent) : QWidget(parent), brush_(QColor(240, 240, 240)) {}

QSize LumFrame::sizeHint() const
{
    return QWidget::sizeHint() + QSize(2 * radius_, 2 * radius_);
}

void LumFrame::paintEvent(QPaintEvent* event)
{
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath area;
    area.addRoundedRect(QRectF(3, 3, w - 6, h - 6), radius_, radius_);
    painter.fillPath(area, brush_);
    // Each line lies one pixel further out than the one before and its radius is one larger, so
    // the rounded corners stay concentric.
    outline(painter, QColor(70, 70, 70), 1.0, 2.5, w, h, radius_ + 1);
    outline(painter, Qt::black, 0.09, 1.5, w, h, radius_ + 2);
    outline(painter, Qt::black, 0.03, 0.5, w, h, radius_ + 3);
    painter.end();
    QWidget::paintEvent(event);
}

LumColorWidget::LumColorWidget(QSize size, const QColor& color)
{
    start(color, size);
}

LumColorWidget::LumColorWidget(QWidget* parent, QSize size, const QColor& color) : LumFrame(parent)
{
    start(color, size);
}

LumColorWidget::LumColorWidget(const LumColor& color, QSize size)
{
    start(color.toQColor(), size);
    // start() receives only the QColor form, so the colour is stored again as it was given.
    color_ = color;
    modalDialog = true;
}

LumColorWidget::~LumColorWidget()
{
    closeDialog();
}

LumColorDialog* LumColorWidget::dialog() const
{
    return dialog_;
}

void LumColorWidget::start(const QColor& color, QSize size)
{
    color_ = LumColor(color);
    setBrush(LumColor::toDisplay(color));
    setFixedSize(size);
    setAcceptDrops(true);
}

void LumColorWidget::setColor(const QColor& color)
{
    pixmapShown_ = false;
    color_ = LumColor(color);
    setBrush(LumColor::toDisplay(color_.toQColor()));
    update();
    // An open dialog follows the new colour, so that it does not go on from the old one.
    if (dialog_)
        dialog_->setColorNoSignal(color_);
}

void LumColorWidget::setPixmap(const QPixmap& pixmap)
{
    // color_ stays as it was, but clicks open no dialog until setColor() clears this flag.
    pixmapShown_ = true;
    setBrush(QBrush(pixmap));
    update();
}

void LumColorWidget::setColorFromDialog(const LumColor& color, bool cancelled)
{
    color_ = color;
    const QColor shown = color_.toQColor();
    setBrush(LumColor::toDisplay(shown));
    update();
    // A newly mixed colour has no name. Cancelling brings back the old colour, and with it the
    // name remembered when the mouse was pressed.
    const QString name = cancelled ? name_ : QString();
    emit colorUpdated(shown);
    emit colorUpdated(shown, name);
    setToolTip(name);
}

void LumColorWidget::mousePressEvent(QMouseEvent* event)
{
    // Saved before the dialog opens, because each change made there overwrites the tooltip.
    name_ = toolTip();
    if (pixmapShown_ || event->button() != Qt::LeftButton)
        return;
    openDialog();
}

void LumColorWidget::openDialog()
{
    // A second click replaces the open dialog. The connections are made before the new one is
    // shown, so no change of colour is missed.
    closeDialog();
    auto* dialog = new LumColorDialog(color_, nullptr, true, kelvinInput, saveButton);
    dialog_ = dialog;
    dialog->moveCenteredOn(this);
    connect(dialog, &LumColorDialog::colorChanged, this, &LumColorWidget::setColorFromDialog);
    connect(dialog, &LumColorDialog::saveColorToLibrary, this, &LumColorWidget::saveColorToLibrary);
    if (modalDialog)
        LumShell::instance().exec(*dialog);
    else
        dialog->show();
}

void LumColorWidget::closeDialog()
{
    // The swatch may be hidden from inside the dialog's own signal, so the dialog goes later.
    if (dialog_) {
        dialog_->hide();
        // Until its deletion the dialog could still emit, so it is cut off from the swatch now;
        // clearing dialog_ keeps setColor() from reaching it.
        dialog_->disconnect(this);
        dialog_->deleteLater();
    }
    dialog_ = nullptr;
}

void LumColorWidget::hideEvent(QHideEvent* event)
{
    closeDialog();
    LumFrame::hideEvent(event);
}

void LumColorWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptable(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LumColorWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!acceptable(data)) {
        event->ignore();
        return;
    }
    LumColor color;
    QString name;
    // A plain colour is preferred when both formats are present, and then the name stays empty.
    if (data->hasColor())
        color = LumColor(qvariant_cast<QColor>(data->colorData()));
    else {
        QDataStream stream(data->data(namedColorMimeType));
        // The format depends on the stream version, so it has to match the one the data was
        // written with.
        stream.setVersion(QDataStream::Qt_4_8);
        stream >> color >> name;
    }
    event->acceptProposedAction();
    // This announces the colour with an empty name and clears the tooltip, so the named signal and
    // the tooltip must come after it. Listeners of the signal with a name hear twice, the dropped
    // name last.
    setColorFromDialog(LumColor(color.toQColor()), false);
    emit colorUpdated(color_.toQColor(), name);
    setToolTip(name);
}
