#pragma once

#include "desktop/app/input_context.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

class LumContext;
class zevRT_api;

/// Renders sphere thumbnails of materials of the main scene, one after another, while the realtime view stands still.
/// It reads its own copy of the identifiers and a stop flag; results go to the GUI thread by queued signals.
class LumRenderSphereThread : public QThread {
    Q_OBJECT

public:
    static constexpr int size = 128;

    LumRenderSphereThread(zevRT_api* api, QSet<int> materialIds);

    std::atomic<bool> stopRequested = false;

signals:
    void newSphere(int materialId, const QImage& picture);

    /// The number of spheres done so far.
    void progress(int done);

protected:
    void run() override;

private:
    zevRT_api* api_;
    const QSet<int> materialIds_;
};

/// The sphere thumbnails of the scene's materials, for the project window's material views and the edit page. Requests
/// that come together make one run of the sphere thread. For the GUI thread only.
class LumProjectMaterialModel : public QObject {
    Q_OBJECT

public:
    explicit LumProjectMaterialModel(LumContext* context);
    ~LumProjectMaterialModel() override;

    /// Views are the in-project material lists; each is marked when it must show the materials anew.
    void addView(const QObject* view) { views_.insert(view, true); }
    void removeView(const QObject* view) { views_.remove(view); }
    bool needsRefresh(const QObject* view) const { return views_.value(view, false); }

    /// Shows each used material in the view: its thumbnail, or a blank one until the thread has rendered it.
    void renderMaterials(const QObject* view);
    void startRendering(const QSet<int>& materialIds);

    /// Thumbnails of the same material requested before the event loop runs again are rendered once.
    void requestSphere(int materialId);

    /// Null when there is none yet; it is then rendered, and `materialUpdated` tells when it is there.
    const QPixmap* sphere(int materialId);

    /// Refuses a name that another part's material has.
    bool renameMaterial(int materialId, const QString& name);

    /// Makes the parts with these materials the selection, and shows them in the scene tree.
    void selectPartsWithMaterial(const QList<int>& materialIds);

    bool isRendering() const { return thread_ != nullptr; }

signals:
    void materialUpdated(int materialId, const QPixmap& thumbnail);
    void openProgress(int count);
    void progress(int done);
    void closeProgress();
    void refreshView();
    void materialRenamed(int materialId, const QString& name);
    void materialDeleted(int materialId);
    void clearSceneTreeSelection();
    void showSceneTree();

public slots:
    /// Waits for the running thread. A view that is given is marked for a refresh; without one the renderer is
    /// waited for as well.
    void stopRendering(const QObject* view = nullptr);
    void clearSpheres() { spheres_.clear(); }
    void inprojectMaterialRefresh(LumInput::Action action, int materialId);
    void inprojectRefresh(LumInput::Action action);
    void sceneUpdated();

private:
    void endThread();
    /// Ends the running thread for someone who needs the view now; the spheres it had still to draw follow later.
    void yieldView();
    void finishedRendering();
    void storeSphere(int materialId, const QImage& picture);
    void refreshSingleTimerEvent();
    void markViews();
    void setHasRenderedFrame();

    LumContext* context_;
    QTimer refreshTimer_;
    QMap<int, QPixmap> spheres_;
    QSet<int> pending_;
    QSet<int> running_;
    std::unique_ptr<LumRenderSphereThread> thread_;
    QMap<const QObject*, bool> views_;
    bool hasRenderedFrame_ = false;
};
