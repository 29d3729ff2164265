#include "desktop/render/batch_render.h"

#include "core/scene/camera.h"
#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/output.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "core/scenelang/scene_api.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/render_session/missing_pictures.h"
#include "desktop/app/scene_model/vr_grid.h"
#include "desktop/app/startup_options.h"
#include "desktop/output/output_driver.h"
#include "desktop/render/batch_messages.h"
#include "desktop/render/ending_signals.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/movie_encoding.h"
#include "desktop/render/vr_ftp.h"
#include "desktop/render/vr_render.h"
#include "engine_api/api.h"
#include "engine_api/render/outputs.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <optional>

namespace {

zevAnimation* animationNamed(zevGroup_item* first, const char* name)
{
    for (zevGroup_item& item : zev_linked(first))
        if (item.holds_animation() && item.animation && item.animation->name == name)
            return item.animation;
    return nullptr;
}

zevAnimation* makeAnimation(zevScene& scene, const char* type, const char* name)
{
    zevScene_api& builder = *scene.scene_api;
    builder.set_api_flags(zevAPI_DETACHED);
    builder.begin_animation(type, name);
    zevAnimation* made = builder.end_animation();
    builder.set_api_flags(0);
    return made;
}

/// Gives the loaded scene the two animations that make the views of a VR grid, as the window's own render does:
/// the model turns through the columns and the view camera tilts through the rows, while every other animation of
/// the scene stays still. A scene that the window handed over carries them already; they are set again all the same.
void setUpVrAnimations(zevScene& scene, const LumVRSettings& vr, float inclination)
{
    zevGroup* root = zev_scene_hierarchy_get(scene);
    zevCamera* camera = zev_camera_get(scene);
    zevAnimation* turn = nullptr;
    zevAnimation* tilt = nullptr;
    if (root) {
        turn = animationNamed(root->first_item, lumVrObjectAnimation);
        if (!turn && (turn = makeAnimation(scene, "vr_object", lumVrObjectAnimation))) {
            zevGroup_item* item = root->add_animation(turn, true);
            turn->item = item;
            zev_group_item_get_id(scene, item);
        }
    }
    if (camera) {
        tilt = animationNamed(camera->animations, lumVrCameraAnimation);
        if (!tilt && (tilt = makeAnimation(scene, "vr_camera", lumVrCameraAnimation))) {
            auto* item = new zevGroup_item(zevITEM_ANIMATION);
            item->animation = tilt;
            zevGroup_item** end = &camera->animations;
            while (*end)
                end = &(*end)->next;
            *end = item;
            tilt->item = item;
            zev_group_item_get_id(scene, item);
        }
    }
    const auto revive = [](zevAnimation* animation) {
        if (animation)
            animation->set(zevAnimation::Disabled | zevAnimation::Deleted | zevAnimation::DisabledForVR, false);
    };
    revive(turn);
    revive(tilt);
    lumSetVrGridViews(turn, tilt, vr.hFrames, vr.vFrames, vr.uAngleBegin, vr.uAngleEnd, vr.vAngleBegin, vr.vAngleEnd,
                      inclination);

    // The model's own animations would move it between the views; as in the window, they stand still meanwhile.
    const auto hold = [turn](zevAnimation* animation) {
        if (animation && animation != turn && !animation->has(zevAnimation::Disabled))
            animation->set(zevAnimation::Disabled | zevAnimation::DisabledForVR);
    };
    if (root)
        zev_walk_groups(
            *root, [](zevGroup&) { return true; },
            [&](zevGroup&, zevGroup_item& item) {
                if (item.holds_animation())
                    hold(item.animation);
                else if (item.holds_object())
                    for (zevGroup_item& own : zev_linked(item.attached_animations()))
                        hold(own.animation);
            },
            [](zevGroup&) {});
}

class BatchJob {
    Q_DECLARE_TR_FUNCTIONS(BatchJob)

public:
    explicit BatchJob(const LumStartupOptions& options) : options_(options), file_(options.fileName.toStdString())
    {
        configuration_.setSaveOnExit(false);
        // Before the window's first start has made the Renderings folder, a still goes where that start will make it,
        // not into the folder that the run was started in.
        if (configuration_.renderingsFolder.isEmpty())
            configuration_.renderingsFolder = configuration_.standardFolder(LumResourceKind::Renderings);
    }

