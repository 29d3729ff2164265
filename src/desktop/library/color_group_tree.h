#pragma once

#include <QTreeWidget>

class LumColorLibrary;
class LumColorLibraryGroup;
class LumColorLibraryItem;

/// The colour libraries and their groups. Groups are added, removed, renamed and moved here; colours and palette
/// or separated-value files dropped on a group are taken in.
class LumColorGroupTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit LumColorGroupTree(LumColorLibrary* library);

    void populate(bool includeReadOnly);
    static LumColorLibraryGroup* groupOf(const QTreeWidgetItem* item);
    /// The group of the first selected row, or null.
    LumColorLibraryGroup* selectedGroup() const;

public slots:
    void onNewGroup();
    /// The first selected group, after the user confirmed.
    void removeSelected();
    void renameSelected();

signals:
    /// A colour dropped from a read-only group arrived here as a copy.
    void newItem(LumColorLibraryItem* item);
    void importFile(const QString& path, LumColorLibraryGroup* group);
    /// The group and all below it are about to be deleted: views drop their entries for its colours.
    void groupRemoving(LumColorLibraryGroup* group);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    bool dropMimeData(QTreeWidgetItem* parent, int index, const QMimeData* data, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QTreeWidgetItem* addRow(QTreeWidgetItem* parent, LumColorLibraryGroup* group);

    LumColorLibrary* library_;
    QIcon normalIcon_;
    QIcon readOnlyIcon_;
    QString lastName_;
};
