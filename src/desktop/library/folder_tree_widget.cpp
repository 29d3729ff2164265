#include "desktop/library/folder_tree_widget.h"

#include "desktop/library/file_conflict.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/library/library_model.h"
#include "desktop/widgets/drop_hover.h"
#include "desktop/widgets/icons.h"
#include "libs/utility/shell.h"

#include <QContextMenuEvent>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QDropEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {

const QString folderMoveType = "internal_folder_move";
constexpr Qt::WindowFlags askFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
enum Kind { Materials = 0, Environments = 1, Backplates = 2, Textures = 3, Renderings = 4 };

/// A row that sorts where the library keeps its folder, so that the tree never shows the folders in an order of its
/// own.
class FolderItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        if (!parent() && !other.parent()) {
            const int role = LumFolderTreeWidget::rootPlaceRole;
            return data(0, role).toInt() < other.data(0, role).toInt();
        }
        const LumLibraryFolder* folder = LumFolderTreeWidget::folderOf(this);
        const LumLibraryFolder* otherFolder = LumFolderTreeWidget::folderOf(&other);
        return folder && otherFolder ? LumLibraryFolder::listsBefore(folder, otherFolder)
                                     : QTreeWidgetItem::operator<(other);
    }
};

} // namespace

QIcon lumFolderIcon(bool readOnly)
{
    const QString closed = readOnly ? "library/folder_read_only" : "library/folder";
    QIcon icon = lumIcon(closed);
    for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32)})
        icon.addPixmap(lumIcon(closed + "_open").pixmap(size), QIcon::Normal, QIcon::On);
    return icon;
}

void LumFolderItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(LumFolderTreeWidget::separatorRole).toInt() != 1)
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem plain = option;
    plain.showDecorationSelected = false;
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(Qt::gray);
    QFont italic = option.font;
    italic.setItalic(true);
    painter->setFont(italic);
    painter->drawText(option.rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tr("Shared Folders"));
    painter->drawLine(0, option.rect.top() + 4, option.rect.right(), option.rect.top() + 4);
    painter->restore();
}

