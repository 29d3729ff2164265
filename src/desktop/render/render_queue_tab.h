#pragma once

#include "desktop/app/config/credential_store.h"
#include "desktop/render/render_queue.h"
#include "network/queue/queue_job.h"

#include <QWidget>

struct LumVRSettings;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// The render dialog's page of the local render queue: the jobs with their thumbnails, and the processing of the
/// enabled ones, one after the other, each by a batch run of the program.
class LumRenderQueueTab : public QWidget {
    Q_OBJECT

public:
    /// Queue jobs go to the configured scenes folder, or to `folder` when one is given.
    explicit LumRenderQueueTab(const QString& folder = {});
    ~LumRenderQueueTab() override;

    /// Reloads the list; with `merge`, first takes in the jobs that the renderer has added since.
    void refresh(bool merge);
    bool writeQueue();
    void readQueue();
    void selectLastJob();

    /// On while the network queue program is installed or connected.
    void setNetworkEnabled(bool enabled);

    /// The network job records of the selected rows. A job in maximum-time mode is refused with a warning, and
    /// its row deselected so that it stays here.
    QList<QueueJobExtended> selectedNetworkJobs();

    /// After a network hand-over: the selected rows leave the list, their job files stay for the queue program.
    void removeSelectedJobs();

    /// The program that renders each job; by default this one.
    void setRenderProgram(const QString& program) { program_ = program; }

    const LumRenderQueue& queue() const { return queue_; }

    /// The VR settings that a job scene file carries; false when it carries none.
    static bool readSceneVRSettings(const QString& jobFile, LumVRSettings& vr);
    /// The region that a job's scene renders alone, as its corners "left, top - right, bottom" in pixels of the
    /// picture; empty where the job renders the whole picture.
    static QString readSceneRegion(const QString& jobFile);
    QTreeWidget* view() const { return view_; }

signals:
    void addJob();
    void addNetworkJob();

public slots:
    void processAction();
    void itemChanged(QTreeWidgetItem* item, int column);
    void deleteAction();
    void moveUp();
    void moveDown();
    void updateList() { refresh(false); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Outcome { Rendered, Failed, Cancelled };

    Outcome renderJob(const LumRenderQueueJob& job, class QProgressDialog*& progress);
    void deployVR(const LumRenderQueueJob& job, LumVRSettings& vr);
    void addRow(const LumRenderQueueJob& job);
    QTreeWidgetItem* rowOf(const QString& file) const;
    void move(int step);
    void reorderFromRows();
    QPixmap thumbnail(const QString& file) const;
    void log(const QString& text) const;

    LumRenderQueue queue_;
    QTreeWidget* view_;
    QPushButton* networkButton_;
    QString program_;
};
