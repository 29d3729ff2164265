/*
 * Shows one rendered frame as it looks once encoded, with a slider to choose the quality. A move
 * of the slider writes the value through a pointer into the window's `quality` and then signals;
 * the window encodes its source image into memory, decodes that again and repaints with the
 * result. The byte count of the same pass goes back to the drawer as the size text. The drawer
 * must exist before the first encoding, which reports to it.
 */
#include "desktop/render/quality_preview.h"

#include "libs/utility/texts.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

LumQualityPreviewSlider::LumQualityPreviewSlider(QWidget* parent, int* quality)
    : QWidget(parent, Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint), slider_(new QSlider(Qt::Horizontal)),
      value_(new QLabel), size_(new QLabel), quality_(quality)
{
    setWindowTitle(tr("Quality"));
    slider_->setRange(0, 100);
    slider_->setValue(*quality);
    value_->setText(QString("%1").arg(*quality));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal);
    auto* row = new QHBoxLayout;
    row->addWidget(slider_, 1);
    row->addWidget(value_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(size_);
    layout->addWidget(buttons);
    connect(slider_, &QSlider::valueChanged, this, &LumQualityPreviewSlider::valueChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumQualityPreviewSlider::closeDialog);
}

QString LumQualityPreviewSlider::sizeText() const
{
    return size_->text();
}

void LumQualityPreviewSlider::valueChanged(int value)
{
    value_->setText(QString("%1").arg(value));
    *quality_ = value;
    // Emitted after the value is stored, since the window's slot reads it from there.
    emit qualityUpdated();
}

void LumQualityPreviewSlider::setSizeInfo(int fileBytes, int fileCount)
{
    // Widened before the product: 300000 bytes for each of 10000 frames make 3000000000, more than
    // a 32-bit int holds.
    size_->setText(tr("Compressed single file size: %1\nEstimated output size for all files: %2")
                       .arg(byteSizeText(fileBytes), byteSizeText(qint64(fileBytes) * fileCount)));
}

LumQualityPreviewWindow::LumQualityPreviewWindow(QWidget* parent, const QString& imagePath, const QString& format,
                                                 int quality, int fileCount)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      quality(quality), source_(std::make_unique<QImage>()), compressed_(std::make_unique<QImage>()),
      imagePath_(imagePath), format_(format), fileCount_(fileCount)
{
    setWindowTitle(tr("Image Quality Preview"));
    // `this->` is needed: the plain name is the constructor's parameter, and the drawer would keep
    // a pointer to an int that is gone when the constructor ends.
    drawer_ = std::make_unique<LumQualityPreviewSlider>(this, &this->quality);
    setMinimumHeight(200);
    source_->load(imagePath_);
    updateCompressedImage();
    if (!source_->isNull()) {
        // Halved until it fits on the screen.
        QSize size = source_->size();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize room = screen ? screen->availableGeometry().size() : size;
        // In a room of 1920 by 1040, a frame of 7680 by 4320 becomes 3840 by 2160, 1920 by 1080,
        // then 960 by 540. A side of 1 ends the halving.
        while (size.width() > 1 && size.height() > 1 && (size.width() > room.width() || size.height() > room.height()))
            size /= 2;
        resize(size);
    }
    drawer_->show();
    connect(drawer_.get(), &LumQualityPreviewSlider::qualityUpdated, this,
            &LumQualityPreviewWindow::updateCompressedImage);
    connect(drawer_.get(), &LumQualityPreviewSlider::closeDialog, this, &QWidget::close);
}

LumQualityPreviewWindow::~LumQualityPreviewWindow() = default;

// An encoding or decoding that fails returns early and leaves the former picture and size text.
void LumQualityPreviewWindow::updateCompressedImage()
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(imagePath_).suffix().toLatin1();
    if (!source_->save(&out, format.constData(), quality))
        return;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QImage decoded;
    if (!decoded.load(&in, format.constData()))
        return;
    *compressed_ = std::move(decoded);
    drawer_->setSizeInfo(int(bytes.size()), fileCount_);
    update();
}

void LumQualityPreviewWindow::paintEvent(QPaintEvent*)
{
    if (compressed_->isNull())
        return;
    // A frame larger than the window is shown whole, scaled down.
    QPainter painter(this);
    // `boundedTo` keeps a small frame at its own size: 400 by 300 in a window of 800 by 600 is not
    // enlarged.
    const QSize size = compressed_->size().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(compressed_->size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), *compressed_);
}
