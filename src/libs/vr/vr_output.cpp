/*
 * Prepares the renderer's output record for a VR set and turns the rendered frames into a viewer.
 * A set is rendered as an animation whose frames are numbered row by row, and buildOutput() passes
 * them to LumVRBuilder with the grid, wrapping, speed and start cell worked out from the angles.
 * An animation set is a single row: buildAnimationOutput() first copies its frames in reverse
 * order to a temporary folder and then uses the same path. The setup methods have to run before
 * the render and the build methods after it, with the same settings, because both sides count on
 * the same grid and file extension.
 */
#include "engine_api/api.h"
#include "libs/utility/files.h"
#include "libs/vr/ibooks_widget.h"
#include "libs/vr/vr_builder.h"
#include "libs/vr/vr_settings.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

// How many numbered names createTempFolder() tries before it gives up.
constexpr int mostTemporaryFolders = 100;
constexpr float wrapTolerance = 1e-5f;

/// The frames of a VR set are the viewer's pictures. A pass written beside one would be taken for a frame, and a
/// clown pass in PNG would replace the first picture of the set.
void withoutPasses(zevRT_output_settings& output)
{
    output.render_depth = output.render_normals = output.render_clown = output.render_render_layers = false;
}
// An angle range no larger than this counts as empty in sensitivityOver(), which then does not
// divide by it.
constexpr float smallestRange = 1.1920929e-7f;

// Halves go up, so 4.5 gives 5. The cast cuts towards zero, so the rounding is right only for
// values that are not negative.
int nearest(double value)
{
    return int(value + 0.5);
}

/// The angle steps between the first and last view of `count`, as the renderer's viewer animations take them: a
/// span of one of the `closed` whole-degree sizes is a full turn whose last view is left out, any other span shows
/// both of its ends.
int gridSteps(float begin, float end, int count, std::initializer_list<int> closed)
{
    // From -180 to 180 with 18 views is a closed span with 18 steps of 20 degrees, as the view at
    // 180 would repeat the first. From 0 to 90 with 10 views is open, with 9 steps of 10 degrees.
    // The lower bound of 1 keeps the callers from dividing by zero.
    const int span = int(std::fabs(end - begin));
    const bool full = std::find(closed.begin(), closed.end(), span) != closed.end();
    return std::max(full ? count : count - 1, 1);
}

// Tells whether the last view is followed by the first again: true for -180 to 180, false for -90
// to 90.
bool coversFullTurn(float begin, float end)
{
    return std::abs(double(end - begin) - 360.0) <= double(wrapTolerance);
}

/// The viewer's frames a pixel of drag: a degree a pixel at full speed, never more than a frame a pixel.
float sensitivityOver(int frames, float begin, float end)
{
    const float range = end - begin;
    // With 18 frames over 360 degrees this is 0.05 frames a pixel, so a drag of 360 pixels passes
    // all 18 frames.
    return std::abs(range) > smallestRange ? std::min(1.0f, float(frames) / range) : 1.0f;
}

/// A fresh folder of its own in the system's temporary folder.
std::optional<QString> privateFolder(const QString& prefix)
{
    QTemporaryDir folder(QDir::tempPath() + "/" + prefix + "XXXXXX");
    if (!folder.isValid())
        return std::nullopt;
    // The folder has to outlive this object, so its automatic removal is switched off and the
    // caller becomes responsible for deleting it.
    folder.setAutoRemove(false);
    return folder.path();
}

// Lets the progress window repaint during the copying, which runs in the same thread. Without a
// GUI application there is nothing to repaint.
void runEvents()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QCoreApplication::processEvents();
}

} // namespace

// Takes the first free name from _temp_LumetraVR_0 to _temp_LumetraVR_99. The path is set only on
// success.
bool LumVRSettings::createTempFolder(QString& path) const
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    for (int n = 0; n < mostTemporaryFolders; ++n) {
        const QString candidate = folder + "/" + QString("_temp_LumetraVR_%1").arg(n);
        // mkdir fails on a name that exists, so testing and claiming the name are a single step.
        if (QDir().mkdir(candidate)) {
            path = candidate;
            return true;
        }
    }
    return false;
}

