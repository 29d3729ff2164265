#include "desktop/render/command_line_render.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/missing_pictures.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/render/batch_messages.h"
#include "engine_api/api.h"
#include "engine_api/session/cameras.h"
#include "libs/utility/files.h"
#include "libs/utility/product.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

constexpr int failure = -1;

/// With no frame at all for this long beyond the render time, the renderer has given up.
constexpr qint64 frameWaitLimitMs = 60000;

struct Request {
    QString input;
    QString materialTemplate;
    QString camera;
    int renderTime = 10;
    QString output;
    int width = 600;
    int height = 600;
    /// -V: the renderer's report of each step and what the program renders with.
    bool verbose = false;
};

QString quoted(const QString& text)
{
    return '"' + text + '"';
}

Request parse(const QStringList& arguments)
{
    Request request;
    const std::pair<const char*, QString*> texts[] = {{"-input", &request.input},
                                                      {"-template", &request.materialTemplate},
                                                      {"-camera", &request.camera},
                                                      {"-output", &request.output}};
    const std::pair<const char*, int*> numbers[] = {
        {"-rendertime", &request.renderTime}, {"-width", &request.width}, {"-height", &request.height}};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        bool known = false;
        for (const auto& [option, value] : texts) {
            if (argument == option) {
                known = true;
                if (hasValue)
                    *value = arguments[++i];
            }
        }
        for (const auto& [option, value] : numbers) {
            if (argument == option) {
                known = true;
                if (hasValue)
                    *value = arguments[++i].toInt(nullptr, 10);
            }
        }
        // -V shows the debug messages and the renderer's report, as it does for the application.
        if (argument == "-V")
            request.verbose = true;
        else if (!known)
            qWarning().noquote() << "Unknown argument:" << quoted(argument);
    }
    return request;
}

QString describe(zevRT_status status, const QString& input)
{
    switch (status) {
    case zevRT_CANNOT_START:
        return "Cannot start lumetra_render (already installed?)";
    case zevRT_CORE_FAILED:
        return "Failed initializing the render server of lumetra_render.";
    case zevRT_INCOMPATIBLE_CORE:
        return "Failed initializing lumetra_render. Incompatible zevrender version.";
    case zevRT_CANNOT_OPEN:
        return "Cannot open file " + quoted(input);
    case zevRT_NO_SSE2:
        return QString(
                   "lumetra_render requires a CPU that contains the SSE2 instruction set or better. You will not be "
                   "able to run lumetra_render on this machine. Contact Orvane with any questions at %1")
            .arg(LumProduct::supportAddress);
    case zevRT_BEGIN_FAILED:
        return "Failed initializing Lumetra API";
    default:
        return QString("Could not initialize lumetra_render (error code: %1)").arg(int(status));
    }
}

/// The picture of the view, top row first.
QImage pictureOf(const zevRT_display_frame& frame)
{
    QImage picture(frame.width, frame.height, QImage::Format_RGB888);
    for (int row = 0; row < frame.height; ++row) {
        uchar* line = picture.scanLine(row);
        for (int x = 0; x < frame.width; ++x)
            std::memcpy(line + 3 * x, frame.pixel(x, frame.height - 1 - row), 3);
    }
    return picture;
}

/// Dresses the scene with the template; one that cannot be read only warns.
void applyTemplate(const QString& path, zevRT_api& api)
{
    LumMaterialTemplate tmpl(false);
    if (!tmpl.load(path)) {
        qWarning().noquote() << "Failed to load material template file:" << quoted(path);
        return;
    }
    LumContext* context = LumContext::instance();
    context->renderContext->api = &api;
    {
        // The scene model finds parts by the identifiers that the application gives them.
        const LumPausedRenderer paused(api);
        zevScene& scene = *api.scene();
        zev_scene_hierarchy_remap_identifiers(scene, zev_scene_hierarchy_get(scene));
    }
    LumSceneModel& model = *context->sceneModel;
    model.setRenderApi(&api);
    model.rebuild();
    model.applyMaterialTemplate(nullptr, &tmpl, false);
    model.clearNodes();
    model.setRenderApi(nullptr);
    context->renderContext->api = nullptr;
}

/// Why the output file could not be written, found before any rendering, so that a wrong name does not cost the
/// whole render time first; empty when nothing stands in its way.
QString outputProblem(const QString& output)
{
    if (output.isEmpty())
        return "no file is named (-output)";
    const QFileInfo file(output);
    if (!QImageWriter::supportedImageFormats().contains(file.suffix().toLower().toLatin1()))
        return QString("its suffix \"%1\" names no image format that can be written").arg(file.suffix());
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QString("the folder %1 does not exist").arg(quoted(QDir::toNativeSeparators(file.path())));
    if (!folder.isWritable())
        return QString("the folder %1 cannot be written to").arg(quoted(QDir::toNativeSeparators(file.path())));
    if (file.isDir())
        return "it is a folder";
    return {};
}

