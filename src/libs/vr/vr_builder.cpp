/*
 * Writes the viewer's output in one pass from createHTML(): the frames are renamed to their grid
 * cells, the page template is filled in, the script and icons are copied, and the instructions are
 * written last. Failures are gathered in a flag, so that most steps still run after an earlier one
 * has failed, while a missing template or folder stops the build. The page addresses files by
 * name, so the names used for copying and those given to page() have to agree.
 */
#include "libs/vr/vr_builder.h"

#include "libs/utility/files.h"
#include "libs/utility/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUrl>

namespace {

QByteArray flag(bool on)
{
    return on ? "true" : "false";
}

// Fixed notation keeps exponents out of the page: 0.00001 becomes "0.000010", not "1e-05".
QByteArray fixed(float value)
{
    return QByteArray::number(double(value), 'f', 6);
}

/// A name that goes into the page stands in a script string, an attribute and a link at once; percent-encoding is
/// safe in all three, and the browser turns it back into the name where it is a link.
QByteArray forPage(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

// The product is cut, not rounded: 0.5 gives 127 and "7F". Components outside 0 to 1 are clamped,
// and small ones padded, so 5 becomes "05" and the colour always has six digits.
QByteArray hexOf(float component)
{
    return QByteArray::number(std::clamp(int(component * 255), 0, 255), 16).toUpper().rightJustified(2, '0');
}

// An unreadable file and an empty one both come back empty; the callers treat that as a failure.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString resources = QStringLiteral(":/res/VR/");

} // namespace

// The placeholders are replaced one after another in the by-value copy. Percent-encoding turns "^"
// into "%5E", so an inserted name can't form a placeholder that a later round would replace.
QByteArray LumVRBuilder::page(QByteArray pageTemplate) const
{
    const QByteArray background = "#" + hexOf(red_) + hexOf(green_) + hexOf(blue_);
    const std::pair<const char*, QByteArray> values[] = {
        {"%^NameOfDiv^%", forPage(divName_)},
        {"%^FolderName^%", forPage(folderName_)},
        {"%^ImageWidth^%", QByteArray::number(imageWidth_)},
        {"%^ImageHeight^%", QByteArray::number(imageHeight_)},
        {"%^BackgroundColor^%", background},
        {"%^UCount^%", QByteArray::number(uCount_)},
        {"%^VCount^%", QByteArray::number(vCount_)},
        {"%^UWrap^%", flag(uWrap_)},
        {"%^VWrap^%", flag(vWrap_)},
        {"%^UMouseSensitivity^%", fixed(uMouseSensitivity_)},
        {"%^VMouseSensitivity^%", fixed(vMouseSensitivity_)},
        {"%^UStartIndex^%", QByteArray::number(uStartIndex_)},
        {"%^VStartIndex^%", QByteArray::number(vStartIndex_)},
        {"%^MinZoom^%", fixed(minZoom_)},
        {"%^MaxZoom^%", fixed(maxZoom_)},
        {"%^RotationDamping^%", fixed(rotationDamping_)},
        {"%^WindowResizable^%", flag(windowResizable_)},
        {"%^AddResizableGUIButton^%", flag(resizeButton_)},
        {"%^AddPlayGUIButton^%", flag(playButton_)},
        {"%^ImageExtension^%", forPage(imageExtension_)},
        {"%^ShowLoading^%", flag(showLoading_)},
        {"%^LoadingIcon^%", loadingIcon_.isEmpty() ? QByteArray() : forPage(QFileInfo(loadingIcon_).fileName())},
        {"%^AllowFullscreen^%", flag(allowFullscreen_)},
        {"%^ViewportWidth^%", QByteArray::number(viewportWidth_)},
        {"%^ViewportHeight^%", QByteArray::number(viewportHeight_)},
    };
    for (const auto& [placeholder, value] : values)
        pageTemplate.replace(placeholder, value);
    return pageTemplate;
}

bool LumVRBuilder::createHTML()
{
    const QString imagesFolder = outputBase() + "/" + folderName_ + "/";
    if (!QDir().mkpath(imagesFolder))
        return false;
    // The &= operator evaluates its right side even when the flag is already false, so one failed
    // write does not keep the later parts from being written.
    bool written = copyFrames(imagesFolder, quality_);

    const QByteArray pageTemplate = readFile(resources + "HTML_Template.html");
    if (pageTemplate.isEmpty())
        return false;
    written &= writeWholeFile(outputBase() + "/" + name_ + ".html", page(pageTemplate));
    written &= copyViewerFiles();

    QByteArray instructions = readFile(resources + "HTML_Instructions.html");
    if (instructions.isEmpty())
        return false;
    // HTML-escaping is used here rather than percent-encoding, so that the name reads as it was
    // typed.
    instructions.replace("%^FolderName^%", folderName_.toHtmlEscaped().toUtf8());
    instructions.replace("%^ImageWidth^%", QByteArray::number(imageWidth_));
    instructions.replace("%^ImageHeight^%", QByteArray::number(imageHeight_));
    const QString instructionsPath = outputBase() + "/instructions.html";
    written &= writeWholeFile(instructionsPath, instructions);

    // A batch run without a display has nobody to show the page to.
    if (openWhenDone_ && written && LumShell::hasDisplay())
        LumShell::instance().openUrl(QUrl::fromLocalFile(instructionsPath));
    return written;
}

// The number before the first dot of a file name decides the cell. With 18 columns, "37.jpg" is
// row 37 / 18 = 2 and column 37 % 18 = 1, so it becomes "2_1.jpg". A name without such a number
// counts as 0 and lands on "0_0", so the folder must hold no pictures but the frames.
bool LumVRBuilder::copyFrames(const QString& imagesFolder, int quality)
{
    const bool png = imageExtension_.toLower() == u"png";
    // The lower bound stops a quality of 0 from becoming -1, which Qt's image writers take as a
    // request for their default.
    const int encoderQuality = png ? std::max(quality - 1, 0) : quality;
    // At least one column, since the count is a divisor below.
    const int columns = std::max(uCount_, 1);

    bool written = true;
    QImage frame;
    for (const QFileInfo& file : QDir(sourceFolder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        QImageReader reader(file.filePath());
        // The format is taken from the file's content, so a frame with a misleading extension
        // still decodes.
        reader.setDecideFormatFromContent(true);
        // A file that is no picture is passed over and does not count as a failure.
        if (!reader.read(&frame))
            continue;
        const int number = file.fileName().section('.', 0, 0).toInt();
        // The frame keeps its own extension, while the page is given imageExtension_; the viewer
        // finds the frames only when the two are the same.
        const QString cell = QString("%1_%2.%3").arg(number / columns).arg(number % columns).arg(file.suffix());
        written &= saveImageWhole(frame, imagesFolder + cell, file.suffix().toLatin1().constData(), encoderQuality);
    }
    return written;
}

// All the built-in files are tried even after one fails, but the user's icon is copied only when
// they all succeeded.
bool LumVRBuilder::copyViewerFiles()
{
    const QString filesFolder = outputBase() + "/" + folderName_ + "/files/";
    if (!QDir().mkpath(filesFolder))
        return false;
    bool written = true;
    for (const char* file :
         {"LumetraVR.js", "GoFixedSizeIcon.png", "GoFullScreenIcon.png", "play_arrow.png", "lum_logo.png"})
        written &= copyResourceFile(resources, file, filesFolder);
    return written && copyLoadingIcon(filesFolder);
}

/// The icon is copied only when it is a picture, since the output may be published on a server.
bool LumVRBuilder::copyLoadingIcon(const QString& filesFolder) const
{
    if (loadingIcon_.isEmpty())
        return true;
    // page() derives the icon's name in the same way; a change to one has to be made in both.
    const QString fileName = QFileInfo(loadingIcon_).fileName();
    QString source = loadingIcon_;
    if (!QFileInfo(source).isFile()) {
        // Beside the scene that the frames were rendered from, two folders above them.
        const QDir sceneFolder(QDir(sourceFolder_).filePath("../.."));
        // The folder two levels up is used only when it holds a scene file, so that an unrelated
        // folder is not searched for the icon.
        const bool holdsScene = !sceneFolder.entryList({"*.zsn", "*.ext"}, QDir::Files).isEmpty();
        source = holdsScene ? sceneFolder.filePath(fileName) : QString();
    }
    // A missing icon, or one that Qt does not recognise as a picture, is left out without failing
    // the build.
    if (source.isEmpty() || !QFileInfo(source).isFile() || QImageReader(source).format().isEmpty())
        return true;
    // The bytes are copied as they are, so an animated icon stays animated.
    const QByteArray bytes = readFile(source);
    return !bytes.isEmpty() && writeWholeFile(filesFolder + fileName, bytes);
}

bool LumVRBuilder::copyResourceFile(const QString& prefix, const QString& name, const QString& targetFolder)
{
    const QByteArray bytes = readFile(prefix + name);
    return !bytes.isEmpty() && writeWholeFile(targetFolder + QFileInfo(name).fileName(), bytes);
}
