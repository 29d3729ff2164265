/*
 * Exercises the render queue at two levels: the queue object that reads, merges and writes the
 * list `q.xml` in a folder, and the tab that shows this list and runs its jobs. The queue tests
 * write job files by hand into temporary folders. Most tab tests that render first queue jobs
 * through the engine, wait until it is idle, let a tab take them in, then process them with the
 * real render program. Outcomes are read back from disk, from the popup message and from the log.
 * The list on disk is the state that successive queues and tabs over one folder share.
 */
#include "desktop/render/render_queue.h"

#include "desktop/app/config/credential_store.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/render/render_queue_tab.h"
#include "engine_api/records/output_settings.h"
#include "support/picture_file.h"
#include "support/test_application.h"
#include "without_display.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <functional>

using testing::HasSubstr;
using testing::Not;

namespace {

/// Keeps passwords in memory, as a desktop's store would.
class MemoryStore final : public LumCredentialStore {
public:
    // Holds the caller's map by reference, so the map must outlive the store. Two queues given
    // stores over one map see the same passwords, and a test can look into the map directly.
    explicit MemoryStore(QMap<QString, QString>& passwords) : passwords_(passwords) {}
    void read(const QString& account, Receiver receiver) override
    {
        // The receiver runs before `read` returns, and an unknown account means that it is not
        // called at all rather than called with an empty string.
        if (passwords_.contains(account))
            receiver(passwords_[account]);
    }
    void write(const QString& account, const QString& password) override
    {
        // An empty password removes the entry, which is how forgetting one reaches the map. The
        // casts to void give both branches of the conditional the same type.
        password.isEmpty() ? void(passwords_.remove(account)) : void(passwords_[account] = password);
    }

private:
    QMap<QString, QString>& passwords_;
};

QString qpath(const TemporaryFolder& folder, const char* name)
{
    return QString::fromStdString(folder / name);
}

/// A small job of the scene that `app` has open, written into `folder/out` when it runs.
zevRT_output_settings smallJob(TestApplication& app)
{
    // Works on a copy, so the settings of the open scene stay as they were; a test that wants the
    // queue to merge with the job's settings has to assign them back itself.
    zevRT_output_settings job = *app.render.outputSettings;
    job.render_folder = app.folder / "out";
    job.render_width = 32;
    job.render_height = 24;
    job.add_to_queue = true;
    return job;
}

} // namespace

TEST(RenderQueue, ListFileKeepsItsJobsButNoPassword)
{
    TemporaryFolder folder;
    QMap<QString, QString> passwords;
    // Each queue owns its store, so the second queue below gets another one over the same map.
    LumRenderQueue queue(QString::fromStdString(folder.path()), std::make_unique<MemoryStore>(passwords));
    LumRenderQueueJob image(qpath(folder, "a.jpg.ext")), vr(qpath(folder, "b.png.ext"));
    // The job files have to exist, because reading the list drops a job whose file is gone, as the
    // next test shows.
    folder.write("a.jpg.ext", "scene");
    folder.write("b.png.ext", "scene");
    image.output = "/out/a.jpg";
    image.textures = {"wood.jpg", "metal.png"};
    image.enabled = false;
    vr.type = LumRenderQueueJob::VR;
    vr.video_output = "ignored for VR";
    vr.vrFTPHost = "ftp.example";
    vr.vrFTPPassword = "secret";
    queue.jobs = {image, vr};
    ASSERT_TRUE(queue.write());

    const std::string text = read_file(folder / "q.xml");
    EXPECT_THAT(text, HasSubstr("<!--Lumetra queue file-->"));
    EXPECT_THAT(text, Not(HasSubstr("secret")));
    EXPECT_THAT(text, Not(HasSubstr("ignored for VR")));
    // Matching one long substring pins the order of these attributes as well as their values.
    // `save_frames` is true although the test never sets it.
    EXPECT_THAT(text, HasSubstr(R"(type="vr" create_video="false" save_frames="true" vrFTPHost="ftp.example")"));
    // The image job has no password and leaves no entry behind, so the single entry belongs to the
    // VR job.
    EXPECT_EQ(passwords.size(), 1);

    LumRenderQueue again(QString::fromStdString(folder.path()), std::make_unique<MemoryStore>(passwords));
    ASSERT_EQ(again.read(), LumRenderQueue::ReadResult::Read);
    ASSERT_EQ(again.jobs.size(), 2);
    EXPECT_FALSE(again.jobs[0].enabled);
    EXPECT_EQ(again.jobs[0].textures, image.textures);
    // The frame count was never set, so -1 has to survive being written and read.
    EXPECT_EQ(again.jobs[0].turntable_frames, -1);
    EXPECT_EQ(again.jobs[1].vrFTPPassword, "secret");
    // The store offers only reading and writing, so the entry can vanish only through a write of
    // an empty password.
    again.forget(again.jobs[1]);
    EXPECT_TRUE(passwords.isEmpty());
}

