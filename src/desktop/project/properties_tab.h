#pragma once

#include <QWidget>

class LumAnimationProperties;
class LumCameraProperties;
class LumModelProperties;
class LumNode;
class LumObjectProperties;
class LumProjectMaterialModel;
class LumTransformationProperties;
class QTabWidget;

/// Below the scene tree: the panels that suit what is chosen there, before a fixed tab of the scene's materials.
/// Nothing chosen shows the scene's information.
class LumPropertiesTab : public QWidget {
    Q_OBJECT

public:
    enum Page { ScenePage = 0, AnimationPage = 1, CameraPage = 2, ObjectPage = 3 };

    explicit LumPropertiesTab(LumProjectMaterialModel* materialModel = nullptr);

    /// Shows the panels for these nodes; an empty list shows the scene's information.
    void showNodes(const QList<LumNode*>& nodes);
    /// Lets go of the nodes, before they end, and shows the scene's information.
    void reset();

    QTabWidget* tabs() const { return tabs_; }
    LumModelProperties* modelPanel() const { return modelPanel_; }
    LumTransformationProperties* transformationPanel() const { return transformationPanel_; }
    LumObjectProperties* objectPanel() const { return objectPanel_; }
    LumCameraProperties* cameraPanel() const { return cameraPanel_; }
    LumAnimationProperties* animationPanel() const { return animationPanel_; }

public slots:
    void showModelProperties() { showNodes({}); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPanels(Page page);

    QTabWidget* tabs_;
    LumModelProperties* modelPanel_;
    LumObjectProperties* objectPanel_;
    LumCameraProperties* cameraPanel_;
    LumTransformationProperties* transformationPanel_;
    LumAnimationProperties* animationPanel_;
    QList<LumNode*> nodes_;
};
