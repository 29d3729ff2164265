#pragma once

#include "desktop/library/library_model.h"

#include <QDateTime>
#include <QSize>
#include <QThread>
#include <QVector>

class QDataStream;
class LumImageLibrary;

/// An image file of a library with its thumbnail. Float thumbnails keep linear values and are tone-mapped when shown.
/// Pixel rows run bottom to top.
class LumImageLibraryData : public LumAbstractLibraryItem {
    Q_OBJECT

public:
    enum PixelKind : qint32 { RgbBytes = 0, RgbFloat = 1, ArgbBytes = 2 };

    LumImageLibraryData(const QString& path, LumLibraryFolder* folder);

    QPixmap pixmap() override;
    QPixmap toneMappedPixmap(float gamma, float exposure) override;
    QString toolTip() override;
    QString name() override { return name_; }
    QString dragId() override { return path(); }

    /// Takes everything but the path, the folder and the loaded flag; `swapPixels` exchanges the pixels instead.
    void copyFrom(LumImageLibraryData* other, bool swapPixels);

    /// One entry of the thumbnail cache file. `read` is false, leaving the stream failed or the entry unusable, when
    /// the entry is damaged or its pixel count does not fit its size and kind.
    bool read(QDataStream& stream);
    void write(QDataStream& stream) const;

    QString name_;
    QDateTime modified;
    qint32 fileSize = 0;
    qint32 pixelKind = RgbBytes;
    QVector<float> floatPixels;
    QVector<char> bytePixels;
    QSize thumbnailSize{-1, -1};
    QSize imageSize{-1, -1};

private:
    QPixmap bytePixmap(PixelKind kind) const;
    void mapFloats(float gamma, float exposure);
};

/// Reads a library's cache file once, then deletes itself.
class LumImageCacheThread : public QThread {
    Q_OBJECT

public:
    explicit LumImageCacheThread(LumImageLibrary* library) : library_(library) {}

protected:
    void run() override;

private:
    LumImageLibrary* const library_;
};

/// The environment, backplate, texture or renderings library. `update` and `updateFolder` run on the page's update
/// thread, everything else on the GUI thread.
class LumImageLibrary : public LumAbstractLibrary {
    Q_OBJECT

public:
    /// Starts reading the cache file at once.
    LumImageLibrary(const QList<LumLibraryFolder*>& roots, QSize thumbnailSize, const QString& cacheFile,
                    const QString& nameFilter);
    ~LumImageLibrary() override;

    void update() override;
    void updateFolder(LumLibraryFolder* folder) override;
    void reloadItems(LumLibraryItemList& items) override;
    void moveItems(LumLibraryFolder* target, QStringList ids) override;
    bool renameItem(LumAbstractLibraryItem* item, const QString& newName) override;
    bool exportItems(LumLibraryItemList& items, QWidget* parent) override;
    bool importItems(QWidget* parent, QStringList& files, LumLibraryFolder* folder) override;

    /// A new item, owned by the caller, with the thumbnail of an image named by a path or a part of one; null when
    /// none can be made.
    LumImageLibraryData* imageData(const QString& path);
    /// Adds or refreshes the item of a file in one of the library's folders.
    void addImage(const QString& path);
    /// Looks for a file of that name beside the scene, in the working folder, beside the program and in the library.
    bool locateFile(QString& fileName) const;

    bool loadImage(LumImageLibraryData* item, const QString& path, bool useGivenPath, bool announce);

    /// Appends the entries of a cache file; nothing, with a warning, when it is missing or damaged.
    static void loadCache(QList<LumImageLibraryData*>& entries, const QString& file);
    void saveCache(const LumLibraryItemList& items);

    /// Whether a file name passes the library's filter (its suffix occurs in the filter text).
    bool passesFilter(const QString& fileName) const;

    QSize thumbnailSize() const { return thumbnailSize_; }
    QString cacheFile() const { return cacheFile_; }
    QString nameFilter() const { return nameFilter_; }

private:
    friend class LumImageCacheThread;

    /// Makes the folders and items that are new on disk, reusing those there are. Returns the number of new items.
    int scanFolder(LumLibraryFolder* folder);
    void fillFolders(const QList<LumLibraryFolder*>& folders, bool& cacheChanged, int total);
    bool fillItem(LumLibraryFolder* folder, LumImageLibraryData* item, bool& cacheChanged, int total);
    /// The entry of the item's own path, or else one whose path ends with the item's place below its root.
    LumImageLibraryData* cacheEntryFor(LumLibraryFolder* folder, LumImageLibraryData* item) const;
    void indexCacheEntries();
    void waitForCache() const;
    void writeCache(const LumLibraryItemList& items);
    /// Items taken from the cache are announced a hundred at a time, so that a large library fills its page quickly.
    void announce(LumAbstractLibraryItem* item);
    void flushAnnouncements();

    const QString cacheFile_;
    const QString nameFilter_;
    const QSize thumbnailSize_;
    QList<LumImageLibraryData*> cacheEntries_;
    QHash<QString, LumImageLibraryData*> entriesByPath_;
    QMultiHash<QString, LumImageLibraryData*> entriesByName_;
    std::atomic<bool> cacheLoaded_ = false;
    QThread* cacheThread_ = nullptr;
    QMutex cacheWriteLock_;
    LumLibraryItemList announced_;
};
