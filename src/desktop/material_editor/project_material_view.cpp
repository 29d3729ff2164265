/*
 * Shows materials as a list of icons, each item carrying its material's id in Qt::UserRole, and
 * lets the user drop on, open, copy, rename and link them. The model decides what the list holds:
 * refreshAll() empties it and calls renderMaterials(), whose materialUpdated signals add the items
 * and later give them their pictures. One timer delays the refreshes, which run only while the
 * view is visible; a hidden view stays marked in the model until it is shown with some width.
 * Drops change the scene first and then ask for new pictures through renderItems.
 */
#include "desktop/material_editor/project_material_view.h"

#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/import/import_manager.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/color.h"
#include "desktop/widgets/layout.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

constexpr int listModeSize = 16;
constexpr int largestIconSize = 128;
constexpr int refreshSoon = 100;  // milliseconds
constexpr int refreshLater = 500; // milliseconds

// Gives -1 for no item. The id is read through a string, so it comes out the same whether it was
// stored as a number or as text.
int idOfItem(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toString().toInt() : -1;
}

// A null string, not merely an empty one, tells the callers that there is no renderer, no scene or
// no material with this id.
QString nameOf(int materialId)
{
    zevRT_api* api = LumContext::instance()->renderContext->api;
    const zevMaterial* material = api && api->scene() ? zev_material_get(*api->scene(), materialId) : nullptr;
    return material ? QString::fromUtf8(material->name) : QString();
}

bool acceptsDrop(const QMimeData* data)
{
    return data->hasFormat(LumProjectMaterialList::libraryMaterialMimeType) ||
           data->hasFormat(LumProjectMaterialList::colorMimeType);
}

} // namespace

LumProjectMaterialList::LumProjectMaterialList(QWidget* parent)
    : LumIconListWidget(parent, dragMimeType, multiDragMimeType)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

// Writes the ids as strings one after another without a count, so a reader goes on until the
// stream ends: items 7 and 12 give "7" and "12". The reader must set the same stream version, as
// the version governs how the bytes are laid out.
QByteArray LumProjectMaterialList::encodeItems(const QList<QListWidgetItem*>& items)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    for (const QListWidgetItem* item : items)
        stream << QString::number(idOfItem(item));
    return bytes;
}

// Does not ask for an item yet, since Qt sends no move events after a refused entry;
// dragMoveEvent() then wants an item under the pointer.
void LumProjectMaterialList::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(acceptsDrop(event->mimeData()));
}

void LumProjectMaterialList::dragMoveEvent(QDragMoveEvent* event)
{
    event->setAccepted(acceptsDrop(event->mimeData()) && itemAt(event->position().toPoint()));
}

void LumProjectMaterialList::dropEvent(QDropEvent* event)
{
    // Refused until dropOn() succeeds; acceptProposedAction() accepts the event again.
    event->ignore();
    if (dropOn(itemAt(event->position().toPoint()), *event->mimeData()))
        event->acceptProposedAction();
}

// A library material replaces that of the target alone, and takes precedence when the data has
// both formats. A colour goes to the whole selection, and to the target only when nothing is
// selected: with rows 1 and 2 selected, a drop on row 5 colours rows 1 and 2.
bool LumProjectMaterialList::dropOn(QListWidgetItem* target, const QMimeData& data)
{
    if (!target)
        return false;
    if (data.hasFormat(libraryMaterialMimeType))
        return dropLibraryMaterial(target, data);
    if (!data.hasFormat(colorMimeType))
        return false;
    QList<QListWidgetItem*> items = selectedItems();
    dropColor(items.isEmpty() ? QList{target} : items, data);
    return true;
}