TEST(RenderQueue, ReadsWhatOthersWroteAndSurvivesDamage)
{
    TemporaryFolder folder;
    folder.write("a.ext", "scene");
    const std::string a = folder / "a.ext";
    // Four jobs, of which the first names no file and the third names one that does not exist, so
    // two remain. The text breaks off before the last `model` and the `queue` are closed, which
    // makes the result Damaged, yet the jobs read up to that point are kept.
    folder.write("q.xml", R"(<?xml version="1.0"?><queue>
        <model output="no file"/>
        <model file=")" + a + R"(" type="Image" total_frames="x"/>
        <model file=")" + folder / "gone.ext" +
                              R"("/>
        <model file=")" + a + R"(" type="animation" enabled="True"><texture>t.png</texture>)");
    LumRenderQueue queue(QString::fromStdString(folder.path()));
    EXPECT_EQ(queue.read(), LumRenderQueue::ReadResult::Damaged);
    ASSERT_EQ(queue.jobs.size(), 2);
    EXPECT_EQ(queue.jobs[0].type, LumRenderQueueJob::Image);
    // A number that cannot be parsed reads as 0, and a missing `enabled` counts as true.
    EXPECT_EQ(queue.jobs[0].total_frames, 0);
    EXPECT_TRUE(queue.jobs[0].enabled);
    EXPECT_EQ(queue.jobs[1].type, LumRenderQueueJob::Animation);
    EXPECT_FALSE(queue.jobs[1].enabled) << "only \"true\" is true";
    EXPECT_EQ(queue.jobs[1].textures, QStringList{"t.png"});
}

TEST(RenderQueue, MergesPendingJobsAndRemovesOnlyItsOwnStaleFiles)
{
    TemporaryFolder folder, elsewhere;
    zevRT_output_settings output;
    output.render_folder = "/renders/car";
    output.render_filename = "car.3.jpg";
    output.max_render_time = 5;
    // The pending list has a regular entry, one with an empty name, a line of another kind and one
    // without the space after the colon. Only the first and the last become jobs. Six characters
    // are skipped for the prefix, so the last path loses its leading slash, which `mid(1)` below
    // mirrors.
    folder.write("q.ext", "name: " + folder / "car.3.jpg.ext" + "\nname:\nother line\nname:" + folder / "x.ext\n");
    LumRenderQueue queue(QString::fromStdString(folder.path()));
    ASSERT_TRUE(queue.merge({.output = &output, .textures = {"a.png", "b.png", "a.png"}}));
    // Merging consumes the pending list, so a second merge would not add the same jobs again.
    EXPECT_FALSE(std::filesystem::exists(folder / "q.ext"));
    ASSERT_EQ(queue.jobs.size(), 2);
    EXPECT_EQ(queue.jobs[0].output, "/renders/car/car.3.jpg");
    // The movie goes to the parent of the render folder: `/renders/car` gives `/renders`.
    EXPECT_EQ(queue.jobs[0].video_output, "/renders");
    EXPECT_EQ(queue.jobs[0].total_frames, 1);
    // Follows from `max_render_time` being 5. The repeated `a.png` in the textures is dropped
    // while the order is kept.
    EXPECT_TRUE(queue.jobs[0].use_max_time);
    EXPECT_EQ(queue.jobs[0].textures, QStringList({"a.png", "b.png"}));
    EXPECT_EQ(queue.jobs[1].file, QString::fromStdString(folder / "x.ext").mid(1)) << "the separator is assumed";

    // One job file that the queue lists, one that nothing refers to and one that is about to be
    // marked as handed over. Only the unreferenced one may go.
    folder.write("car.3.jpg.ext", "job");
    folder.write("stale.jpg.ext", "job");
    folder.write("background.jpg.ext", "job");
    LumRenderQueue::markHandedOver(qpath(folder, "background.jpg.ext"));
    queue.removeStaleJobFiles();
    EXPECT_TRUE(std::filesystem::exists(folder / "car.3.jpg.ext"));
    EXPECT_TRUE(std::filesystem::exists(folder / "background.jpg.ext"));
    EXPECT_FALSE(std::filesystem::exists(folder / "stale.jpg.ext"));

    // Deleting is confined to the queue's own folder: the same call is refused for a job file
    // elsewhere and succeeds for one inside.
    elsewhere.write("precious.ext", "not a job of ours");
    EXPECT_FALSE(queue.deleteJobFile(qpath(elsewhere, "precious.ext")));
    EXPECT_TRUE(queue.deleteJobFile(qpath(folder, "car.3.jpg.ext")));
}

