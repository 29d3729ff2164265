#include "desktop/library/image_library.h"

#include "core/scene/image/image.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/threads.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/library/image_scaling.h"
#include "engine_api/api.h"

#include <QCoreApplication>
#include <QDir>

#include <mutex>

namespace {

constexpr int cachePollInterval = 50; // milliseconds

/// The fitted size of an image inside a box, keeping its proportions; at least one pixel each way.
QSize fitted(QSize image, QSize box)
{
    const int w = image.width(), h = image.height(), tw = box.width(), th = box.height();
    int fw = 0, fh = 0;
    if (w > h) {
        fw = tw;
        fh = int(float(h * tw) / float(w));
        if (fh > th) {
            fh = th;
            fw = int(float(w * th) / float(h));
        }
    } else {
        fh = th;
        fw = int(float(w * th) / float(h));
        if (fw > tw) {
            fw = tw;
            fh = int(float(h * tw) / float(w));
        }
    }
    return {std::max(1, fw), std::max(1, fh)};
}

QString nativePath(const QFileInfo& info)
{
    return QDir::toNativeSeparators(info.absoluteFilePath());
}

} // namespace

LumImageLibrary::LumImageLibrary(const QList<LumLibraryFolder*>& roots, QSize thumbnailSize, const QString& cacheFile,
                                 const QString& nameFilter)
    : LumAbstractLibrary(roots), cacheFile_(cacheFile), nameFilter_(nameFilter), thumbnailSize_(thumbnailSize)
{
    cacheThread_ = new LumImageCacheThread(this);
    connect(cacheThread_, &QThread::finished, cacheThread_, &QObject::deleteLater);
    connect(cacheThread_, &QObject::destroyed, this, [this] { cacheThread_ = nullptr; });
    cacheThread_->start(QThread::InheritPriority);
}

LumImageLibrary::~LumImageLibrary()
{
    if (cacheThread_)
        cacheThread_->wait();
    qDeleteAll(cacheEntries_);
}