// Deletes only the files directly inside. rmdir refuses a folder that isn't empty, so one with
// sub-folders stays, together with them.
void LumVRSettings::removeFolder(const QString& path)
{
    QDir folder(path);
    for (const QString& file : folder.entryList(QDir::Files | QDir::NoDotAndDotDot))
        folder.remove(file);
    QDir().rmdir(path);
}

// Sets up a render of the whole grid as numbered still pictures. The checks come first, so a false
// result leaves the record unchanged.
bool LumVRSettings::setupRenderOutput(zevRT_output_settings& output, const QString* framesFolder) const
{
    if (folder.isEmpty() || name.isEmpty() || width < 1 || height < 1)
        return false;
    // With a frames folder the old file names are cleared too. Without one only the folder is
    // cleared, and the names in the record stay.
    if (framesFolder) {
        output.render_folder = framesFolder->toStdString();
        output.render_filename.clear();
        output.job_filename.clear();
    } else {
        output.render_folder.clear();
    }
    const int frames = renderedFrames();
    withoutPasses(output);
    output.render_width = width;
    output.render_height = height;
    output.video_output = false;
    output.frames_output = true;
    output.animation_rendering = true;
    output.animation_begin_time = 0;
    output.animation_end_time = 1;
    output.animation_number_of_frames = frames;
    output.animation_first_frame = 0;
    // Numbering starts at 0, which LumVRBuilder::copyFrames() relies on: in a grid of 18 by 9 the
    // last frame is 161, which becomes row 8, column 17.
    output.animation_last_frame = frames - 1;
    // Only "%1" is filled in here; "%d" stays in the text as the place for the frame number.
    output.animation_filenames =
        QString("%d.%1").arg(output.render_output_type == zevRT_OUTPUT_PNG ? "png" : "jpg").toStdString();
    return true;
}

// Sets up the render of an animation set. It changes these settings as well as the record, and
// both are already changed when a temporary folder can't be made and false is returned.
bool LumVRSettings::setupAnimationRenderOutput(zevRT_output_settings& output, QString* framesFolder)
{
    // buildAnimationOutput() looks for frames by this extension, so it must match the JPEG output
    // chosen below.
    imageExtension = "jpg";
    output.frames_output = false;
    output.video_output = true;
    output.render_output_type = zevRT_OUTPUT_JPEG;
    output.animation_rendering = true;
    output.animation_filenames = "%d.jpg";
    withoutPasses(output);
    output.render_width = width;
    output.render_height = height;
    // The frame rate is the set's frames over its time span, so the span holds a whole number of frames, which a
    // product in single precision may miss by a little either way. An empty time range still gives one frame.
    const double range = double(output.animation_end_time) - double(output.animation_begin_time);
    output.animation_number_of_frames = std::max(1, int(std::lround(range * double(output.fps))));
    renderAnimationFramesFrom(output, output.animation_first_frame);

    output.render_folder.clear();
    if (!framesFolder)
        return true;
    // The caller owns this folder. buildAnimationOutput() deletes it only after a successful
    // build.
    const std::optional<QString> frames = privateFolder("LumetraVR-frames-");
    if (!frames)
        return false;
    *framesFolder = *frames;
    output.render_folder = frames->toStdString();
    return true;
}

// An animation set has one row, so vFrames does not count for it. Counts below 1 are taken as 1.
int LumVRSettings::renderedFrames() const
{
    return vrType == animationType ? std::max(1, hFrames) : std::max(1, hFrames) * std::max(1, vFrames);
}

// The last frame is inclusive: starting at 10 with 18 frames gives 10 to 27.
void LumVRSettings::renderAnimationFramesFrom(zevRT_output_settings& output, int firstFrame) const
{
    output.animation_first_frame = firstFrame;
    output.animation_last_frame = firstFrame + renderedFrames() - 1;
}

// The extension is taken from the settings, so for an animation this has to come after
// setupAnimationRenderOutput(), which changes it to "jpg".
void LumVRSettings::nameRenderAfterSet(zevRT_output_settings& output) const
{
    output.render_filename = (name + '.' + imageExtension).toStdString();
}

