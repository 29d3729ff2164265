#include "desktop/render/ending_signals.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/movie_encoding.h"
#include "libs/vr/vr_settings.h"
#include "support/child_processes.h"
#include "support/disk_faults.h"
#include "support/movie_frames.h"
#include "support/picture_file.h"
#include "support/scripted_shell.h"
#include "support/test_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// What the system's own prober says of a movie: container, codec and number of frames.
struct MovieFacts {
    std::string container, codec;
    int frames = 0;
};

MovieFacts probe(const std::string& movie)
{
    QProcess prober;
    prober.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                             "format=format_name:stream=codec_name,nb_read_frames", "-of", "default=nw=1",
                             QString::fromStdString(movie)});
    if (!prober.waitForFinished(60000))
        return {};
    MovieFacts facts;
    for (const QString& line : QString::fromUtf8(prober.readAllStandardOutput()).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("format_name="))
            facts.container = value.toStdString();
        else if (line.startsWith("codec_name="))
            facts.codec = value.toStdString();
        else if (line.startsWith("nb_read_frames="))
            facts.frames = value.toInt();
    }
    return facts;
}

/// The processes that `parent` started and that run `program`, as the system lists them.
std::vector<pid_t> childrenRunning(pid_t parent, const std::string& program)
{
    std::vector<pid_t> children;
    for (const ChildProcess& child : childProcesses(parent))
        if (child.name == program)
            children.push_back(child.pid);
    return children;
}

/// The batch program in a resource root and a home of the test's own, without a display.
class BatchRun : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.start(scene()));
        job.render_folder = session.folder / "out";
        job.render_filename = "still.png";
        job.render_output_type = zevRT_OUTPUT_PNG;
        job.render_width = 40;
        job.render_height = 30;
        job.no_wait = true;
        job.add_to_queue = true;
        job.job_filename = session.folder / "still.png.ext";
        session.paths.zsnFilesFolder = session.folder.path();
    }

    /// A movie of `frames` frames named by `frames_named`, in an output type, to movie.mp4, from the job movie.ext.
    void askForMovie(int frames, const std::string& frames_named, int output_type)
    {
        job.animation_rendering = job.video_output = true;
        job.frames_output = false;
        job.animation_number_of_frames = frames;
        job.animation_first_frame = 0;
        job.animation_last_frame = frames - 1;
        job.animation_filenames = frames_named;
        job.render_output_type = output_type;
        job.video_format = 2; // QuickTime (MPEG4)
        job.video_filename = session.folder / "movie.mp4";
        job.job_filename = session.folder / "movie.ext";
    }

    bool writeJob()
    {
        return session->render_image(job) && session->wait_for_commands() && !session->last_write_failed();
    }

    /// The scene with the job as its output settings, saved as the window's File > Save writes it.
    QString saveScene(const std::string& name)
    {
        zevRT_output_settings stored = job;
        stored.apply_only = true;
        stored.add_to_queue = stored.no_wait = false;
        stored.job_filename.clear();
        const std::string path = session.folder / name;
        if (!session->render_image(stored))
            return {};
        session->save_scene(path);
        return session->wait_for_commands() && !session->last_write_failed() ? QString::fromStdString(path) : QString();
    }

    int runBatch(const QStringList& arguments)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!keepDisplay) {
            environment.remove("DISPLAY");
            environment.remove("WAYLAND_DISPLAY");
            environment.remove("QT_QPA_PLATFORM");
        }
        environment.insert("HOME", QString::fromStdString(home.path()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
        environment.insert("XDG_DATA_HOME", QString::fromStdString(home / "data"));
        environment.insert("LUMETRA4", QString::fromStdString(home / "root"));
        environment.insert("TMPDIR", QString::fromStdString(temporary.path()));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(
            QString::fromStdString(workingFolder.empty() ? session.folder.path().string() : workingFolder));
        if (oneStream)
            program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(LUMETRA_BIN_DIR "/lumetra4", arguments);
        if (whileRunning)
            whileRunning(program);
        if (!program.waitForFinished(240000) && program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
            return -2;
        }
        errors = program.readAllStandardError().toStdString();
        messages = program.readAllStandardOutput().toStdString();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -3;
    }

    virtual SceneText scene() const { return {}; }

    bool exists(const std::string& name) const { return fs::exists(session.folder / name); }

    TestSession session;
    TemporaryFolder home;
    /// The run's temporary folder, where it gathers a movie's frames.
    TemporaryFolder temporary;
    zevRT_output_settings job;
    std::string errors, messages;
    /// Both outputs into one pipe, as a terminal or a log file of the user's gets them: then `messages` has both.
    bool oneStream = false;
    /// Where the run is started; the scene's folder when empty.
    std::string workingFolder;
    /// Whether the run has the test's display, as a run that the window starts has, with a render window.
    bool keepDisplay = false;
    /// What happens to the run once it has started.
    std::function<void(QProcess&)> whileRunning;
};

std::string configurationOf(const TemporaryFolder& home)
{
    return read_file(home / "root/lumetra4.xml");
}

} // namespace

TEST_F(BatchRun, RendersAStoredJobRemovesItAndLeavesTheConfigurationAlone)
{
    home.write("root/lumetra4.xml",
               "<?xml version=\"1.0\"?>\n<lumetra4>\n <misc>\n  <screenshot_number>3</screenshot_number>\n"
               " </misc>\n</lumetra4>\n");
    const std::string configuration = configurationOf(home);
    ASSERT_TRUE(writeJob());

    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << errors;
    const PictureFile still(session.folder / "out/still.png");
    EXPECT_EQ(std::pair(still.width, still.height), std::pair(40, 30));
    EXPECT_FALSE(exists("still.png.ext"));
    EXPECT_EQ(configurationOf(home), configuration);
    EXPECT_THAT(errors + messages, testing::Not(testing::HasSubstr("Warning"))) << "nor a window to warn about";
}

TEST_F(BatchRun, AJobThatCannotBeReadFailsAndStays)
{
    const std::string broken = session.folder.write("broken.zsn.ext", "this is no scene {");
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(broken)}), 255);
    EXPECT_THAT(errors, testing::HasSubstr("Failed reading input file"));
    EXPECT_TRUE(exists("broken.zsn.ext"));

    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(session.folder / "missing.zsn")}), 255);
    EXPECT_FALSE(errors.empty());
}

TEST_F(BatchRun, AQueuedJobPrintsTheRenderersReportOnlyWithV)
{
    oneStream = true;
    for (const bool verbose : {false, true}) {
        ASSERT_TRUE(writeJob());
        QStringList arguments{"-render", "-remove", QString::fromStdString(job.job_filename)};
        if (verbose)
            arguments.prepend("-V");
        EXPECT_EQ(runBatch(arguments), 0) << messages;
        EXPECT_TRUE(exists("out/still.png"));
        for (const char* line : {"Vorn 2.5", "Begin parsing", "Process time for", "Wrote \""})
            EXPECT_EQ(messages.find(line) != std::string::npos, verbose) << line << " in:\n" << messages;
    }
}

