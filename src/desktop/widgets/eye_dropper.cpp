/*
 * Shows a magnifier that follows the pointer and reports the colour under it. The constructor
 * takes one picture of the desktop, and every colour and magnified view comes from that picture,
 * not from the live screen, so the window itself, which lies right under the pointer, is not in
 * it. A timer moves the window and emits the colour as the pointer moves; a press emits it once
 * more and accepts the dialog. Pointer positions are multiplied by the screen scale to find pixels
 * in the picture.
 */
#include "desktop/widgets/eye_dropper.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int tick = 50; // milliseconds between looks at the pointer

// Copied by each dropper as it is constructed, so it has to be set before that.
float processScreenScale = 1.0f;

} // namespace

void LumEyeDropper::setScreenScale(float scale)
{
    processScreenScale = scale;
}

float LumEyeDropper::screenScale()
{
    return processScreenScale;
}

LumEyeDropper::LumEyeDropper(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint), screenScale_(processScreenScale)
{
    // Without a screen the picture stays null, and `pixel` answers black.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        screenImage_ = screen->grabWindow(0, desktop.x(), desktop.y(), int(desktop.width() * screenScale_),
                                          int(desktop.height() * screenScale_));
        screenPixels_ = screenImage_.toImage();
    }
    resize(viewSize_);
    connect(&timer_, &QTimer::timeout, this, &LumEyeDropper::timerEvent);
    timer_.start(tick);
    QImage hidden(11, 11, QImage::Format_ARGB32);
    hidden.fill(Qt::transparent);
    // An invisible cursor with its hot spot in the middle, as the magnifier takes the pointer's
    // place. The destructor takes it off again; the two calls must stay paired, since Qt keeps
    // override cursors on a stack.
    QApplication::setOverrideCursor(QCursor(QPixmap::fromImage(hidden), 5, 5));
}

LumEyeDropper::~LumEyeDropper()
{
    QApplication::restoreOverrideCursor();
}

QColor LumEyeDropper::pixel(QPoint device) const
{
    // Beyond the right or bottom edge the last column or row stands in.
    if (screenPixels_.isNull())
        return Qt::black;
    const int x = std::clamp(device.x(), 0, screenPixels_.width() - 1);
    const int y = std::clamp(device.y(), 0, screenPixels_.height() - 1);
    return screenPixels_.pixelColor(x, y);
}

QColor LumEyeDropper::sample(QPoint position, bool average) const
{
    if (!average)
        return pixel(QPoint(qRound(position.x() * screenScale_), qRound(position.y() * screenScale_)));
    // The block starts one step up and left of the pointer, but not below 0. At x = 100 and scale
    // 1.5 it reads the columns 149, 150 and 152.
    const int x0 = std::max(position.x() - 1, 0), y0 = std::max(position.y() - 1, 0);
    int red = 0, green = 0, blue = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const QColor c = pixel(QPoint(qRound((x0 + i) * screenScale_), qRound((y0 + j) * screenScale_)));
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
    return QColor(red / 9, green / 9, blue / 9, 255);
}

void LumEyeDropper::timerEvent()
{
    cursorPosition_ = QCursor::pos();
    const QPoint corner = cursorPosition_ - QPoint(qRound(0.5 * viewSize_.width()), qRound(0.5 * viewSize_.height()));
    // The window is already centred on the pointer, so a resting pointer causes no repaint and no
    // signal.
    if (pos() == corner)
        return;

    const QRect sampled(int(cursorPosition_.x() * screenScale_ - 0.5 * sampleSize_.width()),
                        int(cursorPosition_.y() * screenScale_ - 0.5 * sampleSize_.height()), sampleSize_.width(),
                        sampleSize_.height());
    // Near the picture's edge the cut-out is smaller than the sample size. Fast scaling keeps the
    // magnified pixels as sharp blocks.
    magnified_ = screenImage_.copy(sampled.intersected(screenImage_.rect()))
                     .scaled(viewSize_ + QSize(10, 10), Qt::KeepAspectRatio, Qt::FastTransformation);
    move(corner);
    update();

    // Asks for the keys as they are now, since a timer tick brings no key state. Control must be
    // the only modifier held for the average to be taken.
    const bool average = QGuiApplication::queryKeyboardModifiers() == Qt::ControlModifier;
    emit colorSelected(LumColor(LumColor::fromDisplay(sample(cursorPosition_, average))));
}

void LumEyeDropper::mousePressEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    const QColor color = pixel(QPoint(qRound(global.x() * screenScale_), qRound(global.y() * screenScale_)));
    emit colorSelected(LumColor(LumColor::fromDisplay(color)));
    accept();
}

void LumEyeDropper::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::red);
    painter.drawPixmap(QRect(-6, -6, viewSize_.width() + 6, viewSize_.height() + 6), magnified_);
    painter.setPen(Qt::gray);
    painter.drawRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)));
    // The diagonals cross in the middle of the window, which is where the pointer is.
    painter.drawLine(0, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, 0);
    QFont small = font();
    small.setPixelSize(8);
    painter.setFont(small);
    const QString text = QStringLiteral("(%1, %2)").arg(cursorPosition_.x()).arg(cursorPosition_.y());
    const int textWidth = QFontMetrics(small).boundingRect(text).width();
    painter.drawText(int(0.5 * (viewSize_.width() - textWidth)), viewSize_.height() - 5, text);
}
