/*
 * Makes a quick movie of the timeline's work area and plays it in a dialog. The constructor builds
 * the widgets and posts an event to the window; handling it runs rendering, encoding and the start
 * of playback in one blocking pass, which turns the event loop by hand. Pictures go as numbered
 * JPEG files into the window's temporary folder, ffmpeg joins them there, and the media player
 * loads the result. The movie path is set only after a good encoding, and both saving and the
 * question on closing go by it. Rendering borrows the realtime view and puts its state back
 * afterwards.
 */
#include "desktop/timeline/preview_window.h"

#include "core/scene/platform/messages.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/render/movie_encoding.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/icons.h"
#include "engine_api/api.h"
#include "libs/utility/files.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSlider>
#include <QStackedWidget>
#include <QThread>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <cmath>

namespace {

constexpr int pollInterval = 5;           // milliseconds between asks for a new frame
constexpr int encoderTimeLimit = 30000;   // milliseconds
// Counted from the last frame that arrived, not from the start of the wait, so a slow renderer
// that keeps delivering is not cut off.
constexpr qint64 frameTimeLimit = 120000; // milliseconds without a new frame before the preview gives up
const QSize frameBounds(600, 480);
const QSize playerBounds(640, 480);
const QString movieName = "LumetraPreviewVideo.mov";

// The name must stay in step with the img_%d.jpg pattern that encode hands to ffmpeg: a plain
// number without leading zeros.
QString frameFile(const QTemporaryDir& folder, int index)
{
    return folder.filePath(QString("img_%1.jpg").arg(index));
}

/// Lets the window, the progress dialog and the renderer's own signals work for a moment.
void breathe()
{
    // The sleep keeps the polling loop in waitForFrames from taking a whole processor core.
    QThread::msleep(pollInterval);
    QCoreApplication::processEvents();
}

} // namespace

/// What the preview changes in the realtime view, put back when it ends however it ends.
struct LumPreviewWindow::Restore {
    // Members are initialised in the order they are declared, so the context reference has to come
    // first. The old values are read here, before the constructor's body changes anything.
    LumContext& context;
    LumRenderContext& render = *context.renderContext;
    int width = 0, height = 0;
    bool fastUpdates = render.fastUpdates;
    bool openGLPreview = render.openGLPreviewActive;
    bool wasPaused = render.api->is_paused();
    int frame = context.timelineContext->currentFrame();

    explicit Restore(LumContext& owner, QSize frameSize) : context(owner)
    {
        render.api->get_resolution(width, height);
        // Raised before the view is touched and lowered as the last step of the destructor, so the
        // flag covers both the change and the way back.
        context.sceneLoading = true;
        // waitForFrames lives on newly delivered frames, so a paused renderer is set going for the
        // length of the run.
        if (wasPaused)
            render.api->set_paused(false, true);
        render.api->set_resolution(frameSize.width(), frameSize.height());
        render.setFastRealtimeUpdates(false);
        render.setOpenGLPreviewActive(true);
    }

    ~Restore()
    {
        render.api->set_resolution(width, height);
        render.setFastRealtimeUpdates(fastUpdates);
        render.setOpenGLPreviewActive(openGLPreview);
        // Resumed on the renderer itself, so paused again there: the render context never saw it change.
        if (wasPaused)
            render.api->set_paused(true, true);
        // The counter is raised before the frame is set, the same order renderFrames uses for each
        // of its frames.
        ++context.frameCounter;
        context.timelineContext->setCurrentFrame(frame);
        context.sceneLoading = false;
    }
};