    /// The renderer ends last, once the run has said what it wrote, or why it wrote nothing: its "Exit done" closes
    /// what the run prints.
    bool run()
    {
        const bool done = startRenderer() && load() && render() && finish();
        endRenderer();
        return done;
    }

private:
    bool startRenderer();
    void endRenderer();
    bool load();
    bool render();
    bool finish();
    bool makeMovie();
    QDir framesFolder() const;
    QString writtenFramePattern() const;
    void removeFrames();
    void removeMadeFolders();
    void discardWork();
    bool endIfAsked();
    void prepareVR();
    void removeVRFrames();
    bool finishVR();
    QString describe(zevRT_status failure) const;
    QStringList outputFolders() const;
    bool makeOutputFolders();
    bool makeFolder(const QString& folder);
    bool declaresOutputs() const;
    QStringList earlierOutputs() const;
    bool keepEarlierOutputs();
    QString stillFile() const;
    bool writtenByTheRun(const QString& file) const;
    static void tellSaved(const QString& text, const QString& path);
    /// As `tellSaved`, with `inRegion` where the job rendered its region only, which a user who forgot the ticked
    /// region would otherwise not learn of until the picture was opened.
    void tellSaved(const QString& text, const QString& inRegion, const QString& path) const;

    /// First: a run asked to end before its renderer starts ends as soon as it can.
    LumEndingSignals ending_;
    const LumStartupOptions& options_;
    const std::string file_;
    LumConfigurationContext configuration_{LumProduct::majorVersion};
    std::unique_ptr<zevRT_api> api_ = zevRT_api_create();
    /// From the renderer's start until its cleanup.
    std::optional<LumBatchMessages> messages_;
    zevRT_output_settings output_;
    LumVRSettings vr_;
    QString vrFrames_;
    /// The frame images and their passes, named while the scene is there.
    QStringList frameFiles_;
    /// The output folders that were not there before the run made them.
    QStringList madeFolders_;
    QString still_;
    QStringList stillPasses_;
    /// Shortly before the render began: files older than that were not written by it.
    QDateTime started_;
    float azimuth_ = 0;
    float inclination_ = 0;
    /// The renderer finished the job's render.
    bool rendered_ = false;
};

bool BatchJob::startRenderer()
{
    api_->set_version(LumProduct::majorVersion, LumProduct::minorVersion, LumProduct::buildNumber);
    const zevRT_status status = api_->init({.application_path = QCoreApplication::applicationFilePath().toStdString(),
                                            .scene_file = file_,
                                            .thread_count = std::max(0, options_.threads),
                                            .verbosity = options_.optionV ? zevRT_VERBOSE : zevRT_QUIET,
                                            .batch_mode = true},
                                           configuration_.renderPaths());
    if (status != zevRT_OK) {
        reportBatchError(describe(status));
    } else {
        messages_.emplace(options_.optionV);
        // Starting the renderer clears a stop that was asked for before.
        if (LumEndingSignals::caught())
            zev_stop_request();
    }
    addPictureFoldersToSearchPath(configuration_, QCoreApplication::applicationFilePath());
    return status == zevRT_OK;
}

void BatchJob::endRenderer()
{
    if (rendered_)
        api_->stop();
    api_.reset();
}

QString BatchJob::describe(zevRT_status failure) const
{
    switch (failure) {
    case zevRT_CANNOT_START:
        return tr("Cannot start Lumetra 4 (already installed?)\n");
    case zevRT_CORE_FAILED:
        return tr("Failed initializing Lumetra 4");
    case zevRT_INCOMPATIBLE_CORE:
        return tr("Failed initializing Lumetra 4. Incompatible zevrender version.");
    case zevRT_CANNOT_OPEN:
        return tr("Cannot open file \"%1\"\n").arg(options_.fileName.left(200));
    case zevRT_NO_SSE2:
        return tr("Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to "
                  "run Lumetra 4 on this machine. Contact Orvane with any questions at %1")
            .arg(LumProduct::supportAddress);
    case zevRT_BEGIN_FAILED:
        return tr("Failed initializing Lumetra 4 API\n");
    default:
        return tr("Could not initialize Lumetra 4\n");
    }
}

bool BatchJob::load()
{
    // Without a display nobody could close the window.
    if (!options_.server && LumShell::hasDisplay())
        outqt_register(*api_->scene(), nullptr);
    if (const zevRT_status status = api_->load_scene(file_); status != zevRT_OK) {
        // What the reader found is said before; a file that it does not begin to read gets its reason here.
        if (status != zevRT_PARSE_FAILED)
            zev_error("Failed reading input file \"%s\"%s\n", file_.c_str(), lumUnreadSceneReason(status));
        if (!api_->stop_requested())
            reportBatchError(tr("Failed reading input file \"%1\". Please contact %2")
                                 .arg(options_.fileName, LumProduct::supportAddress));
        return false;
    }
    if (api_->setup(true) != zevRT_OK) {
        // A run asked to end while it prepared is stopped, not broken.
        if (!endIfAsked())
            zev_error("Failed preparing for rendering\n");
        return false;
    }
    zevScene& scene = *api_->scene();
    zev_scene_hierarchy_remap_identifiers(scene, zev_scene_hierarchy_get(scene));
    lumWarnOfMissingPictures(*api_);
    return !endIfAsked();
}

bool BatchJob::render()
{
    api_->get_output_settings(output_);
    zevRT_settings scene;
    if (api_->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData) && scene.item.text)
        vr_.readFromScene(scene);
    // An animation that keeps neither a movie nor its frames leaves nothing of its work; the render dialog refuses it
    // with the same words. Rendered, its frames would stay in the frames folder unasked.
    if (!vr_.vrEnabled && output_.animation_rendering && !output_.video_output && !output_.frames_output) {
        reportBatchError(tr("You have to choose to encode video, create frames or both! The animation of %1 has "
                            "neither \"Video Output\" nor \"Frames Output\" chosen. Nothing was rendered.")
                             .arg(QDir::toNativeSeparators(options_.fileName)));
        return false;
    }
    // A job that the window handed over was named, and any overwrite agreed, there; its scene declares its files.
    if (!options_.remove && !declaresOutputs() && !keepEarlierOutputs())
        return false;
    if (vr_.vrEnabled)
        prepareVR();
    if (!makeOutputFolders()) {
        removeVRFrames();
        return false;
    }
    const bool movie = !vr_.vrEnabled && output_.animation_rendering && output_.video_output;
    if (movie && !output_.frames_output)
        frameFiles_ = lumAnimationFrameFiles(api_.get(), output_, framesFolder(), writtenFramePattern());
    // The movie is made as soon as the last frame is rendered: a render window left open must not hold it back.
    // Frames that go once the movie is made are rendered as the scene is seen, since the movie keeps no alpha.
    if (movie && (!output_.no_wait || output_.render_output_alpha != lumAnimationFramesHaveAlpha(output_))) {
        output_.no_wait = true;
        output_.render_output_alpha = lumAnimationFramesHaveAlpha(output_);
        api_->set_output_settings(output_);
    }
    if (!output_.animation_rendering) {
        still_ = stillFile();
        stillPasses_ = lumStillPasses(api_.get(), output_, still_);
    }
    started_ = QDateTime::currentDateTime().addSecs(-1);
    if (!api_->start()) {
        zev_warning("Rendering was stopped\n");
        // A movie stopped before its end is not made, and its frames were never asked for, unless the user chose to
        // save the render as it stood; a set so stopped keeps its pictures.
        const bool saved = api_->scene() && zev_save_requested(*api_->scene());
        if (saved && !vrFrames_.isEmpty()) {
            std::printf("%s\n", qUtf8Printable(lumKeepStoppedVRPictures(vr_, vrFrames_)));
            std::fflush(stdout);
            vrFrames_.clear();
        }
        removeVRFrames();
        if (!saved)
            discardWork();
        return false;
    }
    // A still whose refinement a stop ended may be left without its picture, though its render did not fail.
    if (!output_.animation_rendering && !vr_.vrEnabled && !writtenByTheRun(still_) && endIfAsked())
        return false;
    rendered_ = true;
    return true;
}