// The undo group opens before the copy is made, so that copy and replacement both fall into it.
// Suppose an item with id 5 gets the copy 12: replaceMaterial() must read 5 from the item before
// setData() writes 12. That write also invalidates the view's index, so the picture requested by
// renderItems finds the item under 12.
bool LumProjectMaterialList::dropLibraryMaterial(QListWidgetItem* item, const QMimeData& data)
{
    const int library = lumDraggedId(data, libraryMaterialMimeType);
    if (library < 0)
        return false;

    LumContext& context = *LumContext::instance();
    const LumUndo::Group step(*context.undo);
    const int copy = context.sceneModel->duplicateMaterial(library, zevMaterial::InProject);
    if (copy == -1)
        return false;
    context.sceneModel->replaceMaterial(idOfItem(item), copy, true);
    item->setData(Qt::UserRole, copy);
    item->setText(nameOf(copy));
    emit renderItems({item});
    return true;
}

void LumProjectMaterialList::dropColor(QList<QListWidgetItem*> items, const QMimeData& data)
{
    QByteArray bytes = data.data(colorMimeType);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    // The version must be the sender's, and the colour precedes the name in the stream.
    stream.setVersion(QDataStream::Qt_4_8);
    LumColor color;
    QString name;
    stream >> color >> name;
    const LumColor::RGB rgb = color.toRGB();

    LumContext& context = *LumContext::instance();
    zevMaterial_manager* manager = context.materialManager;
    if (!manager)
        return;
    {
        // The items share one group, and the braces close it before renderItems is emitted.
        const LumUndo::Group step(*context.undo);
        for (const QListWidgetItem* item : items) {
            manager->openMaterial(idOfItem(item), -1);
            // Recorded after the material is opened, so that it concerns this one, and before its
            // colour changes.
            manager->recordUndo();
            // Only the first colour parameter takes the colour. A material without one is still
            // updated and announced.
            const std::vector<zevShader_edit_parm*> colors = manager->colorParameters();
            if (!colors.empty())
                manager->setColorParameter(colors.front()->name.c_str(), name, rgb.red, rgb.green, rgb.blue);
            manager->updateMaterial();
            context.inputContext->dispatch(LumInput::RefreshMaterial, manager->currentMaterial());
        }
    }
    // The model does not subscribe to RefreshMaterial, so the new pictures are asked for here.
    emit renderItems(items);
}

