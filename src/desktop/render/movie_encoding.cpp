/*
 * Turns rendered frames into a movie with the ffmpeg program that lies beside the application.
 * `prepareVideoEncoding` copies the frames into a temporary folder under gapless numbers and
 * builds the arguments; `LumRenderMovieDialog` runs the encoder and reads its error output for
 * progress and reasons of failure; `finishVideoEncoding` then gives the finished file its real
 * name or removes it. The encoder writes to a temporary name throughout, so an earlier movie stays
 * until the new one is complete. The remaining functions list the files that a render writes and
 * delete frames and folders.
 */
#include "desktop/render/movie_encoding.h"

#include "core/scene/platform/files.h"
#include "desktop/render/ending_signals.h"
#include "desktop/render/frame_names.h"
#include "engine_api/api.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <span>

// The container, the codec and further arguments, in the encoder's own names. Each container here
// has to agree with the suffix that `videoExtensionForFormat` gives the same format.
LumVideoCodec videoCodecForFormat(int format)
{
    switch (format) {
    case 1:
        return {"avi", "rawvideo", {"-pix_fmt", "bgr24"}};
    case 2:
        return {"mp4", "mpeg4", {}};
    case 3:
        return {"mov", "qtrle", {}};
    case 4:
        return {"flv", "flv", {}};
    default:
        return {};
    }
}

QString videoExtensionForFormat(int format)
{
    switch (format) {
    case 2:
        return ".mp4";
    case 3:
        return ".mov";
    case 4:
        return ".flv";
    default:
        return ".avi";
    }
}

