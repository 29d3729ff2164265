/*
 * Shows the colour libraries as a group tree above a flat list and turns the user's actions into
 * edits of the library. The list holds an entry for each colour of all libraries, and choosing a
 * group or typing a search only hides and shows entries. An entry carries a bare pointer to its
 * item, so entries have to go before the items behind them are deleted. Edits change the group or
 * item first, then the entry, and usually end with `saveAll`. Loading waits until the page is
 * first shown.
 */
#include "desktop/library/color_library_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/library/color_dialogs.h"
#include "desktop/library/color_group_tree.h"
#include "desktop/library/color_import_dialog.h"
#include "desktop/library/color_library.h"
#include "desktop/library/color_list_widget.h"
#include "desktop/library/file_conflict.h"
#include "desktop/widgets/color_dialog.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/splitter.h"
#include "desktop/widgets/tool_bar.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace

// The library may be null, which is why the connection below and the methods that run without user
// input test for it. The tree is built from `library_`, so that member has to be declared before
// `tree_`: members are initialised in the order of their declaration.
LumColorLibraryPage::LumColorLibraryPage()
    : library_(LumContext::instance()->colorLibrary),
      gammaNote_(new QLabel(tr("Color from the library will be gamma corrected in the image."))),
      splitter_(new LumSplitter), list_(new LumColorListWidget), tree_(new LumColorGroupTree(library_)),
      search_(new QLineEdit)
{
    auto* toolBar = new LumToolBar(true);
    toolBar->setIconSize({20, 20});
    toolBar->addAction(lumIcon("library/new_folder"), tr("New folder"), this, &LumColorLibraryPage::addFolder);
    toolBar->addAction(lumIcon("library/refresh"), tr("Refresh"), this, &LumColorLibraryPage::refresh);
    // Returns the button so that the caller can connect or restyle it; the tool bar owns it.
    const auto toolButton = [toolBar](const QString& icon, const QString& text) {
        auto* button = new QToolButton;
        button->setIcon(lumIcon(icon));
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toolBar->addWidget(button);
        return button;
    };
    // The empty `qOverload` picks the variant without parameters, which asks for the group and
    // file itself.
    connect(toolButton("library/import", tr("Import")), &QToolButton::clicked, this,
            qOverload<>(&LumColorLibraryPage::importAction));
    connect(toolButton("library/export", tr("Export")), &QToolButton::clicked, this,
            &LumColorLibraryPage::exportAction);
    toolBar->addWidget(new QLabel(" " + tr("Search: ")));
    toolBar->addWidget(search_);
    QToolButton* nearest = toolButton("project/crosshair", QString());
    nearest->setToolButtonStyle(Qt::ToolButtonIconOnly);
    nearest->setToolTip(tr("Find perceptual nearest colors in selected group"));
    connect(nearest, &QToolButton::clicked, this, &LumColorLibraryPage::findNearestColor);

    QFont italic = gammaNote_->font();
    italic.setItalic(true);
    gammaNote_->setFont(italic);
    QPalette palette = gammaNote_->palette();
    // Set for all three colour groups, or the note would change its colour when the window loses
    // focus or is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(100, 0, 0));
    gammaNote_->setPalette(palette);

    splitter_->setOrientation(Qt::Vertical);
    splitter_->addWidget(tree_);
    // Puts the note and the list into one widget, so that the splitter has two panes and the note
    // stays with the list.
    auto* lower = new QWidget;
    lower->setContentsMargins(0, 0, 0, 0);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(gammaNote_, 0, Qt::AlignHCenter);
    lowerLayout->addWidget(list_);
    splitter_->addWidget(lower);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(splitter_);

    // The tree passes a file together with its target group, so this variant opens no file dialog.
    connect(tree_, &LumColorGroupTree::importFile, this,
            qOverload<const QString&, LumColorLibraryGroup*>(&LumColorLibraryPage::importAction));
    connect(tree_, &LumColorGroupTree::itemSelectionChanged, this, &LumColorLibraryPage::folderChanged);
    connect(tree_, &LumColorGroupTree::newItem, this, &LumColorLibraryPage::newItem);
    // Must run while the group still exists, because the slot reads its items.
    connect(tree_, &LumColorGroupTree::groupRemoving, this, &LumColorLibraryPage::dropEntriesOf);
    connect(search_, &QLineEdit::textChanged, this, &LumColorLibraryPage::searchTextChanged);
    connect(list_, &LumColorListWidget::dropColor, this, &LumColorLibraryPage::dropColor);
    connect(list_, &LumColorListWidget::addColor, this, &LumColorLibraryPage::addColor);
    connect(list_, &LumColorListWidget::renameItem, this, &LumColorLibraryPage::renameItem);
    connect(list_, &LumColorListWidget::editItem, this, &LumColorLibraryPage::editItem);
    connect(list_, &LumColorListWidget::removeItems, this, &LumColorLibraryPage::removeItems);
    // Brings in colours that are offered for saving elsewhere in the program.
    if (library_)
        connect(library_, &LumColorLibrary::addColorToLibrary, this, &LumColorLibraryPage::saveColorToLibrary);
}

void LumColorLibraryPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // True on the first show only, since `load` sets the flag even when it finds nothing. The
    // views are filled by a timer, once this event has been handled.
    if (library_ && !library_->loaded) {
        library_->load();
        QTimer::singleShot(1, this, &LumColorLibraryPage::initializeViews);
    }
    // Read at each show, so that a changed setting takes effect the next time the page appears.
    gammaNote_->setVisible(LumContext::instance()->configuration->colorLibraryGammaCorrection);
}

// The item should be in its group already, because the tool tip names the group. The list owns the
// entry and, while sorting is on, puts it in its place.
QListWidgetItem* LumColorLibraryPage::addEntry(LumColorLibraryItem* item)
{
    auto* entry = new QListWidgetItem(item->name());
    entry->setData(Qt::UserRole, QVariant::fromValue<void*>(item));
    entry->setData(Qt::ToolTipRole, item->toolTip());
    list_->addItem(entry);
    return entry;
}

// Covers the colours of the sub-groups too, as they are deleted along with the group.
void LumColorLibraryPage::dropEntriesOf(LumColorLibraryGroup* group)
{
    const QList<LumColorLibraryItem*> going = group->allItems();
    // Runs from the bottom up, because taking a row out shifts the rows below it. `takeItem` gives
    // up ownership, hence the delete.
    for (int row = list_->count() - 1; row >= 0; --row)
        if (going.contains(LumColorListWidget::itemOf(list_->item(row))))
            delete list_->takeItem(row);
}

// True means that the user has been told and the caller must stop. A null group gives false, so
// callers that can meet one have to test for it themselves.
bool LumColorLibraryPage::refuseReadOnly(const LumColorLibraryGroup* group)
{
    if (!group || !group->readOnly)
        return false;
    LumShell::warning(this, tr("Colors"), tr("The group %1 is read only.").arg(group->name()));
    return true;
}

// Rebuilds both views from the libraries in memory and reads no file. It follows a load, a reload
// or an import.
void LumColorLibraryPage::initializeViews()
{
    if (!library_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    tree_->populate(true);
    list_->clear();
    // With sorting on, each insertion would have to find its place; the entries are sorted once
    // below instead.
    list_->setSortingEnabled(false);
    QList<QListWidgetItem*> entries;
    // Only saves reallocations; more entries than this are fine.
    entries.reserve(10000);
    for (const LumColorLibrary::Library& library : std::as_const(library_->libraries()))
        for (LumColorLibraryItem* item : library.second->allItems()) {
            auto* entry = new QListWidgetItem(item->name());
            entry->setData(Qt::UserRole, QVariant::fromValue<void*>(item));
            entry->setData(Qt::ToolTipRole, item->toolTip());
            // Entries of a read-only library lack the editable flag, so their names cannot be
            // changed in the list.
            entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
                            (library.second->readOnly ? Qt::NoItemFlags : Qt::ItemIsEditable));
            entries.append(entry);
        }
    // Sorted in descending order because each entry is then inserted at row 0, which turns the
    // order round: C, B, A go in and the list reads A, B, C.
    std::sort(entries.begin(), entries.end(),
              [](const QListWidgetItem* a, const QListWidgetItem* b) { return a->text() > b->text(); });
    for (QListWidgetItem* entry : std::as_const(entries))
        list_->insertItem(0, entry);
    list_->setSortingEnabled(true);
    setUpdatesEnabled(true);
    if (QTreeWidgetItem* first = tree_->topLevelItem(0))
        first->setSelected(true);
    // Called directly as well, so that the search field and the selection are reset even when the
    // tree is empty and no selection signal comes.
    folderChanged();
    QApplication::restoreOverrideCursor();
}

