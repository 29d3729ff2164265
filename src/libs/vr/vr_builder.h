#pragma once

#include <QString>

#include <algorithm>

/// Turns a folder of rendered VR frames, named by their number, into a viewer that runs from local files or any web
/// server: the frames under the names of their grid cells, a page made from the built-in template, the viewer
/// script with its icons, and a page that says how to publish it. Made on the stack for one build; one thread.
///
/// With F the output folder, N the folder name and P the page name: F/N/P.html, F/N/instructions.html, the frames in
/// F/N/N as "row_column.ext", and the script and icons in F/N/N/files.
class LumVRBuilder {
public:
    void setSourceFolder(const QString& path) { sourceFolder_ = path; }
    void setOutputFolder(const QString& path) { outputFolder_ = path; }
    void setName(const QString& text) { name_ = text; }
    void setFolderName(const QString& text) { folderName_ = text; }
    void setDivName(const QString& text) { divName_ = text; }
    void setImageExtension(const QString& text) { imageExtension_ = text; }
    void setLoadingIcon(const QString& path) { loadingIcon_ = path; }
    void setQuality(int quality) { quality_ = std::clamp(quality, 0, 100); }
    void setImageWidth(int width) { imageWidth_ = width; }
    void setImageHeight(int height) { imageHeight_ = height; }
    void setUCount(int count) { uCount_ = count; }
    void setVCount(int count) { vCount_ = count; }
    void setViewportWidth(int width) { viewportWidth_ = width; }
    void setViewportHeight(int height) { viewportHeight_ = height; }
    void setUStartIndex(int index) { uStartIndex_ = index; }
    void setVStartIndex(int index) { vStartIndex_ = index; }
    void setBackgroundColor(float red, float green, float blue)
    {
        red_ = red;
        green_ = green;
        blue_ = blue;
    }
    void setRotationDamping(float damping) { rotationDamping_ = damping; }
    void setUMouseSensitivity(float sensitivity) { uMouseSensitivity_ = sensitivity; }
    void setVMouseSensitivity(float sensitivity) { vMouseSensitivity_ = sensitivity; }
    void setMinZoom(float zoom) { minZoom_ = zoom; }
    void setMaxZoom(float zoom) { maxZoom_ = zoom; }
    void setWindowResizable(bool on) { windowResizable_ = on; }
    void setAddResizableGUIButton(bool on) { resizeButton_ = on; }
    void setAddPlayGUIButton(bool on) { playButton_ = on; }
    void setUWrap(bool on) { uWrap_ = on; }
    void setVWrap(bool on) { vWrap_ = on; }
    void setOpenWhenDone(bool on) { openWhenDone_ = on; }
    void setShowLoading(bool on) { showLoading_ = on; }
    void setAllowFullscreen(bool on) { allowFullscreen_ = on; }

    /// Writes the whole output; false when part of it could not be written, which the caller must not take for a
    /// finished viewer.
    bool createHTML();

    /// Re-encodes the frames of the source folder into `imagesFolder` (ending in "/"); false when one that decodes
    /// could not be written.
    bool copyFrames(const QString& imagesFolder, int quality);
    bool copyViewerFiles();

    /// Copies `prefix` + `name` into `targetFolder` (ending in "/") under the name's last path element.
    static bool copyResourceFile(const QString& prefix, const QString& name, const QString& targetFolder);

    /// The page, made from the template; exposed so that what the viewer is told can be checked.
    QByteArray page(QByteArray pageTemplate) const;

private:
    QString outputBase() const { return outputFolder_ + "/" + folderName_; }
    bool copyLoadingIcon(const QString& filesFolder) const;

    QString sourceFolder_;
    QString outputFolder_;
    QString name_;
    QString folderName_ = QStringLiteral("3d_images");
    QString divName_ = QStringLiteral("LumetraVR");
    QString imageExtension_;
    QString loadingIcon_;
    int quality_ = 80;
    int imageWidth_ = 0, imageHeight_ = 0;
    int uCount_ = 0, vCount_ = 0;
    int viewportWidth_ = 800, viewportHeight_ = 800;
    int uStartIndex_ = 0, vStartIndex_ = 0;
    float red_ = 1, green_ = 1, blue_ = 1;
    float rotationDamping_ = 0.95f;
    float uMouseSensitivity_ = 1, vMouseSensitivity_ = 1;
    float minZoom_ = 0.2f, maxZoom_ = 1;
    bool windowResizable_ = true;
    bool resizeButton_ = false;
    bool playButton_ = false;
    bool uWrap_ = true;
    bool vWrap_ = false;
    bool openWhenDone_ = false;
    bool showLoading_ = true;
    bool allowFullscreen_ = true;
};
