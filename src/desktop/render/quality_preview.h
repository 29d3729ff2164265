#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QSlider;

/// The drawer of the quality preview: the quality slider, and what one frame and the whole image set would weigh.
class LumQualityPreviewSlider : public QWidget {
    Q_OBJECT

public:
    /// Edits the int behind `quality`, which must outlive the drawer.
    LumQualityPreviewSlider(QWidget* parent, int* quality);

    void setSizeInfo(int fileBytes, int fileCount);

    QSlider* slider() const { return slider_; }
    QString sizeText() const;

signals:
    void qualityUpdated();
    void closeDialog();

public slots:
    void valueChanged(int value);

private:
    QSlider* slider_;
    QLabel* value_;
    QLabel* size_;
    int* quality_;
};

/// One rendered frame, encoded and decoded again in memory at the chosen quality, so that the user sees what the
/// compression does before the whole set is rendered. The caller runs it modally and reads `quality` afterwards,
/// whatever the result. GUI thread.
class LumQualityPreviewWindow : public QDialog {
    Q_OBJECT

public:
    /// The suffix of `imagePath` names the encoding.
    LumQualityPreviewWindow(QWidget* parent, const QString& imagePath, const QString& format, int quality,
                            int fileCount);
    ~LumQualityPreviewWindow() override;

    LumQualityPreviewSlider* drawer() const { return drawer_.get(); }
    const QImage& compressedImage() const { return *compressed_; }

    int quality;

public slots:
    void updateCompressedImage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<LumQualityPreviewSlider> drawer_;
    std::unique_ptr<QImage> source_;
    std::unique_ptr<QImage> compressed_;
    QString imagePath_;
    QString format_;
    int fileCount_;
};