// Brings the list back to the chosen group, undoing a search or a nearest-colour result.
void LumColorLibraryPage::folderChanged()
{
    // Without the blocker, clearing the field would emit `textChanged`, and `searchTextChanged`
    // would call this method again.
    const QSignalBlocker blocker(search_);
    search_->clear();
    list_->clearSelection();
    // Sorting is off after `findNearestColor`, which needs its own order; choosing a group
    // restores the order by name.
    if (!list_->isSortingEnabled()) {
        list_->setSortingEnabled(true);
        list_->sortItems(Qt::AscendingOrder);
    }
    // Without a selected group the rows keep the visibility they have.
    LumColorLibraryGroup* group = tree_->selectedGroup();
    if (!group)
        return;
    // For a library with the read-only byte set, only the group's own colours show; otherwise
    // those of its sub-groups are included.
    const QList<LumColorLibraryItem*> shown = group->fileReadOnly ? group->items() : group->allItems();
    // A set keeps the lookup for each row cheap; searching the list instead would cost rows times
    // colours.
    const QSet<LumColorLibraryItem*> set(shown.begin(), shown.end());
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setHidden(!set.contains(LumColorListWidget::itemOf(list_->item(row))));
}

// Searches the colours of all libraries, not just the selected group. Each word has to occur
// somewhere in the name, in any order and case, so "dark bl" finds "Blue Dark".
void LumColorLibraryPage::searchTextChanged(const QString& text)
{
    if (text.isEmpty())
        return folderChanged();
    // Text made of spaces only gives no words, and `all_of` over an empty list is true, so every
    // entry is shown.
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* entry = list_->item(row);
        const bool match = std::all_of(words.begin(), words.end(), [entry](const QString& word) {
            return entry->text().contains(word, Qt::CaseInsensitive);
        });
        entry->setHidden(!match);
    }
}

// Leaves only the closest colours of the selected group and its sub-groups visible, up to five,
// with the nearest on top. The list stays like this until a group is chosen or the search text
// changes.
void LumColorLibraryPage::findNearestColor()
{
    LumColorLibraryGroup* group = tree_->selectedGroup();
    if (!group) {
        LumShell::information(this, tr("Colors"), tr("Please select a color group."));
        return;
    }
    LumColorDialog dialog(LumColor(), this, true, false, false);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    auto distances = library_->colorDistances(dialog.color(), group);
    std::sort(distances.begin(), distances.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<LumColorLibraryItem*> nearest;
    // A group with three colours gives three, and an empty one gives none, which hides the whole
    // list.
    for (qsizetype i = 0; i < std::min<qsizetype>(5, distances.size()); ++i)
        nearest.append(distances[i].second);
    // Must be off before the entries go back in, or the list would order them by name again.
    list_->setSortingEnabled(false);
    QList<QPair<qsizetype, QListWidgetItem*>> taken;
    for (int row = list_->count() - 1; row >= 0; --row) {
        // The rank is 0 for the nearest colour and -1 for one that is not among the nearest.
        const qsizetype rank = nearest.indexOf(LumColorListWidget::itemOf(list_->item(row)));
        if (rank >= 0)
            taken.append({rank, list_->takeItem(row)});
        else
            list_->item(row)->setHidden(true);
    }
    // The farthest goes in first, as each insertion at row 0 pushes the earlier ones down: ranks
    // 2, 1, 0 end with 0 on top.
    std::sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [rank, entry] : taken) {
        list_->insertItem(0, entry);
        entry->setHidden(false);
    }
}

void LumColorLibraryPage::dropColor(const LumColor& color)
{
    LumColorLibraryGroup* group = tree_->selectedGroup();
    if (!group) {
        LumShell::information(this, tr("Colors"), tr("Please select a color group."));
        return;
    }
    // A read-only group would show the colour and lose it at the next save.
    if (refuseReadOnly(group))
        return;
    // Asks again after an empty name; only a valid name or cancelling ends the loop.
    for (;;) {
        QString name;
        if (!lumAskText(this, tr("Colors"), tr("Please input a name for the color"), name))
            return;
        if (name.isEmpty()) {
            LumShell::warning(this, tr("Colors"), tr("Please specify a valid name."));
            continue;
        }
        addEntry(group->addItem(name, color));
        return;
    }
}