LumFolderTreeWidget::LumFolderTreeWidget(LumAbstractLibrary* library, const QString& itemMimeType,
                                         const QString& multiItemMimeType, int kind)
    : libraryKind_(kind), library_(library), itemMimeType_(itemMimeType), multiItemMimeType_(multiItemMimeType),
      folderIcon_(lumFolderIcon(false)), readOnlyFolderIcon_(lumFolderIcon(true))
{
    setHeaderHidden(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    sortItems(0, Qt::AscendingOrder);
    setAutoExpandDelay(200);
    LumDropHover::install(this);
    setItemDelegate(new LumFolderItemDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(library, &LumAbstractLibrary::rebuildFolder, this, &LumFolderTreeWidget::rebuildFolder);
    connect(library, &LumAbstractLibrary::folderDeleted, this, &LumFolderTreeWidget::dropDeletedFolder);
}

LumLibraryFolder* LumFolderTreeWidget::folderOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<LumLibraryFolder*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

LumLibraryFolder* LumFolderTreeWidget::selectedFolder() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : folderOf(selected.first());
}

QTreeWidgetItem* LumFolderTreeWidget::itemForFolder(const LumLibraryFolder* folder) const
{
    for (QTreeWidgetItemIterator it(const_cast<LumFolderTreeWidget*>(this)); *it; ++it)
        if (folderOf(*it) == folder)
            return *it;
    return nullptr;
}

void LumFolderTreeWidget::setUp(QTreeWidgetItem* item, LumLibraryFolder* folder) const
{
    item->setText(0, folder->name());
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(folder));
    item->setIcon(0, folder->readOnly ? readOnlyFolderIcon_ : folderIcon_);
    // A root is never dragged: its place is the configuration's, not the tree's.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!folder->readOnly)
        flags |= Qt::ItemIsDropEnabled | (folder->parentFolder() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
    item->setFlags(flags);
}

void LumFolderTreeWidget::rebuildTree(LumLibraryFolder* selected)
{
    buildBranch(selected, nullptr, nullptr);
}

void LumFolderTreeWidget::buildBranch(LumLibraryFolder* selected, LumLibraryFolder* parentFolder,
                                      QTreeWidgetItem* parentItem)
{
    if (!parentFolder && !parentItem)
        clear();
    const QList<LumLibraryFolder*> folders = parentFolder ? parentFolder->subFolders() : library_->rootFolders();
    bool separated = false;
    int rootPlace = 0;
    for (LumLibraryFolder* folder : folders) {
        if (libraryKind_ == Textures && folder->name() == "Grainor")
            folder->readOnly = true;
        QTreeWidgetItem* item = nullptr;
        if (parentItem) {
            // Children are matched by their folder, so v1.0 and v1.5 keep items of their own.
            for (int i = 0; i < parentItem->childCount() && !item; ++i)
                if (folderOf(parentItem->child(i)) == folder)
                    item = parentItem->child(i);
            if (!item)
                item = new FolderItem(parentItem);
        } else {
            item = new FolderItem(this);
            item->setData(0, rootPlaceRole, 2 * rootPlace++);
        }
        setUp(item, folder);
        if (folder == selected) {
            item->setSelected(true);
            item->setExpanded(true);
            for (QTreeWidgetItem* above = item->parent(); above; above = above->parent())
                above->setExpanded(true);
        }
        buildBranch(selected, folder, item);
        if (!parentItem && !separated && folders.size() > 1) {
            separated = true;
            auto* separator = new FolderItem(this);
            separator->setFlags(Qt::NoItemFlags);
            separator->setData(0, separatorRole, 1);
            separator->setData(0, rootPlaceRole, 1);
            separator->setSizeHint(0, {-1, fontMetrics().height() + 10});
        }
    }
    if (!parentFolder && !parentItem && !selected && topLevelItemCount() > 0) {
        topLevelItem(0)->setSelected(true);
        topLevelItem(0)->setExpanded(true);
    }
}

void LumFolderTreeWidget::rebuildFolder(LumLibraryFolder* folder)
{
    if (QTreeWidgetItem* item = itemForFolder(folder); item && library_->holdsFolder(folder)) {
        buildBranch(nullptr, folder, item);
        // Rows of folders that the scan found are added last; they go to their places.
        sortItems(0, Qt::AscendingOrder);
    }
}

void LumFolderTreeWidget::dropDeletedFolder(LumLibraryFolder* folder)
{
    // Only the address is compared: the folder is gone.
    while (QTreeWidgetItem* item = itemForFolder(folder))
        delete item;
}

void LumFolderTreeWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const LumLibraryFolder* folder = selectedFolder();
    if (!folder || folder->readOnly)
        return;
    QMenu menu(this);
    menu.addAction(tr("Add"), this, &LumFolderTreeWidget::addFolder);
    menu.addAction(tr("Remove"), this, &LumFolderTreeWidget::removeFolder);
    menu.addAction(tr("Rename"), this, &LumFolderTreeWidget::renameFolder);
    if (libraryKind_ == Materials && selectedItems().size() == 1) {
        menu.addSeparator();
        menu.addAction(tr("Render Thumbnails"), this, &LumFolderTreeWidget::renderThumbnails);
        menu.addAction(tr("Render High Quality Thumbnails"), this, &LumFolderTreeWidget::renderHqThumbnails);
    }
    menu.exec(event->globalPos());
}

LumLibraryFolder* LumFolderTreeWidget::chosenWritableFolder(QTreeWidgetItem*& item) const
{
    if (selectedItems().size() != 1)
        return nullptr;
    item = selectedItems().first();
    LumLibraryFolder* folder = folderOf(item);
    return folder && !folder->readOnly ? folder : nullptr;
}