LumProjectMaterialView::LumProjectMaterialView(LumProjectMaterialModel* model)
    : context_(LumContext::instance()), list_(new LumProjectMaterialList(this)), model_(model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    iconSizeUpdated(context_->configuration->inProjectIconSize);
    // The view enters the model already marked, so the first showEvent() with some width fills the
    // list.
    model_->addView(this);
    // Items keep their places in memory while the sorted list moves them between rows; one that goes, or is given
    // another material by anyone but `materialUpdated`, makes the view look them up again.
    QAbstractItemModel& rows = *list_->model();
    const auto forgetItems = [this] { itemsKnown_ = false; };
    connect(&rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, forgetItems);
    connect(&rows, &QAbstractItemModel::modelReset, this, forgetItems);
    connect(&rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // No roles means that anything may have changed. Icons and names come with roles
                // of their own and leave the index valid; otherwise each arriving picture would
                // force a walk over the rows.
                if (roles.isEmpty() || roles.contains(Qt::UserRole))
                    itemsKnown_ = false;
            });

    connect(model_, &LumProjectMaterialModel::openProgress, this, &LumProjectMaterialView::openProgress);
    connect(model_, &LumProjectMaterialModel::closeProgress, this, &LumProjectMaterialView::closeProgress);
    connect(model_, &LumProjectMaterialModel::materialUpdated, this, &LumProjectMaterialView::materialUpdated);
    connect(model_, &LumProjectMaterialModel::refreshView, this, [this] {
        // A hidden view does nothing here, as showEvent() will find its mark. Each signal starts
        // the 100 ms again, so a burst ends in one refresh.
        if (isVisible())
            refreshTimer_.start(refreshSoon);
    });
    connect(model_, &LumProjectMaterialModel::materialRenamed, this, [this](int id, const QString& name) {
        if (QListWidgetItem* item = itemOf(id))
            item->setText(name);
    });
    // Deleting an item also takes it out of its list, and deleting null does nothing.
    connect(model_, &LumProjectMaterialModel::materialDeleted, this, [this](int id) { delete itemOf(id); });
    connect(list_, &LumIconListWidget::doubleClickItem, this,
            [this](QListWidgetItem* item) { emit context_->realtimeContext->editMaterial(idOfItem(item), -1); });
    connect(list_, &LumProjectMaterialList::renderItems, this, &LumProjectMaterialView::renderItems);
    connect(list_, &LumIconListWidget::resizeRequested, this, &LumProjectMaterialView::iconListResize);
    connect(list_, &LumIconListWidget::copyItem, this,
            [this](QListWidgetItem* item) { context_->copiedMaterialId = idOfItem(item); });
    // Whatever opens a material in the editor (a part double-clicked in the view, the scene tree, this list) says so
    // through one signal: the list then shows that material as the one chosen.
    if (context_->realtimeContext)
        connect(context_->realtimeContext, &LumRealtimeContext::editMaterial, this,
                &LumProjectMaterialView::showEdited);
    // The material page closes when its scene goes (a scene opened, or one that an import clears), and with it the
    // choice that it made here: a scene brought back or opened anew may give its materials the same ids.
    const auto forgetEdited = [this] {
        editedId_ = -1;
        list_->clearSelection();
    };
    if (context_->renderContext)
        connect(context_->renderContext, &LumRenderContext::apiInitialized, this, forgetEdited);
    if (context_->importManager)
        connect(context_->importManager, &zevImport_manager::sceneCleared, this, forgetEdited);
    // The list shows the materials of the scene there is. When the renderer lets go of its scene, as the tree and the
    // Properties tab let go of its nodes, the list empties: behind the box that says why the next scene did not load
    // it would show the materials of the scene that went. The next scene fills it anew.
    if (context_->renderContext)
        connect(context_->renderContext, &LumRenderContext::apiShutdown, this, [this, forgetEdited] {
            // Stopped as well, or a refresh that is already due could fill the list again.
            refreshTimer_.stop();
            forgetEdited();
            list_->clear();
        });
    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, &LumProjectMaterialView::refreshAll);
}

// The id is kept even when no item has it yet: materialUpdated() selects the item once it is
// added. That also restores the choice after refreshAll() has emptied the list.
void LumProjectMaterialView::showEdited(int materialId)
{
    editedId_ = materialId;
    if (QListWidgetItem* item = itemOf(materialId))
        list_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
}

LumProjectMaterialView::~LumProjectMaterialView()
{
    // The list's rows go with the list, after this view's members: nothing may note their going here.
    disconnect(list_->model(), nullptr, this, nullptr);
    if (model_)
        model_->removeView(this);
}

// Rebuilds the index when itemsKnown_ has been cleared, and returns null for an id without a row.
// Rows are entered from the last to the first, a later entry overwriting an earlier one: if rows 0
// and 2 both have id 7, row 2 goes in first and row 0 replaces it.
QListWidgetItem* LumProjectMaterialView::itemOf(int materialId) const
{
    if (!itemsKnown_) {
        itemOfId_.clear();
        for (int row = list_->count(); row-- > 0;)
            itemOfId_.insert(idOfItem(list_->item(row)), list_->item(row)); // the first row of an id, as before
        itemsKnown_ = true;
    }
    return itemOfId_.value(materialId);
}

