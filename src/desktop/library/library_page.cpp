/*
 * Shows a library as a folder tree beside an icon list, with a tool bar above them. The library's
 * signals fill and empty the list through `entries_`, which maps each item to its list entry, and
 * `passesFilter()` decides from the search text or the selected folder which entries are hidden.
 * `updateLibrary()` runs the library's update on a worker thread while a local event loop keeps
 * the window alive behind a modal progress dialog. The first load is started by an event that the
 * page posts to itself when it is shown.
 */
#include "desktop/library/library_page.h"

#include "desktop/library/folder_tree_widget.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/widgets/icon_list.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/splitter.h"
#include "desktop/widgets/tool_bar.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Posted by `showEvent()` and answered in `event()`. `QEvent::User` is the first value left free
// for an application's own events.
constexpr QEvent::Type loadEvent = QEvent::User;
constexpr int progressInterval = 100; // milliseconds
constexpr int progressWidth = 300;
constexpr int smallestIcon = 16, largestIcon = 128;
constexpr int zoomDivisor = 16;

QToolButton* textButton(const QString& icon, const QString& text)
{
    auto* button = new QToolButton;
    button->setIcon(lumIcon(icon));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

void LibraryUpdateThread::run()
{
    // The folder may be null here: `showEvent()` and a refresh with nothing selected ask for a
    // folder update without naming one.
    if (folderOnly_)
        library_->updateFolder(folder_);
    else
        library_->update();
}

LumLibraryPage::LumLibraryPage(LumAbstractLibrary* library, const QString& mimeType, const QString& multiMimeType,
                               LumLibraryKind kind, float iconAspect)
    : library_(library), kind_(kind), splitter_(new LumSplitter),
      iconList_(new LumLibraryListWidget(this, mimeType, multiMimeType)),
      folderTree_(new LumFolderTreeWidget(library, mimeType, multiMimeType, kind)), searchEdit_(new QLineEdit),
      iconAspect_(iconAspect)
{
    auto* toolBar = new LumToolBar(true);
    toolBar->setIconSize({20, 20});
    toolBar->addAction(lumIcon("library/new_folder"), tr("New folder"), this, &LumLibraryPage::newFolderClicked);
    toolBar->addAction(lumIcon("library/refresh"), tr("Refresh"), this, &LumLibraryPage::refreshClicked);
    QToolButton* importButton = textButton("library/import", tr("Import"));
    QToolButton* exportButton = textButton("library/export", tr("Export"));
    connect(importButton, &QToolButton::clicked, this, &LumLibraryPage::importClicked);
    connect(exportButton, &QToolButton::clicked, this, &LumLibraryPage::exportClicked);
    toolBar->addWidget(importButton);
    toolBar->addWidget(exportButton);
    toolBar->addWidget(new QLabel(" " + tr("Search: ")));
    searchEdit_->setClearButtonEnabled(true);
    toolBar->addWidget(searchEdit_);

    folderTree_->setContentsMargins(0, 0, 0, 0);
    iconList_->setContentsMargins(0, 0, 0, 0);
    iconList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    iconList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitter_->setContentsMargins(0, 0, 0, 0);
    splitter_->addWidget(folderTree_);
    splitter_->addWidget(iconList_);

    // Adding a widget to the layout or the splitter gives it a parent, so those created above
    // without one are deleted with the page.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(splitter_);

    auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
    // The key acts only while the page or a widget inside it has the focus, so Delete keeps its
    // meaning elsewhere in the window.
    deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteKey, &QShortcut::activated, this, &LumLibraryPage::deleteItems);

    connect(library, &LumAbstractLibrary::updateImageList, this, &LumLibraryPage::updateImageList);
    connect(library, &LumAbstractLibrary::removeImages, this, &LumLibraryPage::removeImages);
    connect(library, &LumAbstractLibrary::showProgressDialog, this, &LumLibraryPage::showProgressDialog);
    connect(splitter_, &QSplitter::splitterMoved, this, &LumLibraryPage::splitterMoved);
    connect(folderTree_, &QTreeWidget::itemSelectionChanged, this, &LumLibraryPage::folderChanged);
    connect(searchEdit_, &QLineEdit::textChanged, this, &LumLibraryPage::searchTextChanged);
    connect(folderTree_, &LumFolderTreeWidget::renderThumbnails, this, [this] { renderFolderThumbnails(false); });
    connect(folderTree_, &LumFolderTreeWidget::renderHqThumbnails, this, &LumLibraryPage::renderFolderHqThumbnails);
    connect(folderTree_, &LumFolderTreeWidget::moveItemsTo, this, &LumLibraryPage::moveItemsTo);
    connect(iconList_, &LumLibraryListWidget::resizeRequested, this, &LumLibraryPage::iconListResize);
    connect(iconList_, &LumLibraryListWidget::doubleClickItem, this, &LumLibraryPage::doubleClickItem);
    // For the other kinds nobody here answers `dragEnter`, and the list leaves such an event
    // refused, so their lists take no drops through this page.
    if (kind == Materials) {
        connect(iconList_, &LumLibraryListWidget::copyItem, this, &LumLibraryPage::copyMaterial);
        connect(iconList_, &LumLibraryListWidget::dragEnter, this, &LumLibraryPage::dragEnter);
        connect(iconList_, &LumLibraryListWidget::drop, this, &LumLibraryPage::drop);
    }
    sortAscending();
}