TEST(RenderQueueTab, ProcessesTheEnabledJobsFromTheirFrozenScenes)
{
    TestApplication app;
    SceneText red;
    red.contents = SceneText::square("middle", 11, 0, "1 0 0");
    ASSERT_TRUE(app.open(red));
    const QString folder = QString::fromStdString(app.api().render_paths()->zsnFilesFolder);

    zevRT_output_settings job = smallJob(app);
    // Both jobs are queued while the red square is open, so their job files hold the red scene.
    for (const char* name : {"first.png", "second.png"}) {
        job.render_filename = name;
        job.render_output_type = zevRT_OUTPUT_PNG;
        job.job_filename = QDir(folder).filePath(QString(name) + ".ext").toStdString();
        ASSERT_TRUE(app.api().render_image(job));
        // The engine may still be at work when `render_image` returns, so the job file counts as
        // complete only once it is idle.
        while (app.api().is_busy())
            QThread::msleep(20);
    }

    {
        // This tab takes in the pending jobs and unticks the second, then goes away. The later tab
        // starts from the disk, so the tick has to be stored the moment it changes.
        LumRenderQueueTab tab(folder);
        tab.refresh(true);
        ASSERT_EQ(tab.view()->topLevelItemCount(), 2);
        tab.view()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    }
    SceneText green;
    green.contents = SceneText::square("middle", 11, 0, "0 1 0");
    // Opened after queueing: a job that rendered the current scene instead of its own would come
    // out green.
    ASSERT_TRUE(app.open(green));

    const WithoutDisplay batchRuns;
    LumRenderQueueTab tab(folder);
    tab.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
    // No refresh comes first, so processing has to read the list itself.
    tab.processAction();

    const PictureFile first(app.folder / "out/first.png");
    ASSERT_EQ(first.width, 32);
    // Pixel 16, 12 is the middle of the 32 by 24 picture, where the square lies. Channel 0 is red
    // and channel 1 green.
    EXPECT_GT(first.value(16, 12, 0), 0.5f);
    EXPECT_LT(first.value(16, 12, 1), 0.3f) << "the scene as it was queued";
    EXPECT_FALSE(std::filesystem::exists(app.folder / "out/second.png"));
    // A finished job leaves the queue and the list on disk, while the unticked one stays in both.
    ASSERT_EQ(tab.queue().jobs.size(), 1);
    EXPECT_THAT(tab.queue().jobs[0].file.toStdString(), HasSubstr("second.png.ext"));
    const std::string list = read_file(QDir(folder).filePath("q.xml").toStdString());
    EXPECT_THAT(list, HasSubstr("second.png.ext"));
    EXPECT_THAT(list, Not(HasSubstr("first.png.ext")));
    // The job windows have gone; the view and the log say that the run is over.
    EXPECT_EQ(app->popupMessage, "Render queue done. Results saved: 1 of 1");
    ASSERT_FALSE(app->logContext->entries().isEmpty());
    EXPECT_EQ(app->logContext->entries().last().text, "Render queue done. Results saved: 1 of 1");
}