void LumFolderTreeWidget::addFolder()
{
    QTreeWidgetItem* parentItem = nullptr;
    LumLibraryFolder* parent = chosenWritableFolder(parentItem);
    if (!parent)
        return;
    QString name;
    if (!lumAskText(this, tr("Add folder"), tr("Add folder to %1").arg(parent->name()), name, askFlags) ||
        name.isEmpty())
        return;
    if (!QDir(parent->path()).mkdir(name)) {
        LumShell::warning(this, tr("Add folder"), tr("Failed to add folder\n%1\nto\n%2").arg(name, parent->path()));
        return;
    }
    auto* folder = new LumLibraryFolder(QDir(parent->path()).filePath(name), parent);
    auto* item = new FolderItem(parentItem);
    setUp(item, folder);
    parentItem->setSelected(false);
    item->setSelected(true);
    parentItem->setExpanded(true);
    sortItems(0, Qt::AscendingOrder);
    scrollToItem(item);
}

void LumFolderTreeWidget::renameFolder()
{
    QTreeWidgetItem* item = nullptr;
    LumLibraryFolder* folder = chosenWritableFolder(item);
    if (!folder)
        return;
    const QString oldPath = folder->path();
    QString proposal = item->text(0);
    QString label = tr("Rename folder");
    for (;;) {
        QString answer = proposal;
        if (!lumAskText(this, tr("Rename"), label, answer, askFlags) || answer.isEmpty())
            return;
        proposal = answer;
        if (folder->rename(answer)) {
            item->setText(0, folder->name());
            sortItems(0, Qt::AscendingOrder);
            scrollToItem(item);
            return;
        }
        LumShell::warning(
            this, tr("Rename"),
            tr("Could not rename from %1 to %2.").arg(oldPath, QFileInfo(oldPath).dir().filePath(proposal)));
        label = tr("Failed to rename folder to %1.\nPlease choose another name").arg(proposal);
    }
}

void LumFolderTreeWidget::removeFolder()
{
    QTreeWidgetItem* item = nullptr;
    LumLibraryFolder* folder = chosenWritableFolder(item);
    if (!folder)
        return;
    QMessageBox question(QMessageBox::Question, tr("Remove folder"),
                         tr("Remove folder %1 from disk?").arg(folder->name()), QMessageBox::Ok | QMessageBox::Cancel,
                         this);
    question.button(QMessageBox::Ok)->setText(tr("Remove"));
    question.setDefaultButton(QMessageBox::Cancel);
    if (LumShell::instance().exec(question) != QMessageBox::Ok)
        return;
    if (!lumRemoveDirectory(folder->path())) {
        LumShell::warning(this, tr("Remove folder"),
                          tr("Failed to remove folder %1.\nPlease check permissions.").arg(folder->relativePath()));
        return;
    }
    delete item;
    if (!library_->removeFolder(folder))
        return;
    // The folder left the tree with its sub-folders and items. Its items may still be named by announcements that
    // wait in the event queue, so it goes after them.
    QMetaObject::invokeMethod(
        library_, [folder] { delete folder; }, Qt::QueuedConnection);
}

QStringList LumFolderTreeWidget::mimeTypes() const
{
    return {itemMimeType_, multiItemMimeType_, "text/uri-list", folderMoveType};
}

QMimeData* LumFolderTreeWidget::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << qint64(reinterpret_cast<quintptr>(this)) << qint32(items.size());
    for (const QTreeWidgetItem* item : items)
        stream << qint64(reinterpret_cast<quintptr>(item));
    auto* data = new QMimeData;
    data->setData(folderMoveType, bytes);
    return data;
}

