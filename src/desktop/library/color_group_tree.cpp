/*
 * Shows colour libraries as top-level rows with their groups below, and applies edits to the
 * library and to the rows together. A row carries a raw pointer to its group, which groupOf()
 * reads back, so both sides have to change in step. Drops arrive in dropMimeData(), which moves
 * groups, hands colours to a group or passes file paths on through importFile(). The signals
 * newItem() and groupRemoving() let other views follow.
 */
#include "desktop/library/color_group_tree.h"

#include "desktop/library/color_library.h"
#include "desktop/library/file_conflict.h"
#include "desktop/library/folder_tree_widget.h"
#include "desktop/widgets/drag_formats.h"
#include "desktop/widgets/drop_hover.h"
#include "desktop/widgets/icons.h"
#include "libs/utility/shell.h"

#include <QContextMenuEvent>
#include <QDataStream>
#include <QDebug>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {

// Format for dragging rows within one tree. It carries addresses, which mean nothing outside this
// process.
const QString folderMoveType = "colortree/internal_folder_move";
const QString colorsType = LumDragFormat::namedColor.several;
constexpr Qt::WindowFlags askFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

} // namespace

LumColorGroupTree::LumColorGroupTree(LumColorLibrary* library) : library_(library)
{
    setHeaderHidden(true);
    setAcceptDrops(true);
    setDragEnabled(true);
    setSortingEnabled(false);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setAutoExpandDelay(200);
    LumDropHover::install(this);
    setItemDelegateForColumn(0, new LumFolderItemDelegate(this));
    const auto openAndClosed = [](const QString& closed, const QString& open) {
        QIcon icon = lumIcon(closed);
        // Qt draws an expanded row with the On state of its icon, so the open folder is added
        // under On in each size.
        for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32)})
            icon.addPixmap(lumIcon(open).pixmap(size), QIcon::Normal, QIcon::On);
        return icon;
    };
    normalIcon_ = openAndClosed("library/folder", "library/folder_open");
    readOnlyIcon_ = openAndClosed("library/folder_read_only", "library/folder_read_only_open");
}

// Null for no item and for the separator row, which has no pointer stored. Callers rely on this to
// treat both as no group.
LumColorLibraryGroup* LumColorGroupTree::groupOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<LumColorLibraryGroup*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

LumColorLibraryGroup* LumColorGroupTree::selectedGroup() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : groupOf(selected.first());
}

// Adds the row for the group and, by recursion, rows for the groups below it. The group's own row
// is returned, for callers to expand or scroll to.
QTreeWidgetItem* LumColorGroupTree::addRow(QTreeWidgetItem* parent, LumColorLibraryGroup* group)
{
    auto* row = new QTreeWidgetItem;
    row->setText(0, group->name());
    row->setData(0, Qt::UserRole, QVariant::fromValue<void*>(group));
    row->setIcon(0, group->readOnly ? readOnlyIcon_ : normalIcon_);
    // Without the drag and drop flags a read-only row can be selected, but neither dragged nor
    // used as a target.
    row->setFlags(group->readOnly ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                  : Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                                        Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    if (parent)
        parent->addChild(row);
    else
        addTopLevelItem(row);
    for (LumColorLibraryGroup* child : group->groups())
        addRow(row, child);
    return row;
}

void LumColorGroupTree::populate(bool includeReadOnly)
{
    clear();
    bool headerPlaced = false;
    for (const LumColorLibrary::Library& library : std::as_const(library_->libraries())) {
        LumColorLibraryGroup* top = library.second;
        if (top->readOnly && !includeReadOnly)
            continue;
        // One separator goes in ahead of the first shared library shown. It sets the shared ones
        // apart as long as libraries() lists them after the others.
        if (!headerPlaced && top->sharedFolder) {
            auto* header = new QTreeWidgetItem;
            header->setFlags(Qt::NoItemFlags);
            header->setSizeHint(0, QSize(-1, fontMetrics().height() + 10));
            header->setData(0, LumFolderTreeWidget::separatorRole, 1);
            addTopLevelItem(header);
            headerPlaced = true;
        }
        addRow(nullptr, top)->setExpanded(true);
    }
}

void LumColorGroupTree::onNewGroup()
{
    QTreeWidgetItem* target = selectedItems().isEmpty() ? currentItem() : selectedItems().first();
    LumColorLibraryGroup* group = groupOf(target);
    // With no group behind the row, the name is used for a new top-level library.
    if (!group)
        target = nullptr;
    if (group && group->readOnly) {
        LumShell::warning(this, tr("Add Group"), tr("You cannot add a new group to a read only group."));
        return;
    }
    for (;;) {
        QString name = lastName_;
        if (!lumAskText(this, tr("New Group"), tr("Add new color group"), name, askFlags) || name.isEmpty())
            return;
        // Kept before the name is tested, so a refused name is offered again for correction, and
        // the last one entered is offered at the next call.
        lastName_ = name;
        if (group ? group->hasGroup(name) : library_->hasLibrary(name)) {
            LumShell::warning(this, tr("New Group"),
                              tr("Group %1 already exists. Please choose another name.").arg(name));
            continue;
        }
        if (group) {
            LumColorLibraryGroup* added = group->addGroup(name);
            scrollToItem(addRow(target, added));
        } else if (LumColorLibraryGroup* top = library_->createLibrary(name)) {
            scrollToItem(addRow(nullptr, top));
        }
        return;
    }
}

void LumColorGroupTree::removeSelected()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* row = selected.first();
    LumColorLibraryGroup* group = groupOf(row);
    if (!group || group->readOnly)
        return;
    if (LumShell::message(QMessageBox::Warning, this, tr("Remove Group"),
                          tr("Are you sure you want to remove %1?").arg(row->text(0)),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Sent while the group and its colours still exist, so receivers can look at them. The library
    // is changed next, and the row is deleted last, together with its child rows.
    emit groupRemoving(group);
    if (group->parent())
        group->parent()->removeGroup(group);
    else
        library_->removeLibrary(group);
    delete row;
}

void LumColorGroupTree::renameSelected()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !groupOf(selected.first()))
        return;
    QTreeWidgetItem* row = selected.first();
    QString name = row->text(0);
    if (!lumAskText(this, tr("Rename Group"), tr("Rename group:"), name, askFlags) || name.isEmpty())
        return;
    groupOf(row)->setName(name);
    row->setText(0, name);
}