LumPreviewWindow::LumPreviewWindow(LumContext* context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      seekSlider(new QSlider(Qt::Horizontal)), stack(new QStackedWidget), frameLabel(new QLabel),
      video(new QVideoWidget), player(new QMediaPlayer(this)), context_(*context)
{
    setWindowTitle(tr("Preview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar;
    menus->addMenu(tr("File"))->addAction(tr("Save video"), this, &LumPreviewWindow::onSaveVideo);
    layout->setMenuBar(menus);

    player->setVideoOutput(video);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            onPlaybackFinished();
    });
    // The slider counts in milliseconds of the movie, so its range can follow the player's
    // duration directly.
    connect(player, &QMediaPlayer::durationChanged, this,
            [this](qint64 length) { seekSlider->setRange(0, int(length)); });
    connect(player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        // Without the blocker, moving the slider to follow playback would emit valueChanged, and
        // the connection below would send the player a seek for each position it reports.
        const QSignalBlocker quiet(seekSlider);
        seekSlider->setValue(int(position));
    });
    connect(seekSlider, &QSlider::valueChanged, player, [this](int position) { player->setPosition(position); });
    const double fps = context_.timelineContext->fps;
    // One slider step is one frame in whole milliseconds: 25 fps gives 40. Without a usable rate
    // it is 1, which also avoids dividing by zero.
    const int step = fps > 0 ? int(1000 / fps) : 1;
    seekSlider->setSingleStep(step);
    seekSlider->setPageStep(step);

    auto* tools = new QToolBar;
    tools->addAction(lumIcon("timeline/play"), tr("Play"), this, &LumPreviewWindow::onPlaybackPressed);
    tools->addSeparator();
    tools->addWidget(seekSlider);
    layout->addWidget(tools);

    frameLabel->setAutoFillBackground(true);
    QPalette black = frameLabel->palette();
    black.setColor(QPalette::Window, Qt::black);
    frameLabel->setPalette(black);
    frameLabel->setAlignment(Qt::AlignCenter);
    stack->addWidget(frameLabel);
    stack->addWidget(video);
    stack->setCurrentIndex(0);
    layout->addWidget(stack);

    const LumRenderContext& render = *context_.renderContext;
    int width = render.realtimeWidth, height = render.realtimeHeight;
    // Without a size in the render context the renderer is asked for its own. If neither gives
    // one, fitted falls back to the full player bounds.
    if ((width <= 0 || height <= 0) && render.api)
        render.api->get_resolution(width, height);
    const QSize playerSize = fitted({width, height}, playerBounds, false);
    video->setMinimumSize(playerSize);
    frameLabel->setMinimumSize(playerSize);

    // Posted instead of called, so that the long rendering starts from the event loop, after the
    // constructor has returned. Qt deletes a posted event itself, which is why it is allocated
    // with new.
    QCoreApplication::postEvent(this, new QEvent(startEvent));
}

LumPreviewWindow::~LumPreviewWindow()
{
    // The player is a child object and outlives the folder_ member, whose destructor deletes the
    // movie. Playback therefore has to end here, while the file still exists.
    player->stop();
}

// Sizes smaller than the bounds are enlarged too: 300 x 240 in 600 x 480 becomes 600 x 480. An
// empty size has no aspect and yields the bounds themselves.
QSize LumPreviewWindow::fitted(QSize size, QSize bounds, bool even)
{
    if (size.width() <= 0 || size.height() <= 0)
        return bounds;
    QSize result = size;
    // Compares the two aspects by cross-multiplication, without rounding. For 1920 x 1080 in 600 x
    // 480, 921600 > 648000, so the width is the limit and the height becomes 1080 * 600 / 1920 =
    // 337; with even set, clearing the lowest bit makes that 336.
    if (size.width() * bounds.height() > size.height() * bounds.width())
        result = {bounds.width(), size.height() * bounds.width() / size.width()};
    else
        result = {size.width() * bounds.height() / size.height(), bounds.height()};
    if (even)
        result = {result.width() & ~1, result.height() & ~1};
    return result;
}