/// A job that asked for a movie is finished only when the movie exists; until then its frames stay.
bool BatchJob::finish()
{
    if (vr_.vrEnabled)
        return finishVR();
    if (!output_.animation_rendering) {
        const QString inRegion = tr("Saved render to %1 (render region %2)");
        if (writtenByTheRun(still_))
            tellSaved(QCoreApplication::translate("LumRenderDialog", "Saved render to %1"), inRegion, still_);
        QStringList passes;
        for (const QString& pass : std::as_const(stillPasses_))
            if (QFileInfo::exists(pass))
                passes.append(QDir::toNativeSeparators(pass));
        if (!passes.isEmpty())
            tellSaved(tr("Saved passes beside it: %1"), passes.join(", "));
        return true;
    }
    if (!output_.video_output) {
        const QString inRegion = tr("Saved frames to %1 (render region %2)");
        tellSaved(QCoreApplication::translate("LumRenderDialog", "Saved frames to %1"), inRegion,
                  framesFolder().absolutePath());
        return true;
    }
    if (!makeMovie()) {
        endIfAsked();
        return false;
    }
    if (!output_.frames_output)
        removeFrames();
    const QString inRegion = tr("Saved movie to %1 (render region %2)");
    tellSaved(QCoreApplication::translate("LumRenderDialog", "Saved movie to %1"), inRegion,
              framesFolder().absoluteFilePath(QString::fromStdString(output_.video_filename)));
    return true;
}