void LumColorLibraryPage::refresh()
{
    if (!library_)
        return;
    // Both views refer to groups and items that `reload` deletes, so they are emptied before it
    // runs.
    list_->clear();
    tree_->clear();
    library_->reload();
    initializeViews();
}

void LumColorLibraryPage::addFolder()
{
    tree_->onNewGroup();
}

void LumColorLibraryPage::addColor()
{
    // Without a selected group this does nothing, whereas `dropColor` tells the user to choose
    // one.
    LumColorLibraryGroup* group = tree_->selectedGroup();
    if (!group || refuseReadOnly(group))
        return;
    LumAddColorDialog dialog(this, group, LumColor(QColor(Qt::white)), false);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    addEntry(group->addItem(dialog.name(), dialog.color()));
    library_->saveAll();
}

// Works on the group that holds the item, which after a search need not be the one selected in the
// tree.
void LumColorLibraryPage::editItem(QListWidgetItem* entry)
{
    LumColorLibraryItem* item = LumColorListWidget::itemOf(entry);
    if (!item || refuseReadOnly(item->group()))
        return;
    LumAddColorDialog dialog(this, item->group(), item->color(), true);
    dialog.setName(item->name());
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    // With the same name the colour is changed in place. A different name leaves the original as
    // it is and adds a second colour to the same group.
    if (dialog.name() == item->name()) {
        item->setColor(dialog.color());
        entry->setData(Qt::ToolTipRole, item->toolTip());
        // The new colour sits in the item and not in the entry's data, so the view is asked to
        // repaint.
        list_->viewport()->update();
    } else {
        addEntry(item->group()->addItem(dialog.name(), dialog.color()));
    }
    library_->saveAll();
}

// Keeps names unique within the group, but only for exact matches: "Red" and "red" may stand side
// by side.
void LumColorLibraryPage::renameItem(QListWidgetItem* entry)
{
    LumColorLibraryItem* item = LumColorListWidget::itemOf(entry);
    if (!item || refuseReadOnly(item->group()))
        return;
    for (;;) {
        // Starts from the current name at each round, so a rejected name is not offered again.
        QString name = entry->text();
        if (!lumAskText(this, tr("Rename"), tr("Rename color:"), name))
            return;
        // Trims the ends and joins runs of spaces, so "  Dark   red " becomes "Dark red". An empty
        // or unchanged result ends the renaming without a message.
        name = name.simplified();
        if (name.isEmpty() || name == item->name())
            return;
        // Only the items directly in the same group count. The item itself cannot match here,
        // because an unchanged name has already returned.
        const QList<LumColorLibraryItem*>& siblings = item->group()->items();
        if (std::any_of(siblings.begin(), siblings.end(),
                        [&name](const LumColorLibraryItem* sibling) { return sibling->name() == name; })) {
            LumShell::warning(this, tr("Color Name"), tr("Color name already exists.\nPlease specify another name."));
            continue;
        }
        item->setName(name);
        entry->setText(name);
        entry->setData(Qt::ToolTipRole, item->toolTip());
        library_->saveAll();
        return;
    }
}