// Each failure is told in `result` and `error`; the fields filled before it keep their values, so
// a caller can still find the sequence folder that was made. The source frames are copied, not
// moved, and are listed in `frames` in the order of the movie.
LumVideoInput prepareVideoEncoding(const QString& outputFolder, float fps, const QString& movieName,
                                   const QString& applicationFolder, const QString& sequenceFolderName,
                                   const QString& framesFolder, const QString& framePattern, int format,
                                   bool framesHaveAlpha)
{
    LumVideoInput input;
    const auto fail = [&](int result, const QString& error) {
        input.result = result;
        input.error = error;
        return input;
    };

    const QDir output(outputFolder);
    if (!QDir().mkpath(output.absolutePath()))
        return fail(LumVideoInput::NoOutputFolder,
                    QObject::tr("Cannot create animation output folder: %1").arg(output.absolutePath()));
    // The name may come from a stranger's job: the movie is only ever a file with the suffix of its format.
    input.moviePath = output.absoluteFilePath(movieName);
    if (const QString suffix = videoExtensionForFormat(format); !input.moviePath.endsWith(suffix, Qt::CaseInsensitive))
        input.moviePath += suffix;
    // The temporary file lies in the movie's own folder, so that `finishVideoEncoding` can put it
    // in place with a plain rename, which does not work across file systems.
    input.encodedPath = QString::fromStdString(zev_temporary_name_beside(input.moviePath.toStdString()));
    const LumVideoCodec codec = videoCodecForFormat(format);

    input.program = applicationFolder + "/ffmpeg";
    if (!QFileInfo::exists(input.program))
        return fail(LumVideoInput::NoEncoder, QObject::tr("Could not find FFMPEG executable %1").arg(input.program));

    // A folder of its own for each encoding, made by the system so that nobody else can have prepared it.
    QTemporaryDir sequence(QDir::tempPath() + "/" + sequenceFolderName + "-XXXXXX");
    if (!sequence.isValid())
        return fail(LumVideoInput::CopyFailed, QObject::tr("Cannot create the folder %1").arg(sequence.path()));
    // The encoder reads the folder after this function has returned, so it must outlive the local
    // object. From here on it has to be removed through `sequenceFolder`, also after a failure
    // further down.
    sequence.setAutoRemove(false);
    input.sequenceFolder = QDir(sequence.path()).absolutePath();

    const QDir frames(framesFolder);
    const QRegularExpression matcher = lumFrameNameMatcher(framePattern);
    QList<std::pair<qint64, QFileInfo>> numbered;
    const QString suffix = framePattern.section('.', -1);
    // The wildcard on the suffix only narrows the listing; the matcher decides, and it gives the
    // frame's number.
    for (const QFileInfo& file : frames.entryInfoList({"*" + suffix}, QDir::Files, QDir::Unsorted)) {
        if (const QRegularExpressionMatch match = matcher.match(file.fileName()); match.hasMatch())
            numbered.append({match.captured(1).toLongLong(), file});
    }
    if (numbered.isEmpty())
        return fail(LumVideoInput::NoFrames,
                    QObject::tr("Could not find any frames to process in %1").arg(frames.absolutePath()));
    // Sorted by value, not by name: frame 10 comes after frame 9 even when the names have no
    // leading zeros. Names with the same number, such as "7" and "007", keep the order of the
    // listing.
    std::ranges::stable_sort(numbered, {}, &std::pair<qint64, QFileInfo>::first);

    QString sequencePattern = framePattern;
    // The copies carry plain numbers without padding, so "shot.%04d.png" has to be read as
    // "shot.%d.png".
    sequencePattern.replace(lumFrameNumberField(), "%d");
    input.arguments << "-r" << QString::number(fps, 'g', 6) << "-i" << input.sequenceFolder + "/" + sequencePattern;
    // The filter multiplies the colours by the alpha of the same picture; without `inplace` it
    // would expect the alpha from a second input.
    if (framesHaveAlpha)
        input.arguments << "-vf"
                        << "premultiply=inplace=1";
    // `-y` lets the encoder overwrite an existing file without asking.
    input.arguments << "-b"
                    << "10000000"
                    << "-f" << codec.container << "-vcodec" << codec.codec << codec.extraArguments << "-y"
                    << input.encodedPath;

    // Counting from 0 closes the gaps, since the encoder expects consecutive numbers: frames 10,
    // 20 and 30 are copied as 0, 1 and 2.
    int n = 0;
    for (const auto& [number, frame] : numbered) {
        input.frames.append(frame);
        const QString copy = input.sequenceFolder + "/" + lumReplaceFrameNumbers(framePattern, n++);
        // `QFile::copy` does not overwrite, so a file of that name has to go first.
        QFile::remove(copy);
        QFile source(frame.absoluteFilePath());
        // A failed copy does not end the loop: the other frames are still copied and listed, and
        // `error` tells of the last copy that failed.
        if (!source.copy(copy)) {
            input.result = LumVideoInput::CopyFailed;
            input.error = QObject::tr("Could not copy %1 to %2! Error code %3")
                              .arg(frame.absoluteFilePath(), copy)
                              .arg(source.error());
        }
    }
    return input;
}

bool lumAnimationFramesHaveAlpha(const zevRT_output_settings& output)
{
    // JPEG has no alpha channel. For the other types alpha counts when the frames are themselves
    // an output or no movie is made; frames that merely serve a movie have none.
    return output.render_output_alpha && output.render_output_type != zevRT_OUTPUT_JPEG &&
           (output.frames_output || !output.video_output);
}

namespace {

/// The passes of each image, named as the renderer's scene names them; none without a renderer.
class PassNames {
public:
    // The layer names are fetched once and used for every image asked about afterwards. The scene
    // is only borrowed from the renderer, so the object must not outlive it. A missing name is
    // kept as an empty text, so that the names after it keep their positions.
    explicit PassNames(zevRT_api* api) : scene_(api ? api->scene() : nullptr)
    {
        if (zevRT_settings names;
            scene_ && api->get_settings(names, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::RenderLayerNames))
            for (const char* name : std::span(names.item.texts, size_t(std::max(0, names.item_count))))
                layerNames_.emplace_back(name ? name : "");
    }

    QStringList of(const zevRT_output_settings& output, const QString& image) const
    {
        QStringList passes;
        if (scene_)
            for (const std::string& pass : zevRT_render_pass_files(*scene_, layerNames_, output, image.toStdString()))
                passes.append(QString::fromStdString(pass));
        return passes;
    }

private:
    const zevScene* scene_;
    std::vector<std::string> layerNames_;
};

} // namespace

