/*
 * Two ways to show progress behind one interface: a splash window that paints itself, and a modal
 * dialog built from widgets. The splash's setters only store a value and queue a repaint, so a
 * change appears when events are next processed.
 */
#include "desktop/app/main_window/progress_windows.h"

#include "libs/utility/product.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr QSize splashSize(630, 370);
constexpr int splashPictures = 10; // rendered by scripts/render_splash_pictures.sh
constexpr QRectF splashBar(45, 284, 174, 4);
constexpr QPoint splashText(45, 276);
constexpr int leastSplashTime = 1050; // milliseconds

} // namespace

LumSplashWindow::LumSplashWindow(const QRect& centreOn)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(QString(":/ui/splash/splashscreen%1.png").arg(QRandomGenerator::global()->bounded(splashPictures))),
      text_(tr("Initializing..."))
{
    QRect place({}, splashSize);
    // A rectangle whose corner is (0, 0), as in a default QRect, counts as no place given, and the
    // splash goes to the middle of the screen.
    place.moveCenter(centreOn.topLeft().isNull() ? screen()->availableGeometry().center() : centreOn.center());
    setGeometry(place);
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    // Gets the window painted before start-up goes on; the clock starts only after that.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    shown_.start();
}

void LumSplashWindow::setText(const QString& text)
{
    text_ = text;
    update();
}

void LumSplashWindow::setProgress(float fraction)
{
    fraction_ = std::clamp(fraction, 0.f, 1.f);
    update();
}

void LumSplashWindow::closeAgain()
{
    raise();
    // If 400 ms have passed, the window closes after another 650; after 1050 or more, it closes at
    // the next turn of the event loop. Closing deletes the object.
    QTimer::singleShot(std::max<qint64>(0, leastSplashTime - shown_.elapsed()), this, &QWidget::close);
}

void LumSplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
    painter.fillRect(splashBar, QColor(0, 0, 0, 40));
    // Moves the right edge in: at 0.25 it shifts by -130.5, which leaves 43.5 of the 174 filled.
    // This relies on setProgress() keeping the fraction within 0 and 1.
    painter.fillRect(splashBar.adjusted(0, 0, (fraction_ - 1) * splashBar.width(), 0), QColor(0x2f8fff));

    QFont small = font();
    small.setPointSize(8);
    painter.setFont(small);
    painter.setPen(Qt::darkGray);
    painter.drawText(splashText, text_);
}

LumLoadingProgressDialog::LumLoadingProgressDialog(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), label_(new QLabel(text)),
      bar_(new QProgressBar)
{
    setWindowTitle(LumProduct::boxTitle());
    setModal(true);
    setMinimumWidth(320);
    // Text that looks like markup, such as a file name with angle brackets, is shown as it is.
    label_->setTextFormat(Qt::PlainText);
    bar_->setValue(0);

    auto* column = new QVBoxLayout(this);
    column->addWidget(label_);
    column->addWidget(bar_);
}

void LumLoadingProgressDialog::setText(const QString& text)
{
    label_->setText(text);
}

void LumLoadingProgressDialog::setProgress(float fraction)
{
    bar_->setValue(int(fraction * bar_->maximum()));
}
