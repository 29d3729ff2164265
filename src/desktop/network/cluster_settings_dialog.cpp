/*
 * Edits which slaves belong to a render cluster by copying rows from the list of available slaves
 * to the list of the chosen cluster. The on...Received() slots fill the cluster box and both
 * lists, and the user's actions go out as signals. A slave's identifier travels in the
 * Qt::UserRole data of its row, from fill() through addSlaveToCluster() to saveCluster(). Adding
 * and removing slaves changes only the list on screen, so a membership edit has no effect outside
 * the dialog until saveCluster() emits it.
 */
#include "desktop/network/cluster_settings_dialog.h"

#include "desktop/widgets/layout.h"
#include "libs/utility/shell.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

LumRTClusterSettingsDialog::LumRTClusterSettingsDialog(QWidget* parent)
    : QDialog(parent), clusters_(new QComboBox), clusterSlaves_(new QListWidget), available_(new QListWidget),
      message_(new QLabel)
{
    setWindowTitle(tr("Manage Realtime Network Rendering Clusters"));
    clusterSlaves_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    available_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Single shot, so a message is cleared once and the timer then rests until
    // onClusterSettingsMessage() starts it again.
    messageTimer_.setSingleShot(true);
    messageTimer_.setInterval(5000);
    connect(&messageTimer_, &QTimer::timeout, this, &LumRTClusterSettingsDialog::removeMessageText);

    auto* newCluster = new QPushButton(tr("New Cluster"));
    auto* removeCluster = new QPushButton(tr("Remove Cluster"));
    auto* add = new QPushButton(tr("Add"));
    auto* remove = new QPushButton(tr("Remove"));
    auto* save = new QPushButton(tr("Save Cluster"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Clusters:")));
    top->addWidget(clusters_);
    top->addWidget(newCluster);
    top->addWidget(removeCluster);
    top->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addSpacing(20);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(available_);
    middle->addLayout(buttons);
    middle->addWidget(clusterSlaves_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(message_);
    bottom->addStretch();
    bottom->addWidget(save);
    // The widgets above are created without a parent; joining the layout installed on the dialog
    // makes the dialog their parent, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(bottom);

    // textActivated comes only from a choice by the user, so refilling the box in
    // onClusterListReceived() requests no details by itself.
    connect(clusters_, &QComboBox::textActivated, this, &LumRTClusterSettingsDialog::requestSlaveListForCluster);
    // qOverload<>() picks the slot without arguments, because the signal that carries the name is
    // also called createCluster. saveCluster below needs the same.
    connect(newCluster, &QPushButton::clicked, this, qOverload<>(&LumRTClusterSettingsDialog::createCluster));
    connect(removeCluster, &QPushButton::clicked, this, &LumRTClusterSettingsDialog::deleteCluster);
    connect(add, &QPushButton::clicked, this, &LumRTClusterSettingsDialog::addSlaveToCluster);
    connect(remove, &QPushButton::clicked, this, &LumRTClusterSettingsDialog::removeSlaveFromCluster);
    connect(save, &QPushButton::clicked, this, qOverload<>(&LumRTClusterSettingsDialog::saveCluster));
}

// Replaces the whole content of a list. Entry i of `ids` belongs to entry i of `names`, so `ids`
// must not be the shorter one; both callers compare the sizes first.
void LumRTClusterSettingsDialog::fill(QListWidget* list, const QStringList& names, const QList<QVariant>& ids)
{
    list->clear();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Passing the list to the constructor appends the item and gives the list ownership of it.
        auto* item = new QListWidgetItem(names[i], list);
        item->setData(Qt::UserRole, ids[i]);
    }
}

void LumRTClusterSettingsDialog::onClusterListReceived(const QStringList& clusters)
{
    clusters_->clear();
    clusters_->addItems(clusters);
}

void LumRTClusterSettingsDialog::onClusterDetailsReceived(const QString& cluster, const QStringList& slaves,
                                                          const QList<QVariant>& ids)
{
    // Details arrive some time after they were requested. If the user picks A and then B, a late
    // reply for A would otherwise put A's slaves under B's name, and saving would write them
    // there.
    if (cluster != clusters_->currentText()) {
        qDebug().noquote() << QString("Cluster details does not correspond to the currently selected cluster. "
                                      "Current: %1, Received: %2")
                                  .arg(clusters_->currentText(), cluster);
        return;
    }
    // Names and identifiers are paired by position, so with unequal counts no pairing can be
    // relied on. The reply is dropped and the list keeps its previous rows.
    if (slaves.size() != ids.size()) {
        qDebug().noquote() << QString("Cluster onClusterDetailsResponse: There's a mismatch between the number of "
                                      "slaves and mac addresses: SlaveCount %1 MacCount %2")
                                  .arg(slaves.size())
                                  .arg(ids.size());
        return;
    }
    fill(clusterSlaves_, slaves, ids);
}

void LumRTClusterSettingsDialog::onSlaveListReceived(const QStringList& slaves, const QList<QVariant>& ids)
{
    if (slaves.size() != ids.size()) {
        qDebug().noquote() << QString("Cluster onSlaveListReceived: There's a mismatch between the number of slaves "
                                      "and mac addresses: SlaveCount %1 MacCount %2")
                                  .arg(slaves.size())
                                  .arg(ids.size());
        return;
    }
    fill(available_, slaves, ids);
}

void LumRTClusterSettingsDialog::onClusterSettingsMessage(const QString& title, const QString& text)
{
    message_->setText(title + " " + text);
    // Starting a running timer restarts it, so each message gets its full time: one that arrives 3
    // seconds after another is cleared 5 seconds later, not 2.
    messageTimer_.start();
}

void LumRTClusterSettingsDialog::requestSlaveListForCluster(const QString& cluster)
{
    // Without a cluster there is nothing to ask for, and rows left from the previous one must not
    // stay.
    if (cluster.isEmpty())
        clusterSlaves_->clear();
    else
        emit clusterDetailsRequest(cluster);
}

// Asks for a name and emits it only once it passes all checks below; each failed check warns and
// ends the attempt, so the user has to begin again with the button.
void LumRTClusterSettingsDialog::createCluster()
{
    QInputDialog input(this);
    input.setWindowTitle(tr("Enter Cluster name"));
    LumLayout::wideEnoughForTitle(&input);
    input.setLabelText(tr("Cluster name:"));
    if (LumShell::instance().exec(input) != QDialog::Accepted)
        return;
    const QString name = input.textValue();
    const QString title = tr("Error in cluster name");
    // One such character anywhere in the name is enough to refuse it: "farm 1" fails because of
    // its space, "farm-1" passes.
    static const QRegularExpression illegal(R"([\\/"' ])");
    if (name.isEmpty())
        return LumShell::warning(this, title, tr("No cluster name was entered"));
    if (illegal.match(name).hasMatch())
        return LumShell::warning(this, title,
                                 tr("Illegal character entered, please don't use any of the following characters: "
                                    "%1 and whitespaces")
                                     .arg(R"(" \ / " '")"));
    // Case counts, so "Farm" and "farm" are two different clusters.
    if (clusters_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return LumShell::warning(this, title, tr("Cluster already exists, please enter a unique name"));
    // The box is left alone here; the new name appears when a list containing it reaches
    // onClusterListReceived().
    emit createCluster(name);
}

// Guards the actions that need a target. It warns the user itself, so callers just return on
// false.
bool LumRTClusterSettingsDialog::hasChosenCluster()
{
    if (!clusters_->currentText().isEmpty())
        return true;
    LumShell::warning(this, tr("Select a cluster"), tr("No cluster have been selected."));
    return false;
}

void LumRTClusterSettingsDialog::deleteCluster()
{
    if (hasChosenCluster())
        emit removeCluster(clusters_->currentText());
}

void LumRTClusterSettingsDialog::addSlaveToCluster()
{
    if (!available_->currentItem())
        return;
    for (const QListWidgetItem* slave : available_->selectedItems()) {
        // A slave already in the cluster is recognised by its name, not its identifier, which
        // keeps a repeated Add from doubling rows.
        if (!clusterSlaves_->findItems(slave->text(), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            continue;
        auto* item = new QListWidgetItem(slave->text(), clusterSlaves_);
        // The identifier has to be copied along with the text, since saveCluster() reads nothing
        // else from the row.
        item->setData(Qt::UserRole, slave->data(Qt::UserRole));
    }
    // Sorted once after the loop, as new rows are appended at the end.
    clusterSlaves_->sortItems(Qt::AscendingOrder);
}

void LumRTClusterSettingsDialog::removeSlaveFromCluster()
{
    // Deleting an item also takes it out of its list widget. selectedItems() returns a separate
    // list of pointers, so the loop is not disturbed by the rows that vanish.
    qDeleteAll(clusterSlaves_->selectedItems());
}

void LumRTClusterSettingsDialog::saveCluster()
{
    if (!hasChosenCluster())
        return;
    // Sends the complete membership in row order, not the difference from before. An emptied list
    // therefore gives an empty set of identifiers.
    QList<QVariant> ids;
    for (int i = 0; i < clusterSlaves_->count(); ++i)
        ids.append(clusterSlaves_->item(i)->data(Qt::UserRole));
    emit saveCluster(clusters_->currentText(), ids);
}

void LumRTClusterSettingsDialog::removeMessageText()
{
    message_->clear();
}
