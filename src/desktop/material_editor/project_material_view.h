#pragma once

#include "desktop/widgets/drag_formats.h"
#include "desktop/widgets/icon_list.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class LumContext;
class LumProjectMaterialModel;
class QProgressDialog;

/// The icon list of the scene's materials. Items carry the material id under `Qt::UserRole`; they are dragged out as
/// "lumetra/inproject-material-data" (several: "lumetra/multi-inproject-material-data"), and take library materials
/// and colours dropped on them.
class LumProjectMaterialList : public LumIconListWidget {
    Q_OBJECT

public:
    static constexpr const char* dragMimeType = LumDragFormat::projectMaterial.one;
    static constexpr const char* multiDragMimeType = LumDragFormat::projectMaterial.several;
    static constexpr const char* libraryMaterialMimeType = LumDragFormat::libraryMaterial.one;
    static constexpr const char* colorMimeType = LumDragFormat::namedColor.one;

    explicit LumProjectMaterialList(QWidget* parent);

    /// The ids of the items, each as its decimal digits.
    static QByteArray encodeItems(const QList<QListWidgetItem*>& items);

    /// A library material replaces the target's material; a colour goes to the selected items, or else the target.
    bool dropOn(QListWidgetItem* target, const QMimeData& data);

signals:
    void renderItems(const QList<QListWidgetItem*>& items);

protected:
    QByteArray dragData(const QList<QListWidgetItem*>& items) override { return encodeItems(items); }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool dropLibraryMaterial(QListWidgetItem* item, const QMimeData& data);
    void dropColor(QList<QListWidgetItem*> items, const QMimeData& data);
};

/// The scene's materials with their sphere thumbnails, for the project window and the material page. Double-click
/// edits a material; the context menu copies, renames, links, renders, selects parts and saves to the library.
class LumProjectMaterialView : public QWidget {
    Q_OBJECT

public:
    explicit LumProjectMaterialView(LumProjectMaterialModel* model);
    ~LumProjectMaterialView() override;

    LumProjectMaterialList* list() const { return list_; }
    QListWidgetItem* itemOf(int materialId) const;

    void iconSizeUpdated(int size);
    void iconListResize(int delta);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void materialUpdated(int materialId, const QPixmap& pixmap);
    void renderItems(const QList<QListWidgetItem*>& items);
    void refreshAll();
    void openProgress(int count);
    void closeProgress();
    void renameMaterial(QListWidgetItem* item);
    QList<int> selectedIds() const;
    /// Chooses the item of the material that the editor opened, now or when its item is added.
    void showEdited(int materialId);

    LumContext* context_;
    LumProjectMaterialList* list_;
    QPointer<QProgressDialog> progress_;
    QTimer refreshTimer_;
    /// The model may end first, as a sibling of the window that holds the view.
    QPointer<LumProjectMaterialModel> model_;
    int editedId_ = -1;
    /// The item of each material, found in one walk over the list and kept while no item goes or is given another
    /// material by anyone but `materialUpdated`: a scene's thousands of spheres each find their item.
    mutable QHash<int, QListWidgetItem*> itemOfId_;
    mutable bool itemsKnown_ = false;
};