// Updates the item of this id, or adds one. A null pixmap asks for the name alone. The placeholder
// from renderMaterials() is transparent but not null, so it does become the icon and holds the row
// until the thread's picture arrives the same way.
void LumProjectMaterialView::materialUpdated(int materialId, const QPixmap& pixmap)
{
    if (QListWidgetItem* item = itemOf(materialId)) {
        if (pixmap.isNull())
            item->setText(nameOf(materialId));
        else
            item->setIcon(pixmap);
        return;
    }
    const QString name = nameOf(materialId);
    if (name.isNull()) {
        qWarning() << "Project material with id " << materialId << " not found";
        return;
    }
    auto* item = new QListWidgetItem(QIcon(pixmap), name);
    // Set before the item joins the list. Afterwards it would be reported as a changed id and
    // invalidate the index, which is kept up to date by hand below.
    item->setData(Qt::UserRole, materialId);
    list_->addItem(item);
    if (itemsKnown_)
        itemOfId_.insert(materialId, item);
    if (materialId == editedId_)
        list_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
}

// The ids go into a set, so rows that share a material ask for it once. The model draws them even
// when it already has their pictures.
void LumProjectMaterialView::renderItems(const QList<QListWidgetItem*>& items)
{
    QSet<int> ids;
    for (const QListWidgetItem* item : items)
        ids.insert(idOfItem(item));
    model_->startRendering(ids);
}

// A hidden view returns before renderMaterials() could clear its mark, so the refresh is made up
// for when it is next shown.
void LumProjectMaterialView::refreshAll()
{
    refreshTimer_.stop();
    if (!isVisible())
        return;
    list_->clear();
    model_->renderMaterials(this);
}

void LumProjectMaterialView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (context_->applicationClosing) {
        list_->clear();
        return;
    }
    // Without width, as in a collapsed splitter, filling is left to resizeEvent(). The old rows go
    // at once and the new ones come after 500 ms; hiding the view before then stops the timer.
    if (width() > 0 && model_->needsRefresh(this)) {
        list_->clear();
        refreshTimer_.start(refreshLater);
    }
}

// Takes over when the view was shown without width. While the mark is set, each resize starts the
// 500 ms again, so the list is filled once the size has settled. By then renderMaterials() has
// cleared the mark, and further resizing leaves the list alone.
void LumProjectMaterialView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() > 0 && isVisible() && model_->needsRefresh(this)) {
        list_->clear();
        refreshTimer_.start(refreshLater);
    }
}

// stopRendering() marks this view, so the next show fills it from the cached pictures and has only
// the lacking ones drawn.
void LumProjectMaterialView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    refreshTimer_.stop();
    if (model_)
        model_->stopRendering(this);
}

// The smallest size stands for the list mode: 10 is raised to 16 and gives the list, 17 gives
// icons, and 200 is cut to icons of 128. The limited value goes into the configuration, where the
// constructor reads it for the next view.
void LumProjectMaterialView::iconSizeUpdated(int size)
{
    size = std::clamp(size, listModeSize, largestIconSize);
    if (size == listModeSize)
        list_->setListMode();
    else
        list_->setIconMode();
    context_->configuration->inProjectIconSize = size;
    list_->setIconSize({size, size});
}

// Integer division sets the step: a delta of 120 adds 7, making icons of 48 into 55, and anything
// from -15 to 15 changes nothing. The limits are applied in iconSizeUpdated().
void LumProjectMaterialView::iconListResize(int delta)
{
    iconSizeUpdated(delta / 16 + list_->iconSize().height());
}

void LumProjectMaterialView::openProgress(int count)
{
    if (!progress_) {
        progress_ = new QProgressDialog(this);
        // A dialog is made a window of its own, which the window manager could close while the spheres render; the
        // progress belongs inside the view.
        progress_->setWindowFlags(Qt::Widget);
        progress_->setAutoFillBackground(true);
        // No cancel button, as nothing here would pass a cancel on to the thread.
        progress_->setCancelButton(nullptr);
        progress_->setLabelText(tr("Rendering material spheres"));
        connect(model_, &LumProjectMaterialModel::progress, progress_.data(), &QProgressDialog::setValue);
    }
    progress_->setRange(0, count);
    progress_->setValue(0);
    // At a fixed distance from the left and centred in height: in a view 400 high, a dialog 100
    // high is placed at 150.
    progress_->move(30, (height() - progress_->sizeHint().height()) / 2);
    progress_->show();
}

