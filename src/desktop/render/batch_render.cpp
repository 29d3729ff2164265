#include "desktop/render/batch_render.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/output.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/startup_options.h"
#include "desktop/output/output_driver.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/movie_encoding.h"
#include "desktop/render/vr_ftp.h"
#include "engine_api/api.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class BatchJob {
    Q_DECLARE_TR_FUNCTIONS(BatchJob)

public:
    explicit BatchJob(const LumStartupOptions& options) : options_(options), file_(options.fileName.toStdString())
    {
        configuration_.setSaveOnExit(false);
    }

    bool run() { return startRenderer() && load() && render() && finish(); }

private:
    bool startRenderer();
    bool load();
    bool render();
    bool finish();
    bool makeMovie();
    QDir framesFolder() const;
    QString writtenFramePattern() const;
    void removeFrames();
    void prepareVR();
    void finishVR();
    QString describe(zevRT_status failure) const;
    QStringList outputFolders() const;
    bool makeOutputFolders();

    const LumStartupOptions& options_;
    const std::string file_;
    LumConfigurationContext configuration_{LumProduct::majorVersion};
    std::unique_ptr<zevRT_api> api_ = zevRT_api_create();
    zevRT_output_settings output_;
    LumVRSettings vr_;
    QString vrFrames_;
    /// The frame images and their passes, named while the scene is there.
    QStringList frameFiles_;
    float azimuth_ = 0;
    float inclination_ = 0;
};

bool BatchJob::startRenderer()
{
    api_->set_version(LumProduct::majorVersion, LumProduct::minorVersion, LumProduct::buildNumber);
    const zevRT_status status = api_->init({.application_path = QCoreApplication::applicationFilePath().toStdString(),
                                            .scene_file = file_,
                                            .thread_count = std::max(0, options_.threads),
                                            .batch_mode = true},
                                           configuration_.renderPaths());
    if (status != zevRT_OK)
        reportBatchError(describe(status));
    addShippedEnvironmentsToSearchPath(QCoreApplication::applicationFilePath());
    addLibraryFoldersToSearchPath(configuration_);
    return status == zevRT_OK;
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
        if (status != zevRT_PARSE_FAILED)
            zev_error("Failed reading input file \"%s\"\n", file_.c_str());
        if (!api_->stop_requested())
            reportBatchError(tr("Failed reading input file \"%1\". Please contact %2")
                                 .arg(options_.fileName, LumProduct::supportAddress));
        return false;
    }
    if (api_->setup(true) != zevRT_OK) {
        zev_error("Failed preparing for rendering\n");
        return false;
    }
    zevScene& scene = *api_->scene();
    zev_scene_hierarchy_remap_identifiers(scene, zev_scene_hierarchy_get(scene));
    return true;
}

bool BatchJob::render()
{
    api_->get_output_settings(output_);
    zevRT_settings scene;
    if (api_->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData) && scene.item.text)
        vr_.readFromScene(scene);
    if (vr_.vrEnabled)
        prepareVR();
    if (!makeOutputFolders())
        return false;
    if (output_.animation_rendering && output_.video_output && !output_.frames_output)
        frameFiles_ = lumAnimationFrameFiles(api_.get(), output_, framesFolder(), writtenFramePattern());
    if (!api_->start()) {
        zev_warning("Rendering was stopped\n");
        return false;
    }
    api_->stop();
    api_->cleanup();
    api_.reset();
    return true;
}

/// A job that asked for a movie is finished only when the movie exists; until then its frames stay.
bool BatchJob::finish()
{
    if (vr_.vrEnabled) {
        finishVR();
        return true;
    }
    if (!output_.animation_rendering || !output_.video_output)
        return true;
    if (!makeMovie())
        return false;
    if (!output_.frames_output)
        removeFrames();
    return true;
}

bool BatchJob::makeMovie()
{
    QCoreApplication::processEvents();
    const QString folder = QString::fromStdString(output_.render_folder);
    const LumVideoInput input = prepareVideoEncoding(
        folder.isEmpty() ? "." : folder, output_.fps, QString::fromStdString(output_.video_filename),
        QCoreApplication::applicationDirPath(), QString("lumetra%1-video-files").arg(LumProduct::majorVersion),
        folder.isEmpty() ? "." : folder, writtenFramePattern(), output_.video_format);

    bool made = false;
    if (input.result != LumVideoInput::Ready) {
        LumShell::critical(nullptr, tr("Lumetra"), input.error);
    } else {
        LumRenderMovieDialog encoder(input.program, input.arguments);
        made = finishVideoEncoding(input, encoder.run() == QDialog::Accepted);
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

void BatchJob::removeFrames()
{
    for (const QString& file : std::as_const(frameFiles_))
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
        prepared = vr_.setupAnimationRenderOutput(output_, vrFrames_);
    else if (vr_.createTempFolder(vrFrames_))
        prepared = vr_.setupRenderOutput(output_, &vrFrames_);
    if (prepared) {
        vr_.nameRenderAfterSet(output_);
        output_.render_in_background = false;
        output_.no_wait = true;
        api_->set_output_settings(output_);
    } else {
        vrFrames_.clear();
    }
    zevRT_settings background;
    if (api_->get_settings(background, zevRT_settings_mask(ZEVRT_SETTINGS_BACKGROUND_COLOR))) {
        vr_.backgroundRed = background.background_color.r;
        vr_.backgroundGreen = background.background_color.g;
        vr_.backgroundBlue = background.background_color.b;
    }
    vr_.imageExtension = output_.render_output_type == zevRT_OUTPUT_PNG ? "png" : "jpg";
}

/// Builds the viewer from the frames; its notice and upload follow. A viewer that could not be written keeps them.
void BatchJob::finishVR()
{
    const QString frames = vrFrames_.isEmpty() ? QString::fromStdString(output_.render_folder) : vrFrames_;
    bool wroteWidget = false;
    bool built = false;
    if (vr_.vrType == LumVRSettings::animationType) {
        built = vr_.buildAnimationOutput(frames, wroteWidget);
    } else {
        built = vr_.buildOutput(frames, true, wroteWidget, false, false, azimuth_, inclination_);
        if (built && !vrFrames_.isEmpty())
            LumVRSettings::removeFolder(vrFrames_);
    }
    if (!built) {
        reportBatchError(tr("Failed to write the VR output to %1. The frames are kept in %2.")
                             .arg(QDir(vr_.folder).filePath(vr_.name), frames));
        return;
    }
    if (wroteWidget && vr_.iBooksShowDialog) {
        LumVRIBooksWidgetDialog notice(&vr_, nullptr);
        LumShell::instance().exec(notice);
    }
    // The batch run's own configuration, not the application's, names the preferred server.
    const LumVRFtpSettings ftp = LumVRFtpSettings::resolve(vr_, lumPreferenceFtpSettings(configuration_), nullptr);
    if (!ftp.host.isEmpty())
        LumVRFtp(&vr_, nullptr).upload(ftp, false);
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
        if (!QDir().mkpath(folder)) {
            reportBatchError(tr("Cannot create the output folder %1. Nothing was rendered.").arg(folder));
            return false;
        }
    }
    return true;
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