int LumVRSettings::uStartIndex(float azimuth) const
{
    if (hFrames < 2)
        return 0;
    const double step = double(uAngleEnd - uAngleBegin) / gridSteps(uAngleBegin, uAngleEnd, hFrames, {360});
    // Equal begin and end angles give a step of zero, which must not reach the division below.
    if (step == 0)
        return 0;
    double index = std::abs(double(uAngleBegin) - azimuth) / step;
    qDebug() << "uindex0" << index << "AZIMUTH" << azimuth << "U INCREASE:" << step;
    if (nearest(index) > 0)
        index -= azimuth / step;
    qDebug() << "uindex1" << index << "U INDEX:" << nearest(index);
    return std::clamp(nearest(index), 0, hFrames - 1);
}

// Finds the row closest to the camera's inclination. With 9 rows from -90 to 90 the step is 20
// degrees, so an inclination of 0 is 4.5 steps from the start and gives row 5.
int LumVRSettings::vStartIndex(float inclination) const
{
    if (vFrames < 2)
        return 0;
    const double step = double(vAngleEnd - vAngleBegin) / gridSteps(vAngleBegin, vAngleEnd, vFrames, {180, 360});
    if (step == 0)
        return 0;
    const double index = std::abs(double(vAngleBegin) - inclination) / step;
    qDebug() << "vindex0" << index << "INCLINATION" << inclination << "V INCREASE:" << step
             << "V INDEX:" << nearest(index);
    // An inclination of 90 in that example is 9 steps away, one past the last row, and is brought
    // back to 8.
    return std::clamp(nearest(index), 0, vFrames - 1);
}

bool LumVRSettings::buildOutput(const QString& framesFolder, bool openWhenDone, bool& wroteWidget, bool uStartAtEnd,
                                bool vStartAtEnd, float azimuth, float inclination) const
{
    // Set first, so that each early return reports that no widget was written.
    wroteWidget = false;
    if (!isSafeName(name))
        return false;
    const int columns = std::max(1, hFrames), rows = std::max(1, vFrames);
    LumVRBuilder builder;
    builder.setSourceFolder(framesFolder);
    builder.setOutputFolder(folder);
    builder.setName(name);
    // The folder and the page share one name, which gives folder/name/name.html with the frames in
    // folder/name/name. viewerPage(), removeExistingOutput() and the widget writer depend on this
    // layout.
    builder.setFolderName(name);
    builder.setImageExtension(imageExtension);
    builder.setShowLoading(showLoading);
    builder.setLoadingIcon(loadingIcon);
    builder.setAllowFullscreen(allowFullscreen);
    builder.setQuality(quality);
    builder.setDivName(divName);
    builder.setImageWidth(width);
    builder.setImageHeight(height);
    builder.setBackgroundColor(backgroundRed, backgroundGreen, backgroundBlue);
    builder.setUCount(columns);
    builder.setVCount(rows);
    // The columns of an animation are moments in time, not angles, so the loop setting decides
    // whether they wrap.
    builder.setUWrap(vrType == animationType ? animLoop : coversFullTurn(uAngleBegin, uAngleEnd));
    builder.setVWrap(coversFullTurn(vAngleBegin, vAngleEnd));
    builder.setRotationDamping(float(rotationDamping) / 100);
    const float speed = float(mouseSensitivity) / 100;
    // The horizontal speed is negated and the vertical one is not. At a sensitivity of 100, 18
    // frames over 360 degrees give -0.05.
    builder.setUMouseSensitivity(-speed * sensitivityOver(hFrames, uAngleBegin, uAngleEnd));
    builder.setVMouseSensitivity(speed * sensitivityOver(vFrames, vAngleBegin, vAngleEnd));
    builder.setUStartIndex(uStartAtEnd ? columns - 1 : uStartIndex(azimuth));
    builder.setVStartIndex(vStartAtEnd ? rows - 1 : vStartIndex(inclination));
    // Percentages become factors, such as 20 to 0.2 and 200 to 2. A direction that is switched off
    // gets the limit 1.
    builder.setMinZoom(zoomOutEnabled ? float(zoomOut) / 100 : 1);
    builder.setMaxZoom(zoomInEnabled ? float(zoomIn) / 100 : 1);
    builder.setWindowResizable(!windowSize);
    builder.setAddResizableGUIButton(addResizableGUIButton);
    builder.setAddPlayGUIButton(addPlayGUIButton);
    builder.setViewportWidth(viewportWidth);
    builder.setViewportHeight(viewportHeight);
    builder.setOpenWhenDone(openWhenDone);
    const bool written = builder.createHTML();
    // The widget contains a copy of the finished viewer, so it is made only after a complete
    // build. Its failure is reported through wroteWidget and does not change the result.
    if (written && iBooksWidget)
        wroteWidget = LumVRIBooksWidgetWriter(this).create();
    return written;
}