TEST(RenderQueueTab, SaysWhichJobsRenderedTheirRegionOnly)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const QString folder = QString::fromStdString(app.api().render_paths()->zsnFilesFolder);
    zevRT_output_settings job = smallJob(app);
    job.render_output_type = zevRT_OUTPUT_PNG;
    // Both jobs carry the same region corners and differ only in the switch, so a report based on
    // the corners alone would wrongly name `whole.png` too.
    for (const bool region : {true, false}) {
        job.region_rendering = region;
        job.region_sx = 8;
        job.region_sy = 4;
        job.region_ex = 24;
        job.region_ey = 20;
        job.render_filename = region ? "region.png" : "whole.png";
        job.job_filename = QDir(folder).filePath(QString::fromStdString(job.render_filename) + ".ext").toStdString();
        ASSERT_TRUE(app.api().render_image(job));
        while (app.api().is_busy())
            QThread::msleep(20);
        // The queue takes each job in with the settings that queued it, as the window does.
        *app.render.outputSettings = job;
        LumRenderQueueTab(folder).refresh(true);
    }
    const WithoutDisplay batchRuns;
    LumRenderQueueTab tab(folder);
    tab.refresh(false);
    ASSERT_EQ(tab.view()->topLevelItemCount(), 2);
    tab.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
    tab.processAction();

    EXPECT_EQ(app->popupMessage,
              "Render queue done. Results saved: 2 of 2. Rendered as a render region only: region.png");
    QStringList saved;
    // The prefix with the test's own folder picks out the lines about saved results from whatever
    // else was logged, in the order in which they were saved.
    for (const LogEntry& entry : app->logContext->entries())
        if (entry.text.startsWith("Queue result saved to: " + QString::fromStdString(app.folder.path())))
            saved << entry.text;
    EXPECT_EQ(saved.join("\n").toStdString(),
              "Queue result saved to: " + (app.folder / "out/region.png") +
                  " (render region 8, 4 - 24, 20)\nQueue result saved to: " + (app.folder / "out/whole.png"));
}

TEST(RenderQueueTab, JobsOfOneSceneInDifferentFormatsAreToldApartByTheirOutputs)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const QString folder = QString::fromStdString(app.api().render_paths()->zsnFilesFolder);
    // Each job is queued with the settings of its render and merged at once, as Add job does.
    LumRenderQueueTab tab(folder);
    // A reference this time, unlike the copies in the tests above: each change reaches the
    // application's settings, which the merge in `refresh(true)` reads.
    zevRT_output_settings& job = *app.render.outputSettings;
    job.render_folder = app.folder / "out";
    job.render_width = 16;
    job.render_height = 12;
    job.add_to_queue = true;
    for (const char* name : {"chair.1.tif", "chair.2.exr", "chair.3.png"}) {
        job.render_filename = name;
        job.job_filename = QDir(folder).filePath(QString(name) + ".ext").toStdString();
        ASSERT_TRUE(app.api().render_image(job));
        while (app.api().is_busy())
            QThread::msleep(20);
        tab.refresh(true);
    }
    QStringList names;
    for (int row = 0; row < tab.view()->topLevelItemCount(); ++row)
        names << tab.view()->topLevelItem(row)->text(1);
    EXPECT_EQ(names.join(", ").toStdString(), "chair.1.tif, chair.2.exr, chair.3.png");
}

TEST(RenderQueueTab, AJobThatFailsStaysQueued)
{
    TestApplication app;
    const QString folder = QString::fromStdString(app.folder.path());
    // The file exists, so the job survives the reading of the list and fails only when the program
    // tries to load it.
    app.folder.write("broken.jpg.ext", "no scene at all {");
    LumRenderQueue queue(folder);
    queue.jobs = {LumRenderQueueJob(qpath(app.folder, "broken.jpg.ext"))};
    queue.jobs[0].output = qpath(app.folder, "out/broken.jpg");
    ASSERT_TRUE(queue.write());

    const WithoutDisplay batchRuns;
    LumRenderQueueTab tab(folder);
    tab.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
    tab.processAction();
    EXPECT_EQ(tab.queue().jobs.size(), 1);
    EXPECT_TRUE(std::filesystem::exists(app.folder / "broken.jpg.ext"));
    EXPECT_EQ(app->popupMessage, "Render queue done. Results saved: 0 of 1");
    // The log names the picture, as the queue's rows do, not the job's file.
    const QList<LogEntry> log = app->logContext->entries();
    // Searches all entries, because the summary of the run is logged after the failure. If nothing
    // matches, the last entry is printed as a hint.
    EXPECT_TRUE(std::ranges::any_of(log, [](const LogEntry& entry) {
        return entry.text == "Queue job broken.jpg failed; it stays in the queue";
    })) << (log.isEmpty() ? std::string() : log.last().text.toStdString());
}

