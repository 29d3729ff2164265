/*
 * Carries out the user's actions on a library page: import, export, delete, rename, thumbnail
 * rendering, opening, the context menu, and copy, paste and drop of materials. Most actions start
 * from the selection in iconList_, turn its widgets into library items through itemOf and hand the
 * work to library_. kind_ decides which actions apply, and a folder marked readOnly is refused as
 * a target for changes. Copy and paste meet in the copiedMaterialId of the application context,
 * where -1 means that there is nothing to paste.
 */
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/library/file_conflict.h"
#include "desktop/library/folder_tree_widget.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/library/library_page.h"
#include "desktop/library/material_library.h"
#include "desktop/plugins/interface/plugin_interface.h"
#include "desktop/plugins/plugin.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/widgets/drag_formats.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QContextMenuEvent>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <mutex>

namespace {

const QString projectMaterialType = LumDragFormat::projectMaterial.one;
const QString projectMaterialsType = LumDragFormat::projectMaterial.several;
constexpr int progressWidth = 300;

} // namespace

// Yes and No end the dialog as accept and reject, so a caller only compares the result of exec
// with QDialog::Accepted. The layout hands the label, list and buttons to the dialog, which
// deletes them with itself.
LumDeleteItemsDialog::LumDeleteItemsDialog(QWidget* parent, const QStringList& items, const QString& text)
    : QDialog(parent)
{
    setWindowTitle(tr("Delete"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text));
    auto* list = new QListWidget;
    list->addItems(items);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// An empty selection gives an empty list, which the callers test before they start any work.
LumLibraryItemList LumLibraryPage::selectedLibraryItems() const
{
    LumLibraryItemList items;
    for (const QListWidgetItem* entry : iconList_->selectedItems())
        items.append(LumLibraryListWidget::itemOf(entry));
    return items;
}

void LumLibraryPage::importClicked()
{
    QTreeWidgetItem* current = folderTree_->currentItem();
    LumLibraryFolder* folder = LumFolderTreeWidget::folderOf(current);
    // No folder at all passes this test: the import then runs without a target, and the page is
    // refreshed as a whole below.
    if (folder && folder->readOnly) {
        LumShell::warning(
            this, tr("Import"),
            tr("The folder %1 is read only.\nPlease choose another writable folder.").arg(folder->relativePath()));
        return;
    }
    QStringList files;
    if (!library_->importItems(this, files, folder))
        return;
    if (folder) {
        updateLibrary(true, folder);
        folderTree_->sortItems(0, Qt::AscendingOrder);
        // The tree item is looked up again after the update and the sort, instead of trusting that
        // current survived them. Scrolling also has to follow the sort, which can move the row.
        if (QTreeWidgetItem* item = folderTree_->itemForFolder(folder)) {
            folderTree_->setCurrentItem(item);
            folderTree_->scrollToItem(item);
        }
    } else {
        refreshClicked();
        folderTree_->sortItems(0, Qt::AscendingOrder);
    }
}

void LumLibraryPage::exportClicked()
{
    LumLibraryItemList items = selectedLibraryItems();
    if (items.isEmpty())
        LumShell::information(nullptr, tr("Export"),
                              tr("Please select one or more items to export from the icon list."));
    else
        library_->exportItems(items, this);
}

// Asks once for the whole selection and then goes file by file: a failure does not stop the rest,
// and all failures end up in one message.
void LumLibraryPage::deleteItems()
{
    // This list is a copy, so the loop below can delete widgets without disturbing what it
    // iterates over.
    const QList<QListWidgetItem*> selected = iconList_->selectedItems();
    if (selected.isEmpty())
        return;
    QStringList names;
    for (const QListWidgetItem* entry : selected)
        names << entry->text();
    LumDeleteItemsDialog question(this, names, tr("Are you sure you want to delete?"));
    if (LumShell::instance().exec(question) != QDialog::Accepted)
        return;

    QStringList failed;
    LumLibraryItemList removed;
    for (QListWidgetItem* entry : selected) {
        LumAbstractLibraryItem* item = LumLibraryListWidget::itemOf(entry);
        LumLibraryFolder* folder = item->folder();
        // The order of the tests matters: the file is touched only in a folder that exists and is
        // writable, and the entry goes only once its file has gone. Of three selected items with
        // one in a read-only folder, two disappear and the third stays in the list and is
        // reported.
        if (folder && !folder->readOnly && QFile::remove(item->path())) {
            entries_.remove(item);
            // Deleting a QListWidgetItem also takes it out of its list widget.
            delete entry;
            folder->removeItem(item);
        } else {
            failed << QDir::toNativeSeparators(item->path());
        }
    }
    if (failed.isEmpty())
        return;
    QString message = failed.size() == 1 ? tr("Could not delete file.") : tr("Could not delete files.");
    message += "\n";
    for (const QString& path : std::as_const(failed))
        message += "  " + path + "\n";
    LumShell::warning(this, tr("Remove"), message + tr("Check permissions for deleting files."));
}

// Works on the first selected entry only; the context menu offers it for exactly one. Cancelling,
// an empty answer or an unchanged name end it without a message.
void LumLibraryPage::renameItem()
{
    const QList<QListWidgetItem*> selected = iconList_->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem* entry = selected.first();
    LumAbstractLibraryItem* item = LumLibraryListWidget::itemOf(entry);
    if (item->folder() && item->folder()->readOnly)
        return;
    const QFileInfo info(item->path());
    const QString title = kind_ == Materials ? tr("Rename material") : tr("Rename image");
    // baseName stops at the first dot, so a material file "oak.v2.ext" is offered as "oak".
    const QString offered = kind_ == Materials ? info.baseName() : entryText(item);
    QString answer = offered;
    const bool ok = lumAskText(this, title, tr("Input new name:"), answer,
                               Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint |
                                   Qt::WindowCloseButtonHint);
    // Outer blanks go and inner runs shrink to one, so "  red   oak " becomes "red oak". The tests
    // below see this form: a name of blanks alone counts as empty.
    answer = answer.simplified();
    if (!ok || answer.isEmpty() || answer == offered)
        return;
    if (kind_ == Materials) {
        zevRT_api* api = LumContext::instance()->renderContext->api;
        // The clash test needs a scene to search. Without an engine or a scene it is skipped, and
        // renameItem alone decides.
        if (api && api->scene() &&
            zev_material_find(*api->scene(), answer.toUtf8().constData(), zevMaterial::InLibrary)) {
            LumShell::warning(this, tr("Rename material"), tr("Material already exists.\nPlease choose another name"));
            return;
        }
    }
    if (!library_->renameItem(item, answer)) {
        LumShell::warning(this, tr("Rename"), tr("Could not rename from %1 to %2").arg(info.fileName(), answer));
        return;
    }
    // The texts are read back from the renamed item rather than taken from the answer, so the
    // entry shows what the item now reports.
    entry->setText(kind_ == Materials ? item->name() : entryText(item));
    entry->setToolTip(item->toolTip());
    // The new text can belong elsewhere in the order. A sortOrder_ of 0 means ascending, and other
    // values sort descending here.
    iconList_->sortItems(sortOrder_ == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Owns the progress dialog for one run: it is created before the signal is connected and deleted
// after the disconnect, so the slot finds a live dialog throughout.
void LumLibraryPage::renderWithEmbeddedProgress(LumLibraryItemList items, bool highQuality)
{
    progressDialog_ = new QProgressDialog(iconList_);
    // Drawn over the list, not as a window of its own that the window manager could close during the run.
    progressDialog_->setWindowFlags(Qt::Widget);
    progressDialog_->setAutoFillBackground(true);
    progressDialog_->setRange(0, 100);
    // A null button removes Cancel, so the dialog offers no way to stop the run.
    progressDialog_->setCancelButton(nullptr);
    progressDialog_->setFixedWidth(progressWidth);
    // Centred across the list: a width of 800 gives x = (800 - 300) / 2 = 250. A list narrower
    // than the dialog gives a negative x, and both ends are cut off.
    progressDialog_->move(int((iconList_->width() - progressWidth) / 2.0), 30);
    progressDialog_->hide();
    connect(library_, &LumAbstractLibrary::updateProgressDialog, this, &LumLibraryPage::updateProgressDialogDirect);
    // Progress is shown only for work done before this call returns, since the connection and the
    // dialog go right after it.
    library_->renderThumbnails(items, true, highQuality);
    disconnect(library_, &LumAbstractLibrary::updateProgressDialog, this, &LumLibraryPage::updateProgressDialogDirect);
    // The member is already null while the dialog is being destroyed.
    delete std::exchange(progressDialog_, nullptr);
}

void LumLibraryPage::renderMaterials(bool highQuality)
{
    const LumLibraryItemList items = selectedLibraryItems();
    if (!items.isEmpty())
        renderWithEmbeddedProgress(items, highQuality);
}

// Takes the items of the one selected folder, whatever is selected in the icon list. With no
// folder or several selected, nothing happens.
void LumLibraryPage::renderFolderThumbnails(bool highQuality)
{
    if (folderTree_->selectedItems().size() == 1)
        renderWithEmbeddedProgress(library_->items(folderTree_->selectedFolder()), highQuality);
}

void LumLibraryPage::reloadThumbnail()
{
    LumLibraryItemList items = selectedLibraryItems();
    if (!items.isEmpty())
        library_->reloadItems(items);
}

// An environment is put into the render context, a material is left alone, and the file of any
// other kind goes to the shell as a local URL.
void LumLibraryPage::open(QListWidgetItem* entry)
{
    const LumAbstractLibraryItem* item = LumLibraryListWidget::itemOf(entry);
    if (!item)
        return;
    if (kind_ == Environments)
        LumContext::instance()->renderContext->setEnvironmentImage(item->path(), false);
    else if (kind_ != Materials)
        LumShell::instance().openUrl(QUrl::fromLocalFile(item->path()), this);
}

void LumLibraryPage::openInViewer()
{
    QList<QListWidgetItem*> entries = iconList_->selectedItems();
    // Without a selection the current entry stands in. Two or more selected entries open nothing.
    if (entries.isEmpty() && iconList_->currentItem())
        entries = {iconList_->currentItem()};
    if (entries.size() == 1)
        open(entries.first());
}

void LumLibraryPage::doubleClickItem(QListWidgetItem* entry)
{
    open(entry);
}

// The menu is built anew for each request, so its entries and check marks fit the present
// selection. The caller owns it and must keep it alive until the choice has been handled.
std::unique_ptr<QMenu> LumLibraryPage::contextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    auto* sizeRow = new QWidgetAction(menu.get());
    // The action takes over the size widget, and the menu owns the action, so both go with the
    // menu.
    sizeRow->setDefaultWidget(createIconSizeWidget());
    menu->addAction(sizeRow);
    menu->addSeparator();

    const QList<QListWidgetItem*> selected = iconList_->selectedItems();
    const LumAbstractLibraryItem* first = selected.isEmpty() ? nullptr : LumLibraryListWidget::itemOf(selected.first());
    // Only the first selected item is asked. In a mixed selection Delete can therefore be offered
    // for read-only items too, which is why deleteItems tests the folder of each one again.
    const bool readOnly = first && first->folder() && first->folder()->readOnly;
    if (kind_ == Materials && selected.size() == 1) {
        QListWidgetItem* entry = selected.first();
        // The lambda holds the entry by pointer, so the entry has to outlive the menu.
        menu->addAction(tr("Copy"), this, [this, entry] { copyMaterial(entry); });
        menu->addSeparator();
    }
    if (!readOnly) {
        if (!selected.isEmpty())
            menu->addAction(tr("Delete"), this, &LumLibraryPage::deleteItems);
        if (selected.size() == 1)
            menu->addAction(tr("Rename"), this, &LumLibraryPage::renameItem);
    }
    menu->addSeparator();
    QAction* ascending = menu->addAction(tr("Sort A-Z"), this, &LumLibraryPage::sortAscending);
    QAction* descending = menu->addAction(tr("Sort Z-A"), this, &LumLibraryPage::sortDescending);
    ascending->setCheckable(true);
    descending->setCheckable(true);
    ascending->setChecked(sortOrder_ == 0);
    descending->setChecked(sortOrder_ == 1);
    // Rendering is for materials in writable folders. A material in a read-only folder falls
    // through to the other branch and can only have its thumbnail reloaded.
    if (kind_ == Materials && !readOnly && !selected.isEmpty()) {
        menu->addSeparator();
        menu->addAction(tr("Render Thumbnails"), this, [this] { renderMaterials(false); });
        menu->addAction(tr("Render High Quality Thumbnails"), this, &LumLibraryPage::renderHqMaterials);
    } else if (!selected.isEmpty()) {
        menu->addSeparator();
        menu->addAction(tr("Reload Thumbnail"), this, &LumLibraryPage::reloadThumbnail);
    }
    if (selected.size() == 1 && kind_ != Materials) {
        menu->addSeparator();
        // Both labels lead to the same slot; open tells the kinds apart again.
        menu->addAction(kind_ == Environments ? tr("Use Environment") : tr("Open in Viewer"), this,
                        &LumLibraryPage::openInViewer);
    }
    if (kind_ == Renderings && !selected.isEmpty())
        addPluginEntries(*menu);
    return menu;
}

// Asks each plug-in with the renderings capability for an entry and adds that entry's action to
// the menu. A plug-in without an interface, entry or action is passed over.
void LumLibraryPage::addPluginEntries(QMenu& menu)
{
    const LumPluginContext* plugins = LumContext::instance()->pluginContext;
    if (!plugins)
        return;
    for (LumPlugin* plugin : plugins->pluginsWithCapability(LumPluginInterface::RenderingsMenuItem, true)) {
        LumPluginInterface* interface = plugin->pluginInterface();
        if (!interface)
            continue;
        LumPluginMenuEntry* entry = nullptr;
        // The interface fills in the pointer through its address; it stays null if nothing is
        // supplied.
        interface->getValue(LumPluginKey::RenderingsEntry, &entry);
        if (!entry)
            continue;
        // The action is the plug-in's and may have been offered before: it is wired to this page afresh.
        if (QAction* action = entry->action()) {
            // Without this, an action offered at a second opening would be connected twice, and
            // one click would send the selection twice.
            disconnect(action, nullptr, this, nullptr);
            // sendPluginSelectedItems learns from this value which interface the clicked action
            // belongs to.
            action->setData(QVariant::fromValue(static_cast<void*>(interface)));
            if (entry->kind() == LumPluginMenuEntry::TakesSelectedRenderings)
                connect(action, &QAction::triggered, this, &LumLibraryPage::sendPluginSelectedItems);
            menu.addSeparator();
            menu.addAction(action);
        }
        // An entry that is not retained belongs to this loop. The menu still uses the action
        // afterwards, so the action must not depend on the entry staying alive.
        if (!entry->retained())
            delete entry;
    }
}

void LumLibraryPage::sendPluginSelectedItems()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot ends
    // at the test below.
    const auto* action = qobject_cast<QAction*>(sender());
    auto* interface = action ? static_cast<LumPluginInterface*>(action->data().value<void*>()) : nullptr;
    const LumPluginContext* plugins = LumContext::instance()->pluginContext;
    // The pointer came back through the action's data: it is used only while a loaded plug-in still owns it.
    if (!interface || !plugins ||
        !plugins->interfacesWithCapability(LumPluginInterface::RenderingsMenuItem).contains(interface))
        return;
    QStringList files;
    for (QListWidgetItem* entry : iconList_->selectedItems()) {
        if (const LumAbstractLibraryItem* item = LumLibraryListWidget::itemOf(entry))
            files.append(item->path());
    }
    // The event carries the address of a local list, which is valid only until handleEvent
    // returns.
    LumPluginEvent event(LumPluginEvent::RenderingsSelected, &files);
    interface->handleEvent(&event);
}

void LumLibraryPage::contextMenuEvent(QContextMenuEvent* event)
{
    // The event reaches the page, so its global position is mapped into the list's coordinates;
    // requests elsewhere on the page open no menu.
    if (!iconList_->rect().contains(iconList_->mapFromGlobal(event->globalPos())))
        return;
    // The reason is tested because Shift+F10 commonly asks for a menu from the keyboard, with
    // Shift held down; that must not paste.
    if (kind_ == Materials && (event->modifiers() & Qt::ShiftModifier) && event->reason() == QContextMenuEvent::Mouse)
        return pasteItem();
    // exec returns once the menu has closed, and the temporary owner deletes the menu only after
    // that.
    contextMenu()->exec(event->globalPos());
}

void LumLibraryPage::copyMaterial(QListWidgetItem* entry)
{
    if (kind_ != Materials)
        return;
    const auto* item = qobject_cast<const LumMaterialLibraryItem*>(LumLibraryListWidget::itemOf(entry));
    // An entry that is no material item stores -1, which also discards an earlier copy.
    LumContext::instance()->copiedMaterialId = item ? item->materialId() : -1;
}

void LumLibraryPage::pasteItem()
{
    const int copied = LumContext::instance()->copiedMaterialId;
    // Pasting needs exactly one selected folder as its target; none or several leave this null,
    // and the test below ends the paste.
    LumLibraryFolder* folder = folderTree_->selectedItems().size() == 1 ? folderTree_->selectedFolder() : nullptr;
    auto* materials = qobject_cast<LumMaterialLibrary*>(library_);
    if (copied == -1 || !folder || kind_ != Materials || folder->readOnly || !materials)
        return;
    // Pasting is adding that one material to the selected folder, under a name and a file of its own.
    materials->addMaterials({copied}, this, folder);
    folderChanged();
}

// Looks only at the format. Whether the folder can be written to is decided in drop.
void LumLibraryPage::dragEnter(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(projectMaterialType) || event->mimeData()->hasFormat(projectMaterialsType))
        event->acceptProposedAction();
}

void LumLibraryPage::drop(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasFormat(projectMaterialType) && !data->hasFormat(projectMaterialsType))
        return;
    QList<int> ids;
    // The single-material format wins if the data carries both. The payload holds the ids as text,
    // hence the conversion.
    for (const QString& id : LumLibraryListWidget::readPayload(
             data->data(data->hasFormat(projectMaterialType) ? projectMaterialType : projectMaterialsType)))
        ids.append(id.toInt());
    LumLibraryFolder* folder = folderTree_->selectedFolder();
    auto* materials = qobject_cast<LumMaterialLibrary*>(library_);
    // Unlike pasteItem, a drop goes ahead without a folder; only a read-only one is refused.
    if (materials && !(folder && folder->readOnly)) {
        materials->addMaterials(ids, this, folder);
        event->acceptProposedAction();
    }
}
