#pragma once

#include "desktop/widgets/dock_widget.h"

class LumCameraPage;
class LumContext;
class LumMaterialEditPage;
class LumNode;
class LumProjectMaterialModel;
class LumScenePage;
class LumResizableTabWidget;
class QTabWidget;

/// The dock window "Project", which holds the pages that edit the scene in one tab widget. The main window makes one
/// and shows a page of it through `open`.
class LumProjectWindow : public LumDockWidget {
    Q_OBJECT

public:
    enum PageType { CurrentPage = 0, Scene = 1, Material = 2, Environment = 3, Camera = 4, Settings = 5 };

    LumProjectWindow(LumContext* context, QWidget* parent);
    ~LumProjectWindow() override;

    /// For its first floating show: the size of the last run, or 388 × 700.
    void restoreWindowGeometry();
    /// Keeps the place and size for the next run, once the window has been on screen.
    void storeWindowGeometry() const;

    /// Puts a page into its tab, in the order of the page types. The window owns it from then on.
    void setPage(PageType type, QWidget* page);
    QWidget* page(PageType type) const;
    LumScenePage* scenePage() const { return scenePage_; }
    LumCameraPage* cameraPage() const { return cameraPage_; }
    LumProjectMaterialModel* materialModel() const { return materialModel_; }
    QTabWidget* tabs() const;

public slots:
    /// Makes the page current (any other value keeps the current one), and brings the window into view.
    void open(int type);
    void open() { open(CurrentPage); }
    void refreshSceneInformation();
    void showMaterialPage() { open(Material); }
    void showScenePage() { open(Scene); }

    /// The camera page activates the camera after its current one.
    void nextCamera();

    /// Opens the camera page on that camera.
    void editCamera(LumNode* camera);

private:
    LumContext* context_;
    LumResizableTabWidget* tabs_;
    LumProjectMaterialModel* materialModel_;
    LumScenePage* scenePage_;
    LumMaterialEditPage* materialPage_;
    LumCameraPage* cameraPage_ = nullptr;
    QWidget* pages_[Settings + 1] = {};
};
