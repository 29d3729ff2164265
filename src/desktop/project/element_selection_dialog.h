#pragma once

#include "desktop/widgets/deep_tree.h"

#include <QWidget>

class LumContext;
class LumNode;
class LumPivotPick;
class QAbstractButton;
class QDialogButtonBox;
class QTreeWidgetItem;

/// The tool window "Pivot Selection": the scene's models, groups and parts as a tree, from which the user picks the
/// element about which an animation turns, in the tree or by a click in the view. OK (or Done on the view) reports the
/// choice, Reset reports none, Cancel nothing. The window closes but is deleted by its owner.
class LumElementSelectionDialog : public QWidget {
    Q_OBJECT

public:
    LumElementSelectionDialog(LumContext* context, LumNode* current, QWidget* parent);
    ~LumElementSelectionDialog() override;

    /// Puts the window's centre on that of the other widget.
    static void centerOver(QWidget* window, QWidget* other);

    LumDeepTreeWidget* tree() const { return tree_; }
    QDialogButtonBox* buttons() const { return buttons_; }

signals:
    /// The confirmed choice; null after Reset, or OK with nothing chosen.
    void nodeSelected(LumNode* node);

public slots:
    void clicked(QAbstractButton* button);
    void itemSelectionChanged();
    void pickPivot(LumNode* node);
    void pickPivotClosed();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// The rows of the model's subtree.
    void addRows(LumNode& top);
    QTreeWidgetItem* makeItem(LumNode& node, QTreeWidgetItem* parent);

    /// The first row of the node; null when it has none.
    QTreeWidgetItem* findItem(const LumNode* node) const;
    void finish(bool report, LumNode* chosen);

    LumContext* context_;
    LumDeepTreeWidget* tree_;
    QDialogButtonBox* buttons_;
    LumNode* node_;
    LumPivotPick* pick_;
};