QImage LumPreviewWindow::toneMapped(const zevRT_float_frame& frame, float brightness, float gamma)
{
    QImage image(frame.width, frame.height, QImage::Format_RGB888);
    const float exponent = 1 / gamma;
    // Brightness is applied before gamma: 0.125 with brightness 2 and gamma 2 goes to 0.25, then
    // 0.5, and ends as 127. Values above 1 are cut to 255. Negative values end as 0, and so does
    // the NaN that a fractional power makes of them, since both comparisons fail.
    const auto level = [&](float v) {
        v *= brightness;
        if (exponent != 1)
            v = std::pow(v, exponent);
        return v > 1.0f ? 255 : v > 0 ? int(v * 255) : 0;
    };
    for (int row = 0; row < frame.height; ++row) {
        // The line address is asked for on each row because QImage pads its lines to multiples of
        // four bytes, so width * 3 is not always the distance between them.
        uchar* line = image.scanLine(frame.height - 1 - row); // bottom row first
        for (int x = 0; x < frame.width; ++x) {
            const float* pixel = frame.pixel(x, row);
            for (int c = 0; c < 3; ++c)
                line[x * 3 + c] = uchar(level(pixel[c]));
        }
    }
    return image;
}

bool LumPreviewWindow::event(QEvent* event)
{
    // Only the event posted by the constructor is taken here; the call returns when the frames are
    // rendered and the encoding is over, or when the preview has been refused.
    if (event->type() != startEvent)
        return QDialog::event(event);
    processFrames();
    event->accept();
    return true;
}

// Polls the renderer until the frame is refined enough and returns the newest picture. A timeLimit
// of 0 or more decides by time and ignores count; a negative one decides by the number of frames.
// The result can be empty, when the user stopped or nothing arrived before frameTimeLimit ran out,
// so the caller has to test it.
zevRT_float_frame LumPreviewWindow::waitForFrames(int count, qint64 timeLimit, bool& stopped)
{
    zevRT_api& api = *context_.renderContext->api;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer idle;
    idle.start();
    zevRT_float_frame last;
    for (int got = 0;;) {
        if (progress && progress->wasCanceled()) {
            stopped = true;
            return last;
        }
        zevRT_float_frame frame = api.new_frame_buffer(true);
        breathe();
        if (!frame) {
            // If some frames came before the renderer fell silent, the newest of them is still
            // returned as a usable picture.
            if (idle.elapsed() > frameTimeLimit)
                return last;
            continue;
        }
        idle.restart();
        last = std::move(frame);
        ++context_.frameCounter;
        ++got;
        // Tested only after a frame has arrived, so even a time limit of 0 waits for one picture.
        if (timeLimit >= 0 ? clock.elapsed() >= timeLimit : got >= count)
            return last;
    }
}