TEST_F(BatchRun, AQueuedJobSaysTheTimeItTookUnderThePicturesNameNotItsJobFiles)
{
    oneStream = true;
    const auto lines = [&] {
        std::vector<std::string> each;
        for (const QString& line : QString::fromStdString(messages).split('\n'))
            each.push_back(line.toStdString());
        return each;
    };
    using testing::Contains, testing::MatchesRegex;
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages;
    EXPECT_THAT(lines(), Contains(MatchesRegex(R"(still: [0-9.]+ secs)"))) << messages;

    askForMovie(2, "car.%d.jpg", zevRT_OUTPUT_JPEG);
    job.render_folder = session.folder / "frames";
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages;
    EXPECT_THAT(lines(), Contains(MatchesRegex(R"(car \(Animation frame 0 / 1\): [0-9.]+ secs)"))) << messages;
    EXPECT_THAT(lines(), Contains(MatchesRegex(R"(car \(Animation frame 1 / 1\): [0-9.]+ secs)"))) << messages;
    EXPECT_THAT(messages, testing::Not(testing::HasSubstr(".ext")));
}

TEST_F(BatchRun, AQueuedStillWithPassesSaysWhereItsPictureWentAndItsPassesBesideIt)
{
    // As the window's queue runs a job, with a display and its render window, and as the network queue does; the
    // clown pass is a picture of the still's own format.
    job.render_depth = job.render_normals = job.render_clown = true;
    const std::string picture = session.folder / "out/still.png";
    for (const bool display : {true, false}) {
        keepDisplay = display;
        ASSERT_TRUE(writeJob());
        EXPECT_EQ(runBatch({display ? "-render" : "-server", "-remove", QString::fromStdString(job.job_filename)}), 0)
            << messages << errors;
        ASSERT_TRUE(exists("out/still.png") && exists("out/still_depth.exr") && exists("out/still_normals.exr"));
        EXPECT_THAT(messages, testing::HasSubstr("Saved render to " + picture + "\n")) << display;
        EXPECT_THAT(messages, testing::HasSubstr("Saved passes beside it: " + (session.folder / "out/still_depth.exr") +
                                                 ", " + (session.folder / "out/still_normals.exr") + ", " +
                                                 (session.folder / "out/still_clown.png") + "\n"))
            << display;
    }
}

TEST_F(BatchRun, AJobThatRendersItsRegionOnlySaysSoBesideWhereItWent)
{
    // A ticked region that the user may have forgotten: a still and a movie of the queue say that they hold it alone.
    job.region_rendering = true;
    job.region_sx = 8;
    job.region_sy = 4;
    job.region_ex = 24;
    job.region_ey = 20;
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages << errors;
    EXPECT_THAT(messages, testing::HasSubstr("Saved render to " + (session.folder / "out/still.png") +
                                             " (render region 8, 4 - 24, 20)\n"));
    askForMovie(2, "car.%d.jpg", zevRT_OUTPUT_JPEG);
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages << errors;
    EXPECT_THAT(messages,
                testing::HasSubstr("Saved movie to " + job.video_filename + " (render region 8, 4 - 24, 20)\n"));
}

TEST_F(BatchRun, SaysWhatItWroteBeforeItSaysItHasEnded)
{
    // Its output in one file, as a user keeps it: "Exit done", the renderer's end, is its last line, after the lines
    // that say where the still and its passes, the frames or the movie went.
    oneStream = true;
    const auto lastLine = [&] {
        const QStringList lines = QString::fromStdString(messages).trimmed().split('\n');
        return lines.last().trimmed().toStdString();
    };
    job.render_depth = true;
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages;
    EXPECT_THAT(messages, testing::HasSubstr("Saved passes beside it: "));
    EXPECT_EQ(lastLine(), "Exit done") << messages;

    job.render_depth = false;
    askForMovie(2, "car.%d.jpg", zevRT_OUTPUT_JPEG);
    for (const bool movie : {false, true}) {
        job.video_output = movie;
        job.frames_output = !movie;
        ASSERT_TRUE(writeJob());
        EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages;
        EXPECT_THAT(messages, testing::HasSubstr(movie ? "Saved movie to " : "Saved frames to ")) << messages;
        EXPECT_EQ(lastLine(), "Exit done") << messages;
    }
}

TEST_F(BatchRun, TheWindowWithoutADisplaySaysHowToRenderWithoutOne)
{
    EXPECT_EQ(runBatch({"-nosplash"}), 255);
    EXPECT_THAT(errors, testing::HasSubstr("there is no display"));
    EXPECT_THAT(errors, testing::HasSubstr("-render and -server"));
}