void LumLibraryPage::updateImageList(LumLibraryItemList items)
{
    // Entries are found through a hash and sorted once for each call, so that a library of thousands fills quickly.
    iconList_->setUpdatesEnabled(false);
    iconList_->setSortingEnabled(false);
    for (LumAbstractLibraryItem* item : std::as_const(items)) {
        // An unknown item gets a null entry in the hash. `entry` is a reference into it, so the
        // assignment below stores the new entry there; `entries_` must not be changed while the
        // reference is in use.
        QListWidgetItem*& entry = entries_[item];
        const bool added = !entry;
        if (added) {
            entry = new QListWidgetItem(iconList_);
            entry->setData(Qt::UserRole, QVariant::fromValue<void*>(item));
        }
        entry->setIcon(QIcon(item->pixmap()));
        // The text has to be set before the filter is asked, because a search looks at the text of
        // the entry.
        entry->setText(entryText(item));
        entry->setToolTip(item->toolTip());
        // A new entry is shown as the search or the folder shown would show it; one that was there keeps its place.
        if (added)
            entry->setHidden(!passesFilter(*entry));
    }
    iconList_->sortItems(sortOrder_ == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    iconList_->setUpdatesEnabled(true);
}

QString LumLibraryPage::entryText(LumAbstractLibraryItem* item) const
{
    // A picture is named by its file without the type, so that the passes of a still ("kettle.1_depth") and the
    // numbered renderings of one scene ("kettle.1", "kettle.2") stay apart.
    if (kind_ != Materials)
        return QFileInfo(item->path()).completeBaseName();
    // A material's text ends at the first dot of its name: "Gold.v2" is listed as "Gold".
    return QFileInfo(item->name()).baseName();
}

void LumLibraryPage::removeImages(LumLibraryItemList items)
{
    // The items may already be deleted when a queued signal arrives, so the pointers serve only as
    // keys. `take()` gives null for an item without an entry, which `delete` ignores, and deleting
    // an entry also takes it out of the list widget.
    for (const LumAbstractLibraryItem* item : std::as_const(items))
        delete entries_.take(item);
}

bool LumLibraryPage::passesFilter(const QListWidgetItem& entry) const
{
    const QString search = searchEdit_->text();
    // A search covers the whole library and puts the folder selection aside. Each word must occur
    // somewhere in the text, in whatever order: "red met" finds "Metal Red". A search of nothing
    // but spaces has no words and lets every entry pass.
    if (!search.isEmpty()) {
        const QStringList words = search.split(' ', Qt::SkipEmptyParts);
        return std::ranges::all_of(
            words, [&](const QString& word) { return entry.text().contains(word, Qt::CaseInsensitive); });
    }
    const LumLibraryFolder* folder = folderTree_->selectedFolder();
    if (!folder)
        return true;
    const LumAbstractLibraryItem* item = LumLibraryListWidget::itemOf(&entry);
    // With a folder selected, an item passes when its own folder is that one or lies below it; an
    // item without a folder does not.
    return item->folder() && folder->contains(item->folder());
}

void LumLibraryPage::folderChanged()
{
    // Without the blocker, clearing the text would call `searchTextChanged()`, which calls this
    // method again.
    const QSignalBlocker quiet(searchEdit_);
    searchEdit_->clear();
    // With no folder selected the rows stay shown or hidden as they are.
    if (!folderTree_->selectedFolder())
        return;
    for (int row = 0; row < iconList_->count(); ++row)
        iconList_->item(row)->setHidden(!passesFilter(*iconList_->item(row)));
}

void LumLibraryPage::searchTextChanged(const QString& text)
{
    if (text.isEmpty()) {
        if (!folderTree_->selectedFolder()) {
            // Selecting the root runs `folderChanged()` through the selection signal, which
            // filters the rows; the loop that shows them all must therefore come afterwards.
            if (folderTree_->topLevelItemCount() > 0)
                folderTree_->topLevelItem(0)->setSelected(true);
            for (int row = 0; row < iconList_->count(); ++row)
                iconList_->item(row)->setHidden(false);
        } else {
            folderChanged();
        }
        return;
    }
    for (int row = 0; row < iconList_->count(); ++row)
        iconList_->item(row)->setHidden(!passesFilter(*iconList_->item(row)));
}

void LumLibraryPage::sortAscending()
{
    iconList_->sortItems(Qt::AscendingOrder);
    // `updateImageList()` reads this to sort again after adding entries: 0 means ascending, 1
    // descending.
    sortOrder_ = 0;
}

void LumLibraryPage::sortDescending()
{
    iconList_->sortItems(Qt::DescendingOrder);
    sortOrder_ = 1;
}

void LumLibraryPage::setIconHeight(int height)
{
    // The smallest height doubles as the switch to list mode, so zooming out all the way ends in a
    // plain list.
    if (height == smallestIcon)
        iconList_->setListMode();
    else
        iconList_->setIconMode();
    // The width follows from the page's aspect and is cut to whole pixels: an aspect of 1.5 at
    // height 64 gives 96 by 64.
    iconList_->setIconSize({int(float(height) * iconAspect_), height});
}

void LumLibraryPage::onIconSize(int size)
{
    setIconHeight(size);
    emit iconSizeUpdated(size);
}

void LumLibraryPage::iconListResize(int delta)
{
    // A delta of 120 adds 120 / 16 = 7 pixels, so 48 becomes 55, while 126 would become 133 and is
    // held at 128. A delta between -15 and 15 divides to 0 and leaves the height as it is.
    int height = delta / zoomDivisor + iconList_->iconSize().height();
    height = height <= smallestIcon ? smallestIcon : std::min(height, largestIcon);
    setIconHeight(height);
    emit iconSizeUpdated(height);
}

QWidget* LumLibraryPage::createIconSizeWidget()
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(smallestIcon, largestIcon);
    // The value is set before the signal is connected, so creating the slider does not resize the
    // icons.
    slider->setValue(iconList_->iconSize().height());
    connect(slider, &QSlider::valueChanged, this, &LumLibraryPage::onIconSize);
    return lumZoomRow(slider);
}