void LumProjectMaterialView::closeProgress()
{
    if (progress_) {
        progress_->close();
        progress_->deleteLater();
    }
}

QList<int> LumProjectMaterialView::selectedIds() const
{
    QList<int> ids;
    for (const QListWidgetItem* item : list_->selectedItems())
        ids.append(idOfItem(item));
    return ids;
}

// The id is taken before the dialog opens, because the dialog's event loop may let a refresh
// delete the item; nothing after it may touch the item. The list gets the new text through the
// model's materialRenamed signal, not from here.
void LumProjectMaterialView::renameMaterial(QListWidgetItem* item)
{
    const int id = idOfItem(item);
    const QString present = nameOf(id);
    if (present.isNull()) {
        qWarning() << "Could not find material with id:" << id;
        return;
    }
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Rename"));
    LumLayout::wideEnoughForTitle(&dialog);
    dialog.setLabelText(tr("Rename Material"));
    dialog.setTextValue(present);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    const QString wanted = dialog.textValue().simplified();
    // A name of blanks alone has become empty by now and ends the renaming without a message.
    if (wanted.isEmpty())
        return;
    if (!model_->renameMaterial(id, dialog.textValue()))
        LumShell::information(this, tr("Save material name"),
                              tr("Could not save material name: %1").arg(dialog.textValue()));
}

void LumProjectMaterialView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(listModeSize, largestIconSize);
    // Set before the connection is made, so that opening the menu does not itself call
    // iconSizeUpdated().
    slider->setValue(list_->iconSize().height());
    connect(slider, &QSlider::valueChanged, this, &LumProjectMaterialView::iconSizeUpdated);
    auto* sizeAction = new QWidgetAction(&menu);
    sizeAction->setDefaultWidget(lumZoomRow(slider));
    menu.addAction(sizeAction);
    menu.addSeparator();

    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // Editing, copying and renaming need exactly one item, linking at least two; the remaining
    // entries for the selection take one or more.
    if (selected.size() == 1) {
        QListWidgetItem* item = selected.front();
        menu.addAction(tr("Edit Material"), this,
                       [this, item] { emit context_->realtimeContext->editMaterial(idOfItem(item), -1); });
        menu.addAction(tr("Copy Material"), this, [this, item] { context_->copiedMaterialId = idOfItem(item); });
        menu.addAction(tr("Rename Material"), this, [this, item] { renameMaterial(item); });
        menu.addSeparator();
    }
    if (!selected.isEmpty())
        menu.addAction(tr("Render Selected Thumbnail"), this, [this, selected] { renderItems(selected); });
    menu.addAction(tr("Render All Thumbnails"), this, [this] {
        QList<QListWidgetItem*> all;
        for (int i = 0; i < list_->count(); ++i)
            all.append(list_->item(i));
        renderItems(all);
    });
    menu.addSeparator();
    if (selected.size() >= 2) {
        menu.addAction(tr("Link Materials"), this, [this] {
            // The first id is passed apart from the rest, and the entry's condition of two
            // selected items ensures that there is a rest. The order is that of selectedItems(),
            // which need not be the order of the clicks.
            const QList<int> ids = selectedIds();
            context_->sceneModel->reassignMaterials(ids.front(), std::vector<int>(ids.begin() + 1, ids.end()));
            // The model answers this by marking the views, and the visible ones refill after 100
            // ms, when linked materials that no part uses any more drop out.
            context_->inputContext->dispatch(LumInput::ProjectMaterialsChanged);
        });
        menu.addSeparator();
    }
    if (!selected.isEmpty()) {
        menu.addAction(tr("Select Parts with Material"), this,
                       [this] { model_->selectPartsWithMaterial(selectedIds()); });
        menu.addSeparator();
        menu.addAction(tr("Save to Library"), this,
                       [this] { emit context_->realtimeContext->addMaterial(selectedIds()); });
    }
    menu.exec(event->globalPos());
}