TEST_F(BatchRun, AnAnimationBecomesAMovieAndLosesItsFramesOnlyThen)
{
    askForMovie(10, "car (2).%d.jpg", zevRT_OUTPUT_JPEG);
    job.render_depth = job.render_clown = true;
    ASSERT_TRUE(writeJob());
    oneStream = true;
    EXPECT_EQ(runBatch({"-V", "-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages;
    oneStream = false;
    // The user who asked for them reads the run's own lines, each whole: nothing of the platform's, and nothing between
    // the words of one.
    int written = 0;
    for (const QString& line : QString::fromStdString(messages).split('\n')) {
        EXPECT_THAT(line.toStdString(), testing::Not(testing::HasSubstr("plugin")));
        if (line.contains("Wrote")) {
            ++written;
            EXPECT_THAT(line.toStdString(), testing::MatchesRegex(R"(Wrote ".*\.jpg")"));
        }
    }
    EXPECT_EQ(written, 10) << messages;
    const MovieFacts movie = probe(job.video_filename);
    EXPECT_THAT(movie.container, testing::HasSubstr("mp4"));
    EXPECT_EQ(movie.codec, "mpeg4");
    EXPECT_EQ(movie.frames, 10);
    EXPECT_THAT(messages, testing::HasSubstr("Saved movie to " + job.video_filename + "\n"));
    EXPECT_FALSE(exists("out/car (2).0.jpg") || exists("out")) << "the frames, their passes and their folder go";
    EXPECT_FALSE(exists("movie.ext"));

    // An encoder that fails leaves the frames and the job, and the run counts as failed: here a folder stands where
    // the movie goes.
    fs::remove(job.video_filename);
    session.folder.write("movie.mp4/keep", "");
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 255);
    EXPECT_TRUE(exists("out/car (2).0.jpg") && exists("out/car (2).9.jpg"));
    EXPECT_FALSE(exists("out/car (2).9_depth.exr") || exists("out/car (2).9_clown.png"))
        << "a movie alone has no passes";
    EXPECT_TRUE(exists("movie.ext"));
}

TEST_F(BatchRun, AMovieEndedByItsQueueLeavesNoneOfItsFramesAndFails)
{
    askForMovie(2000, "car.%d.jpg", zevRT_OUTPUT_JPEG);
    job.render_folder = session.folder / "Animations/car.9/frames";
    ASSERT_TRUE(writeJob());
    bool framesWritten = false;
    whileRunning = [&](QProcess& run) {
        QElapsedTimer waited;
        waited.start();
        while (!(framesWritten = exists("Animations/car.9/frames/car.2.jpg")) && waited.elapsed() < 120000)
            run.waitForFinished(20);
        ::kill(pid_t(run.processId()), SIGTERM);
    };
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 255) << messages << errors;
    ASSERT_TRUE(framesWritten) << messages << errors;
    EXPECT_FALSE(exists("Animations")) << "the frames that nobody asked for, or the folders made for them, stay";
    EXPECT_FALSE(exists("movie.mp4"));
    EXPECT_TRUE(exists("movie.ext")) << "a job that did not finish stays";
}

TEST(EndingSignals, ASignalBeforeTheRunCanHearItIsCaughtAndTheRunMadeNextCountsIt)
{
    // As at the start of a batch run, before the application exists: without the handling this ends the tests.
    LumEndingSignals::catchFromTheStart();
    ASSERT_EQ(::raise(SIGTERM), 0);
    {
        const LumEndingSignals run;
        EXPECT_TRUE(LumEndingSignals::caught()) << "the signal that came before the run was forgotten";
    }
    ASSERT_EQ(::raise(SIGINT), 0) << "the handling from the start lasts after the run";
    {
        const LumEndingSignals next;
        EXPECT_FALSE(LumEndingSignals::caught()) << "a later run starts without the earlier one's signal";
    }
    for (const int ending : {SIGTERM, SIGINT, SIGHUP})
        std::signal(ending, SIG_DFL);
}

TEST_F(BatchRun, AStillEndedWhileItRendersIsNotMadeNorSaidToBeSaved)
{
    // A still that refines for a minute, rendered from its saved scene as the command line renders it.
    job.use_realtime_renderer = true;
    job.max_render_time = 60;
    const QString scene = saveScene("still.zsn");
    ASSERT_FALSE(scene.isEmpty());
    whileRunning = [](QProcess& run) {
        if (!run.waitForFinished(3000))
            ::kill(pid_t(run.processId()), SIGTERM);
    };
    oneStream = true;
    EXPECT_EQ(runBatch({"-render", scene}), 255) << messages;
    EXPECT_THAT(messages, testing::Not(testing::HasSubstr("Saved render to"))) << "a picture not made was told";
    EXPECT_FALSE(exists("out/still.png"));
}

TEST_F(BatchRun, AMovieEndedWhileItIsEncodedIsNotMadeAndLeavesNoneOfItsFrames)
{
    askForMovie(6, "car.%d.jpg", zevRT_OUTPUT_JPEG);
    job.render_folder = session.folder / "Animations/car.9/frames";
    ASSERT_TRUE(writeJob());
    std::vector<pid_t> encoders;
    bool endedSoon = false;
    whileRunning = [&](QProcess& run) {
        const pid_t batch = pid_t(run.processId());
        QElapsedTimer waited;
        waited.start();
        while ((encoders = childrenRunning(batch, "ffmpeg")).empty() && waited.elapsed() < 120000 &&
               !run.waitForFinished(5))
            ;
        // An encoder held where it stands finishes nothing while the run is asked to end.
        for (const pid_t encoder : encoders)
            ::kill(encoder, SIGSTOP);
        ::kill(batch, SIGTERM);
        endedSoon = run.waitForFinished(20000);
        for (const pid_t encoder : encoders)
            ::kill(encoder, SIGCONT);
    };
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 255) << messages << errors;
    ASSERT_FALSE(encoders.empty()) << "the run started no encoder " << messages << errors;
    EXPECT_TRUE(endedSoon) << "the run waited for its encoder";
    for (const pid_t encoder : encoders)
        EXPECT_NE(::kill(encoder, 0), 0) << "the encoder goes on";
    EXPECT_FALSE(exists("Animations")) << "the frames that nobody asked for, or the folders made for them, stay";
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(session.folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::Each(testing::Not(testing::StartsWith("movie.mp4"))))
        << "a movie, or part of one, stays";
    EXPECT_TRUE(exists("movie.ext")) << "a job that did not finish stays";
    EXPECT_TRUE(fs::is_empty(temporary.path())) << "the frames gathered for the encoder stay";
}

class BatchRunOfOneSquare : public BatchRun {
protected:
    SceneText scene() const override
    {
        SceneText text{.viewApart = true};
        text.contents = SceneText::square("a", 11, 1, "1 0 0");
        return text;
    }
};

TEST_F(BatchRunOfOneSquare, ASavedSceneWhoseCameraHasAnAnimationOfItsOwnIsFilmedAsTheWindowFilmsIt)
{
    // As the window saves it: the view, blurred outside Edit Mode, apart from the stored camera in use, which has an
    // orbit. The orbit moves the stored camera, and the view's depth of field blurs every frame.
    std::string saved = scene().text();
    const std::string camera = "fov 90.0 flags 2";
    const size_t stored = saved.find(camera);
    ASSERT_NE(stored, std::string::npos);
    const size_t view = saved.find(camera, stored + camera.size());
    ASSERT_NE(view, std::string::npos);
    saved.insert(view + camera.size(),
                 R"( lens "rtrt_dof_effect" { "focal_dist" 2.0, "focal_length" 0.018, "fstop" 0.1 })");
    saved.insert(stored + camera.size(), R"( animation "orbit" "around" { "degrees" 180.0 })");
    ASSERT_TRUE(session.open(saved));
    askForMovie(3, "orbit.%d.png", zevRT_OUTPUT_PNG);
    job.render_width = 64;
    job.render_height = 48;
    job.video_output = false;
    job.frames_output = true;
    job.animation_end_time = 1;
    job.render_folder = session.folder / "frames";
    const QString scene = saveScene("orbit.zsn");
    ASSERT_FALSE(scene.isEmpty());
    ASSERT_EQ(runBatch({"-render", scene}), 0) << messages << errors;

    const auto redOf = [&](int frame) {
        const QImage picture(
            QString::fromStdString(session.folder / ("frames/orbit." + std::to_string(frame) + ".png")));
        int whole = 0;
        double across = 0;
        int tinted = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const QColor c = picture.pixelColor(x, y); c.red() - std::max(c.green(), c.blue()) > 24) {
                    across += x + 0.5;
                    ++tinted;
                    whole += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                }
        return std::pair{whole, tinted ? across / tinted / picture.width() : -1};
    };
    const auto [wholeAtStart, placeAtStart] = redOf(0);
    const auto [wholeAtEnd, placeAtEnd] = redOf(2);
    EXPECT_NEAR(placeAtStart, 0.6, 0.05) << "the orbit does not start where the camera is stored";
    EXPECT_GT(std::abs(placeAtEnd - placeAtStart), 0.1) << "the camera did not orbit";
    // A sharp square shows about 150 pixels of its whole red at this size.
    EXPECT_LT(wholeAtStart, 60) << "the frame is sharp";
}

/// A red square before a green background, whose edges fall inside pixels.
class BatchRunBeforeABackground : public BatchRun {
protected:
    SceneText scene() const override
    {
        SceneText text{.viewApart = true};
        text.environment = R"("background_mode" 0, "background_color" 0.1 0.6 0.2,)";
        text.contents = SceneText::square("a", 11, 0.3, "1 0 0", 0.2);
        return text;
    }

    /// Renders the animation of the stored scene with frames named "<name>.%d.png" into out/, as a movie of its own.
    std::vector<QImage> renderMovie(const std::string& name, bool alpha, bool keepFrames)
    {
        askForMovie(2, name + ".%d.png", zevRT_OUTPUT_PNG);
        job.render_width = 64;
        job.render_height = 48;
        job.video_format = 1; // AVI (uncompressed), so that the frames come back as the encoder was given them
        job.video_filename = session.folder / (name + ".avi");
        job.render_output_alpha = alpha;
        job.frames_output = keepFrames;
        const QString scene = saveScene(name + ".zsn");
        EXPECT_FALSE(scene.isEmpty());
        EXPECT_EQ(runBatch({"-render", scene}), 0) << messages << errors;
        return decodedMovieFrames(QString::fromStdString(job.video_filename), {job.render_width, job.render_height});
    }

    QImage frame(const std::string& name, int number) const
    {
        return QImage(QString::fromStdString(session.folder / ("out/" + name + "." + std::to_string(number) + ".png")));
    }
};