/// The picture holds the whole of what the scene's view showed when it was saved, as the scene's own renders do: a
/// picture wider than that view sees as much more at the sides as its shape asks for.
void showTheWholeView(zevRT_api& api, int viewWidth, int viewHeight, int width, int height)
{
    const double widening = zevRT_view_widening(viewWidth, viewHeight, width, height);
    LumCameraRecord camera;
    if (widening <= 1 || !api.wait_for_commands() || !api.get_camera({}, camera))
        return;
    camera.field_of_view = float(2 * zevRT_widened_angle(camera.field_of_view / 2.0, widening));
    api.set_camera(camera);
}

int render(const Request& request, const QString& program)
{
    const std::unique_ptr<zevRT_api> api = zevRT_api_create();
    api->set_version(LumProduct::majorVersion, LumProduct::minorVersion, LumProduct::buildNumber);
    static LumRenderPaths paths;
    paths.applicationFolder = QFileInfo(program).absolutePath().toStdString();

    const zevRT_status status = api->init({.application_path = QFileInfo(program).absoluteFilePath().toStdString(),
                                           .scene_file = request.input.toStdString(),
                                           .verbosity = request.verbose ? zevRT_VERBOSE : zevRT_QUIET},
                                          &paths);
    if (status != zevRT_OK) {
        qWarning().noquote() << describe(status, request.input);
        return failure;
    }
    const LumBatchMessages messages(request.verbose);
    // A picture that is not where the scene names it is looked for where the window and `lumetra4 -render` look.
    LumConfigurationContext configuration(LumProduct::majorVersion);
    configuration.setSaveOnExit(false);
    addPictureFoldersToSearchPath(configuration, program);
    if (const zevRT_status loaded = api->load_scene(request.input.toStdString()); loaded != zevRT_OK) {
        // What the reader found is said before; a file that it does not begin to read gets its reason here.
        qWarning().noquote() << "Failed reading input file:" << quoted(request.input) + lumUnreadSceneReason(loaded);
        return failure;
    }
    if (const QString problem = outputProblem(request.output); !problem.isEmpty()) {
        qWarning().noquote() << "Failed to write the output file" << quoted(request.output) + ":" << problem;
        return failure;
    }
    if (api->setup(true) != zevRT_OK) {
        qWarning().noquote() << "Failed to setup model for rendering:" << quoted(request.input);
        return failure;
    }
    lumWarnOfMissingPictures(*api);
    if (!api->start()) {
        qWarning().noquote() << "Failed to start render:" << quoted(request.input);
        return failure;
    }
    if (!request.camera.isEmpty() && !api->use_camera(request.camera.toStdString()))
        qWarning().noquote() << "Failed to set camera:" << quoted(request.camera) + ". Using default camera instead.";

    if (!request.materialTemplate.isEmpty())
        applyTemplate(request.materialTemplate, *api);
    int viewWidth = 0, viewHeight = 0;
    api->get_resolution(viewWidth, viewHeight);
    api->set_resolution(request.width, request.height);
    showTheWholeView(*api, viewWidth, viewHeight, request.width, request.height);

    // A view with nothing left to refine, such as a scene of environment alone, rests and publishes no more frames:
    // the newest frame of the asked size stands for it once the time is up.
    QElapsedTimer clock;
    clock.start();
    zevRT_display_frame frame;
    for (;;) {
        if (zevRT_display_frame taken = api->new_frame(true);
            taken && taken.width == request.width && taken.height == request.height)
            frame = std::move(taken);
        if (frame && clock.elapsed() / 1000 > request.renderTime)
            break;
        if (!frame && clock.elapsed() > qint64(request.renderTime) * 1000 + frameWaitLimitMs) {
            qWarning().noquote() << "No picture was rendered from" << quoted(request.input);
            return failure;
        }
        QThread::msleep(50);
    }
    api->stop();

    // The picture replaces an earlier file of the name only once it is whole, so a full disk leaves that one. Where it
    // went is said before the renderer's cleanup says that it has ended.
    if (!saveImageWhole(pictureOf(frame), request.output)) {
        qWarning().noquote() << "Failed to write the output file" << quoted(request.output);
        return failure;
    }
    std::printf("Saved render to %s\n",
                qUtf8Printable(QDir::toNativeSeparators(QFileInfo(request.output).absoluteFilePath())));
    std::fflush(stdout);
    api->cleanup();
    return 0;
}

} // namespace

int runCommandLineRender(const QStringList& arguments)
{
    const Request request = parse(arguments);
    const std::pair<const char*, QString> settings[] = {
        {"Input:", quoted(request.input)},
        {"Template:", quoted(request.materialTemplate)},
        {"Camera:", quoted(request.camera)},
        {"Render time:", QString::number(request.renderTime)},
        {"Output:", quoted(request.output)},
        {"Width:", QString::number(request.width)},
        {"Height:", QString::number(request.height)},
    };
    for (const auto& [label, value] : settings)
        qDebug().noquote() << label << value;

    if (request.renderTime < 1) {
        qWarning("Render time must be bigger than 0 seconds.");
        return failure;
    }
    if (request.width < 1 || request.height < 1) {
        qWarning("Width and height must be bigger than 0.");
        return failure;
    }
    // The program's own file, not the name that it was started by: a link on the path lies elsewhere.
    return render(request, QCoreApplication::applicationFilePath());
}