// Renders the frames from first up to, but not including, last. Stopping, a missing picture or a
// failed write ends the loop early, yet the result stays true if at least one picture was written,
// so a movie is made of what is there.
bool LumPreviewWindow::renderFrames(int first, int last)
{
    LumRenderContext& render = *context_.renderContext;
    int width = render.realtimeWidth, height = render.realtimeHeight;
    if (width <= 0 || height <= 0)
        render.api->get_resolution(width, height);
    const QSize frameSize = fitted({width, height}, frameBounds, true);

    zevRT_settings intensity;
    render.api->get_settings(intensity, ZEVRT_SETTINGS_IMAGE_INTENSITY);
    const LumSettings& settings = *context_.configuration;
    // Mode 0 limits each frame by time: a maxPreviewTime of 0.5 gives 500 ms. In other modes -1
    // switches the time limit off and the number of passes decides.
    const qint64 timeLimit = settings.maxPreviewMode == 0 ? qint64(settings.maxPreviewTime * 1000) : -1;
    const int passes = settings.maxPreviewFrames + 1;

    // Created after the view's size has been read, because its constructor changes the resolution.
    // As a local object it puts the view back on each way out of this function.
    const Restore restore(context_, frameSize);
    LumTimelineContext& timeline = *context_.timelineContext;
    context_.sceneModel->storeActiveCamera();
    QElapsedTimer run;
    run.start();
    bool unsaved = false;
    // The files are numbered by i from 0 wherever the work area begins, so frames 30 to 60 give
    // img_0.jpg to img_29.jpg, an unbroken sequence for the encoder.
    for (int f = first, i = 0; f < last; ++f, ++i) {
        ++context_.frameCounter; // the scene takes this frame's time at once
        timeline.setCurrentFrame(f);
        bool stopped = false;
        const zevRT_float_frame frame = waitForFrames(passes, timeLimit, stopped);
        if (stopped)
            break;
        if (!frame || frame.channels < 3) {
            LumShell::warning(this, tr("Preview"), tr("The renderer gave no picture for frame %1.").arg(f));
            break;
        }
        const QImage image = toneMapped(frame, intensity.brightness, intensity.gamma);
        const QString file = frameFile(folder_, i);
        if (!saveImageWhole(image, file, "JPG", 100)) {
            unsaved = true;
            break;
        }
        zev_info("SAVE %s\n", qUtf8Printable(file));
        // Raised only once the picture is on disk, so that encode is given the count of finished
        // files.
        framesRendered = i + 1;
        frameLabel->setPixmap(QPixmap::fromImage(image));
        const long remaining = std::lround((last - f) * (double(run.elapsed()) / (f - first)) / 1000);
        progress->setLabelText(i == 0 ? tr("Calculating seconds remaining")
                                      : lumPlural(tr("%n second(s) remaining", nullptr, int(remaining)), remaining));
        // The value stays below the dialog's maximum of last - first. On reaching it,
        // QProgressDialog would reset and hide itself before the encoding step.
        progress->setValue(i);
        if (progress->wasCanceled())
            break;
        QCoreApplication::processEvents();
    }
    progress->setLabelText(tr("Generating movie file"));
    QCoreApplication::processEvents();
    if (unsaved)
        LumShell::warning(this, tr("Preview"), tr("The frames cannot be written to %1.").arg(folder_.path()));
    return framesRendered > 0;
}

bool LumPreviewWindow::encode(int frameCount)
{
    // The encoder is looked for beside the application only, not on the search path.
    const QString encoder = QCoreApplication::applicationDirPath() + "/ffmpeg";
    const QString movie = folder_.filePath(movieName);
    QProcess process;
    // ffmpeg writes its messages to standard error; merging the channels lets readAll collect them
    // for the failure report.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -r stands before -i, so it sets the rate at which the pictures are read, one per timeline
    // frame. -y overwrites without a question that nobody could answer.
    process.start(encoder,
                  {"-r", QString::number(context_.timelineContext->fps, 'g', 6), "-i", folder_.filePath("img_%d.jpg"),
                   "-vcodec", "mpeg4", "-b", "2000000", "-f", "mov", "-y", movie});
    QString failure;
    // Each test is reached only when the one before it passed: started, finished in time, ended
    // well. An exit code of 0 is not enough; an empty movie or a write failure named in the
    // encoder's output counts as failure too.
    if (!process.waitForStarted())
        failure = tr("The movie encoder %1 cannot be started.").arg(encoder);
    else if (!process.waitForFinished(encoderTimeLimit)) {
        process.kill();
        // Waits for the killed process to be gone before its files are removed below.
        process.waitForFinished();
        failure = tr("The movie encoder took longer than %1 seconds.").arg(encoderTimeLimit / 1000);
    } else if (const QString report = QString::fromLocal8Bit(process.readAll());
               process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo(movie).size() ||
               !lumEncoderWriteFailure(report).isEmpty())
        failure = lumEncoderReason(report).under(tr("The movie encoder failed:"));
    // The pictures go whether or not the encoding worked; after this only the movie is needed.
    for (int i = 0; i < frameCount; ++i)
        QFile::remove(frameFile(folder_, i));
    if (!failure.isEmpty()) {
        // What a failed or killed encoder left is no movie: nothing stays to be saved or played.
        QFile::remove(movie);
        LumShell::warning(this, tr("Preview"), failure);
        return false;
    }
    moviePath = movie;
    return true;
}

