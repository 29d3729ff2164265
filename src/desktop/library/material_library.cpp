/*
 * Finds material files, reads them through the preview renderer's API and gives each item a
 * thumbnail. A worker thread runs scanLibrary, which builds the tree and reads every file, while
 * update polls its counters for the progress dialog and then passes all items to renderThumbnails.
 * That method takes the PNG stored in the file or renders a new one, writes it back and emits the
 * items in batches. Once the thread has been joined, updateThreadFinished shares the materials of
 * a completed scan with the render context. The tree is changed and searched by name under
 * treeLock.
 */
#include "desktop/library/material_library.h"

#include "core/scene/platform/threads.h"
#include "core/scene/shading/material.h"
#include "core/scene/shading/shader.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "engine_api/api.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int scanPollInterval = 50;     // milliseconds
constexpr int previewPollInterval = 100; // milliseconds
constexpr int progressDelay = 500;       // milliseconds
constexpr int batchSize = 100;
constexpr int forcedBatchSize = 10;

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool hasSuffixIn(const QString& fileName, const QString& filter)
{
    // The suffix is looked up in the filter text without regard to case: for "*.mtl *.zsn",
    // Oak.MTL gives "MTL" and matches.
    return filter.contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

} // namespace

LumMaterialLibraryItem::LumMaterialLibraryItem(const QString& path, LumLibraryFolder* folder)
    : LumAbstractLibraryItem(path, folder)
{
}

QPixmap LumMaterialLibraryItem::pixmap()
{
    return thumbnail ? QPixmap::fromImage(*thumbnail) : QPixmap();
}

QString LumMaterialLibraryItem::name()
{
    return material && material->name ? QString::fromUtf8(material->name) : QString();
}

QString LumMaterialLibraryItem::dragId()
{
    return material ? QString("%1").arg(material->id) : QString();
}

int LumMaterialLibraryItem::materialId() const
{
    // An item has no material until its file has been read, and none if the file did not hold
    // exactly one.
    return material ? material->id : -1;
}

QString LumMaterialLibraryItem::toolTip()
{
    const QString materialName = name();
    const auto* library = qobject_cast<LumMaterialLibrary*>(LumContext::instance()->materialLibrary);
    const QString image = library ? library->imageTag(materialName) : QString();
    // The name comes from a file, so it is escaped to keep characters such as < from being taken
    // as markup.
    return "<center>" + image + "<br/><b>" + materialName.toHtmlEscaped() + "</b><br/></center>";
}

void LumMaterialLibraryItem::setThumbnail(const uchar* rgba, int width, int height)
{
    // The old image goes first, so a size below 1 leaves the item without a thumbnail.
    thumbnail.reset();
    if (width < 1 || height < 1)
        return;
    auto image = std::make_unique<QImage>(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The source is tightly packed, four bytes a pixel: at width 128, pixel x = 2 of row y
            // = 1 starts at byte 4 * (128 + 2) = 520. Target rows are fetched with scanLine
            // because QImage has its own row layout and channel order.
            const uchar* pixel = rgba + 4 * (y * width + x);
            line[x] = qRgba(pixel[0], pixel[1], pixel[2], pixel[3]);
        }
    }
    thumbnail = std::move(image);
}

void LumMaterialLibraryThread::run()
{
    library_->scanLibrary();
}

LumMaterialLibrary::LumMaterialLibrary(const QList<LumLibraryFolder*>& roots, const QString& nameFilter)
    : LumAbstractLibrary(roots), nameFilter_(nameFilter), scheme_("material", [this](const QString& name) {
          const LumMaterialLibraryItem* item = findByName(name);
          return item && item->thumbnail ? QPixmap::fromImage(*item->thumbnail) : QPixmap();
      })
{
}

LumMaterialLibrary::~LumMaterialLibrary()
{
    // The thread works on this object through a plain pointer, so it must have ended before the
    // members are destroyed.
    stopUpdateThread();
}

zevRT_api* LumMaterialLibrary::previewApi() const
{
    // The pointer stays owned by the render context and can be null, which each caller here tests
    // for.
    return LumContext::instance()->renderContext->previewApi.get();
}