void LumLibraryPage::splitterMoved(int, int)
{
    emit splitterSizesUpdated(splitter_->sizes());
}

void LumLibraryPage::moveItemsTo(LumLibraryFolder* target, QStringList& ids)
{
    library_->moveItems(target, ids);
    // Items may have left the folder shown, so the rows are filtered again; this also clears the
    // search.
    folderChanged();
}

void LumLibraryPage::newFolderClicked()
{
    folderTree_->addFolder();
}

void LumLibraryPage::updateLibrary(bool folderOnly, LumLibraryFolder* folder)
{
    // One run at a time: the dialog's event loop may deliver a show or a click that would start another.
    if (progressDialog_)
        return;
    progressDialog_ = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progressDialog_->setWindowTitle(tr("Updating Library"));
    progressDialog_->setRange(0, 100);
    // Reaching the maximum must not close or reset the dialog, since the thread may still be at
    // work.
    progressDialog_->setAutoClose(false);
    progressDialog_->setAutoReset(false);
    progressDialog_->setMinimumDuration(0);
    // A materials update gets no button to cancel it. For the other kinds, cancelling ends the
    // wait below and sets `abort`.
    if (kind_ == Materials)
        progressDialog_->setCancelButton(nullptr);
    progressDialog_->setFixedWidth(progressWidth);
    // This centres the dialog over the list, 30 pixels below its top: a list 800 wide puts it (800
    // - 300) / 2 = 250 pixels from the left.
    progressDialog_->move(iconList_->mapToGlobal(QPoint(int((iconList_->width() - progressWidth) / 2.0), 30)));
    progressDialog_->hide();
    progressDialog_->setValue(0);
    connect(library_, &LumAbstractLibrary::updateProgressDialog, this, &LumLibraryPage::updateProgressDialogDelay);

    LibraryUpdateThread thread(folderOnly, library_, folder);
    QEventLoop waiting;
    // `finished` is emitted on the worker thread and arrives queued, so a run that ends before
    // `exec()` begins still ends the loop.
    connect(&thread, &QThread::finished, &waiting, &QEventLoop::quit);
    connect(progressDialog_, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, &LumLibraryPage::updateProgressDialogTimer);
    delayedProgressValue_ = 0;
    timer.start(progressInterval);
    // The modal dialog keeps the user's clicks and keys from the rest of the window while the
    // worker changes the tree.
    progressDialog_->setWindowModality(Qt::ApplicationModal);
    thread.start(QThread::InheritPriority);
    waiting.exec();
    // A thread still running at this point means that the dialog was cancelled. Setting the flag
    // only asks the library to stop.
    if (thread.isRunning())
        library_->abort = true;
    // The thread object is local, and destroying a `QThread` that still runs is fatal, so the
    // method cannot return before the run has ended.
    thread.wait();
    // What the thread announced last is still queued.
    QCoreApplication::sendPostedEvents(this);
    disconnect(library_, &LumAbstractLibrary::updateProgressDialog, this, &LumLibraryPage::updateProgressDialogDelay);
    timer.stop();
    // The member becomes null before the dialog is deleted. The progress slots check it, and a
    // null pointer is also what allows the next run.
    delete std::exchange(progressDialog_, nullptr);
}