TEST(RenderQueueTab, TellsEachJobWhereItsBoxLiesSoThatTheJobsWindowLeavesTheStopButtonInSight)
{
    TestApplication app;
    const QString folder = QString::fromStdString(app.folder.path());
    // A stand-in for the program notes what the job is told and renders for a moment.
    app.folder.write("job.sh", "#!/bin/sh\necho \"$LUMETRA_RENDER_KEEP_CLEAR\" >>\"" + app.folder / "told.txt" +
                                   "\"\nsleep 0.3\n");
    // The script is written as an ordinary file and needs the execute permission before it can be
    // started as the render program.
    std::filesystem::permissions(app.folder / "job.sh", std::filesystem::perms::owner_all);
    LumRenderQueue queue(folder);
    for (const char* name : {"a.jpg.ext", "b.jpg.ext"}) {
        app.folder.write(name, "scene");
        queue.jobs.append(LumRenderQueueJob(qpath(app.folder, name)));
    }
    ASSERT_TRUE(queue.write());

    LumRenderQueueTab tab(folder);
    tab.setRenderProgram(qpath(app.folder, "job.sh"));
    // Without this the button would never count as visible, since a widget is visible only when
    // its parents are shown.
    tab.show();
    QRect stop;
    QTimer look;
    // The button is looked for while the jobs run, as `processAction` returns only afterwards.
    // Each job sleeps 0.3 seconds and the timer fires every 20 ms, which leaves about 15 looks per
    // job. The position is taken in global coordinates, the ones in which the box is compared.
    look.callOnTimeout([&] {
        for (QPushButton* button : tab.findChildren<QPushButton*>())
            if (button->text() == "Stop render queue processing" && button->isVisible())
                stop = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    });
    look.start(20);
    tab.processAction();
    // Guards the loop below: if the button was never seen, the rectangle would still be empty and
    // the comparison would say nothing.
    ASSERT_FALSE(stop.isEmpty());
    const QStringList told = QString::fromStdString(read_file(app.folder / "told.txt")).split('\n', Qt::SkipEmptyParts);
    // The script appends one line per job. An empty line is skipped by the split, so a job that
    // was told nothing shows up as a missing entry here.
    ASSERT_EQ(told.size(), 2);
    for (const QString& rect : told) {
        const QStringList numbers = rect.split(',');
        ASSERT_EQ(numbers.size(), 4) << rect.toStdString();
        const QRect box(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
        EXPECT_TRUE(box.contains(stop)) << rect.toStdString() << " leaves out the button at " << stop.x() << ","
                                        << stop.y();
    }
}

TEST(RenderQueueTab, MovesAndDeletesTheSelectedJobs)
{
    TestApplication app;
    const QString folder = QString::fromStdString(app.folder.path());
    LumRenderQueue queue(folder);
    for (const char* name : {"a.ext", "b.ext", "c.ext"}) {
        app.folder.write(name, "job");
        queue.jobs.append(LumRenderQueueJob(qpath(app.folder, name)));
    }
    ASSERT_TRUE(queue.write());

    LumRenderQueueTab tab(folder);
    tab.refresh(false);
    QTreeWidget& view = *tab.view();
    // Reads the rows anew on each call. These jobs have no output, so column 1 shows the job
    // file's name without `.ext`.
    const auto names = [&] {
        QStringList order;
        for (int row = 0; row < view.topLevelItemCount(); ++row)
            order << view.topLevelItem(row)->text(1);
        return order;
    };
    view.topLevelItem(0)->setSelected(true);
    view.topLevelItem(2)->setSelected(true);
    // With a and c selected, a is already at the top and stays, while c changes places with b: a,
    // c, b.
    tab.moveUp();
    EXPECT_EQ(names(), QStringList({"a", "c", "b"})) << "the first row stays where it is";
    // The selection has followed the rows, so a and c move again. c passes b first, giving a, b,
    // c, then a passes b, giving b, a, c.
    tab.moveDown();
    EXPECT_EQ(names(), QStringList({"b", "a", "c"}));
    // A separate queue reads the list from disk, which shows that moving rows stores the new order
    // without further action.
    LumRenderQueue stored(folder);
    stored.read();
    ASSERT_EQ(stored.jobs.size(), 3);
    EXPECT_THAT(stored.jobs[0].file.toStdString(), testing::EndsWith("b.ext"));

    view.clearSelection();
    view.topLevelItem(0)->setSelected(true);
    // The answer has to be set before the action that asks. After "No" all three rows remain;
    // after "Yes" the row, the queue's job and its file on disk are gone.
    app.shell.pressNext("No");
    tab.deleteAction();
    EXPECT_EQ(names().size(), 3);
    app.shell.pressNext("Yes");
    tab.deleteAction();
    EXPECT_EQ(names(), QStringList({"a", "c"}));
    EXPECT_FALSE(std::filesystem::exists(app.folder / "b.ext"));
    EXPECT_EQ(tab.queue().jobs.size(), 2);
}

namespace {

/// What a cancelled run of the queue left: the jobs still queued and the cancelled one's job file.
struct Cancelled {
    qsizetype queued = 0;
    // The full path, made from the bare name the caller passed, so that the caller can check the
    // file.
    std::string jobFile;
};

/// Queues the job under its job file's name, processes the queue and cancels the processing with "Yes" as soon as
/// `due` holds.
Cancelled cancelWhileRunning(TestApplication& app, zevRT_output_settings job, const std::function<bool()>& due)
{
    const QString folder = QString::fromStdString(app.api().render_paths()->zsnFilesFolder);
    job.add_to_queue = true;
    job.job_filename = QDir(folder).filePath(QString::fromStdString(job.job_filename)).toStdString();
    // EXPECT instead of ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(app.api().render_image(job));
    while (app.api().is_busy())
        QThread::msleep(20);

    const WithoutDisplay batchRuns;
    LumRenderQueueTab tab(folder);
    tab.refresh(true);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &tab, [&] {
        if (!due())
            return;
        // Stopped before cancelling, because the cancel brings up a question and further ticks
        // during it would cancel again.
        watch.stop();
        for (QProgressDialog* progress : tab.findChildren<QProgressDialog*>())
            progress->cancel();
    });
    watch.start(20);
    // Lined up beforehand, because `processAction` does not return until the run is over and the
    // question appears in the middle of it.
    app.shell.pressNext("Yes");
    tab.processAction();
    // Also catches a run that ended before `due` held: the question would then never have been
    // shown.
    EXPECT_THAT(app.shell.shown.join(" ").toStdString(), HasSubstr("cancel the processing of the render queue"));
    return {tab.queue().jobs.size(), job.job_filename};
}

} // namespace