TEST_F(BatchRunBeforeABackground, AMovieWithAlphaShowsTheSceneOrItsKeptFramesAsAViewerWithoutTransparencyDoes)
{
    // The scene as the view shows it: frames without alpha, kept, and the movie made of them.
    const std::vector<QImage> plain = renderMovie("plain", false, true);
    ASSERT_EQ(plain.size(), 2u);
    const QImage seen = frame("plain", 0);
    ASSERT_EQ(seen.size(), plain[0].size());
    EXPECT_GT(seen.pixelColor(0, 0).green(), 100) << "the background shows";

    // A movie alone: its frames go, so they are rendered as the scene is seen, background included.
    const std::vector<QImage> alone = renderMovie("alone", true, false);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_FALSE(exists("out/alone.0.png"));
    EXPECT_LE(largestDifference(alone[0], seen), 2) << "the movie shows the model on black, not the scene";

    // A movie whose frames are kept: they keep their alpha, and the movie shows them over black, their colour weighed
    // by their alpha, so that the edges stay smooth.
    const std::vector<QImage> kept = renderMovie("kept", true, true);
    ASSERT_EQ(kept.size(), 2u);
    const QImage withAlpha = frame("kept", 0);
    ASSERT_TRUE(withAlpha.hasAlphaChannel());
    int clear = 0, partial = 0;
    for (int y = 0; y < withAlpha.height(); ++y)
        for (int x = 0; x < withAlpha.width(); ++x) {
            const int alpha = withAlpha.pixelColor(x, y).alpha();
            clear += alpha == 0;
            partial += alpha > 20 && alpha < 235;
        }
    EXPECT_GT(clear, 1000);
    EXPECT_GE(partial, 20) << "the square's edges lie inside pixels";
    EXPECT_LE(largestDifference(kept[0], overBlack(withAlpha)), 2)
        << "the movie shows the frames' straight colour without their alpha: hard edges";
}

TEST_F(BatchRun, AnAnimationThatKeepsNeitherAMovieNorItsFramesIsRefusedAndWritesNothing)
{
    // As a scene saved after its output became an animation on the Animation page, with neither output chosen.
    askForMovie(3, "lamp.%d.png", zevRT_OUTPUT_PNG);
    job.video_output = job.frames_output = false;
    job.render_depth = job.render_normals = true;
    job.render_folder = session.folder / "Animations/lamp.5/frames";
    job.video_filename = session.folder / "Animations/lamp.5/lamp.5.mp4";
    const QString scene = saveScene("lamp.zsn");
    ASSERT_FALSE(scene.isEmpty());
    EXPECT_EQ(runBatch({"-render", scene}), 255) << messages;
    EXPECT_THAT(errors, testing::HasSubstr("You have to choose to encode video, create frames or both!"));
    EXPECT_THAT(errors, testing::HasSubstr("lamp.zsn"));
    EXPECT_FALSE(exists("Animations")) << "frames or passes were written";

    // Either output alone renders.
    job.frames_output = true;
    ASSERT_FALSE(saveScene("lamp.zsn").isEmpty());
    EXPECT_EQ(runBatch({"-render", scene}), 0) << messages << errors;
    EXPECT_TRUE(exists("Animations/lamp.5/frames/lamp.0.png") && exists("Animations/lamp.5/frames/lamp.2.png"));
}

TEST_F(BatchRun, EveryFolderThatTheOutputsNameIsMadeBeforeRenderingOrTheRunFailsAtOnce)
{
    // A scene saved after a movie in the window names the next movie, in a folder that nobody made yet, and still
    // the frames folder of the movie before.
    askForMovie(2, "speaker.%d.png", zevRT_OUTPUT_PNG);
    job.render_folder = session.folder / "Animations/speaker.3/frames";
    job.video_filename = session.folder / "Animations/speaker.4/speaker.4.mp4";
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages << errors;
    EXPECT_EQ(probe(job.video_filename).frames, 2);

    // A still with its passes in a folder that is not there yet.
    job.animation_rendering = job.video_output = false;
    job.render_output_type = zevRT_OUTPUT_PNG;
    job.render_depth = true;
    job.render_folder = session.folder / "new/stills";
    job.job_filename = session.folder / "still.ext";
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages << errors;
    EXPECT_TRUE(exists("new/stills/still.png") && exists("new/stills/still_depth.exr"));

    // A folder that cannot be made ends the run before a frame is rendered, and says which folder it was.
    askForMovie(2, "speaker.%d.png", zevRT_OUTPUT_PNG);
    job.render_folder = session.folder / "frames";
    job.video_filename = "/proc/no such folder/movie.mp4";
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 255);
    EXPECT_THAT(errors, testing::HasSubstr("/proc/no such folder"));
    EXPECT_FALSE(exists("frames/speaker.0.png")) << "nothing was rendered";
    EXPECT_TRUE(exists("movie.ext"));
}