void LumColorGroupTree::contextMenuEvent(QContextMenuEvent* event)
{
    // The selection wins over the row under the pointer, in line with removeSelected() and
    // renameSelected(), which work on the selection.
    QTreeWidgetItem* row = selectedItems().isEmpty() ? itemAt(event->pos()) : selectedItems().first();
    LumColorLibraryGroup* group = groupOf(row);
    if (!group || group->readOnly)
        return;
    QMenu menu;
    QAction* add = menu.addAction(tr("Add"));
    QAction* remove = menu.addAction(tr("Remove"));
    QAction* rename = menu.addAction(tr("Rename"));
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == add)
        onNewGroup();
    else if (chosen == remove)
        removeSelected();
    else if (chosen == rename)
        renameSelected();
}

QStringList LumColorGroupTree::mimeTypes() const
{
    return {colorsType, folderMoveType, "text/uri-list"};
}

QMimeData* LumColorGroupTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    // The layout is the address of this tree, the number of rows, then one address per row, so one
    // dragged row takes 8 + 4 + 8 = 20 bytes. dropMimeData() reads the same order with the same
    // stream version; change both together.
    stream << qint64(quintptr(this)) << qint32(items.size());
    for (const QTreeWidgetItem* item : items)
        stream << qint64(quintptr(item));
    auto* data = new QMimeData;
    data->setData(folderMoveType, bytes);
    return data;
}

Qt::DropActions LumColorGroupTree::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// Tries the formats in turn, a group move, colours, then files, and the first one present decides
// the result. The drop index is ignored: moved rows are appended to the target.
bool LumColorGroupTree::dropMimeData(QTreeWidgetItem* target, int, const QMimeData* data, Qt::DropAction)
{
    LumColorLibraryGroup* targetGroup = groupOf(target);
    if (!targetGroup || targetGroup->readOnly)
        return false;
    if (data->hasFormat(folderMoveType)) {
        QDataStream stream(data->data(folderMoveType));
        stream.setVersion(QDataStream::Qt_4_8);
        qint64 source = 0;
        qint32 count = 0;
        stream >> source;
        // The sender's address has to be this tree's own, so a drag from another tree is refused
        // even within the process.
        if (source != qint64(quintptr(this))) {
            qWarning() << "Can only move folders within the same process.";
            return false;
        }
        stream >> count;
        // Only rows of this tree are taken, whatever the identities say.
        QSet<qint64> rows;
        for (QTreeWidgetItemIterator it(this); *it; ++it)
            rows.insert(qint64(quintptr(*it)));
        QTreeWidgetItem* last = target;
        for (qint32 i = 0; i < count && !stream.atEnd(); ++i) {
            qint64 id = 0;
            stream >> id;
            if (!rows.contains(id))
                continue;
            auto* row = reinterpret_cast<QTreeWidgetItem*>(quintptr(id));
            if (row == target)
                return false;
            LumColorLibraryGroup* moved = groupOf(row);
            // Top-level libraries stay where they are, and a group cannot go below itself:
            // dropping A on its own subgroup B would cut the branch off from the tree.
            if (!row->parent() || !moved || moved->readOnly || targetGroup->isDescendantOf(moved))
                continue;
            // addChild() ignores a row that still has a parent, so the row is taken out first.
            row->parent()->removeChild(row);
            target->addChild(row);
            targetGroup->moveGroup(moved);
            last = row;
        }
        clearSelection();
        last->setSelected(true);
        scrollToItem(last);
        return true;
    }
    if (data->hasFormat(colorsType)) {
        // Colours arrive as bare addresses. Each is looked up among the items now in the libraries
        // before use, so one deleted since the drag began is skipped.
        QSet<LumColorLibraryItem*> live;
        for (const LumColorLibrary::Library& library : std::as_const(library_->libraries()))
            for (LumColorLibraryItem* item : library.second->allItems())
                live.insert(item);
        QDataStream stream(data->data(colorsType));
        stream.setVersion(QDataStream::Qt_4_8);
        while (!stream.atEnd()) {
            qint64 id = 0;
            stream >> id;
            auto* item = reinterpret_cast<LumColorLibraryItem*>(quintptr(id));
            if (stream.status() != QDataStream::Ok || !live.contains(item))
                continue;
            LumColorLibraryItem* arrived = targetGroup->addItem(item);
            // A different pointer means the group took a copy, which is announced; an item that
            // kept its address needs no signal.
            if (arrived != item)
                emit newItem(arrived);
        }
        clearSelection();
        target->setSelected(true);
        return true;
    }
    if (data->hasUrls()) {
        bool handed = false;
        for (const QUrl& url : data->urls()) {
            const QString path = url.toLocalFile();
            if (url.isLocalFile() &&
                (path.endsWith(".vcq", Qt::CaseInsensitive) || path.endsWith(".csv", Qt::CaseInsensitive))) {
                // The receiver of the signal does the import, so the result says that a file was
                // handed on, not that its colours arrived.
                emit importFile(path, targetGroup);
                handed = true;
            }
        }
        return handed;
    }
    return false;
}