bool BatchJob::writtenByTheRun(const QString& file) const
{
    const QFileInfo written(file);
    return written.exists() && written.lastModified() >= started_;
}

/// Where a finished job's outputs went, as the window says it, whatever the verbosity.
void BatchJob::tellSaved(const QString& text, const QString& path)
{
    std::printf("%s\n", qUtf8Printable(text.arg(QDir::toNativeSeparators(path))));
    std::fflush(stdout);
}

void BatchJob::tellSaved(const QString& text, const QString& inRegion, const QString& path) const
{
    if (!output_.region_rendering)
        return tellSaved(text, path);
    const QString corners = QString("%1, %2 - %3, %4")
                                .arg(output_.region_sx)
                                .arg(output_.region_sy)
                                .arg(output_.region_ex)
                                .arg(output_.region_ey);
    std::printf("%s\n", qUtf8Printable(inRegion.arg(QDir::toNativeSeparators(path), corners)));
    std::fflush(stdout);
}

/// The still's picture: the file that the scene declares in the job's image format and that is no pass of another
/// (a job that the window handed over declares its passes and its render window beside it), or else the one that
/// the job names.
QString BatchJob::stillFile() const
{
    QStringList pictures;
    const std::optional<zevRT_image_format> format = zevRT_output_format(output_);
    if (const zevScene* scene = api_->scene(); scene && format)
        for (const zevOutput& declared : zev_linked(scene->outputs))
            if (!declared.file.empty() && declared.type == format->driver && declared.elements == format->elements)
                pictures.append(QFileInfo(QString::fromStdString(declared.file)).absoluteFilePath());
    for (const QString& picture : std::as_const(pictures))
        if (std::ranges::none_of(pictures, [&](const QString& other) {
                return lumStillPasses(api_.get(), output_, other).contains(picture);
            }))
            return picture;
    return framesFolder().absoluteFilePath(QString::fromStdString(output_.render_filename));
}

bool BatchJob::makeMovie()
{
    QCoreApplication::processEvents();
    if (LumEndingSignals::caught())
        return false;
    const QString folder = QString::fromStdString(output_.render_folder);
    const LumVideoInput input = prepareVideoEncoding(
        folder.isEmpty() ? "." : folder, output_.fps, QString::fromStdString(output_.video_filename),
        QCoreApplication::applicationDirPath(), QString("lumetra%1-video-files").arg(LumProduct::majorVersion),
        folder.isEmpty() ? "." : folder, writtenFramePattern(), output_.video_format,
        lumAnimationFramesHaveAlpha(output_));

    // A run asked to end while the frames were gathered starts no encoder, and its failures are of no concern.
    bool made = false;
    if (input.result != LumVideoInput::Ready) {
        if (!LumEndingSignals::caught())
            LumShell::critical(nullptr, LumProduct::boxTitle(), input.error);
    } else if (!LumEndingSignals::caught()) {
        LumRenderMovieDialog encoder(input);
        QObject::connect(&ending_, &LumEndingSignals::endRequested, &encoder, &LumRenderMovieDialog::cancel);
        const bool encoded = encoder.run() == QDialog::Accepted && !LumEndingSignals::caught();
        made = finishVideoEncoding(input, encoded);
    }
    removeDirectoryTree(input.sequenceFolder);
    return made;
}

/// The frames that the run writes, whatever suffix their pattern has: those the movie is made of and that go after it.
QString BatchJob::writtenFramePattern() const
{
    return lumWrittenFramePattern(QString::fromStdString(output_.animation_filenames), output_.render_output_type);
}

QDir BatchJob::framesFolder() const
{
    return QDir(output_.render_folder.empty() ? "." : QString::fromStdString(output_.render_folder));
}

