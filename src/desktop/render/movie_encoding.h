#pragma once

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

class QProgressBar;
class zevRT_api;
struct zevRT_output_settings;

/// The container and codec that the encoder is given for a movie format, and what else that format needs.
struct LumVideoCodec {
    QString container = QStringLiteral("avi");
    QString codec = QStringLiteral("mpeg4");
    QStringList extraArguments;
};

/// 0 AVI (MPEG4), 1 AVI (uncompressed), 2 MP4 (MPEG4), 3 QuickTime, 4 Flash Video; others as 0.
LumVideoCodec videoCodecForFormat(int format);

/// The extension, with its dot, of a movie of that format.
QString videoExtensionForFormat(int format);

/// What is needed to encode a movie from rendered frames.
struct LumVideoInput {
    /// The encoder's results: 0 ready; 1 no output folder, 2 no encoder, 3 no frames, 4 a frame not copied.
    enum Result { Ready = 0, NoOutputFolder = 1, NoEncoder = 2, NoFrames = 3, CopyFailed = 4 };

    int result = Ready;
    QString error;
    QString program;
    QStringList arguments;

    /// In the order of their numbers.
    QList<QFileInfo> frames;

    /// A new private folder that holds the frames numbered from 0 without gaps; empty when none was made. The caller
    /// removes it once the encoder has ended.
    QString sequenceFolder;
    QString moviePath;

    /// Where the encoder writes, beside `moviePath`, so that an encoding that fails or is stopped leaves an earlier
    /// movie of the name as it was.
    QString encodedPath;
};

/// Finds the encoder beside the program, gathers the frames that the pattern names in the frames folder and copies
/// them, numbered anew, into a sequence folder of their own in the temporary folder. None of the movie formats keeps
/// alpha: frames with a straight alpha (`framesHaveAlpha`) are shown in the movie over black, their colour weighed by
/// their alpha as a viewer without transparency shows them, so that their edges stay smooth.
LumVideoInput prepareVideoEncoding(const QString& outputFolder, float fps, const QString& movieName,
                                   const QString& applicationFolder, const QString& sequenceFolderName,
                                   const QString& framesFolder, const QString& framePattern, int format,
                                   bool framesHaveAlpha = false);

/// Whether an animation of the settings writes its frames with alpha. Frames that only make a movie, and go once it is
/// made, have none: the movie cannot carry it, so they hold the scene as the view shows it, background included.
/// Frames that the user keeps have alpha as a still has.
bool lumAnimationFramesHaveAlpha(const zevRT_output_settings& output);

/// The pass images that a render of the settings writes beside the image at `picture`, as the renderer's scene names
/// them. Without a renderer, none.
QStringList lumStillPasses(zevRT_api* api, const zevRT_output_settings& output, const QString& picture);

/// The files that an animation writes into its frames folder: for each frame its image and the pass images beside it,
/// which the renderer's scene names. Without a renderer, the images alone.
QStringList lumAnimationFrameFiles(zevRT_api* api, const zevRT_output_settings& output, const QDir& framesFolder,
                                   const QString& framePattern);

/// Removes a folder with everything in it. Links are removed, never followed.
void removeDirectoryTree(const QString& path);
void removeFileList(const QList<QFileInfo>& files, const QDir& folder);

/// The line of the encoder's report that says it could not write the movie's end, or an empty text. The encoder ends
/// with status 0 when the disk fills, or a write fails otherwise, while it closes the movie, which is then cut short.
QString lumEncoderWriteFailure(const QString& report);

/// What the encoder said of why it failed: the last two lines of its report that are not its banner, its description of
/// the streams or its progress, each once.
class LumEncoderReason {
public:
    /// Where the encoder names the file that it writes (`written`), the reason names the movie that the user asked for.
    void names(const QString& written, const QString& movie);
    /// Takes in one line of the report, without its end.
    void read(const QString& line);
    /// A box's sentence with the lines kept under it, one a line; the sentence alone when the encoder said nothing of
    /// the kind.
    QString under(const QString& sentence) const;

private:
    static constexpr qsizetype kept = 2;
    QStringList lines_;
    QString written_;
    QString movie_;
};

/// The reason in the whole report of an encoder.
LumEncoderReason lumEncoderReason(const QString& report);

/// Runs the encoder and shows how far it is. Accepted when the movie was made; rejected when the encoder failed, could
/// not start or crashed (each with a message), or the user cancelled.
/// After the encoder has ended: puts the encoded movie in place when it succeeded, else removes it. True when the
/// movie is in place.
bool finishVideoEncoding(const LumVideoInput& input, bool encoded);

class LumRenderMovieDialog : public QDialog {
    Q_OBJECT

public:
    /// `frames` is the number of frames that the movie is made of, which its progress counts; with 0 the progress
    /// follows the time of the movie that the encoder reports.
    LumRenderMovieDialog(const QString& program, const QStringList& arguments, QWidget* parent = nullptr,
                         int frames = 0);
    /// Encodes the prepared movie; its failures name the movie, not the file that the encoder writes before it is put
    /// in place.
    explicit LumRenderMovieDialog(const LumVideoInput& input, QWidget* parent = nullptr);

    /// Until the encoder has ended. It needs nobody's answer, so it runs without a display as well.
    int run();

    /// The time of an encoder's progress text in whole seconds, or -1.
    static int secondsOf(const QString& text);

public slots:
    /// Ends the encoder without a word, as the Cancel button does; the movie is not made.
    void cancel();

private slots:
    void onProcessError();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onStartFailed(QProcess::ProcessError error);

private:
    void fail(const QString& text);
    /// Takes in one line of what the encoder said.
    void read(const QString& line);

    QProcess process_;
    QProgressBar* progress_;
    int frames_;
    /// The start of a line that the encoder has not ended yet.
    QString unended_;
    int duration_ = 0;
    bool ended_ = false;
    /// What the encoder said of a movie that it could not write whole.
    QString writeFailure_;
    LumEncoderReason reason_;
};