LumMaterialLibraryItem* LumMaterialLibrary::findByName(const QString& name) const
{
    // The lock covers the search only, not the use of the returned item. Of several materials with
    // the same name, the first in tree order is found.
    const QMutexLocker lock(&treeLock);
    for (LumAbstractLibraryItem* item : items())
        if (auto* material = static_cast<LumMaterialLibraryItem*>(item); material->name() == name)
            return material;
    return nullptr;
}

void LumMaterialLibrary::startUpdateThread()
{
    if (updateThread_)
        return;
    // The flags are reset before the thread starts, because the scan reads abortScan_ and sets
    // scanFinished_. A call while a thread exists changes nothing.
    scanFinished_ = false;
    abortScan_ = false;
    updateThreadDone_ = false;
    updateThread_ = new LumMaterialLibraryThread(this);
    connect(updateThread_, &QThread::finished, this, &LumMaterialLibrary::updateThreadFinished);
    updateThread_->start(QThread::InheritPriority);
}

void LumMaterialLibrary::stopUpdateThread()
{
    scanFinished_ = false;
    // Set before the wait: the scan looks at it between two files, so the wait lasts no longer
    // than the file being read. The thread may be deleted only after it has ended, and the pointer
    // is cleared so that update() stops waiting too.
    abortScan_ = true;
    if (updateThread_) {
        updateThread_->wait();
        delete std::exchange(updateThread_, nullptr);
    }
}

void LumMaterialLibrary::waitUntilLoaded()
{
    // Handles the end of the thread right here, blocking until it has run out, instead of waiting
    // for its signal to come through the event loop.
    if (updateThread_)
        updateThreadFinished();
}

void LumMaterialLibrary::updateThreadFinished()
{
    // The thread's own signal may still arrive after a wait has handled its end.
    if (!updateThread_ && updateThreadDone_)
        return;
    if (updateThread_) {
        updateThread_->wait();
        delete std::exchange(updateThread_, nullptr);
    }
    // Every scene, the one open now and those opened later, takes the library materials from the preview scene.
    if (scanFinished_)
        LumContext::instance()->renderContext->shareMaterialLibrary();
    updateThreadDone_ = true;
    emit scanDone();
}

int LumMaterialLibrary::scanFolder(LumLibraryFolder* folder)
{
    return lumAddNewEntries(folder, [this](const QFileInfo& file, const QString& path, LumLibraryFolder* into) {
        if (!hasSuffixIn(file.fileName(), nameFilter_))
            return false;
        new LumMaterialLibraryItem(path, into);
        return true;
    });
}

void LumMaterialLibrary::rescanFolder(LumLibraryFolder* folder, const QString& nameFilter)
{
    // Does the job of scanFolder with the filter given by the caller, split at spaces: "*.mtl
    // *.zsn" becomes two patterns, and a file is taken if either contains its suffix.
    const QStringList patterns = nameFilter.split(' ', Qt::SkipEmptyParts);
    lumAddNewEntries(folder, [&patterns](const QFileInfo& file, const QString& path, LumLibraryFolder* into) {
        const QString suffix = file.suffix();
        const auto holdsSuffix = [&suffix](const QString& pattern) {
            return pattern.contains(suffix, Qt::CaseInsensitive);
        };
        if (std::ranges::none_of(patterns, holdsSuffix))
            return false;
        new LumMaterialLibraryItem(path, into);
        return true;
    });
}

bool LumMaterialLibrary::readItem(LumMaterialLibraryItem* item, zevRT_api& preview)
{
    // When the file cannot be read at all, the item keeps what it had. A file with no material or
    // with several clears the item instead, since an item stands for exactly one.
    const zevRT_material_library_entry* file = preview.read_material_file(item->path().toStdString());
    if (!file)
        return false;
    if (file->items.size() != 1) {
        item->material = nullptr;
        item->thumbnailPng.clear();
        return false;
    }
    const zevRT_material_library_item& entry = file->items.front();
    item->material = entry.material;
    item->substituted = false;
    if (const zevShader* surface = entry.material->surface) {
        // A shader type that no module has is replaced by a stand-in, whose name the file does not hold.
        const QByteArray standIn = QByteArray("\"") + surface->name() + "\"";
        QFile text(item->path());
        const bool isStandIn = standIn == "\"default\"" || standIn == "\"zev_constant\"";
        item->substituted = isStandIn && text.open(QIODevice::ReadOnly) && !text.readAll().contains(standIn);
    }
    item->fileMaterialName = QString::fromStdString(entry.name);
    // The icon block is one tag byte followed by the PNG, so it needs at least two bytes. A block
    // of 5001 bytes gives a PNG of 5000; any other kind of block counts as no thumbnail.
    const bool isThumbnail = entry.icon.size() >= 2 && entry.icon.front() == uint8_t(zevRT_png_thumbnail_tag);
    item->thumbnailPng =
        isThumbnail ? QByteArray(reinterpret_cast<const char*>(entry.icon.data()) + 1, qsizetype(entry.icon.size()) - 1)
                    : QByteArray();
    return true;
}