/// What a stopped run had made and nobody asked to keep: the frames of a movie without frames output, the frames of a
/// VR set, and the folders that it made for them once they are empty.
void BatchJob::discardWork()
{
    removeFrames();
    removeVRFrames();
    removeMadeFolders();
}

/// A run that its queue or its user asked to end, between the steps of its render or after it, ends as when its render
/// was stopped. Returns whether it was asked.
bool BatchJob::endIfAsked()
{
    if (!LumEndingSignals::caught())
        return false;
    zev_warning("Rendering was stopped\n");
    discardWork();
    return true;
}

/// The folders that the run made and that a stop left empty go as well.
void BatchJob::removeMadeFolders()
{
    std::ranges::sort(madeFolders_, std::greater{}, &QString::size);
    for (const QString& folder : std::as_const(madeFolders_))
        QDir().rmdir(folder);
}

void BatchJob::removeFrames()
{
    if (frameFiles_.isEmpty())
        return;
    // Earlier files of the frames' names, which a run stopped before them leaves as they were.
    for (const QString& file : std::as_const(frameFiles_))
        if (QFileInfo(file).lastModified() >= started_)
            QFile::remove(file);
    if (!output_.render_folder.empty())
        framesFolder().rmdir(framesFolder().absolutePath());
}

/// Points the job at a folder of its own for the frames, and notes where the camera stands before it moves.
void BatchJob::prepareVR()
{
    if (LumCameraRecord camera; api_->get_camera({}, camera))
        LumCameraContext::anglesOf(zevVector(camera.direction), azimuth_, inclination_);
    bool prepared = false;
    if (vr_.vrType == LumVRSettings::animationType)
        prepared = vr_.setupAnimationRenderOutput(output_, &vrFrames_);
    // The frames' folder lies inside the set's, which a typed folder may not have made yet.
    else if ((vr_.folder.isEmpty() || makeFolder(vr_.folder)) && vr_.createTempFolder(vrFrames_))
        prepared = vr_.setupRenderOutput(output_, &vrFrames_);
    if (vr_.vrType != LumVRSettings::animationType && api_->scene()) {
        const std::lock_guard lock(*api_);
        setUpVrAnimations(*api_->scene(), vr_, inclination_);
    }
    if (prepared) {
        vr_.nameRenderAfterSet(output_);
        output_.render_in_background = false;
        output_.no_wait = true;
        api_->set_output_settings(output_);
    } else {
        removeVRFrames();
    }
    zevRT_settings background;
    if (api_->get_settings(background, zevRT_settings_mask(ZEVRT_SETTINGS_BACKGROUND_COLOR))) {
        vr_.backgroundRed = background.background_color.r;
        vr_.backgroundGreen = background.background_color.g;
        vr_.backgroundBlue = background.background_color.b;
    }
    vr_.imageExtension = output_.render_output_type == zevRT_OUTPUT_PNG ? "png" : "jpg";
}

/// The set's frames folder is named to nobody but the set: a run that builds no set takes it away.
void BatchJob::removeVRFrames()
{
    if (!vrFrames_.isEmpty())
        LumVRSettings::removeFolder(vrFrames_);
    vrFrames_.clear();
}

/// Builds the viewer from the frames; its notice and upload follow. A viewer that could not be written keeps them. A
/// run asked to end before the viewer was whole leaves neither the frames nor the part of the set that it wrote.
bool BatchJob::finishVR()
{
    if (endIfAsked())
        return false;
    const QString frames = vrFrames_.isEmpty() ? QString::fromStdString(output_.render_folder) : vrFrames_;
    const QString set = QDir(vr_.folder).filePath(vr_.name);
    const bool setWasThere = vr_.name.isEmpty() || QFileInfo::exists(set);
    bool wroteWidget = false;
    bool built = false;
    if (vr_.vrType == LumVRSettings::animationType) {
        built = vr_.buildAnimationOutput(frames, wroteWidget);
    } else {
        built = vr_.buildOutput(frames, true, wroteWidget, false, false, azimuth_, inclination_);
        if (built && !vrFrames_.isEmpty() && !LumEndingSignals::caught())
            LumVRSettings::removeFolder(vrFrames_);
    }
    if (LumEndingSignals::caught()) {
        // The frames may be gone already; a set that was there before is not this run's to remove.
        if (!setWasThere)
            removeDirectoryTree(set);
        endIfAsked();
        return false;
    }
    if (!built) {
        reportBatchError(tr("Failed to write the VR output to %1. The frames are kept in %2.")
                             .arg(QDir(vr_.folder).filePath(vr_.name), frames));
        return true;
    }
    tellSaved(QCoreApplication::translate("LumRenderDialog", "Saved LumetraVR viewer to %1"), vr_.viewerPage());
    if (wroteWidget && vr_.iBooksShowDialog) {
        LumVRIBooksWidgetDialog notice(&vr_, nullptr);
        LumShell::instance().exec(notice);
    }
    // The batch run's own configuration, not the application's, names the preferred server.
    const LumVRFtpSettings ftp = LumVRFtpSettings::resolve(vr_, lumPreferenceFtpSettings(configuration_), nullptr);
    if (!ftp.host.isEmpty())
        LumVRFtp(&vr_, nullptr).upload(ftp, false);
    return true;
}