QStringList lumStillPasses(zevRT_api* api, const zevRT_output_settings& output, const QString& picture)
{
    return PassNames(api).of(output, picture);
}

// The list is worked out from the settings, with the last frame included: frames 1 to 3 give three
// images, each followed by its passes. A last frame below the first gives an empty list.
QStringList lumAnimationFrameFiles(zevRT_api* api, const zevRT_output_settings& output, const QDir& framesFolder,
                                   const QString& framePattern)
{
    const PassNames passes(api);
    QStringList files;
    for (int frame = output.animation_first_frame; frame <= output.animation_last_frame; ++frame) {
        const QString image = framesFolder.filePath(lumFrameFileName(framePattern, frame));
        files.append(image);
        files.append(passes.of(output, image));
    }
    return files;
}

// Deletes depth first, because `rmdir` takes only an empty folder; if an entry cannot be removed,
// the folders above it stay. Symbolic links inside are removed themselves and not followed, so
// what they point to is kept, and a path that is itself a link is left alone.
void removeDirectoryTree(const QString& path)
{
    // `QDir` takes an empty path for the working folder, which must not be emptied by mistake.
    if (path.isEmpty() || !QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return;
    QDir folder(path);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (entry.isDir() && !entry.isSymLink())
            removeDirectoryTree(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    folder.rmdir(folder.absolutePath());
}

// The files may lie anywhere, as they go by their absolute paths. The folder is then deleted with
// whatever else it holds, so it has to be one made for the purpose, such as a sequence folder.
void removeFileList(const QList<QFileInfo>& files, const QDir& folder)
{
    for (const QFileInfo& file : files)
        QFile::remove(file.absoluteFilePath());
    removeDirectoryTree(folder.absolutePath());
}

namespace {

// Captures the time in a line such as "Duration: 00:00:04.00, start: 0.000000", for `secondsOf` to
// convert.
const QRegularExpression& durationText()
{
    static const QRegularExpression expression("Duration: (.*), start:");
    return expression;
}

const QRegularExpression& progressText()
{
    static const QRegularExpression expression("time=(.*) bitrate=");
    return expression;
}

// The encoder pads the count with spaces: "frame=   48" gives "48".
const QRegularExpression& frameText()
{
    static const QRegularExpression expression("frame=\\s*(\\d+)");
    return expression;
}

/// The encoder ends each report of its progress with a carriage return and other lines with a line feed.
const QRegularExpression& lineEnd()
{
    static const QRegularExpression expression("[\r\n]");
    return expression;
}

/// Lines of the encoder's report that only describe the run: its banner, the streams it reads and writes, its
/// progress and its summary (the encoder indents the details under each of them), and its note on the bit rate
/// argument that every movie gives it.
bool describesTheRun(const QString& line)
{
    static const QRegularExpression description("^(\\s|ffmpeg version |Input #|Duration: |Output #|Stream mapping:|"
                                                "Press \\[q\\]|video:|frame=|size=|.*-b is ambiguous)");
    return description.match(line).hasMatch();
}

} // namespace

void LumEncoderReason::names(const QString& written, const QString& movie)
{
    written_ = written;
    movie_ = movie;
}

// Collects what the encoder said about a failure. Blank lines and those that describe the run are
// dropped, and the temporary file's name is replaced by the movie's, which is the one the user
// knows.
void LumEncoderReason::read(const QString& line)
{
    if (line.trimmed().isEmpty() || describesTheRun(line))
        return;
    // A warning said for each frame comes once; the encoder names its parts by their addresses, which differ.
    static const QRegularExpression address(" @ 0x[0-9a-f]+");
    QString said = QString(line).remove(address).trimmed();
    if (!written_.isEmpty()) {
        said.replace(written_, movie_);
        said.replace(QFileInfo(written_).fileName(), QFileInfo(movie_).fileName());
    }
    // A repeated line moves to the end instead of appearing twice, so the list holds the latest
    // different lines, and the oldest goes when there are more than `kept`.
    lines_.removeAll(said);
    lines_.append(said);
    if (lines_.size() > kept)
        lines_.removeFirst();
}

QString LumEncoderReason::under(const QString& sentence) const
{
    return lines_.isEmpty() ? sentence : sentence + "\n" + lines_.join('\n');
}

// Does for a complete report what the dialog does line by line. No names are set here, so a
// temporary file name in the report stays as it is.
LumEncoderReason lumEncoderReason(const QString& report)
{
    LumEncoderReason reason;
    for (const QString& line : report.split(lineEnd()))
        reason.read(line);
    return reason;
}

// Returns the first line that tells of a failed end of the file, or an empty text. In multiline
// mode the anchors hold at each line, so it works on a whole report as well as on a single line.
QString lumEncoderWriteFailure(const QString& report)
{
    static const QRegularExpression failedEnd("^.*Error (writing trailer|closing file).*$",
                                              QRegularExpression::MultilineOption);
    return failedEnd.match(report).captured(0).trimmed();
}

// Returns true only when the movie stands under its final name. The rename replaces an earlier
// movie in one step; if the encoding or the rename failed, the temporary file is removed and the
// earlier movie is untouched. An empty `encodedPath` means that the preparation ended before a
// name was chosen, so there is nothing to remove.
bool finishVideoEncoding(const LumVideoInput& input, bool encoded)
{
    if (input.encodedPath.isEmpty())
        return false;
    const QByteArray encodedPath = QFile::encodeName(input.encodedPath);
    if (encoded && std::rename(encodedPath.constData(), QFile::encodeName(input.moviePath).constData()) == 0)
        return true;
    QFile::remove(input.encodedPath);
    return false;
}

LumRenderMovieDialog::LumRenderMovieDialog(const QString& program, const QStringList& arguments, QWidget* parent,
                                           int frames)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      progress_(new QProgressBar), frames_(frames)
{
    setMinimumWidth(150);
    setWindowTitle(tr("Lumetra 4"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Encoding video file..")));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    layout->addWidget(progress_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &LumRenderMovieDialog::cancel);
    layout->addWidget(buttons);

    // The connections are made before the start, because a program that cannot be started may
    // report it from within `start`.
    connect(&process_, &QProcess::readyReadStandardError, this, &LumRenderMovieDialog::onProcessError);
    connect(&process_, &QProcess::finished, this, &LumRenderMovieDialog::onFinished);
    connect(&process_, &QProcess::errorOccurred, this, &LumRenderMovieDialog::onStartFailed);
    process_.start(program, arguments, QIODevice::ReadWrite);
}

LumRenderMovieDialog::LumRenderMovieDialog(const LumVideoInput& input, QWidget* parent)
    : LumRenderMovieDialog(input.program, input.arguments, parent, int(input.frames.size()))
{
    // The encoder has been started by now, but its output is read from the event loop, so the
    // names are set before the first line arrives.
    reason_.names(input.encodedPath, input.moviePath);
}

int LumRenderMovieDialog::run()
{
    // The process may have ended, or failed to start, before the loop runs.
    if (ended_)
        return result();
    if (LumShell::hasDisplay())
        return exec();
    // Without a display nobody would see the window, and the platform that stands in for one would only fill the
    // terminal with notes about it: the encoder is waited for without one.
    QEventLoop loop;
    // Both `accept` and `reject` emit `finished`, so every end of the dialog also ends this loop.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return result();
}

// Whole seconds of a time as the encoder writes it, the hundredths dropped: "00:01:05.50" gives
// 65. A text without such a time gives -1, which as a duration switches off the progress by time.
int LumRenderMovieDialog::secondsOf(const QString& text)
{
    static const QRegularExpression time("([\\d]{2}):([\\d]{2}):([\\d]{2})\\.([\\d]{2})");
    const QRegularExpressionMatch match = time.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

void LumRenderMovieDialog::onProcessError()
{
    const QByteArray bytes = process_.readAllStandardError();
    // Text from a zero byte on is dropped from this read; the rest is joined to the line that the
    // previous read left open.
    unended_ += QString::fromLatin1(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
    // A read may end inside a line or hold several reports of progress; each whole line counts, the last one most.
    QStringList lines = unended_.split(lineEnd());
    // The last piece has no line end yet and waits for the next read: "frame= 1\rfra" hands on
    // "frame= 1" and keeps "fra".
    unended_ = lines.takeLast();
    for (const QString& line : std::as_const(lines))
        read(line);
}

void LumRenderMovieDialog::read(const QString& line)
{
    // The first write failure is kept, since later lines would otherwise clear it. `onFinished`
    // counts it as a failure even when the exit code is 0.
    if (writeFailure_.isEmpty())
        writeFailure_ = lumEncoderWriteFailure(line);
    reason_.read(line);
    if (const QRegularExpressionMatch match = durationText().match(line); match.hasMatch())
        duration_ = secondsOf(match.captured(1));
    // The encoder reports the duration of a numbered sequence of pictures at a rate of its own, not at the movie's:
    // the frames that it has encoded tell its progress wherever their number is known.
    int percent = -1;
    // With 120 frames, "frame= 30" gives 25 percent. The product is formed in 64 bits, so a large
    // count does not overflow. The time is used when the line has no count or the number of frames
    // is unknown: 2 of 8 seconds also give 25.
    if (const QRegularExpressionMatch match = frameText().match(line); match.hasMatch() && frames_ > 0)
        percent = int(match.captured(1).toLongLong() * 100 / frames_);
    else if (const QRegularExpressionMatch time = progressText().match(line); time.hasMatch() && duration_ > 0)
        percent = int(float(secondsOf(time.captured(1))) / float(duration_) * 100);
    // A count beyond the expected frames is ignored rather than shown.
    if (percent >= 0 && percent <= 100)
        progress_->setValue(percent);
}

void LumRenderMovieDialog::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // The outcome is told once: after a cancel or a failed start, `ended_` is already set.
    if (std::exchange(ended_, true))
        return;
    // What is still in the pipe is read before judging, as the reason for a failure tends to come
    // last. The final line may lack a line end, so the leftover is then read as a line of its own.
    onProcessError();
    read(std::exchange(unended_, {}));
    if (exitStatus == QProcess::NormalExit && exitCode == 0 && writeFailure_.isEmpty()) {
        progress_->setValue(100);
        accept();
        return;
    }
    // An encoder that ended with its run, at the same Ctrl+C, did not fail: the run was asked to end.
    if (LumEndingSignals::caught()) {
        // Ends as rejected without a message.
        reject();
        return;
    }
    if (exitStatus == QProcess::NormalExit && exitCode == 0)
        fail(reason_.under(QCoreApplication::translate("LumPreviewWindow", "The movie encoder failed:")));
    else
        fail(reason_.under(exitStatus == QProcess::CrashExit
                               ? tr("Could not create the animation video file! The encoder crashed.")
                               : tr("Could not create the animation video file! Error code %1").arg(exitCode)));
}

void LumRenderMovieDialog::onStartFailed(QProcess::ProcessError error)
{
    // Other errors, such as a crash, are followed by `finished` and handled in `onFinished`; after
    // a failed start that signal does not come, so this is the only place to end the dialog.
    if (error != QProcess::FailedToStart || std::exchange(ended_, true))
        return;
    fail(tr("Could not start the video encoder %1").arg(process_.program()));
}

void LumRenderMovieDialog::fail(const QString& text)
{
    // The message comes first: `reject` ends the loop that `run` waits in.
    LumShell::critical(this, LumProduct::boxTitle(), text);
    reject();
}

void LumRenderMovieDialog::cancel()
{
    // The flag and the disconnect come before the kill, so that the killed process is not reported
    // as a crashed encoder. The wait, at most three seconds, lets the process end before the
    // caller goes on to its files. The unfinished movie is not removed here; `finishVideoEncoding`
    // does that when told that the encoding failed.
    ended_ = true;
    process_.disconnect(this);
    process_.kill();
    process_.waitForFinished(3000);
    reject();
}