TEST_F(BatchRun, ARunOfASavedSceneWritesOverNoEarlierRenderAndMovesOnToTheNextFreeName)
{
    // A still of a saved scene is named after the scene and the running number, which a batch run does not move on:
    // a second run, like the window's still of that number, finds the first still there.
    home.write("root/lumetra4.xml",
               "<?xml version=\"1.0\"?>\n<lumetra4>\n <misc>\n  <screenshot_number>3</screenshot_number>\n"
               " </misc>\n</lumetra4>\n");
    job.render_depth = true;
    const QString scene = saveScene("kettle.zsn");
    ASSERT_FALSE(scene.isEmpty());
    const auto stills = [this] {
        std::map<std::string, fs::path> found;
        for (const fs::path& root : {fs::path(home.path()), fs::path(session.folder.path())})
            for (const auto& entry : fs::recursive_directory_iterator(root))
                if (entry.path().extension() == ".png" || entry.path().extension() == ".exr")
                    found[entry.path().filename().string()] = entry.path();
        return found;
    };
    ASSERT_EQ(runBatch({"-server", scene}), 0) << errors;
    std::map<std::string, fs::path> written = stills();
    ASSERT_EQ(written.size(), 2u) << "a still and its depth";
    const fs::path firstStill = written.begin()->second.string().ends_with(".png") ? written.begin()->second
                                                                                   : std::next(written.begin())->second;
    const std::string name = firstStill.filename().string();
    ASSERT_TRUE(name.ends_with(".3.png")) << name;
    const std::string stem = name.substr(0, name.size() - std::string(".3.png").size());
    std::ofstream(firstStill) << "the window's still";

    EXPECT_EQ(runBatch({"-server", scene}), 0) << errors;
    EXPECT_EQ(read_file(firstStill), "the window's still");
    written = stills();
    ASSERT_TRUE(written.contains(stem + ".4.png")) << messages;
    EXPECT_EQ(PictureFile(written[stem + ".4.png"]).width, 40);
    EXPECT_TRUE(written.contains(stem + ".4_depth.exr")) << "the passes go with the still";
    EXPECT_THAT(messages + errors, testing::HasSubstr("this run writes"));

    // Only a pass of an earlier render there: the still moves on too, or it would write over the pass.
    fs::remove(firstStill);
    std::ofstream(written[stem + ".3_depth.exr"]) << "an earlier pass";
    EXPECT_EQ(runBatch({"-server", scene}), 0) << errors;
    EXPECT_EQ(read_file(written[stem + ".3_depth.exr"]), "an earlier pass");
    written = stills();
    EXPECT_TRUE(written.contains(stem + ".5.png") && !written.contains(stem + ".3.png"));

    // A movie of a scene saved before it was rendered: two runs give two movies, each in its own folder.
    job.render_depth = false;
    askForMovie(2, "kettle.%d.png", zevRT_OUTPUT_PNG);
    job.render_filename = "kettle.7.mp4";
    job.render_folder = session.folder / "Animations/kettle.7/frames";
    job.video_filename = session.folder / "Animations/kettle.7/kettle.7.mp4";
    const QString movieScene = saveScene("kettle movie.zsn");
    ASSERT_FALSE(movieScene.isEmpty());
    ASSERT_EQ(runBatch({"-server", movieScene}), 0) << errors;
    const std::string first = read_file(job.video_filename);
    ASSERT_FALSE(first.empty());
    fs::resize_file(job.video_filename, first.size() - 1); // told apart from a movie written again
    EXPECT_EQ(runBatch({"-server", movieScene}), 0) << errors;
    EXPECT_EQ(fs::file_size(job.video_filename), first.size() - 1) << "the earlier movie stays as it was";
    EXPECT_EQ(probe(session.folder / "Animations/kettle.8/kettle.8.mp4").frames, 2);
    EXPECT_FALSE(exists("Animations/kettle.8/frames")) << "the frames went after the movie";

    // The kept frames of an earlier movie in a folder that the name does not give: no free name, nothing rendered.
    job.frames_output = true;
    job.render_folder = session.folder / "kept frames";
    job.video_filename = session.folder / "kept/kettle.7.mp4";
    const QString keptScene = saveScene("kept.zsn");
    ASSERT_FALSE(keptScene.isEmpty());
    session.folder.write("kept frames/kettle.1.png", "an earlier frame");
    EXPECT_EQ(runBatch({"-server", keptScene}), 255);
    EXPECT_THAT(errors, testing::HasSubstr("Nothing was rendered"));
    EXPECT_EQ(read_file(session.folder / "kept frames/kettle.1.png"), "an earlier frame");
    EXPECT_FALSE(exists("kept"));

    // A job that the window handed over, which asked there, is written where it names, as its scene declares.
    fs::remove(session.folder / "kept frames/kettle.1.png");
    job.frames_output = false;
    job.render_folder = session.folder / "Animations/kettle.7/frames";
    job.video_filename = session.folder / "Animations/kettle.7/kettle.7.mp4";
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << errors;
    EXPECT_EQ(probe(job.video_filename).frames, 2) << "written again, as agreed in the window";
    EXPECT_FALSE(exists("Animations/kettle.9"));
}

TEST_F(BatchRun, AStillOfASceneThatNamesNoFolderGoesIntoTheRenderingsFolderAlsoBeforeTheWindowsFirstStart)
{
    // A home whose window never started: no configuration, no Renderings folder yet. The run is started elsewhere.
    const std::string elsewhere = home / "elsewhere";
    fs::create_directories(elsewhere);
    workingFolder = elsewhere;
    const std::string renderings = home / "root/Renderings";
    job.render_folder.clear();
    job.render_filename.clear();
    const QString scene = saveScene("grinder.zsn");
    ASSERT_FALSE(scene.isEmpty());
    ASSERT_EQ(runBatch({"-render", scene}), 0) << errors << messages;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "the still is in the working folder";
    EXPECT_EQ(PictureFile(renderings + "/grinder.0.png").width, 40) << messages;
    EXPECT_THAT(messages, testing::HasSubstr("Saved render to " + renderings + "/grinder.0.png\n"));
}

TEST_F(BatchRun, AMovieIsMadeOfTheFramesThatTheRunWroteWhateverSuffixTheirNameHad)
{
    // PNG frames named as JPEG ones, as a scene saved after a VR set of JPEG frames names them.
    askForMovie(3, "mouse.%d.jpg", zevRT_OUTPUT_PNG);
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << messages << errors;
    EXPECT_EQ(probe(job.video_filename).frames, 3);
    EXPECT_FALSE(exists("out")) << "the frames and their folder go";
}

namespace {

/// A square whose picture the scene names by a place that this computer does not have, as a scene unpacked from a
/// package on another computer does; the picture lies in a folder below the home's texture library.
class BatchRunOfASceneFromElsewhere : public BatchRun {
protected:
    SceneText scene() const override
    {
        SceneText scene;
        scene.contents = SceneText::square("label", 11, 0,
                                           R"(1 1 1, "diffuse" ! "texture_rgb" { "texture" )"
                                           R"("/nowhere/on/this/computer/blue label.png", "project" 2, "wrap" on })");
        return scene;
    }

    /// The home's texture library, which now holds a blue picture of the name that the scene gives its picture; empty
    /// when it could not be made.
    std::string putBlueLabelInTheLibrary()
    {
        const std::string textures = home / "root/Textures";
        home.write("root/lumetra4.xml", "<?xml version=\"1.0\"?>\n<lumetra_configuration version=\"4.3.18\">\n"
                                        " <folders>\n  <texture readonly=\"false\" default=\"true\">" +
                                            textures + "</texture>\n </folders>\n</lumetra_configuration>\n");
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        if (!QDir().mkpath(QString::fromStdString(textures + "/Labels")) ||
            !blue.save(QString::fromStdString(textures + "/Labels/blue label.png")))
            return {};
        return textures;
    }
};

} // namespace

TEST_F(BatchRunOfASceneFromElsewhere, FindsItsPicturesByNameInTheLibrariesAsTheWindowDoes)
{
    const std::string textures = putBlueLabelInTheLibrary();
    ASSERT_FALSE(textures.empty());
    ASSERT_TRUE(writeJob());

    EXPECT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << errors;
    EXPECT_THAT(errors + messages, testing::Not(testing::HasSubstr("Cannot open image")));
    const PictureFile still(session.folder / "out/still.png");
    ASSERT_EQ(std::pair(still.width, still.height), std::pair(40, 30));
    const float red = still.value(20, 15, 0), green = still.value(20, 15, 1), blueValue = still.value(20, 15, 2);
    EXPECT_GT(blueValue, 2 * std::max(red, green))
        << "the square shows the library's blue picture: " << red << " " << green << " " << blueValue;
}

TEST_F(BatchRunOfASceneFromElsewhere, SaysTheScenesWarningsAndWhereTheStillWentWithoutVAndItsReportOnlyWithV)
{
    // A saved scene given a value by hand that its material does not have, which only the reader finds, and whose
    // picture the renderer finds missing, started from another folder.
    const QString saved = saveScene("label.zsn");
    ASSERT_FALSE(saved.isEmpty());
    std::string text = read_file(saved.toStdString());
    const size_t shader = text.find("\"zev_diffuse\" {");
    ASSERT_NE(shader, std::string::npos);
    text.insert(shader + std::string("\"zev_diffuse\" {").size(), " \"no_such_value\" 3,");
    std::ofstream(saved.toStdString()) << text;
    const std::string elsewhere = home / "elsewhere";
    fs::create_directories(elsewhere);
    workingFolder = elsewhere;
    oneStream = true;
    for (const bool verbose : {false, true}) {
        QStringList arguments{"-render", saved};
        if (verbose)
            arguments.prepend("-V");
        ASSERT_EQ(runBatch(arguments), 0) << messages;
        for (const std::string& line :
             {std::string(R"("zev_diffuse" does not have a parameter "no_such_value")"), std::string("has 1 warning"),
              std::string("Cannot open image"), "Saved render to " + (home / "root/Renderings/label.")})
            EXPECT_THAT(messages, testing::HasSubstr(line)) << (verbose ? "with -V" : "without -V");
        for (const char* line : {"Begin parsing", "Process time for", "Using ", "rendering threads"})
            EXPECT_EQ(messages.find(line) != std::string::npos, verbose) << line << " in:\n" << messages;
    }
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing in the folder that the run was started in";
}