void LumLibraryPage::updateProgressDialogDelay(const QString& text, int step)
{
    delayedProgressText_ = text;
    // Only the latest state is kept, and the timer shows it every 100 milliseconds, however fast
    // messages come. A negative step means one further: after 41 it gives 42.
    delayedProgressValue_ = step < 0 ? delayedProgressValue_ + 1 : step;
}

void LumLibraryPage::updateProgressDialogTimer()
{
    if (!progressDialog_)
        return;
    progressDialog_->setLabelText(delayedProgressText_);
    progressDialog_->setValue(delayedProgressValue_ < 0 ? progressDialog_->value() + 1 : delayedProgressValue_);
}

void LumLibraryPage::updateProgressDialogDirect(const QString& text, int step)
{
    if (!progressDialog_)
        return;
    progressDialog_->setLabelText(text);
    progressDialog_->setValue(step < 0 ? progressDialog_->value() + 1 : step);
    // Pending events run here so that the dialog repaints at once, while user input stays queued
    // and cannot start something in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LumLibraryPage::showProgressDialog(int steps)
{
    if (!progressDialog_)
        return;
    // The library sends the number of its steps, which replaces the provisional range of 0 to 100.
    progressDialog_->setRange(0, steps);
    progressDialog_->show();
}

void LumLibraryPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The load is posted, not called, so that this handler can return before the load starts its
    // own event loop.
    if (!library_->isLoaded() || folderTree_->topLevelItemCount() == 0)
        QCoreApplication::postEvent(this, new QEvent(loadEvent));
    // The flag is cleared before the run, because the run's event loop may deliver another show.
    if (std::exchange(refreshPending_, false))
        updateLibrary(true, nullptr);
}

bool LumLibraryPage::event(QEvent* event)
{
    if (event->type() != loadEvent)
        return QWidget::event(event);
    // Several shows may have asked; the first load answers them all.
    if (!progressDialog_ && (!library_->isLoaded() || folderTree_->topLevelItemCount() == 0))
        initializeData();
    return true;
}

void LumLibraryPage::initializeData()
{
    // Clearing the list deletes its entries, so the hash must be emptied with it, and both before
    // the update, whose signals look entries up again.
    iconList_->clear();
    entries_.clear();
    updateLibrary(false, nullptr);
    folderTree_->rebuildTree(nullptr);
    // Items that were in place before the update was run are announced by no one.
    updateImageList(library_->items());
}

// A hidden page only notes the request, and several of them become one refresh at the next show.
void LumLibraryPage::setRefreshWhenVisible()
{
    if (isVisible())
        updateLibrary(true, nullptr);
    else
        refreshPending_ = true;
}

void LumLibraryPage::refreshClicked()
{
    QList<QTreeWidgetItem*> selected = folderTree_->selectedItems();
    for (QTreeWidgetItem* item : std::as_const(selected)) {
        const LumLibraryFolder* folder = LumFolderTreeWidget::folderOf(item);
        if (folder && !QFileInfo::exists(folder->path())) {
            // A folder whose directory is gone is refreshed from its parent: with Chrome deleted
            // from Metal, Metal is put first and is the one taken below. The loop has to end here,
            // since `prepend()` changes the list it walks.
            if (item->parent())
                selected.prepend(item->parent());
            break;
        }
    }
    LumLibraryFolder* folder = selected.isEmpty() ? nullptr : LumFolderTreeWidget::folderOf(selected.first());
    updateLibrary(true, folder);
    // The folder may have gone with its directory.
    folderTree_->rebuildTree(folder && library_->holdsFolder(folder) ? folder : nullptr);
    folderChanged();
}