void LumMaterialLibrary::scanLibrary()
{
    zevRT_api* preview = previewApi();
    while (!preview && !abortScan_)
        zev_sleep(previewPollInterval);
    if (!preview)
        return;
    LumLibraryItemList all;
    {
        // Only building the tree and copying the item list happen under the lock. Reading the
        // files takes much longer and runs on the copy, so lookups by name are not held up.
        const QMutexLocker lock(&treeLock);
        for (LumLibraryFolder* root : rootFolders())
            scanFolder(root);
        all = items();
    }
    scannedCount_ = 0;
    scanTotal_ = int(all.size());
    for (LumAbstractLibraryItem* item : std::as_const(all)) {
        if (abortScan_)
            return;
        // The result is not needed here: an item left without a material is read again in
        // renderThumbnails, which reports it if that fails too.
        readItem(static_cast<LumMaterialLibraryItem*>(item), *preview);
        ++scannedCount_;
    }
    // Reached only when every item has been visited, as an abort returns earlier.
    scanFinished_ = true;
}

void LumMaterialLibrary::update()
{
    QElapsedTimer timer;
    timer.start();
    while (!scanFinished_) {
        zev_sleep(scanPollInterval);
        // A scan that ends within half a second brings up no dialog from this loop.
        if (timer.elapsed() > progressDelay)
            emit showProgressDialog(scanTotal_ - 1);
        emit updateProgressDialog(tr("Lumetra material refresh"), scannedCount_);
        // A scan that was stopped, or never started, is not waited for.
        if (!updateThread_ && !scanFinished_)
            break;
    }
    LumLibraryItemList all = items();
    renderThumbnails(all, false, false);
    loaded = true;
}

void LumMaterialLibrary::updateFolder(LumLibraryFolder* folder)
{
    // A folder that is no longer in the tree is treated like none, which means the whole library.
    if (folder && !holdsFolder(folder))
        folder = nullptr;
    // Copied now, because pruning below may remove the folder, and the path is still needed to
    // check for it.
    const QString folderPath = folder ? folder->path() : QString();
    emit showProgressDialog(int(items(folder).size()));
    emit updateProgressDialog(tr("Scanning for material updates"), 0);
    LumLibraryItemList work;
    {
        const QMutexLocker lock(&treeLock);
        if (folder)
            rescanFolder(folder, nameFilter_);
        else
            for (LumLibraryFolder* root : rootFolders())
                rescanFolder(root, nameFilter_);
        dropMissingItems();
        pruneMissingFolders(rootFolders());
        // A folder that has vanished leaves the work list empty, and nothing is rendered.
        if (folder && QFileInfo(folderPath).isDir() && holdsFolder(folder))
            work = items(folder);
        else if (!folder)
            work = items();
    }
    // Runs after the lock is released, since rendering is slow and the notice in it can wait for
    // the GUI thread, while findByName needs the same lock.
    if (!work.isEmpty())
        renderThumbnails(work, false, false);
}

bool LumMaterialLibrary::writeItem(LumMaterialLibraryItem* item, const QString& materialName)
{
    zevRT_api* preview = previewApi();
    if (!preview || !item->material || item->substituted || (item->folder() && item->folder()->readOnly))
        return false;
    QByteArray block;
    // Same layout as readItem expects: the tag byte, then the PNG. Without a thumbnail the block
    // stays empty.
    if (item->thumbnail)
        block = zevRT_png_thumbnail_tag + pngOf(*item->thumbnail);
    const zevRT_named_material named{item->material, materialName.toStdString()};
    return preview->write_material_file(item->path().toStdString(), fileVersion, {&named, 1},
                                        {reinterpret_cast<const uint8_t*>(block.constData()), size_t(block.size())});
}