TEST(RenderQueueTab, CancellingStopsTheRunningJobAndKeepsIt)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    zevRT_output_settings job = *app.render.outputSettings;
    job.render_folder = app.folder / "out";
    job.render_filename = "slow.png";
    job.render_output_type = zevRT_OUTPUT_PNG;
    // Size and samples are set high so that the render is still going when the cancel comes. With
    // a quicker job the picture would be finished and the test would fail.
    job.render_width = 1600;
    job.render_height = 1200;
    job.render_samples = 256;
    job.job_filename = "slow.png.ext";
    // Starts before the job is queued, so the 1500 ms include the time for queueing, not just that
    // of the render.
    QElapsedTimer running;
    running.start();
    const Cancelled left = cancelWhileRunning(app, job, [&] { return running.elapsed() > 1500; });
    ASSERT_EQ(left.queued, 1u);
    EXPECT_TRUE(std::filesystem::exists(left.jobFile));
    EXPECT_FALSE(std::filesystem::exists(app.folder / "out/slow.png"));
}

TEST(RenderQueueTab, CancellingAMovieEndsItsRunAsStopDoesLeavingNoneOfItsFrames)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    zevRT_output_settings job = *app.render.outputSettings;
    job.render_folder = app.folder / "out/frames";
    job.render_output_type = zevRT_OUTPUT_PNG;
    job.render_width = 160;
    job.render_height = 120;
    job.animation_rendering = job.video_output = true;
    // The frames serve only as input for the movie, so none of them may remain after a cancel.
    job.frames_output = false;
    job.animation_begin_time = 0;
    job.animation_end_time = 20;
    // 2000 frames, numbered 0 to 1999, keep the run going long after the third one, `car.2.png`,
    // sets off the cancel.
    job.animation_number_of_frames = 2000;
    job.animation_first_frame = 0;
    job.animation_last_frame = 1999;
    job.animation_filenames = "car.%d.png";
    job.video_format = 2;
    job.video_filename = app.folder / "out/car.mp4";
    job.job_filename = "car.mp4.ext";
    bool framesWritten = false;
    // The assignment inside the condition records that frames did appear. Polling stops at the
    // first true result, so the later removal of the frames cannot reset it.
    const Cancelled left = cancelWhileRunning(
        app, job, [&] { return framesWritten = std::filesystem::exists(app.folder / "out/frames/car.2.png"); });
    // Without this check the missing folder at the end would also be met by a run that never wrote
    // a frame.
    ASSERT_TRUE(framesWritten);
    ASSERT_EQ(left.queued, 1u);
    EXPECT_TRUE(std::filesystem::exists(left.jobFile)) << "the job stays queued";
    // The whole `out` folder has to be gone, which covers the frames folder inside it and any
    // started `car.mp4`.
    EXPECT_FALSE(std::filesystem::exists(app.folder / "out")) << "the frames that nobody asked for stay";
}