Qt::DropActions LumFolderTreeWidget::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void LumFolderTreeWidget::dropEvent(QDropEvent* event)
{
    // Every drop goes through `dropMimeData`, so that the tree never moves its items by itself.
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (dropMimeData(target, 0, event->mimeData(), event->dropAction())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

bool LumFolderTreeWidget::moveFolders(const QMimeData* data, QTreeWidgetItem* targetItem)
{
    QDataStream stream(data->data(folderMoveType));
    stream.setVersion(QDataStream::Qt_4_8);
    qint64 source = 0;
    qint32 count = 0;
    stream >> source >> count;
    if (source != qint64(reinterpret_cast<quintptr>(this))) {
        qDebug() << "Can only move folders within the same process.";
        return false;
    }
    // Addresses from drag data name only live items of this tree.
    QList<QTreeWidgetItem*> moved;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint64 address = 0;
        stream >> address;
        for (QTreeWidgetItemIterator it(this); *it; ++it)
            if (qint64(reinterpret_cast<quintptr>(*it)) == address && folderOf(*it))
                moved.append(*it);
    }
    LumLibraryFolder* target = folderOf(targetItem);
    for (QTreeWidgetItem* item : std::as_const(moved)) {
        const LumLibraryFolder* folder = folderOf(item);
        if (folder->contains(target) || folder->readOnly || !folder->parentFolder()) {
            qDebug() << "Cannot move parent to child.";
            return false;
        }
        qDebug() << "Moving folder " << folder->path() << " to folder " << target->path();
    }
    for (QTreeWidgetItem* item : std::as_const(moved)) {
        LumLibraryFolder* folder = folderOf(item);
        if (!target->moveFolder(folder)) {
            qDebug() << "Could not move " << folder->path() << " to " << target->path();
            return false;
        }
        if (QTreeWidgetItem* parent = item->parent()) {
            parent->removeChild(item);
            targetItem->addChild(item);
            sortItems(0, Qt::AscendingOrder);
        }
        clearSelection();
        item->setSelected(true);
        scrollToItem(item);
    }
    return !moved.isEmpty();
}

bool LumFolderTreeWidget::importFiles(const QMimeData* data, LumLibraryFolder* target)
{
    if (!data->hasUrls())
        return false;
    QStringList packages, materials, hdrImages, images;
    for (const QUrl& url : data->urls()) {
        qDebug() << url;
        const QString file = url.toLocalFile();
        const QString suffix = "." + QFileInfo(file).suffix().toLower();
        if (file.isEmpty())
            continue;
        if (file.endsWith(".vmq", Qt::CaseInsensitive))
            packages << file;
        else if (file.endsWith(".mtl", Qt::CaseInsensitive))
            materials << file;
        else if (QStringList{".hdr", ".vhq", ".exr"}.contains(suffix))
            hdrImages << file;
        else if (QStringList{".jpeg", ".jpg", ".png", ".tif", ".tiff"}.contains(suffix))
            images << file;
    }
    switch (libraryKind_) {
    case Materials:
        if (!packages.isEmpty())
            library_->importItems(this, packages, target);
        if (!materials.isEmpty())
            library_->importItems(this, materials, target);
        break;
    case Environments:
        if (!hdrImages.isEmpty())
            library_->importItems(this, hdrImages, target);
        break;
    case Backplates:
    case Textures:
        if (!images.isEmpty())
            library_->importItems(this, images, target);
        break;
    default:
        break;
    }
    if (libraryKind_ == Materials) {
        LumLibraryItemList own = target->items();
        library_->renderThumbnails(own, true, false);
    }
    library_->updateFolder(target);
    return true;
}

bool LumFolderTreeWidget::dropMimeData(QTreeWidgetItem* parent, int, const QMimeData* data, Qt::DropAction)
{
    LumLibraryFolder* target = folderOf(parent);
    if (!target || !library_->holdsFolder(target))
        return false;
    if (data->hasFormat(folderMoveType))
        return moveFolders(data, parent);
    // Nothing enters a read-only folder.
    if (target->readOnly)
        return false;
    if (!data->hasFormat(itemMimeType_) && !data->hasFormat(multiItemMimeType_))
        return importFiles(data, target);

    QStringList ids = LumLibraryListWidget::readPayload(
        data->data(data->hasFormat(itemMimeType_) ? itemMimeType_ : multiItemMimeType_));
    for (QString& id : ids)
        id = QDir::toNativeSeparators(id);
    emit moveItemsTo(target, ids);
    clearSelection();
    parent->setSelected(true);
    return true;
}