void LumMaterialLibrary::renderThumbnails(LumLibraryItemList& list, bool force, bool highQuality)
{
    zevRT_api* preview = previewApi();
    if (!preview)
        return;
    std::vector<uint8_t> pixels(size_t(thumbnailSide) * thumbnailSide * 4);
    LumLibraryItemList batch;
    batch.reserve(batchSize);
    QStringList incompatible;
    bool previewBegun = false;
    const int n = int(list.size());

    for (int i = 0; i < n; ++i) {
        auto* item = static_cast<LumMaterialLibraryItem*>(list[i]);
        item->thumbnail.reset();
        // Items added by a rescan arrive here without a material and are read now. One that still
        // fails goes into the notice and is left out of the batches.
        if (!item->material && !readItem(item, *preview)) {
            incompatible.append(item->path());
            continue;
        }
        // Stored PNG data that cannot be decoded is cleared, which makes the next condition render
        // a new thumbnail.
        if (!force && !item->thumbnailPng.isEmpty()) {
            QImage stored;
            if (stored.loadFromData(item->thumbnailPng, "PNG"))
                item->thumbnail = std::make_unique<QImage>(stored);
            else
                item->thumbnailPng.clear();
        }
        if (force || item->thumbnailPng.isEmpty()) {
            // The preview is begun at the first item that needs rendering, once for the whole
            // list, and ended after the loop. If every thumbnail comes from its file, it is not
            // begun at all.
            if (!std::exchange(previewBegun, true))
                preview->begin_material_preview(highQuality ? zevRT_preview_quality::High
                                                            : zevRT_preview_quality::Normal);
            preview->render_material_preview(item->material, thumbnailSide, thumbnailSide, pixels.data());
            item->setThumbnail(pixels.data(), thumbnailSide, thumbnailSide);
            item->thumbnailPng = pngOf(*item->thumbnail);
            // A read-only folder keeps its files; the thumbnail then lives in memory only.
            writeItem(item, item->name());
            // Asked for only after a render, so loading stored thumbnails does not bring up the
            // dialog.
            emit showProgressDialog(n);
        }
        batch.append(item);
        // With 250 readable items and no force, batches go out at i = 0, 100 and 200 with 1, 100
        // and 100 items, and the last 49 follow after the loop. With force, each item is rendered
        // and the list is updated every 10 items.
        if ((i > 0 && force && i % forcedBatchSize == 0) || i % batchSize == 0) {
            emit updateImageList(batch);
            batch.clear();
            emit updateProgressDialog(tr("Updating %1 out of %2 materials").arg(i).arg(n), i);
        }
    }
    if (previewBegun)
        preview->end_material_preview();
    if (!incompatible.isEmpty() && !LumContext::instance()->configuration->ignoreMaterialLibraryIncompatibility) {
        // The dialog must run in the GUI thread. A blocking call from that same thread would wait
        // for itself forever, hence the direct call; from a worker, the call waits until the
        // dialog is closed.
        if (QThread::currentThread() == thread())
            showIncompatibilityNotice(incompatible);
        else
            QMetaObject::invokeMethod(
                this, [this, incompatible] { showIncompatibilityNotice(incompatible); }, Qt::BlockingQueuedConnection);
    }
    if (!batch.isEmpty())
        emit updateImageList(batch);
}

void LumMaterialLibrary::showIncompatibilityNotice(const QStringList& paths)
{
    // Takes back an override cursor, such as a wait cursor, before the user has to click in the
    // dialog.
    QGuiApplication::restoreOverrideCursor();
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(LumProduct::boxTitle());
    QString text = tr("Incompatible material files have been found, please use the library import option to convert "
                      "these files to Lumetra %1.")
                       .arg(4) +
                   "\n\n";
    for (const QString& path : paths)
        text += "\t" + path + "\n";
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(text));
    auto* row = new QHBoxLayout;
    auto* ignore = new QCheckBox(tr("Ignore this message in the future"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    row->addWidget(ignore);
    row->addStretch();
    row->addWidget(buttons);
    layout->addLayout(row);
    LumShell::instance().exec(dialog);
    // Read after exec returns but while the dialog still exists, because the check box is its
    // child and is destroyed with it.
    LumContext::instance()->configuration->ignoreMaterialLibraryIncompatibility = ignore->isChecked();
}