TEST(RenderQueueTab, SendsTheSelectedJobsToTheNetworkWithTheirKindAndFiles)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const QString folder = QString::fromStdString(app.folder.path());
    const QString icon = QString::fromStdString(app.folder.write("loading.png", "picture"));
    // The loading icon belongs to the VR settings of the application, not to a job, and is
    // expected only among the files of the VR job.
    app->renderContext->vrSettings.loadingIcon = icon;
    app->renderContext->outputSettings->video_output = true;

    LumRenderQueue queue(folder);
    const std::pair<const char*, int> kinds[] = {
        {"still.ext", LumRenderQueueJob::Image},
        {"movie.ext", LumRenderQueueJob::Animation},
        {"turntable.ext", LumRenderQueueJob::VR},
        {"timed.ext", LumRenderQueueJob::Image},
    };
    for (const auto& [name, type] : kinds) {
        LumRenderQueueJob job(QString::fromStdString(app.folder.write(name, "job")));
        job.type = type;
        job.textures = {"wood.jpg"};
        // Compares the text: the names are plain character pointers, and comparing those would
        // compare addresses.
        job.use_max_time = std::string_view(name) == "timed.ext";
        queue.jobs.append(job);
    }
    ASSERT_TRUE(queue.write());

    LumRenderQueueTab tab(folder);
    tab.refresh(false);
    tab.view()->selectAll();
    const QList<QueueJobExtended> jobs = tab.selectedNetworkJobs();

    // A job in maximum time mode renders only here, and says so.
    ASSERT_EQ(app.shell.shown.size(), 1);
    EXPECT_THAT(app.shell.shown[0].toStdString(), HasSubstr("maximum time mode"));
    // Four jobs are selected and the timed one is left out; the others keep their order, so index
    // 2 is the VR job.
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(jobs[0].typeFlags, QueueJob::Still);
    EXPECT_EQ(jobs[1].typeFlags, QueueJob::Animation | QueueJob::EncodeMovie);
    EXPECT_EQ(jobs[2].typeFlags, QueueJob::VRImages | QueueJob::KeepFrames);
    EXPECT_EQ(jobs[0].textures, QStringList("wood.jpg"));
    // The icon is appended after the job's own textures, while the still above gets its texture
    // alone.
    EXPECT_EQ(jobs[2].textures, QStringList({"wood.jpg", icon}));
}