/// Every folder that the job's outputs name: that of the still or the frames and of their passes, the movie's and the
/// VR set's.
QStringList BatchJob::outputFolders() const
{
    const QDir folder = framesFolder();
    const bool animation = output_.animation_rendering;
    // The first image with its passes; the others go where it goes.
    zevRT_output_settings first = output_;
    first.animation_last_frame = first.animation_first_frame;
    QStringList folders;
    for (const QString& file :
         lumAnimationFrameFiles(api_.get(), first, folder,
                                animation ? writtenFramePattern() : QString::fromStdString(output_.render_filename)))
        folders.append(QFileInfo(file).absolutePath());
    // A job handed over by the window declares its images and passes in its scene.
    if (const zevScene* scene = api_->scene())
        for (const zevOutput& declared : zev_linked(scene->outputs))
            if (!declared.file.empty())
                folders.append(
                    QFileInfo(QString::fromStdString(
                                  animation ? zev_format_frame_name(declared.file, output_.animation_first_frame)
                                            : declared.file))
                        .absolutePath());
    if (animation && output_.video_output && !vr_.vrEnabled)
        folders.append(
            QFileInfo(folder.absoluteFilePath(QString::fromStdString(output_.video_filename))).absolutePath());
    if (vr_.vrEnabled && !vr_.folder.isEmpty())
        folders.append(QDir(vr_.folder).absolutePath());
    folders.removeDuplicates();
    return folders;
}

/// Makes the folders before anything is rendered: a run that could not put its work anywhere says so at once.
bool BatchJob::makeOutputFolders()
{
    for (const QString& folder : outputFolders()) {
        if (!makeFolder(folder)) {
            reportBatchError(tr("Cannot create the output folder %1. Nothing was rendered.").arg(folder));
            return false;
        }
    }
    return true;
}

/// Makes a folder with its missing parents, and notes those that a stop may remove again.
bool BatchJob::makeFolder(const QString& folder)
{
    for (QString missing = QDir::cleanPath(folder); !missing.isEmpty() && !QFileInfo::exists(missing);
         missing = QFileInfo(missing).path())
        madeFolders_.append(missing);
    return QDir().mkpath(folder);
}

bool BatchJob::declaresOutputs() const
{
    const zevScene* scene = api_->scene();
    return scene && std::ranges::any_of(zev_linked(scene->outputs),
                                        [](const zevOutput& declared) { return !declared.file.empty(); });
}

/// The files and folders of earlier renders that this job would write over.
QStringList BatchJob::earlierOutputs() const
{
    QStringList found;
    if (vr_.vrEnabled) {
        const QString set = QDir(vr_.folder).filePath(vr_.name);
        if (!vr_.name.isEmpty() && QFileInfo::exists(set))
            found.append(set);
        return found;
    }
    const bool animation = output_.animation_rendering;
    // A still is one image, whatever frame range the scene keeps.
    zevRT_output_settings images = output_;
    if (!animation)
        images.animation_last_frame = images.animation_first_frame;
    QStringList files =
        lumAnimationFrameFiles(api_.get(), images, framesFolder(),
                               animation ? writtenFramePattern() : QString::fromStdString(output_.render_filename));
    if (animation && output_.video_output)
        files.append(framesFolder().absoluteFilePath(QString::fromStdString(output_.video_filename)));
    for (const QString& file : std::as_const(files))
        if (QFileInfo::exists(file))
            found.append(file);
    return found;
}

