#pragma once

#include "desktop/app/pictures/picture_scheme.h"
#include "desktop/library/library_model.h"
#include "engine_api/records/material_library.h"

#include <QImage>
#include <QThread>

#include <memory>

struct zevMaterial;
class zevRT_api;
class LumMaterialLibrary;

/// A material file of the library, with the material read from it into the preview scene and its thumbnail.
class LumMaterialLibraryItem : public LumAbstractLibraryItem {
    Q_OBJECT

public:
    LumMaterialLibraryItem(const QString& path, LumLibraryFolder* folder);

    QPixmap pixmap() override;
    QPixmap toneMappedPixmap(float, float) override { return pixmap(); }
    /// The thumbnail and the name, as rich text.
    QString toolTip() override;
    QString name() override;
    /// The material's identifier in decimal; empty without a material.
    QString dragId() override;

    /// `rgba` holds four bytes a pixel, top row first.
    void setThumbnail(const uchar* rgba, int width, int height);
    int materialId() const;

    QString fileMaterialName;
    /// Belongs to the preview scene. Null while the file has not been read as exactly one material.
    zevMaterial* material = nullptr;
    std::unique_ptr<QImage> thumbnail;
    /// The PNG of the thumbnail as the file holds it, without its leading tag byte.
    QByteArray thumbnailPng;
    /// The file names a shader that is not there, and the material stands in with another: writing it back would
    /// lose the definition.
    bool substituted = false;
};

/// Scans the library's files once, into the preview scene.
class LumMaterialLibraryThread : public QThread {
    Q_OBJECT

public:
    explicit LumMaterialLibraryThread(LumMaterialLibrary* library) : library_(library) {}

protected:
    void run() override;

private:
    LumMaterialLibrary* const library_;
};

/// The user's material files. Their materials live in the preview scene as library materials, which the main scene
/// adopts, so that a part can take one by its identifier. The scan thread reads every file once; `update` and
/// `updateFolder` run on the page's update thread; everything else runs on the GUI thread.
class LumMaterialLibrary : public LumAbstractLibrary {
    Q_OBJECT

public:
    static constexpr int thumbnailSide = zevRT_thumbnail_side;
    static constexpr int fileVersion = zevRT_material_file_version;

    LumMaterialLibrary(const QList<LumLibraryFolder*>& roots, const QString& nameFilter);
    ~LumMaterialLibrary() override;

    void startUpdateThread();
    void stopUpdateThread();
    void scanLibrary();
    /// Waits for a scan under way to end, and hands its materials to the scenes.
    void waitUntilLoaded();

    void update() override;
    void updateFolder(LumLibraryFolder* folder) override;
    void renderThumbnails(LumLibraryItemList& items, bool force, bool highQuality) override;
    void moveItems(LumLibraryFolder* target, QStringList ids) override;
    bool renameItem(LumAbstractLibraryItem* item, const QString& newName) override;
    bool exportItems(LumLibraryItemList& items, QWidget* parent) override;
    bool importItems(QWidget* parent, QStringList& files, LumLibraryFolder* folder) override;

    /// Writes materials of the main scene into the library as files with thumbnails; without a folder the user
    /// chooses one.
    void addMaterials(const QList<int>& materialIds, QWidget* parent, LumLibraryFolder* folder);
    /// Splits a material file of an old format into files of one material each, or copies one of the current format.
    bool migrateMaterialFile(const QString& file, QWidget* parent, LumLibraryFolder* folder);

    /// Makes the items and sub-folders that are new on disk, reusing those there are. Returns the number of new items.
    int scanFolder(LumLibraryFolder* folder);
    static void rescanFolder(LumLibraryFolder* folder, const QString& nameFilter);

    /// The first item whose material has that name.
    LumMaterialLibraryItem* findByName(const QString& name) const;
    QString imageTag(const QString& name) const { return scheme_.imageTag(name); }
    QString nameFilter() const { return nameFilter_; }

    /// Writes an item's file with its material and thumbnail, by way of a temporary file. False, leaving the file as
    /// it was, when it cannot be written.
    bool writeItem(LumMaterialLibraryItem* item, const QString& materialName);

signals:
    void refreshTextures();
    void scanDone();

public slots:
    void updateThreadFinished();

private:
    /// Reads the item's file into the preview scene; false unless it holds exactly one material.
    bool readItem(LumMaterialLibraryItem* item, zevRT_api& preview);
    /// A file name in the folder for a material of that name that no other file has.
    static QString freeFilePath(const QString& folder, const QString& materialName);
    void showIncompatibilityNotice(const QStringList& paths);
    zevRT_api* previewApi() const;

    const QString nameFilter_;
    LumMaterialLibraryThread* updateThread_ = nullptr;
    std::atomic<bool> scanFinished_ = false;
    std::atomic<bool> abortScan_ = false;
    bool updateThreadDone_ = false;
    std::atomic<int> scannedCount_ = 0;
    std::atomic<int> scanTotal_ = 0;
    const LumPictureScheme scheme_;
};