TEST_F(BatchRunOfASceneFromElsewhere, SaysWhichOfItsPicturesItLacksWithoutV)
{
    const std::string named = "/nowhere/on/this/computer/blue label.png";
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << errors;
    EXPECT_THAT(errors + messages, testing::HasSubstr("Warning: Could not find texture " + named + "\n"));

    const std::string textures = putBlueLabelInTheLibrary();
    ASSERT_FALSE(textures.empty());
    ASSERT_TRUE(writeJob());
    EXPECT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job.job_filename)}), 0) << errors;
    EXPECT_THAT(errors + messages, testing::HasSubstr("Warning: Could not find texture " + named + ": " + textures +
                                                      "/Labels/blue label.png of the same name is used in its place."));
}

namespace {

/// A model that is the same to either side of the view, turned as the three columns of a viewer over part of a circle.
class BatchViewerRun : public BatchRun {
protected:
    SceneText scene() const override
    {
        SceneText scene;
        scene.contents = R"(animation "vr_object" "o" { "hframes" 3, "begin_angle" -40.0, "end_angle" 40.0 } )" +
                         SceneText::square("left", 11, -1, "1 0 0") + SceneText::square("right", 12, 1, "0 1 0");
        return scene;
    }
};

} // namespace

TEST_F(BatchViewerRun, RendersEveryViewOfTheGridInItsOwnFrame)
{
    job.animation_rendering = job.frames_output = true;
    job.video_output = false;
    job.animation_begin_time = 0;
    job.animation_end_time = 1;
    job.animation_number_of_frames = 3;
    job.animation_first_frame = 0;
    job.animation_last_frame = 2;
    job.animation_filenames = "%d.png";
    job.render_width = 80;
    job.render_height = 60;
    job.job_filename = session.folder / "viewer.ext";
    ASSERT_TRUE(writeJob());
    ASSERT_EQ(runBatch({"-server", "-remove", QString::fromStdString(job.job_filename)}), 0) << errors;

    // The first and last views are the same turn to either side, so the model covers as much of both, and less than
    // of the middle one, which faces it.
    std::vector<int> covered;
    for (int n = 0; n < 3; ++n) {
        const QImage frame(QString::fromStdString(session.folder / ("out/" + std::to_string(n) + ".png")));
        ASSERT_EQ(frame.size(), QSize(80, 60)) << n;
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                count += qBlue(frame.pixel(x, y)) < 128;
        covered.push_back(count);
    }
    EXPECT_NEAR(covered[2], covered[0], covered[0] / 30.0) << "the last view turns as far as the first";
    EXPECT_LT(covered[0], covered[1]);
}

namespace {

/// A red part to the left of a green one, in a model that its own turntable turns a quarter round in the first second,
/// with a VR set of four views round it: from behind, from either side and from the front.
class BatchRunOfAVRSet : public BatchRun {
protected:
    SceneText scene() const override
    {
        SceneText scene;
        scene.contents = R"(animation "turntable" "spin" { "duration" 4.0, "degrees" 360.0 } )" +
                         SceneText::square("left", 11, -2, "1 0 0") + SceneText::square("right", 12, 2, "0 1 0");
        return scene;
    }

    void SetUp() override
    {
        BatchRun::SetUp();
        set.vrEnabled = true;
        set.name = "S";
        // A folder that the user typed and that is not there yet.
        set.folder = QString::fromStdString(session.folder / "sets/new");
        set.hFrames = 4;
        set.vFrames = 1;
        set.uAngleBegin = -180;
        set.uAngleEnd = 180;
        set.width = 80;
        set.height = 60;
        set.iBooksWidget = false;
        job.render_output_type = zevRT_OUTPUT_PNG;
    }

    /// Where the red and the green part lie across each view of the set: the middle of their pixels, or -1 where the
    /// part shows in fewer than a few.
    std::vector<std::pair<double, double>> partsAcrossTheViews() const
    {
        std::vector<std::pair<double, double>> across;
        for (int column = 0; column < set.hFrames; ++column) {
            const QImage view(QString("%1/S/S/0_%2.png").arg(set.folder).arg(column));
            EXPECT_EQ(view.size(), QSize(80, 60)) << "view " << column;
            double red = 0, green = 0, reds = 0, greens = 0;
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x) {
                    const QColor pixel = view.pixelColor(x, y);
                    if (pixel.red() > 2 * pixel.green() + 30 && pixel.red() > 2 * pixel.blue() + 30)
                        red += x, ++reds;
                    else if (pixel.green() > 2 * pixel.red() + 30 && pixel.green() > 2 * pixel.blue() + 30)
                        green += x, ++greens;
                }
            across.emplace_back(reds > 10 ? red / reds : -1, greens > 10 ? green / greens : -1);
        }
        return across;
    }

    LumVRSettings set;
};

} // namespace

TEST_F(BatchRunOfAVRSet, ASavedSceneRendersTheViewsOfItsSetRoundTheModelAsTheWindowDoes)
{
    set.writeToScene(session.api.get());
    const QString scene = saveScene("kettle.zsn");
    ASSERT_FALSE(scene.isEmpty());
    ASSERT_EQ(runBatch({"-render", scene}), 0) << errors << messages;
    ASSERT_TRUE(QFileInfo::exists(set.folder + "/S/S.html")) << errors << messages;
    EXPECT_THAT(messages,
                testing::HasSubstr(("Saved LumetraVR viewer to " + set.folder + "/S/S.html\n").toStdString()));
    // The page frames the set at its own size, not at the viewport's that the settings carry besides.
    EXPECT_THAT(read_file((set.folder + "/S/S.html").toStdString()),
                testing::HasSubstr("max-width: 80px; max-height: 60px; margin: 0 auto;"));
    const std::vector<std::pair<double, double>> saved = partsAcrossTheViews();
    ASSERT_EQ(saved.size(), 4u);
    // From the front red is left of green, from behind right of it; from either side both lie edge on.
    EXPECT_LT(saved[2].first, saved[2].second) << "the front view";
    EXPECT_GT(saved[2].first, 0);
    EXPECT_GT(saved[0].first, saved[0].second) << "the view from behind, turned half round";
    EXPECT_GT(saved[0].second, 0);
    for (const int side : {1, 3})
        EXPECT_EQ(saved[side], std::pair(-1.0, -1.0)) << "the view from the side " << side;

    // A job that the window hands over carries the set's own animations, set up in the window; the set is the same.
    for (const char* name : {"S", "S/S"})
        fs::remove_all(fs::path(set.folder.toStdString()) / name);
    std::string handed = this->scene().text();
    const size_t model = handed.find("group \"model\"");
    ASSERT_NE(model, std::string::npos);
    handed.insert(model,
                  R"(animation "vr_object" "__vro__" { "hframes" 4, "begin_angle" -180.0, "end_angle" 180.0 } )");
    const std::string job = session.folder / "handed.zsn";
    TestSession window;
    ASSERT_TRUE(window.open(handed) && window->start());
    set.writeToScene(window.api.get());
    zevRT_output_settings output = this->job;
    output.apply_only = true;
    output.add_to_queue = false;
    ASSERT_TRUE(window->render_image(output));
    window->save_scene(job);
    ASSERT_TRUE(window->wait_for_commands());
    ASSERT_EQ(runBatch({"-render", "-remove", QString::fromStdString(job)}), 0) << errors << messages;
    EXPECT_EQ(partsAcrossTheViews(), saved) << messages;
    EXPECT_THAT(read_file((set.folder + "/S/S.html").toStdString()), testing::HasSubstr("max-width: 80px;"));
}