// Builds the viewer of an animation set from frames that may start at any number. They are copied
// in reverse order to a private folder, numbered from 0, and the viewer starts at its last cell,
// which is the first rendered frame.
bool LumVRSettings::buildAnimationOutput(const QString& framesFolder, bool& wroteWidget) const
{
    wroteWidget = false;
    const int frames = std::max(1, hFrames);
    std::unique_ptr<QProgressDialog> progress;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The empty button text leaves the window without a cancel button.
        progress = std::make_unique<QProgressDialog>(QObject::tr("Copying files.."), QString(), 0, frames);
        progress->setAutoClose(false);
        progress->setMinimumDuration(0);
        progress->show();
    }
    runEvents();

    const std::optional<QString> target = privateFolder("LumetraVR-vrframes-");
    if (!target)
        return false;

    // The render numbers its frames from the start of its time range, which need not be 0.
    std::optional<int> first;
    for (const QFileInfo& file : QDir(framesFolder).entryInfoList({"*." + imageExtension}, QDir::Files)) {
        bool isNumber = false;
        const int number = file.completeBaseName().toInt(&isNumber);
        // The smallest number is the start, whatever order the folder is listed in. Files whose
        // base name is no number are ignored.
        if (isNumber && (!first || number < *first))
            first = number;
    }
    const auto frameFile = [this](const QString& folder, int number) {
        return QString("%1/%2.%3").arg(folder).arg(number).arg(imageExtension);
    };
    bool copied = true;
    for (int k = 0; first && k < frames; ++k) {
        const QString source = frameFile(framesFolder, *first + k);
        // With a first frame of 10 and 18 frames, 10.jpg is copied to 17.jpg and 27.jpg to 0.jpg.
        // A frame that does not exist leaves its number out; only a failed copy stops the build.
        if (QFile::exists(source))
            copied &= QFile::copy(source, frameFile(*target, frames - 1 - k));
        if (progress)
            progress->setValue(k);
        runEvents();
    }
    if (progress) {
        progress->setLabelText(QObject::tr("Creating VR.."));
        // A range of 0 to 0 makes the bar a busy indicator, as the length of the build is not
        // known.
        progress->setRange(0, 0);
    }
    runEvents();

    // The reversed copies are deleted whatever the result, but the rendered frames only after a
    // successful build, so a failure does not cost the render.
    const bool built = copied && buildOutput(*target, true, wroteWidget, true, true, 0, 0);
    removeDirectoryRecursively(*target);
    if (built)
        removeDirectoryRecursively(framesFolder);
    return built;
}

// Has to name the same file that LumVRBuilder::createHTML() writes under the names set in
// buildOutput().
QString LumVRSettings::viewerPage() const
{
    return QDir(folder).absoluteFilePath(name + "/" + name + ".html");
}

// Deletes from the innermost folder outwards, since a folder can be removed only once it is empty.
// Anything else left in the output folder keeps that folder in place.
void LumVRSettings::removeExistingOutput() const
{
    // With a name such as ".." the paths below would lead out of the output folder, so nothing is
    // deleted for one.
    if (folder.isEmpty() || !isSafeName(name))
        return;
    const QString output = folder + "/" + name;
    QFile::remove(output + "/" + name + ".html");
    removeFolder(output + "/" + name + "/files");
    removeFolder(output + "/" + name);
    QDir().rmdir(output);
}
