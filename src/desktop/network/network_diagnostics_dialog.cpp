/*
 * Shows one table row of performance figures per slave and hands the user's balancing, region and
 * synchronisation choices to the network object. Showing the dialog starts a timer whose ticks
 * rebuild the table from the current slaves, and closing it stops the timer. The handlers test
 * `network` on each call, because the QPointer turns null by itself when the session object is
 * destroyed.
 */
#include "desktop/network/network_diagnostics_dialog.h"

#include "desktop/widgets/layout.h"
#include "network/rtnetwork_api/network.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

LumRealtimeNetworkDiagnosticsDialog::LumRealtimeNetworkDiagnosticsDialog(QWidget* parent)
    : QDialog(parent), syncFrames_(new QCheckBox(tr("Synchronize frames"))),
      autoBalance_(new QCheckBox(tr("Auto load balance"))), showRegions_(new QCheckBox(tr("Show Regions"))),
      balance_(new QPushButton(tr("Load balance"))), fps_(new QLabel), table_(new QTreeWidget)
{
    setWindowTitle(tr("Realtime Network Diagnostics"));
    LumLayout::wideEnoughForTitle(this);
    autoBalance_->setChecked(true);
    table_->setSortingEnabled(true);
    table_->setRootIsDecorated(false);
    table_->setHeaderLabels(
        {tr("IP"), tr("Cores"), tr("FPS"), tr("Frame #"), tr("Y-start"), tr("Y-end"), tr("Latency")});

    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(0, 1);
    layout->addWidget(syncFrames_, 0, 0, 1, 3);
    layout->addWidget(showRegions_, 1, 0, 1, 2);
    layout->addWidget(fps_, 1, 2);
    layout->addWidget(autoBalance_, 2, 0, 1, 3);
    layout->addWidget(balance_, 3, 0, 1, 3);
    layout->addWidget(table_, 4, 0, 3, 3);

    timer_.setInterval(1000);
    // The timer is only connected here; showEvent() starts it, so a dialog that was never shown
    // does no work.
    connect(&timer_, &QTimer::timeout, this, &LumRealtimeNetworkDiagnosticsDialog::onStatisticsTimeout);
    connect(showRegions_, &QCheckBox::clicked, this, &LumRealtimeNetworkDiagnosticsDialog::onSlaveRegionsClicked);
    connect(syncFrames_, &QCheckBox::clicked, this, &LumRealtimeNetworkDiagnosticsDialog::onSyncFramesClicked);
    connect(balance_, &QPushButton::clicked, this, &LumRealtimeNetworkDiagnosticsDialog::onLoadBalance);
    // Like the other boxes this listens to clicked, which reports the user's clicks but not
    // setChecked(), so a state set from code does not reach the network.
    connect(autoBalance_, &QCheckBox::clicked, this,
            &LumRealtimeNetworkDiagnosticsDialog::onEnableLoadBalancingClicked);
}

QString LumRealtimeNetworkDiagnosticsDialog::fpsText() const
{
    return fps_->text();
}

void LumRealtimeNetworkDiagnosticsDialog::onStatisticsTimeout()
{
    // With the session gone the old figures are wiped, so they cannot be taken for live ones.
    if (!network) {
        fps_->clear();
        table_->clear();
        return;
    }
    // Padded to six characters with two decimals: 7.5 becomes "  7.50".
    fps_->setText(tr("FPS: %1").arg(network->averageFps(), 6, 'f', 2));
    const bool sorting = table_->isSortingEnabled();
    // With sorting off the rows go in as one batch and are ordered once, when the previous setting
    // is restored below.
    table_->setSortingEnabled(false);
    table_->clear();
    QList<QTreeWidgetItem*> rows;
    for (const RTSlave* slave : network->slaves()) {
        auto* row = new QTreeWidgetItem;
        // Stores the value as a number instead of text, so that the column sorts by size: 8 cores
        // come before 16, whereas the text "16" would come before "8".
        const auto number = [row](int column, const QVariant& value) { row->setData(column, Qt::DisplayRole, value); };
        row->setText(0, slave->peerAddress());
        number(1, slave->cores);
        row->setText(2, QString::number(slave->fps, 'f', 2));
        number(3, unsigned(slave->frameCount));
        number(4, slave->region.firstRow);
        number(5, slave->region.endRow);
        row->setText(6, QString::number(slave->latency, 'f', 1));
        rows.append(row);
    }
    // The rows have no owner until this call; the table takes them over and deletes them at the
    // next clear().
    table_->addTopLevelItems(rows);
    table_->setSortingEnabled(sorting);
}

void LumRealtimeNetworkDiagnosticsDialog::onSlaveRegionsClicked()
{
    if (network)
        network->setShowRegions(showRegions_->isChecked());
}

void LumRealtimeNetworkDiagnosticsDialog::onSyncFramesClicked()
{
    if (network)
        network->setSyncFrames(syncFrames_->isChecked());
}

void LumRealtimeNetworkDiagnosticsDialog::onLoadBalance()
{
    if (network)
        network->refresh_loadbalance(true);
}

void LumRealtimeNetworkDiagnosticsDialog::onEnableLoadBalancingClicked()
{
    if (network)
        network->autoLoadBalance = autoBalance_->isChecked();
}

void LumRealtimeNetworkDiagnosticsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    timer_.start();
    // Fills the table at once; the first tick comes only after a full interval.
    onStatisticsTimeout();
}

// The counterpart of showEvent(): without the stop, the table would go on being rebuilt while
// hidden.
void LumRealtimeNetworkDiagnosticsDialog::closeEvent(QCloseEvent* event)
{
    timer_.stop();
    hide();
    event->accept();
}

void LumRealtimeNetworkDiagnosticsDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Escape with reject(). Calling close() instead leads through closeEvent(),
    // which stops the timer.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