TEST_F(BatchRunOfAVRSet, ASetEndedByItsQueueWhileItsViewsAreRenderedLeavesNothingAndFails)
{
    set.hFrames = 200;
    set.writeToScene(session.api.get());
    const QString scene = saveScene("kettle.zsn");
    ASSERT_FALSE(scene.isEmpty());
    bool viewsWritten = false;
    whileRunning = [&](QProcess& run) {
        const fs::path sets = session.folder / "sets/new";
        QElapsedTimer waited;
        waited.start();
        while (!viewsWritten && waited.elapsed() < 120000 && !run.waitForFinished(20)) {
            std::error_code absent;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sets, absent))
                viewsWritten |= entry.path().filename() == "3.png";
        }
        ::kill(pid_t(run.processId()), SIGTERM);
    };
    EXPECT_EQ(runBatch({"-render", scene}), 255) << errors << messages;
    ASSERT_TRUE(viewsWritten) << errors << messages;
    EXPECT_FALSE(exists("sets")) << "the views that nobody asked for, or the folders made for them, stay";
}

namespace {

class MovieEncoding : public testing::Test {
protected:
    void writeFrame(const std::string& name) const
    {
        QImage frame(32, 16, QImage::Format_RGB888);
        frame.fill(Qt::darkCyan);
        ASSERT_TRUE(frame.save(QString::fromStdString(frames / name)));
    }
    LumVideoInput prepare(const QString& pattern, int format, const QString& encoderFolder = LUMETRA_BIN_DIR)
    {
        return prepareVideoEncoding(QString::fromStdString(movies.path()), 25, QString("movie%1").arg(format),
                                    encoderFolder, "lumetra4-video-files", QString::fromStdString(frames.path()),
                                    pattern, format);
    }

    TemporaryFolder frames, movies;
    ScriptedShell shell;
};

} // namespace

TEST_F(MovieEncoding, GathersFramesInNumericOrderIntoAFolderOfItsOwn)
{
    for (const char* name : {"shot.10.png", "shot.7.png", "shot.9.png", "shot.x.png", "other.8.png"})
        writeFrame(name);
    const LumVideoInput first = prepare("shot.%d.png", 2);
    const LumVideoInput second = prepare("shot.%d.png", 2);
    ASSERT_EQ(first.result, LumVideoInput::Ready) << first.error.toStdString();
    EXPECT_NE(first.sequenceFolder, second.sequenceFolder);

    QStringList order;
    for (const QFileInfo& frame : first.frames)
        order << frame.fileName();
    EXPECT_EQ(order, QStringList({"shot.7.png", "shot.9.png", "shot.10.png"}));
    EXPECT_EQ(QDir(first.sequenceFolder).entryList(QDir::Files),
              QStringList({"shot.0.png", "shot.1.png", "shot.2.png"}));
    EXPECT_EQ(first.arguments.mid(0, 4), QStringList({"-r", "25", "-i", first.sequenceFolder + "/shot.%d.png"}));

    removeDirectoryTree(first.sequenceFolder);
    removeDirectoryTree(second.sequenceFolder);
    EXPECT_FALSE(QFileInfo::exists(first.sequenceFolder));
}

TEST_F(MovieEncoding, PatternsAreTakenLiterallyButForTheirNumber)
{
    for (const char* name : {"a+b (1).0001.jpg", "a+b (1).0002.jpg", "aab (1).0003.jpg"})
        writeFrame(name);
    const LumVideoInput input = prepare("a+b (1).%04d.jpg", 0);
    ASSERT_EQ(input.result, LumVideoInput::Ready);
    EXPECT_EQ(input.frames.size(), 2);
    EXPECT_EQ(input.arguments[3], input.sequenceFolder + "/a+b (1).%d.jpg");
    EXPECT_EQ(lumFrameFileName("a+b %s.%04d.jpg", 7), "a+b %s.0007.jpg");
    removeDirectoryTree(input.sequenceFolder);

    EXPECT_EQ(prepare("missing.%d.jpg", 0).result, LumVideoInput::NoFrames);
    const LumVideoInput noEncoder = prepare("a+b (1).%04d.jpg", 0, QString::fromStdString(movies.path()));
    EXPECT_EQ(noEncoder.result, LumVideoInput::NoEncoder);
    EXPECT_TRUE(noEncoder.sequenceFolder.isEmpty());
}

TEST_F(MovieEncoding, EveryFormatGivesItsContainerAndCodec)
{
    for (const char* name : {"f.0.png", "f.1.png", "f.2.png"})
        writeFrame(name);
    const std::tuple<int, const char*, const char*> formats[] = {
        {0, "avi", "mpeg4"},
        {1, "avi", "rawvideo"},
        {2, "mp4", "mpeg4"},
        {3, "mov", "qtrle"},
        {4, "flv", "flv1"}}; // the prober calls the "flv" codec so
    for (const auto& [format, container, codec] : formats) {
        SCOPED_TRACE(format);
        const LumVideoInput input = prepare("f.%d.png", format);
        ASSERT_EQ(input.result, LumVideoInput::Ready);
        LumRenderMovieDialog encoder(input.program, input.arguments);
        EXPECT_TRUE(finishVideoEncoding(input, encoder.run() == QDialog::Accepted));
        removeDirectoryTree(input.sequenceFolder);
        const MovieFacts movie = probe(input.moviePath.toStdString());
        EXPECT_THAT(movie.container, testing::HasSubstr(container));
        EXPECT_EQ(movie.codec, codec);
        EXPECT_EQ(movie.frames, 3);
    }
}

TEST_F(MovieEncoding, AnEncodingCutShortLeavesTheEarlierMovieAndNoHalfOne)
{
    for (const char* name : {"f.0.png", "f.1.png", "f.2.png"})
        writeFrame(name);
    // Encoders that the disk stops half way: each writes part of the file that it is given last, then fails, or, as
    // the encoder does when the disk fills while it writes the movie's end, says so and ends with status 0.
    const std::pair<const char*, const char*> cutShort[] = {
        {"failing", R"(for last; do :; done; printf half > "$last"; exit 1)"},
        {"failing at the end",
         R"(for last; do :; done; printf half > "$last"; echo "Error writing trailer of $last: No space left on device" >&2;
            echo "Error closing file $last: No space left on device" >&2)"},
    };
    for (const auto& [encoding, script] : cutShort) {
        const LumVideoInput input = prepare("f.%d.png", 2);
        ASSERT_EQ(input.result, LumVideoInput::Ready);
        {
            QFile earlier(input.moviePath);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        }
        LumRenderMovieDialog encoder("/bin/sh", QStringList{"-c", script, "sh"} + input.arguments);
        EXPECT_FALSE(finishVideoEncoding(input, encoder.run() == QDialog::Accepted)) << encoding;
        removeDirectoryTree(input.sequenceFolder);
        QFile kept(input.moviePath);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "earlier") << encoding;
        EXPECT_EQ(QDir(QString::fromStdString(movies.path()))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(input.moviePath).fileName()})
            << encoding;
        ASSERT_FALSE(shell.shown.isEmpty()) << encoding << ": the failure was not told";
    }
    EXPECT_THAT(shell.shown.last().toStdString(), testing::HasSubstr("No space left on device"));
}