void LumPreviewWindow::processFrames()
{
    // The flag is set before any work, because rendering processes events and could deliver the
    // posted event in the middle of a direct call. A refusal below also uses up the one attempt.
    if (std::exchange(started_, true))
        return;
    LumRenderContext& render = *context_.renderContext;
    if (render.networkSessionActive) {
        LumShell::warning(this, tr("Preview"), tr("There is no preview during a realtime network session."));
        return;
    }
    if (!render.api || !folder_.isValid()) {
        LumShell::warning(this, tr("Preview"), tr("The preview cannot be made: there is no renderer or no folder."));
        return;
    }
    const LumTimelineContext& timeline = *context_.timelineContext;
    const int first = timeline.workAreaStartFrame();
    const int last = timeline.workAreaEndFrame();

    // An empty work area still gets a maximum of 1, since a range of 0 to 0 would turn the bar
    // into a busy indicator.
    QProgressDialog dialog(tr("Rendering preview frames"), tr("Stop"), 0, std::max(last - first, 1), this,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(LumProduct::boxTitle());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.show();
    // Points at a local object, so it is valid only until the reset below. renderFrames uses it
    // unchecked and must run in between.
    progress = &dialog;
    const bool rendered = renderFrames(first, last);
    const bool encoded = rendered && encode(framesRendered);
    progress = nullptr;
    // Without a movie the stack stays on its first page, which shows the last rendered frame if
    // there was one.
    if (!encoded)
        return;
    player->setSource(QUrl::fromLocalFile(moviePath));
    player->play();
    stack->setCurrentIndex(1);
}

// Starts over from the beginning on each press; it does not pause.
void LumPreviewWindow::onPlaybackPressed()
{
    player->setPosition(0);
    player->play();
    player->setPosition(0);
}

void LumPreviewWindow::onPlaybackFinished()
{
    // The slider follows the player's position, so this leaves it at its right end.
    player->setPosition(player->duration());
}

void LumPreviewWindow::onSaveVideo()
{
    if (moviePath.isEmpty() || !QFileInfo::exists(moviePath)) {
        LumShell::warning(this, tr("Save video to"), tr("There is no movie to save."));
        return;
    }
    const QString start = QDir(context_.configuration->animationsFolder).filePath("Lumetra Animation.mov");
    const QString target = LumShell::saveFile(this, tr("Save video to"), start, ".mov (*.mov)");
    if (target.isEmpty())
        return;
    QFile movie(moviePath);
    QSaveFile copy(target);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file there as it was.
    const bool written = movie.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly) &&
                         copy.write(movie.readAll()) == movie.size() && commitWhole(copy);
    if (!written) {
        LumShell::warning(this, tr("Save video to"), tr("The movie cannot be saved as %1.").arg(target));
        return;
    }
    // Set only after the commit; closeEvent relies on it to tell a finished save from a cancelled
    // or failed one.
    saved = true;
    LumShell::instance().openUrl(QUrl::fromLocalFile(QFileInfo(target).absolutePath()), this);
}

// Closes without asking when the movie is saved or there is none. Answering No opens the save
// dialog, and the window then closes only if the save succeeded.
void LumPreviewWindow::closeEvent(QCloseEvent* event)
{
    if (saved || moviePath.isEmpty())
        return event->accept();
    const auto answer =
        LumShell::message(QMessageBox::Warning, this, tr("Close Preview"),
                          tr("Are you sure you want to close the preview window without saving the animation?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return event->accept();
    onSaveVideo();
    if (saved)
        event->accept();
    else
        event->ignore();
}
