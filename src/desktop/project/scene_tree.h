#pragma once

#include "desktop/widgets/deep_tree.h"

#include <QHash>

#include <functional>

class LumContext;
class LumNode;
class LumSceneTreeWidget;
class QDrag;

/// A row of the scene tree: one node of the scene model, its name in the first column and its material in the second.
/// It lives in one tree, which finds it by its node; the node knows nothing of it.
class LumSceneTreeWidgetItem : public QTreeWidgetItem {
public:
    /// The row of a node, as the last child of `parent` or loose when that is null. A loose item joins the tree of
    /// `tree` when it is inserted.
    LumSceneTreeWidgetItem(QTreeWidgetItem* parent, LumNode* node, LumSceneTreeWidget* tree = nullptr);

    /// A top-level row with a fixed text and icon; the node may be null. The text stays when the node changes.
    LumSceneTreeWidgetItem(LumSceneTreeWidget* tree, const QString& text, const QIcon& icon, LumNode* node);
    ~LumSceneTreeWidgetItem() override;

    /// Changes the icon without telling the tree's listeners of an edit.
    void setIcon(const QIcon& icon);
    static QIcon nodeIcon(const LumNode* node);

    /// Plain rows below `parent` for the shown models, groups and parts under `top`, each with its node's name and
    /// icon, as dialogs that choose among them list them; `made` is given each node and its row.
    static void addModelRows(QTreeWidgetItem* parent, LumNode& top,
                             const std::function<void(LumNode&, QTreeWidgetItem*)>& made);

    /// Follows the node's new state: 6 deleted, 7 restored, 8 hidden, 9 shown.
    void nodeStateChanged(int change);

    /// Reads name, material and icon from the node again.
    void refresh();

    /// The node's name, or the fixed text of a top-level row.
    QString title() const;

    LumNode* const node;
    bool hasVisibilityCheck = false;

private:
    friend class LumSceneTreeWidget;

    LumSceneTreeWidget* tree_;
    QString fixedTitle_;
};

/// The scene as a tree of parts and their materials. Nodes and animations are reorganised by dragging inside it;
/// materials and colours dropped onto it are handed to whoever listens.
class LumSceneTreeWidget : public LumDeepTreeWidget {
    Q_OBJECT

public:
    explicit LumSceneTreeWidget(LumContext* context);
    ~LumSceneTreeWidget() override;

    using QTreeWidget::edit;

    /// The style of the tree, which the group dialog shares.
    static QString styleSheetText();

    /// The node's row, or null when it has none in this tree.
    LumSceneTreeWidgetItem* itemOf(const LumNode* node) const { return items_.value(node); }

    LumSceneTreeWidgetItem* sceneItemAt(const QPoint& point) const;
    LumSceneTreeWidgetItem* currentSceneItem() const;
    QList<LumSceneTreeWidgetItem*> selectedSceneItems() const;

    static bool isDescendant(const QTreeWidgetItem* ancestor, const QTreeWidgetItem* item);

    static void collapseSubtree(QTreeWidgetItem* item);
    static void expandSubtree(QTreeWidgetItem* item);
    static void collectItems(QTreeWidgetItem* item, QSet<QTreeWidgetItem*>& items);
    static void setMaterialText(QTreeWidgetItem* item, int materialId, const QString& name);
    static void applyHiddenState(QTreeWidgetItem* item);

    /// Drops every item that lies inside the subtree of another one of the list; the others keep their order.
    static QList<LumSceneTreeWidgetItem*> withoutNested(const QList<LumSceneTreeWidgetItem*>& items);

    /// Makes the rows of the node's subtree under `parent`. A node that is deleted or has no row of its own lends
    /// its place to its children. Rows of selected nodes are selected.
    void insertRows(QTreeWidgetItem* parent, LumNode* top);

    /// Puts a row that has been taken out back where its node now stands: after the row of the nearest earlier
    /// sibling that has one, or first.
    void placeItem(LumSceneTreeWidgetItem* item);

    /// Asks before an edit of the hierarchy, unless the user has turned the question off.
    bool confirmHierarchyChange();

    /// Moves the nodes of the rows under the node of `target`, after that of `after` or first, as one undo step.
    /// They keep their order. With `confirm` it asks first, unless only animations move.
    void moveNodes(const QList<LumSceneTreeWidgetItem*>& items, LumSceneTreeWidgetItem* target,
                   LumSceneTreeWidgetItem* after, bool confirm = true);

    /// Pastes the animation of the clipboard onto the row's node, or after the row of an animation. One undo step.
    void pasteAnimationAt(LumSceneTreeWidgetItem* target, bool link);

    /// Whether the row's name is edited in place: those of models, groups, parts, lights, animations and cameras,
    /// but not the fixed top rows', nor the free camera's, which keeps its name.
    static bool renamable(const LumSceneTreeWidgetItem& row);

    /// Renames the row's node to the typed name as the Name field of its properties does. A model, group, part or light
    /// takes the name without the white space at its ends and collapsed inside, as one undo step; an empty or
    /// unchanged one renames nothing. An animation and its linked copies take any text, and a camera refuses an empty
    /// name or one that another camera has, with a warning; neither records an undo step. A row whose node keeps its
    /// name shows the name it had; false then.
    bool renameRow(LumSceneTreeWidgetItem* row, const QString& typed);

    /// The rows of the node drag that this tree runs; empty for a drag from anywhere else, and for rows that are gone.
    QList<LumSceneTreeWidgetItem*> draggedItems(const QMimeData* data) const;

signals:
    void dropMaterial(QDropEvent* event);
    void dragMaterialMove(QDragMoveEvent* event);
    void dropColor(QDropEvent* event);
    void dragColorMove(QDragMoveEvent* event);
    void popupMenu(QContextMenuEvent* event);
    void itemDoubleClick(LumSceneTreeWidgetItem* item);

public slots:
    void contextMenuEvent(QContextMenuEvent* event) override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class LumSceneTreeWidgetItem;
    friend class LumSceneTreeDelegate;

    QDrag* makeDrag(const QList<LumSceneTreeWidgetItem*>& items, const char* format);
    bool acceptsNodeMove(const QMimeData* data, LumSceneTreeWidgetItem* target);
    bool acceptsAnimation(LumSceneTreeWidgetItem* target) const;
    void updateDropMarkers(const QPoint& point);
    void clearDropMarkers();
    void followMove(LumNode* node);
    void followAddition(LumNode* node);
    static QList<LumSceneTreeWidgetItem*> orderForMove(const QList<LumSceneTreeWidgetItem*>& items);
    bool renameModelRow(LumNode& node, const QString& typed);
    void showKeepsItsName();

    LumContext* context_;
    QHash<const LumNode*, LumSceneTreeWidgetItem*> items_;

    bool leftButtonDown_ = false;
    bool draggingAnimationsOnly_ = false;
    LumSceneTreeWidgetItem* dropTargetItem_ = nullptr;
    LumSceneTreeWidgetItem* insertAfterItem_ = nullptr;

    /// F2 was pressed on a row that keeps its name: until another key, a click or the focus goes elsewhere, what the
    /// user types as a name is taken by the tree, and not by the window's hot keys, and the row says why.
    bool nameRefused_ = false;

    /// The rows of the node drag that runs now; a drop names them by their addresses, and nothing else counts.
    QList<LumSceneTreeWidgetItem*> runningDrag_;
};
