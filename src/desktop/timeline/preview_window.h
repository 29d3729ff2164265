#pragma once

#include "engine_api/records/frame.h"

#include <QDialog>
#include <QImage>
#include <QTemporaryDir>

class LumContext;
class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QProgressDialog;
class QSlider;
class QStackedWidget;
class QVideoWidget;

/// A quick movie of the work area: each frame is refined by the realtime renderer for a short effort, written as a
/// picture, and the pictures are encoded by the ffmpeg program beside the application. The window then plays the
/// movie, which the user can save. Its files live in a folder of its own, which goes with the window.
class LumPreviewWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr QEvent::Type startEvent = QEvent::Type(1001);

    LumPreviewWindow(LumContext* context, QWidget* parent);
    ~LumPreviewWindow() override;

    /// The picture of a float frame, bottom row first, toned by brightness and gamma.
    static QImage toneMapped(const zevRT_float_frame& frame, float brightness, float gamma);

    /// The largest size with the aspect of `size` that fits `bounds`; with `even` no side is odd.
    static QSize fitted(QSize size, QSize bounds, bool even);

    /// Where the movie is, once made.
    QString moviePath;
    int framesRendered = 0;
    bool saved = false;

    QSlider* seekSlider;
    QStackedWidget* stack;
    QLabel* frameLabel;
    QVideoWidget* video;
    QMediaPlayer* player;
    QProgressDialog* progress = nullptr;

public slots:
    void processFrames();
    void onPlaybackPressed();
    void onPlaybackFinished();
    void onSaveVideo();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Restore;

    bool renderFrames(int first, int last);
    zevRT_float_frame waitForFrames(int count, qint64 timeLimit, bool& stopped);
    bool encode(int frameCount);

    LumContext& context_;
    QTemporaryDir folder_;

    /// The frames are rendered once, whether the posted event or a caller asks first.
    bool started_ = false;
};
