/*
 * Saves the picture of the realtime view as an image file and, if the settings ask for it, adds a
 * camera of the same numbered name. A free number is found first, the name and the path follow
 * from it, and the encoded picture is held in memory before a file is opened. The stored number
 * moves on only after the file is committed, so a cancelled or failed attempt does not use one up.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/render/frame_names.h"
#include "libs/utility/files.h"
#include "libs/utility/shell.h"

#include <QSaveFile>

namespace {

bool hasSuffix(const QString& path, const char* suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

/// Empty when the user cancels.
QString screenshotPath(QWidget* parent, const LumSettings& settings, const QString& name, int number)
{
    const QString suffix = settings.screenshotFormat == 0 ? ".jpg" : ".png";
    if (!settings.screenshotPromptFilename)
        return QDir(settings.renderingsFolder).filePath(name + suffix);

    const QString chosen = LumShell::saveFile(parent, LumMainWindow::tr("Screenshot filename"),
                                              settings.renderingsFolder, "JPEG (*.jpg);;PNG (*.png)");
    if (chosen.isEmpty() || hasSuffix(chosen, ".jpg") || hasSuffix(chosen, ".png"))
        return chosen;
    // A typed name without a known ending gets the number and the configured suffix: `front` with
    // number 5 and PNG becomes `front.5.png`, while `front.jpg` is kept as typed.
    return chosen + '.' + QString::number(number) + suffix;
}

} // namespace

void LumMainWindow::takeScreenshot()
{
    context_.selection->clear(true);
    // Another window or a batch run may have written under the next number since this window counted: the number
    // moves on past the screenshots and stills that are there.
    const QString base = QFileInfo(context_.fileName).baseName();
    // Stereo pictures end in .jps, so the search for a free number has to look for that ending and
    // not for the configured one.
    const QString suffix = configuration_.stereoModeEnable && render_.stereo ? ".jps"
                           : configuration_.screenshotFormat == 0            ? ".jpg"
                                                                             : ".png";
    // With a stored number of 4 the search starts at 5; if `part.5.png` exists and `part.6.png`
    // does not, it settles on 6.
    const int number = lumFreeRunningNumber(configuration_.screenshotNumber + 1, [&](int candidate) {
        return QFileInfo::exists(
            QDir(configuration_.renderingsFolder).filePath(base + '.' + QString::number(candidate) + suffix));
    });
    const QString name = base + '.' + QString::number(number);
    QString path = screenshotPath(this, configuration_, name, number);
    if (path.isEmpty())
        return;
    // Both possible endings have three letters, so `part.5.png` becomes `part.5.jps`. This has to
    // precede the choice of encoding below: a .jps path is not .png and so is grabbed as JPG.
    if (configuration_.stereoModeEnable && render_.stereo)
        path = path.chopped(3) + "jps";

    QByteArray bytes;
    if (!central_->grabImage(&bytes, {}, hasSuffix(path, ".png") ? "PNG" : "JPG"))
        return LumShell::information(this, "Lumetra",
                                     tr("Could not save screenshot. Try to change the screenshot format to PNG."));
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open or a short write leaves an
    // older file of that name as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitWhole(file))
        return LumShell::information(
            this, "Lumetra",
            tr("Screenshot could not be written to disk.\nPlease check the folder %1 for write permissions.")
                .arg(QFileInfo(path).path()));

    configuration_.screenshotNumber = number;
    context_.popupMessage = tr("Saved screenshot to %1").arg(path);
    render_.notifyUpdateDisplay();
    // The camera takes the numbered name even if the user typed another file name in the prompt.
    if (configuration_.screenshotSaveCamera)
        context_.sceneModel->addCamera(name);
}
