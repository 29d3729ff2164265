/*
 * Shows the writable root folders of a library with their subfolders as a tree, and tests the
 * selected folder by opening the wanted file in it. The constructor builds the rows, showEvent()
 * selects the first root if nothing is selected yet, and accept() stores the folder in chosen_ and
 * probes it. The caller then asks chosenFolder(), which also records the choice for the next
 * dialog.
 */
#include "desktop/library/choose_library_folder.h"

#include "desktop/library/folder_tree_widget.h"
#include "desktop/library/library_model.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

/// Compared with folder pointers only, never followed.
const LumLibraryFolder* lastChosenFolder = nullptr;

LumLibraryFolder* folderOf(const QTreeWidgetItem* item)
{
    return static_cast<LumLibraryFolder*>(item->data(0, Qt::UserRole).value<void*>());
}

} // namespace

LumChooseLibraryFolder::LumChooseLibraryFolder(LumAbstractLibrary* library, QWidget* parent, const QString& fileName)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), fileName_(fileName),
      tree_(new QTreeWidget)
{
    setWindowTitle(LumProduct::boxTitle());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumChooseLibraryFolder::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LumChooseLibraryFolder::reject);
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please select a folder")));
    layout->addWidget(tree_);
    layout->addWidget(buttons);

    // readOnly is looked at for roots only. Subfolders are added whatever their flag says, so for
    // them the probe in accept() decides.
    for (LumLibraryFolder* root : library->rootFolders())
        if (!root->readOnly)
            addFolder(root, nullptr);
    // Room for a library's usual folders without scrolling.
    resize(320, 440);
}

void LumChooseLibraryFolder::addFolder(LumLibraryFolder* folder, QTreeWidgetItem* parentItem)
{
    const QIcon icon = lumFolderIcon(false);
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tree_);
    item->setText(0, folder->name());
    // Stored as void* because folderOf() reads it back as void*; both sides must name the same
    // type.
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(folder));
    item->setIcon(0, icon);
    if (!parentItem)
        item->setExpanded(true);
    // Selecting needs a row that is already in the tree, which its construction above has seen to.
    if (folder == lastChosenFolder)
        item->setSelected(true);
    for (LumLibraryFolder* child : folder->subFolders())
        addFolder(child, item);
}

void LumChooseLibraryFolder::showEvent(QShowEvent* event)
{
    if (!tree_->selectedItems().isEmpty())
        tree_->scrollToItem(tree_->selectedItems().first());
    else if (tree_->topLevelItemCount() > 0)
        tree_->topLevelItem(0)->setSelected(true);
    QDialog::showEvent(event);
}

void LumChooseLibraryFolder::accept()
{
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.size() != 1)
        return done(Accepted);
    chosen_ = folderOf(selected.first());

    const QString probe = QDir(chosen_->path()).filePath(fileName_);
    QFile file(probe);
    const bool existed = file.exists();
    // Append leaves the content of an existing file alone, where plain WriteOnly would truncate
    // it. A missing file is created by the open and removed again below.
    const bool writable = file.open(existed ? QIODevice::Append : QIODevice::WriteOnly);
    file.close();
    if (writable && !existed)
        file.remove();
    if (writable)
        return done(Accepted);
    LumShell::warning(this, QString("Lumetra %1").arg(4),
                      tr("No write permissions to %1. Please change permissions or choose another folder.")
                          .arg(QDir::toNativeSeparators(chosen_->path())));
}

LumLibraryFolder* LumChooseLibraryFolder::chosenFolder()
{
    // A null choice clears the memory too, and the next dialog then starts on its first root.
    lastChosenFolder = chosen_;
    return chosen_;
}
