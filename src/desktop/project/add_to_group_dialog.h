#pragma once

#include "desktop/widgets/deep_tree.h"

#include <QDialog>
#include <QSet>

class LumNode;
class LumSceneTreeWidget;
class LumSceneTreeWidgetItem;
class QDialogButtonBox;
class QPushButton;
class QTreeWidgetItem;

/// Asks which group the chosen nodes go into, among the scene's groups outside of them, and can make a new one.
class LumAddToGroupDialog : public QDialog {
    Q_OBJECT

public:
    /// `sceneTree` is that of the scene page, which the chosen group's row comes from.
    LumAddToGroupDialog(QWidget* parent, const QList<LumNode*>& nodes, const LumSceneTreeWidget& sceneTree);
    ~LumAddToGroupDialog() override;

    /// The scene tree's row of the chosen group; null when none is chosen.
    LumSceneTreeWidgetItem* selectedGroupItem() const;
    LumDeepTreeWidget* tree() const { return tree_; }

public slots:
    void itemSelectionChanged();
    void newGroupClicked();

private:
    /// The rows of the groups of the subtree that may take the nodes, below `parent`.
    void addGroupRows(QTreeWidgetItem* parent, LumNode& top);
    /// Opens the rows down to the group that holds all the nodes now and brings it into sight, so that the user sees
    /// where they are before choosing; the Models row stays the one chosen.
    void showRowHolding(const QList<LumNode*>& nodes);
    static LumNode* nodeOf(const QTreeWidgetItem* item);

    LumDeepTreeWidget* tree_;
    QDialogButtonBox* buttons_;
    QPushButton* newGroupButton_;
    QSet<const LumNode*> moving_;
    const LumSceneTreeWidget& sceneTree_;
};
