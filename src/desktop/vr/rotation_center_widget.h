#pragma once

#include "desktop/widgets/deep_tree.h"

#include <QWidget>

class LumNode;
class QButtonGroup;
class QTreeWidgetItem;
struct LumVRSettings;

/// What a VR output turns about: the environment's vertical axis, the whole model or one part of it. A choice frames
/// the camera on it at once, and a chosen part is outlined in the view. The owner keeps the choice through the
/// signals. GUI thread.
class LumVRRotationCenterWidget : public QWidget {
    Q_OBJECT

public:
    enum LumVRCenterMode { NoMode = 0, Environment = 1, Object = 2, Custom = 3 };

    LumVRRotationCenterWidget();

    /// Shows a stored choice; without `keepCamera` the camera is framed on it again.
    void setMode(int mode, bool keepCamera);

    /// Fills the tree for the scene that is open now, selecting the node of `centerNodeId` when it is there.
    void rebuildTree(int centerNodeId);

    LumDeepTreeWidget* tree() const { return tree_; }
    QButtonGroup* choices() const { return choices_; }

    /// The id by which a VR record names the node.
    static int nodeId(const LumNode& node);

    /// Frames the view's camera on the box; with `centerOnAxis` about the vertical axis through the origin. A box
    /// whose diagonal is 1000 or more, and an empty one, leave the camera as it is.
    static void frameCameraOnBox(double min[3], double max[3], bool centerOnAxis);

signals:
    void rotationCenterMode(int mode);
    void selectedNodeId(int id);
    void complete(bool usable);

public slots:
    void buttonClicked(int mode);
    void itemSelectionChanged();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    /// The rows of the models, groups and parts of the subtree, below `parent`.
    void addNodeRows(QTreeWidgetItem* parent, LumNode& top);
    void connectTree(bool on);

    LumDeepTreeWidget* tree_;
    QButtonGroup* choices_;
    LumNode* selectedNode_ = nullptr;
    QTreeWidgetItem* selectedItem_ = nullptr;
    bool treeBuilt_ = false;
    int centerNodeId_ = -1;
};