bool LumImageLibrary::passesFilter(const QString& fileName) const
{
    return nameFilter_.contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

void LumImageLibrary::waitForCache() const
{
    while (!cacheLoaded_.load(std::memory_order_acquire))
        zev_sleep(cachePollInterval);
}

void LumImageLibrary::indexCacheEntries()
{
    for (LumImageLibraryData* entry : std::as_const(cacheEntries_)) {
        entriesByPath_.insert(QDir::toNativeSeparators(entry->path()), entry);
        entriesByName_.insert(QFileInfo(entry->path()).fileName(), entry);
    }
}

void LumImageLibrary::update()
{
    waitForCache();
    int total = 0;
    {
        const QMutexLocker lock(&treeLock);
        for (LumLibraryFolder* root : rootFolders())
            total += scanFolder(root);
    }
    bool cacheChanged = false;
    abort = false;
    fillFolders(rootFolders(), cacheChanged, total);
    flushAnnouncements();

    entriesByPath_.clear();
    entriesByName_.clear();
    qDeleteAll(cacheEntries_);
    cacheEntries_.clear();
    if (cacheChanged)
        writeCache(items());
    loaded = true;
}

int LumImageLibrary::scanFolder(LumLibraryFolder* folder)
{
    return lumAddNewEntries(folder, [this](const QFileInfo& file, const QString& path, LumLibraryFolder* into) {
        if (!passesFilter(file.fileName()))
            return false;
        new LumImageLibraryData(path, into);
        return true;
    });
}

void LumImageLibrary::fillFolders(const QList<LumLibraryFolder*>& folders, bool& cacheChanged, int total)
{
    for (LumLibraryFolder* folder : folders) {
        const LumLibraryItemList own = folder->items();
        for (LumAbstractLibraryItem* item : own) {
            if (item->loaded)
                continue;
            if (abort)
                return;
            emit updateProgressDialog(tr("Reading %1").arg(QFileInfo(item->path()).baseName()), -1);
            fillItem(folder, static_cast<LumImageLibraryData*>(item), cacheChanged, total);
        }
        fillFolders(folder->subFolders(), cacheChanged, total);
    }
}

LumImageLibraryData* LumImageLibrary::cacheEntryFor(LumLibraryFolder* folder, LumImageLibraryData* item) const
{
    if (LumImageLibraryData* own = entriesByPath_.value(item->path()))
        return own;
    QString key = QDir::toNativeSeparators(QDir::separator() + QDir(folder->relativePath()).filePath(item->fileName()));
    key.replace("./", "").replace(".\\", "");
    LumImageLibraryData* found = nullptr;
    // The hash gives the entries in reverse order of insertion; the first in the file wins.
    for (auto it = entriesByName_.constFind(item->fileName());
         it != entriesByName_.cend() && it.key() == item->fileName(); ++it)
        if (QDir::toNativeSeparators((*it)->path()).endsWith(key))
            found = *it;
    return found;
}

bool LumImageLibrary::fillItem(LumLibraryFolder* folder, LumImageLibraryData* item, bool& cacheChanged, int total)
{
    if (LumImageLibraryData* entry = cacheEntryFor(folder, item);
        entry && entry->thumbnailSize.width() != -1 && entry->thumbnailSize.height() != -1) {
        item->copyFrom(entry, false);
        item->loaded = true;
        announce(item);
        return true;
    }
    if (!loadImage(item, {}, false, true))
        return false;
    cacheChanged = true;
    emit showProgressDialog(total);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void LumImageLibrary::announce(LumAbstractLibraryItem* item)
{
    constexpr int batch = 100;
    announced_.append(item);
    if (announced_.size() >= batch)
        flushAnnouncements();
}

void LumImageLibrary::flushAnnouncements()
{
    if (!announced_.isEmpty())
        emit updateImageList(std::exchange(announced_, {}));
}

void LumImageLibrary::updateFolder(LumLibraryFolder* folder)
{
    abort = false;
    const QString folderPath = folder ? folder->path() : QString();
    LumLibraryItemList work;
    {
        const QMutexLocker lock(&treeLock);
        if (folder && holdsFolder(folder))
            scanFolder(folder);
        else
            for (LumLibraryFolder* root : rootFolders())
                scanFolder(root);
        dropMissingItems();
        pruneMissingFolders(rootFolders());
        // The folder itself may have been pruned just now, so only its remembered path is looked at.
        work = folder && !folderPath.isEmpty() && QFileInfo(folderPath).isDir() && holdsFolder(folder) ? items(folder)
                                                                                                       : items();
    }
    emit showProgressDialog(int(work.size()));
    for (LumAbstractLibraryItem* item : std::as_const(work)) {
        emit updateProgressDialog(tr("Reading %1").arg(QFileInfo(item->path()).baseName()), -1);
        if (abort)
            break;
        if (!item->loaded)
            loadImage(static_cast<LumImageLibraryData*>(item), {}, false, true);
    }
    saveCache(items());
}

void LumImageLibrary::reloadItems(LumLibraryItemList& list)
{
    const int n = int(list.size());
    if (n > 0)
        emit showProgressDialog(n);
    int i = 0;
    for (LumAbstractLibraryItem* item : std::as_const(list))
        if (auto* image = qobject_cast<LumImageLibraryData*>(item)) {
            ++i;
            emit updateProgressDialog(tr("Reloading %1 out of %2 images").arg(i).arg(n), i);
            image->bytePixels.clear();
            loadImage(image, image->path(), false, true);
        }
    saveCache(items());
}

LumImageLibraryData* LumImageLibrary::imageData(const QString& path)
{
    if (!cacheLoaded_.load(std::memory_order_acquire)) {
        waitForCache();
        for (LumImageLibraryData* entry : std::as_const(cacheEntries_))
            if (entry->path().contains(path)) {
                auto* made = new LumImageLibraryData(entry->path(), nullptr);
                made->copyFrom(entry, false);
                return made;
            }
    }
    auto made = std::make_unique<LumImageLibraryData>(path, nullptr);
    if (loaded)
        for (LumAbstractLibraryItem* item : items())
            if (item->path().contains(path)) {
                made->copyFrom(static_cast<LumImageLibraryData*>(item), false);
                return made.release();
            }
    return loadImage(made.get(), path, false, false) ? made.release() : nullptr;
}

void LumImageLibrary::addImage(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return;
    const QString folderPath = QDir::toNativeSeparators(file.absolutePath());
    for (LumLibraryFolder* root : rootFolders()) {
        LumLibraryFolder* folder = root->path() == folderPath ? root : root->findSubFolder(folderPath, true);
        if (!folder)
            continue;
        auto* item = static_cast<LumImageLibraryData*>(folder->findItem(nativePath(file)));
        if (item)
            item->bytePixels.clear();
        else
            item = new LumImageLibraryData(nativePath(file), folder);
        if (loadImage(item, path, false, true))
            saveCache(items());
        return;
    }
}

bool LumImageLibrary::locateFile(QString& fileName) const
{
    QStringList candidates;
    LumContext* context = LumContext::instance();
    candidates << QFileInfo(context->fileName).absoluteDir().filePath(fileName) << QDir::current().filePath(fileName)
               << QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    for (const QString& folder : folderPaths({}))
        candidates << QDir(folder).filePath(fileName);
    for (const QString& candidate : std::as_const(candidates))
        if (QFileInfo::exists(candidate)) {
            fileName = candidate;
            return true;
        }
    return false;
}

bool LumImageLibrary::loadImage(LumImageLibraryData* item, const QString& path, bool useGivenPath, bool announce)
{
    QFileInfo file(item->path());
    // Only an item that belongs to no folder may take a file of its name from elsewhere: Delete, Rename and Move
    // act on the files of a folder's items.
    if (!file.exists() && !item->folder()) {
        QString name = file.fileName();
        if (locateFile(name)) {
            item->setPath(name);
            file = QFileInfo(name);
        }
    }
    if (!file.exists())
        return false;

    item->name_ = file.completeBaseName();
    item->fileSize = qint32(file.size());
    item->modified = file.lastModified();
    if (file.size() < 1) {
        zev_warning("File is empty \"%s\"\n", file.absoluteFilePath().toUtf8().constData());
        return false;
    }
    zev_note("File: %s\n", item->path().toLatin1().constData());

    zevRT_api* api = LumContext::instance()->renderContext->api;
    if (!api || !api->scene()) {
        zev_warning("Cannot open file \"%s\"\n", item->path().toLatin1().constData());
        return false;
    }
    const std::lock_guard lock(*api);
    zevScene& scene = *api->scene();
    const QString source = useGivenPath ? path : item->path();
    const zevImage* image = nullptr;
    try {
        image = zev_image_load(scene, source.toUtf8().constData(), true);
    } catch (...) {
        image = nullptr;
    }
    if (!image) {
        zev_warning("Cannot open file \"%s\"\n", item->path().toLatin1().constData());
        return false;
    }

    const QSize box = thumbnailSize_;
    const int w = image->width(), h = image->height();
    const size_t boxPixels = size_t(box.width()) * size_t(box.height());
    // A float picture (an environment, a rendering's pass) keeps its proportions: its thumbnail is the largest that
    // fits the box, and the list centres it as it centres an 8-bit one.
    const QSize floatFit = fitted({w, h}, box);
    const qsizetype floatPixels = qsizetype(floatFit.width()) * floatFit.height();
    if (image->element_type() == zevImage::Rgbe) {
        item->thumbnailSize = floatFit;
        item->imageSize = {w, h};
        item->floatPixels.resize(floatPixels * 3);
        item->bytePixels.clear();
        item->pixelKind = LumImageLibraryData::RgbFloat;
        scaleImageRgba8ToFloat(static_cast<const unsigned char*>(image->data()), item->floatPixels.data(), w, h,
                               floatFit.width(), floatFit.height());
    } else if (image->element_type() == zevImage::Float) {
        item->pixelKind = LumImageLibraryData::RgbFloat;
        item->thumbnailSize = floatFit;
        item->imageSize = {w, h};
        const std::vector<float> rgb = floatRgbOf(*image);
        item->floatPixels.resize(floatPixels * 3);
        item->bytePixels.clear();
        scaleImageFloat(rgb.data(), item->floatPixels.data(), w, h, floatFit.width(), floatFit.height());
    } else if (image->element_type() == zevImage::Byte && image->channels() >= 3) {
        item->thumbnailSize = box;
        item->bytePixels.resize(qsizetype(boxPixels * 4));
        item->floatPixels.clear();
        item->imageSize = {w, h};
        item->pixelKind = LumImageLibraryData::ArgbBytes;
        const QSize fit = fitted({w, h}, box);
        const int channels = image->channels();
        std::vector<unsigned char> scaled(size_t(fit.width()) * size_t(fit.height()) * size_t(channels));
        const auto* pixels = static_cast<const unsigned char*>(image->data());
        auto* target = reinterpret_cast<unsigned char*>(item->bytePixels.data());
        if (channels == 3) {
            scaleImageRgb8(pixels, scaled.data(), w, h, fit.width(), fit.height());
            centerImageRgb8(scaled.data(), target, fit.width(), fit.height(), box.width(), box.height());
        } else {
            scaleImageRgba8(pixels, scaled.data(), w, h, fit.width(), fit.height());
            centerImageRgba8(scaled.data(), target, fit.width(), fit.height(), box.width(), box.height());
        }
    }
    zev_image_free(scene, image, false);

    item->loaded = true;
    if (announce)
        emit updateImageList({item});
    return true;
}
