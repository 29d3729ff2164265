#pragma once

#include "desktop/widgets/deep_tree.h"

#include <QDialog>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>

class LumMaterialTemplate;
class LumNode;
class QCompleter;
class QStringListModel;

/// Edits the cells of the rule tree in place; the destination editor completes library material names.
class LumMaterialTemplateTreeWidgetDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    /// The names that contain every word typed, in any order and ignoring case.
    static QStringList namesMatching(const QStringList& names, const QString& typed);

public slots:
    void destinationNameEdited(const QString& text);
    void editingFinished();

private:
    mutable QStringList materialNames_;
    mutable QStringListModel* completions_ = nullptr;
};

/// The rules of the current template, two columns a row; the default rule is the last row. Materials dropped on a row
/// become its destination, parts dropped from the scene tree become rules, rows are reordered by dragging.
class LumMaterialTemplateTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    enum Role { FlagRole = Qt::UserRole, DefaultRole = Qt::UserRole + 1 };

    explicit LumMaterialTemplateTreeWidget(QWidget* parent = nullptr);

    QTreeWidgetItem* addMappingItem(const QString& src, const QString& dst, int flag);
    void moveItems(const QList<QTreeWidgetItem*>& rows, int targetIndex);
    static bool isDefaultRow(const QTreeWidgetItem* item);

    /// The drop of a material onto a row, by its identifier in the main scene.
    bool dropMaterial(int materialId, QTreeWidgetItem* row);
    /// Rules for the plain parts among the nodes and their subtrees.
    void addRulesForParts(const QList<LumNode*>& nodes);

signals:
    void addItem();
    void deleteItem();
    void updateItems();
    void refreshItems();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool moving_ = false;
    QPoint movePosition_;
};

/// The names of the templates; renaming is done in place.
class LumMaterialTemplateListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

class LumMaterialTemplateList : public QListWidget {
    Q_OBJECT

public:
    explicit LumMaterialTemplateList(QWidget* parent = nullptr);
    void addTemplateItem(const QString& name, bool readOnly);

signals:
    void updateList();
    void exportTemplate();
    void duplicateTemplate();

public slots:
    void deleteEntry();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

/// Chooses one model, group or part of the scene, which the view highlights meanwhile.
class LumSceneSelectionDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumSceneSelectionDialog(QWidget* parent);
    LumNode* selectedNode() const;

public slots:
    void itemSelectionChanged();

private:
    /// The rows of the models, groups and parts of the subtree, below `parent`.
    void addRows(QTreeWidgetItem* parent, LumNode& top);

    LumDeepTreeWidget* tree_;
};