TEST_F(MovieEncoding, AMovieCarriesTheSuffixOfItsFormatAndReplacesALinkInsteadOfFollowingIt)
{
    writeFrame("f.0.png");
    const LumVideoInput input = prepare("f.%d.png", 2);
    ASSERT_EQ(input.result, LumVideoInput::Ready);
    EXPECT_TRUE(input.moviePath.endsWith("/movie2.mp4")) << input.moviePath.toStdString();

    const std::string target = movies / "the user's";
    std::ofstream(target) << "kept";
    std::filesystem::create_symlink(target, input.moviePath.toStdString());
    LumRenderMovieDialog encoder("/bin/sh", QStringList{"-c", R"(for last; do :; done; printf movie > "$last")", "sh"} +
                                                input.arguments);
    EXPECT_TRUE(finishVideoEncoding(input, encoder.run() == QDialog::Accepted));
    removeDirectoryTree(input.sequenceFolder);
    EXPECT_EQ(read_file(target), "kept");
    EXPECT_FALSE(std::filesystem::is_symlink(input.moviePath.toStdString()));
    EXPECT_EQ(read_file(input.moviePath.toStdString()), "movie");
}

TEST_F(MovieEncoding, TheProgressFollowsTheFramesThatTheEncoderHasWrittenAndIsFullWhenTheMovieIsDone)
{
    // What the encoder writes of 120 pictures at 30 frames a second: the duration of the sequence at its own rate of
    // 25, then its reports, each ended by a carriage return, two of them in one read.
    const QString encoder = R"(printf '  Duration: 00:00:04.80, start: 0.000000, bitrate: N/A\n' >&2
        printf 'frame=   60 fps=0.0 q=2.0 size=  256kB time=00:00:01.96 bitrate=1070.0kbits/s speed=3.9x    \r' >&2
        printf 'frame=   90 fps= 59 q=2.0 size=  384kB time=00:00:02.96 bitrate=1062.4kbits/s speed=3.9x    \r' >&2
        sleep 1
        printf 'frame=  120 fps= 59 q=2.0 Lsize=  512kB time=00:00:03.96 bitrate=1059.1kbits/s speed=3.9x    \n' >&2
        sleep 1)";
    for (const auto& [frames, whileEncoding] : {std::pair{120, 75}, std::pair{0, 50}}) {
        SCOPED_TRACE(frames);
        LumRenderMovieDialog dialog("/bin/sh", {"-c", encoder}, nullptr, frames);
        const auto* bar = dialog.findChild<QProgressBar*>();
        ASSERT_TRUE(bar);
        QList<int> shown;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (shown.isEmpty() || shown.last() != bar->value())
                shown.append(bar->value());
        });
        watch.start(20);
        EXPECT_EQ(dialog.run(), QDialog::Accepted);
        shown.append(bar->value());
        // Without the number of frames the progress can only follow the reported times, at the sequence's rate.
        EXPECT_TRUE(shown.contains(whileEncoding)) << QDebug::toString(shown).toStdString();
        EXPECT_EQ(shown.last(), 100);
    }
}

TEST_F(MovieEncoding, AFailedEncodingSaysTheEncodersReasonUnderItsSentence)
{
    QImage frame(320, 240, QImage::Format_RGB888);
    frame.fill(Qt::darkCyan);
    for (const char* name : {"f.0.png", "f.1.png", "f.2.png"})
        ASSERT_TRUE(frame.save(QString::fromStdString(frames / name)));
    // Failures of the real encoder: a disk that fills while the raw movie is written, a codec that it lacks, and a
    // folder that it cannot write into. The encoder names the hidden file that it writes; the user knows the movie.
    const std::tuple<const char*, int, std::function<void(LumVideoInput&)>, const char*, bool> failures[] = {
        {"full disk", 1, [](LumVideoInput&) {}, "File too large", true},
        {"lacking codec", 0,
         [](LumVideoInput& input) { input.arguments[input.arguments.indexOf("-vcodec") + 1] = "nosuch"; },
         "Unknown encoder 'nosuch'", false},
        {"missing folder", 0,
         [&](LumVideoInput& input) {
             input.moviePath = QString::fromStdString(movies / "gone/m.avi");
             input.encodedPath = QString::fromStdString(movies / "gone/.m.avi-1.tmp");
             input.arguments.last() = input.encodedPath;
         },
         "No such file or directory", true},
    };
    for (const auto& [failure, format, change, reason, namesTheMovie] : failures) {
        SCOPED_TRACE(failure);
        LumVideoInput input = prepare("f.%d.png", format);
        ASSERT_EQ(input.result, LumVideoInput::Ready);
        change(input);
        shell.shown.clear();
        {
            std::optional<FullDisk> full;
            if (format == 1)
                full.emplace(100000); // room for a frame of the raw movie, not for three
            LumRenderMovieDialog encoder(input);
            EXPECT_FALSE(finishVideoEncoding(input, encoder.run() == QDialog::Accepted));
        }
        removeDirectoryTree(input.sequenceFolder);
        ASSERT_EQ(shell.shown.size(), 1);
        const QStringList lines = shell.shown.first().split('\n');
        EXPECT_THAT(lines.first().toStdString(),
                    testing::AnyOf(testing::StartsWith("Could not create the animation video file! Error code "),
                                   testing::Eq("The movie encoder failed:")));
        const std::string said = lines.mid(1).join('\n').toStdString();
        EXPECT_THAT(said, testing::HasSubstr(reason));
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(QFileInfo(input.encodedPath).fileName().toStdString())));
        if (namesTheMovie) {
            EXPECT_THAT(said, testing::HasSubstr(input.moviePath.toStdString()));
        }
        // The reason alone, not the encoder's banner, streams or progress.
        EXPECT_LE(lines.size(), 3);
        for (const char* description : {"ffmpeg version", "Stream", "frame=", "-b is ambiguous"})
            EXPECT_THAT(shell.shown.first().toStdString(), testing::Not(testing::HasSubstr(description)));
    }
}

TEST_F(MovieEncoding, AnEncoderThatFailsOrCannotStartIsAFailure)
{
    LumRenderMovieDialog failing("/bin/sh", {"-c", "echo 'Duration: 00:01:40.00, start: 0' >&2; exit 1"});
    EXPECT_EQ(failing.run(), QDialog::Rejected);
    EXPECT_THAT(shell.shown, testing::Contains(QString("Could not create the animation video file! Error code 1")));

    LumRenderMovieDialog crashing("/bin/sh", {"-c", "kill -SEGV $$"});
    EXPECT_EQ(crashing.run(), QDialog::Rejected);

    LumRenderMovieDialog missing(QString::fromStdString(movies / "no encoder"), {});
    EXPECT_EQ(missing.run(), QDialog::Rejected);
    EXPECT_EQ(shell.shown.size(), 3);

    EXPECT_EQ(LumRenderMovieDialog::secondsOf("00:00:25.50"), 25);
    EXPECT_EQ(LumRenderMovieDialog::secondsOf("N/A"), -1);
}