/// A batch run cannot ask whether an earlier render may go, so it never writes over one: where the job's names are
/// taken, it moves on to the next running number that is free, as the window's names do after a render.
bool BatchJob::keepEarlierOutputs()
{
    // A saved scene keeps no name for its still: the renderer names it after the scene and the running number.
    if (!vr_.vrEnabled && !output_.animation_rendering && output_.render_filename.empty()) {
        const LumRenderPaths& paths = *configuration_.renderPaths();
        output_.render_folder = paths.screenshotsFolder;
        output_.render_filename = QString("%1.%2%3")
                                      .arg(zev_get_filename_from_path(api_->scene()->options.output_name))
                                      .arg(paths.screenshotNumber.load())
                                      .arg(lumOutputExtension(output_.render_output_type))
                                      .toStdString();
    }
    const QStringList earlier = earlierOutputs();
    if (earlier.isEmpty())
        return true;
    // The movie's name gives the folder of an animation's frames, also where no movie is made.
    const bool movie = !vr_.vrEnabled && output_.animation_rendering && !output_.video_filename.empty();
    const QString named = vr_.vrEnabled ? vr_.name
                          : movie       ? QFileInfo(QString::fromStdString(output_.video_filename)).fileName()
                                        : QFileInfo(QString::fromStdString(output_.render_filename)).fileName();
    // "base.N.ext", or "base.N" for a set; a name without a number counts on from 0.
    const QString stem = vr_.vrEnabled || !named.contains('.') ? named : named.section('.', 0, -2);
    bool counted = false;
    const int number = stem.section('.', -1).toInt(&counted);
    const QString base = counted ? stem.section('.', 0, -2) : stem;

    const zevRT_output_settings record = output_;
    const QString setName = vr_.name;
    for (int next = counted ? number + 1 : 1; !base.isEmpty() && next < (counted ? number : 0) + 10000; ++next) {
        const QString nextStem = base + '.' + QString::number(next);
        // Every part of a path that the name gave, a file's or a folder's, takes the next number.
        const auto renumbered = [&](const std::string& path) {
            QStringList parts = QString::fromStdString(path).split('/');
            for (QString& part : parts)
                if (part == stem || part.startsWith(stem + '.'))
                    part = nextStem + part.mid(stem.size());
            return parts.join('/').toStdString();
        };
        if (vr_.vrEnabled) {
            vr_.name = nextStem;
        } else if (output_.animation_rendering) {
            output_.video_filename = renumbered(record.video_filename);
            output_.render_folder = renumbered(record.render_folder);
            output_.render_filename = renumbered(record.render_filename);
        } else {
            output_.render_filename = renumbered(record.render_filename);
        }
        const bool moved = vr_.name != setName || output_.video_filename != record.video_filename ||
                           output_.render_folder != record.render_folder ||
                           output_.render_filename != record.render_filename;
        if (!moved)
            break;
        const QStringList taken = earlierOutputs();
        // A file that the next number leaves where it was is never freed by a later one.
        if (std::ranges::any_of(taken, [&](const QString& file) { return earlier.contains(file); }))
            break;
        if (!taken.isEmpty())
            continue;
        if (!vr_.vrEnabled)
            api_->set_output_settings(output_);
        const QString now = vr_.vrEnabled ? QDir(vr_.folder).filePath(vr_.name)
                            : output_.animation_rendering && output_.video_output
                                ? QString::fromStdString(output_.video_filename)
                            : output_.animation_rendering
                                ? QString::fromStdString(output_.render_folder)
                                : framesFolder().absoluteFilePath(QString::fromStdString(output_.render_filename));
        zev_important(
            "%s\n", qUtf8Printable(tr("%1 is there from an earlier render: this run writes %2 instead.")
                                       .arg(QDir::toNativeSeparators(earlier.front()), QDir::toNativeSeparators(now))));
        return true;
    }
    output_ = record;
    vr_.name = setName;
    reportBatchError(tr("%1 is there from an earlier render, and the job's names give no free name to write instead. "
                        "Nothing was rendered.")
                         .arg(QDir::toNativeSeparators(earlier.front())));
    return false;
}

} // namespace

int runBatchRender(const LumStartupOptions& options)
{
    if (!BatchJob(options).run())
        return batchFailure;
    if (options.remove)
        QFile::remove(options.fileName);
    return 0;
}

void reportBatchError(const QString& message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (LumShell::hasDisplay())
        LumShell::critical(nullptr, BatchJob::tr("Error"), message);
}