void LumColorLibraryPage::removeItems(const QList<QListWidgetItem*>& entries)
{
    // A selection that holds colours of a read-only group removes none of them.
    for (const QListWidgetItem* entry : entries)
        if (const LumColorLibraryItem* item = LumColorListWidget::itemOf(entry); item && refuseReadOnly(item->group()))
            return;
    // No is the default button, so pressing Enter by reflex deletes nothing.
    if (LumShell::message(QMessageBox::Warning, this, tr("Remove Colors"), tr("Delete the selected colors?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    for (QListWidgetItem* entry : entries) {
        // Read before the entry that carries the pointer is deleted. The entry in turn goes before
        // the item, so that the list holds no pointer to a deleted colour.
        LumColorLibraryItem* item = LumColorListWidget::itemOf(entry);
        delete entry;
        if (item && item->group())
            item->group()->removeItem(item);
    }
    // Called once after the loop, since each call writes every writable library.
    library_->saveAll();
}

// Adds only the list entry; the group has to hold the item already.
void LumColorLibraryPage::newItem(LumColorLibraryItem* item)
{
    addEntry(item);
}

// Handles a colour offered through the library's signal. The dialog supplies both the name and the
// group, so the selection in the tree plays no part.
void LumColorLibraryPage::saveColorToLibrary(const LumColor& color)
{
    emit showMe();
    LumSaveColorToLibraryDialog dialog;
    // Accepting the dialog without a group has the same effect as cancelling it.
    if (LumShell::instance().exec(dialog) != QDialog::Accepted || !dialog.selectedGroup())
        return;
    // The colour is converted by `toDisplay` before it is stored, whereas `dropColor` stores the
    // colour as it arrives.
    addEntry(dialog.selectedGroup()->addItem(dialog.name(), LumColor::toDisplay(color)));
    library_->saveAll();
}

// Checks the group before the file dialog opens, so that the user does not choose a file in vain.
// The other variant checks again, as the tree reaches it directly.
void LumColorLibraryPage::importAction()
{
    LumColorLibraryGroup* group = tree_->selectedGroup();
    if (!group) {
        LumShell::warning(this, tr("Import Color Library"), tr("Please select a group to import into."));
        return;
    }
    if (group->readOnly) {
        LumShell::warning(this, tr("Import Color Library"),
                          tr("Cannot import color library into the read only group: %1").arg(group->name()));
        return;
    }
    const QString file = LumShell::openFile(
        this, tr("Import Color Library"), desktopFolder(),
        tr("All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)"));
    if (!file.isEmpty())
        importAction(file, group);
}

void LumColorLibraryPage::importAction(const QString& file, LumColorLibraryGroup* group)
{
    if (!group)
        return;
    if (group->readOnly) {
        LumShell::warning(this, tr("Import Color Library"),
                          tr("Cannot import color library into the read only group: %1").arg(group->name()));
        return;
    }
    // The suffix decides, in any case, so "a.CSV" is read as text. Every other file goes to
    // `importPalette`, which checks the content itself and gives an empty list when it does not
    // fit.
    if (QFileInfo(file).suffix().toLower() == "csv") {
        LumColorImportDialog dialog(file, this);
        if (LumShell::instance().exec(dialog) != QDialog::Accepted)
            return;
        const QList<LumColorImportEntry> entries = dialog.colors();
        // When no line gave a colour, nothing is saved and the views stay as they are.
        if (entries.isEmpty())
            return;
        for (const LumColorImportEntry& entry : entries)
            group->addItem(entry.name, entry.color);
        library_->saveAll();
        // Rebuilds the views instead of adding single entries, so imported colours get the same
        // flags and order as loaded ones.
        initializeViews();
    } else if (!library_->importPalette(file, group).isEmpty()) {
        initializeViews();
    }
}

void LumColorLibraryPage::exportAction()
{
    LumColorLibraryGroup* group = tree_->selectedGroup();
    if (!group)
        return;
    // Tests the byte from the file and not `readOnly`, so colours from a folder that is merely
    // read-only can be exported.
    if (group->fileReadOnly) {
        LumShell::warning(this, tr("Export Color Library"), tr("The color library of this type cannot be exported."));
        return;
    }
    // The selected entries are exported, not the group. After a search they can belong to other
    // groups than the selected one.
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) {
        LumShell::warning(this, tr("Export Color Library"), tr("Please select colors from the list to export."));
        return;
    }
    const QString path =
        LumShell::saveFile(this, tr("Export Color Library"), desktopFolder(), tr("Lumetra Color Library (*.vcq)"));
    if (path.isEmpty())
        return;
    // The items stay with their groups; the palette receives only their names and colours.
    QList<LumColorLibraryItem*> items;
    for (const QListWidgetItem* entry : selected)
        items.append(LumColorListWidget::itemOf(entry));
    // One message covers both reasons for false: a file that could not be written and more colours
    // than a palette can count.
    if (!library_->exportPalette(path, items))
        LumShell::warning(this, tr("Export Color Library"),
                          tr("Failed to export selected colors to file: %1").arg(QDir::toNativeSeparators(path)));
}
