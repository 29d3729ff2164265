/*
 * Lets the user pick a backup of a scene file, but does not revert anything itself: the caller
 * reads selectedFile() once the dialog is accepted. Each row carries the path of its file, and the
 * selected row decides both the preview and the result. The scene file itself is the last row, and
 * accept() depends on that.
 */
#include "desktop/app/main_window/revision_manager.h"

#include "desktop/app/main_window/scene_icon.h"
#include "desktop/widgets/layout.h"
#include "libs/utility/shell.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

LumRevisionManager::LumRevisionManager(const QString& sceneFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), revisions_(sceneFile),
      list_(new QListWidget), preview_(new QLabel)
{
    setWindowTitle(tr("Revision Manager"));
    list_->setMinimumWidth(320);
    preview_->setFixedSize(256, 256);
    preview_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    const auto button = [this](const QString& text, auto slot) {
        auto* made = new QPushButton(text);
        // Buttons in a dialog would otherwise react to Enter, even while the list has the focus.
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, slot);
        return made;
    };
    using namespace LumLayout;
    setLayout(column({
        row({column({tr("Revision list"), list_}), column({tr("Preview revision"), preview_, stretch})}),
        row({button(tr("Delete old revisions"), &LumRevisionManager::deleteAllRevisions), stretch,
             button(tr("Cancel"), &QDialog::reject), button(tr("Revert to selected version"), &QDialog::accept)}),
    }));
    // Connected before the list is filled, so that selecting the first row there also loads its
    // preview.
    connect(list_, &QListWidget::itemSelectionChanged, this, &LumRevisionManager::selectionChanged);
    populateRevisions(sceneFile);
}

void LumRevisionManager::populateRevisions(const QString& sceneFile)
{
    const auto add = [this](const QString& text, const QString& path) {
        (new QListWidgetItem(text, list_))->setData(Qt::UserRole, path);
    };
    const QMap<int, QString> backups = revisions_.list();
    // The map is ordered by key, so the rows run from the lowest revision number to the highest.
    for (const auto& [revision, path] : backups.asKeyValueRange()) {
        const QStringList fields = {QFileInfo(sceneFile).fileName(), tr("Revision %1").arg(revision),
                                    QFileInfo(path).lastModified().toString("hh:mm dd-MMM-yyyy")};
        add(fields.join(",  "), path);
    }
    // Must stay the last row added, since accept() knows the current scene by its position.
    add(tr("Latest revision"), sceneFile);
    list_->setCurrentRow(list_->count() - 1);
}

QString LumRevisionManager::selectedFile() const
{
    const QListWidgetItem* item = list_->selectedItems().value(0);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void LumRevisionManager::selectionChanged()
{
    // With nothing selected, the last preview stays.
    if (const QString file = selectedFile(); !file.isEmpty())
        preview_->setPixmap(readSceneIcon(file));
}

void LumRevisionManager::accept()
{
    // Choosing the latest revision leaves nothing to revert, so it ends as a cancel. With two
    // backups there are three rows: 0 and 1 are accepted, 2 is rejected.
    if (selectedFile().isEmpty())
        LumShell::warning(this, tr("Revisions"), tr("Please select a revision to revert to."));
    else
        done(list_->currentRow() == list_->count() - 1 ? Rejected : Accepted);
}

void LumRevisionManager::deleteAllRevisions()
{
    if (LumShell::message(QMessageBox::Warning, this, tr("Revisions"),
                          tr("Delete all old revisions and only keep the latest?"), QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) != QMessageBox::Yes)
        return;
    // list() holds only numbered backups, so the scene file is not touched. A file that cannot be
    // removed is logged and the rest still go.
    for (const QString& path : revisions_.list())
        if (!QFile::remove(path))
            qDebug() << "Could not delete revision:" << path;
    // The rows now name deleted files, so the dialog closes without a result to revert to.
    reject();
}
