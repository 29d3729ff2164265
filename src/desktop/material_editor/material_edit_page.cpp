#include "desktop/material_editor/material_edit_page.h"

#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/widgets/texture_map_input.h"
#include "desktop/import/import_manager.h"
#include "desktop/material_editor/material_label_page.h"
#include "desktop/material_editor/material_map_page.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/material_types.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/project_material_view.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/icon_list.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/splitter.h"
#include "desktop/widgets/texture_button.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* splitterKey = "LumMaterialEditPage.splitter";
constexpr int dragPollMs = 50; ///< how often a rebuild that waits for a drop looks again
enum Slot { ColorSlot, SpecularSlot, BumpSlot, OpacitySlot, SlotCount };

bool isOneOf(const char* type, std::initializer_list<const char*> names)
{
    return type && std::ranges::any_of(names, [type](const char* name) { return qstrcmp(type, name) == 0; });
}

} // namespace

QVector<QPair<QString, QString>> LumMaterialEditPage::materialTypes()
{
    return lumMaterialTypes();
}

LumMaterialEditPage::LumMaterialEditPage(LumProjectMaterialModel* model)
    : context_(LumContext::instance()), model_(model), positioning_(context_)
{
    rebuild();
    connect(&positioning_, &LumTexturePositioning::ended, this, &LumMaterialEditPage::placementEnded);

    // A thumbnail in the making parks the renderer, which then neither applies edits nor shows them to a pick.
    positioning_.setBeforePick([this] { model_->stopRendering(); });
    LumRealtimeContext* realtime = context_->realtimeContext;
    connect(realtime, &LumRealtimeContext::editMaterial, this, &LumMaterialEditPage::editMaterial);
    connect(realtime, &LumRealtimeContext::updateEditMaterial, this, &LumMaterialEditPage::updateEditMaterial);
    connect(realtime, &LumRealtimeContext::imageClicked, this, &LumMaterialEditPage::imageClicked);
    // The page shows a material of the scene there is: none once that scene has gone.
    const auto closeMaterial = [this] {
        manager_ = nullptr;
        materialId_ = objectId_ = -1;
        rebuild();
    };
    connect(context_->renderContext, &LumRenderContext::apiInitialized, this, closeMaterial);
    // The editors point into the manager's tree, and a field that loses the keyboard while the scene is replaced
    // would write its value there: the page lets go before the manager is deleted.
    connect(context_, &LumContext::materialManagerClosing, this, closeMaterial);
    if (context_->importManager)
        connect(context_->importManager, &zevImport_manager::sceneCleared, this, closeMaterial);
    // A part chosen in the view or the scene tree is one whose material a double click opens.
    if (context_->selection) {
        connect(context_->selection, &LumSelection::nodeSelected, this, &LumMaterialEditPage::showNoMaterialText);
        connect(context_->selection, &LumSelection::nodesClear, this, &LumMaterialEditPage::showNoMaterialText);
    }
    connect(model_, &LumProjectMaterialModel::materialUpdated, this, &LumMaterialEditPage::materialUpdated);
    connect(model_, &LumProjectMaterialModel::materialRenamed, this, &LumMaterialEditPage::materialRenamed);
    context_->inputContext->subscribe(LumInput::RefreshMaterial, this, "refreshMaterial");
    context_->inputContext->subscribe(LumInput::MaterialDeleted, this, "materialDeleted");
    context_->inputContext->subscribe(LumInput::ProjectMaterialsChanged, this, "sceneMaterialsChanged");
}

LumMaterialEditPage::~LumMaterialEditPage()
{
    if (splitter_)
        QSettings().setValue(splitterKey, splitter_->saveState());
    context_->inputContext->unsubscribe(LumInput::RefreshMaterial, this, "refreshMaterial");
    context_->inputContext->unsubscribe(LumInput::MaterialDeleted, this, "materialDeleted");
    context_->inputContext->unsubscribe(LumInput::ProjectMaterialsChanged, this, "sceneMaterialsChanged");

    // The label pages, also those of earlier builds that wait for deletion, use the placement: they go first.
    positioning_.stop();
    delete splitter_;
}

void LumMaterialEditPage::rebuild()
{
    setUpdatesEnabled(false);
    rebuildPending_ = false;
    if (nameEdit_)
        disconnect(nameEdit_, nullptr, this, nullptr);
    if (manager_) {
        disconnect(manager_, &zevMaterial_manager::materialReplaced, this, nullptr);
        disconnect(manager_, &zevMaterial_manager::texturePositionChanged, this, nullptr);
    }
    if (container_) {
        container_->hide();
        container_->deleteLater();
    }
    tabs_ = nullptr;
    propertiesWidget_ = nullptr;
    nameEdit_ = nullptr;
    typeCombo_ = nullptr;
    thumbnailLabel_ = nullptr;
    slotStack_ = nullptr;
    std::ranges::fill(slotButtons_, nullptr);
    std::ranges::fill(mapPages_, nullptr);

    container_ = new QWidget;
    auto* layout = new QVBoxLayout(container_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildHeader(), 0);
    layout->addWidget(buildBody(), 1);
    if (manager_) {
        connect(manager_, &zevMaterial_manager::materialReplaced, this, &LumMaterialEditPage::managerReplacedTree);
        connect(manager_, &zevMaterial_manager::texturePositionChanged, this, &LumMaterialEditPage::rereadEditors);
    }

    if (splitter_) {
        splitter_->insertWidget(0, container_);
    } else {
        splitter_ = new LumSplitter;
        splitter_->addWidget(container_);
        if (context_->configuration->showProjectMaterialViewInMaterialEditTab) {
            materialView_ = new LumProjectMaterialView(model_);
            splitter_->addWidget(materialView_);
            connect(materialView_->list(), &QListWidget::itemSelectionChanged, this,
                    &LumMaterialEditPage::showNoMaterialText);
        }
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(splitter_);
        if (!splitter_->restoreState(QSettings().value(splitterKey).toByteArray()))
            splitter_->setSizes({500, 150});
    }
    setUpdatesEnabled(true);
}

void LumMaterialEditPage::showNoMaterialText()
{
    if (!noMaterialText_)
        return;
    // A single click only selects, on a material of the list or on a part; the page does not say that none is
    // selected while one is.
    const bool selected = (materialView_ && !materialView_->list()->selectedItems().isEmpty()) ||
                          (context_->selection && context_->selection->hasSelection());
    noMaterialText_->setText(selected ? tr("Double-click a material to edit it.")
                                      : tr("Please select a material to edit."));
}

QWidget* LumMaterialEditPage::buildHeader()
{
    auto* header = new QWidget;
    if (!manager_) {
        auto* layout = new QVBoxLayout(header);
        noMaterialText_ = new QLabel;
        layout->addWidget(noMaterialText_, 0, Qt::AlignHCenter);
        showNoMaterialText();
        return header;
    }
    const QPixmap* sphere = model_->sphere(materialId_);
    QPixmap blank(128, 128);
    blank.fill(Qt::transparent);
    thumbnailLabel_ = new LumPixmapLabel(sphere ? *sphere : blank);

    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(thumbnailLabel_);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setColumnStretch(1, 1);
    row->addLayout(grid);

    nameEdit_ = new QLineEdit(QString::fromUtf8(manager_->materialName()));
    auto* save = new QToolButton;
    save->setText(tr("Save to library"));
    typeCombo_ = new QComboBox;
    grid->addWidget(new QLabel(tr("Name:")), 0, 0, Qt::AlignLeft);
    grid->addWidget(nameEdit_, 0, 1, 1, 4);
    grid->addWidget(save, 1, 1, 1, 4, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Type:")), 2, 0, Qt::AlignLeft);
    grid->addWidget(typeCombo_, 2, 1, 1, 4);

    // The selector is filled and set before it reports changes.
    const QVector<QPair<QString, QString>> types = materialTypes();
    typeCombo_->setMaxVisibleItems(int(types.size()) + 2);
    QStringList sections;
    for (const auto& [label, id] : types) {
        if (id.isNull()) {
            typeCombo_->addItem(label);
            sections << label;
        } else {
            typeCombo_->addItem(label, id);
        }
    }
    const QString present = QString::fromLatin1(manager_->shaderName() ? manager_->shaderName() : "");
    int current = typeCombo_->findData(present);
    if (current < 0) {
        // A type that a setting leaves out of the list keeps its name and its place there; the others go in by name.
        const std::optional<std::pair<QString, int>> hidden = lumHiddenMaterialType(present);
        const QString label = hidden ? hidden->first : lumUnlistedMaterialTypeLabel(present);
        int before = hidden ? hidden->second : 0;
        while (!hidden && before < typeCombo_->count() && !(typeCombo_->itemText(before) > label))
            ++before;
        typeCombo_->insertItem(before, label, present);
        current = typeCombo_->findData(label, Qt::DisplayRole, Qt::MatchCaseSensitive);
    }
    typeCombo_->setCurrentIndex(current);
    if (auto* items = qobject_cast<QStandardItemModel*>(typeCombo_->model())) {
        for (const QString& section : sections) {
            const int index = typeCombo_->findText(section, Qt::MatchCaseSensitive);
            if (QStandardItem* item = index >= 0 ? items->item(index) : nullptr)
                item->setEnabled(false);
        }
    }
    connect(save, &QToolButton::clicked, this, &LumMaterialEditPage::saveToLibrary);
    connect(nameEdit_, &QLineEdit::editingFinished, this, &LumMaterialEditPage::saveMaterialName);
    connect(typeCombo_, &QComboBox::currentIndexChanged, this, &LumMaterialEditPage::shaderTypeChanged);
    return header;
}

QWidget* LumMaterialEditPage::buildBody()
{
    if (!manager_)
        return new QWidget;
    building_ = true;
    auto* box = new QGroupBox;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const char* type = manager_->shaderName();
    const bool texturesAllowed = !isOneOf(type, {"zev_point_light", "zev_ies_light", "zev_mesh_light", "zev_cutaway"});
    const bool labelsAllowed = !isOneOf(type, {"zev_point_light", "zev_ies_light", "zev_mesh_light"});

    propertiesWidget_ = new LumMaterialPropertiesWidget(manager_, &manager_->baseShader()->entries, 0, true);
    connect(propertiesWidget_, &LumMaterialPropertiesWidget::parameterUpdated, this,
            &LumMaterialEditPage::parameterUpdated);
    connect(propertiesWidget_, &LumMaterialPropertiesWidget::loadTextureMap, this, [this](QWidget* input) {
        if (zevMaterial_texture* layer = layerOf(input))
            chooseTexture(*layer);
    });
    connect(propertiesWidget_, &LumMaterialPropertiesWidget::deleteTextureMap, this, [this](QWidget* input) {
        if (zevMaterial_texture* layer = layerOf(input))
            deleteTexture(*layer);
    });
    connect(propertiesWidget_, &LumMaterialPropertiesWidget::refreshTextureMap, this, [this](QWidget* input) {
        if (zevMaterial_texture* layer = layerOf(input))
            refreshTexture(*layer);
    });
    connect(propertiesWidget_, &LumMaterialPropertiesWidget::tweakAccepted, this,
            [this] { model_->requestSphere(materialId_); });
    connect(propertiesWidget_, &LumMaterialPropertiesWidget::showColorMap, this, [this] {
        tabs_->setCurrentIndex(1);
        selectSlot(ColorSlot);
    });
    connect(propertiesWidget_, &LumMaterialPropertiesWidget::showSpecularMap, this, [this] {
        tabs_->setCurrentIndex(1);
        selectSlot(SpecularSlot);
    });

    tabs_ = new QTabWidget;
    tabs_->addTab(propertiesWidget_, tr("Properties"));
    if (texturesAllowed)
        tabs_->addTab(buildTexturesTab(), tr("Textures"));
    if (labelsAllowed)
        tabs_->addTab(buildLabelsTab(), tr("Labels"));
    layout->addWidget(tabs_);
    building_ = false;
    propertiesWidget_->askForMissingIesFile();
    return box;
}

zevMaterial_texture* LumMaterialEditPage::layerOf(const QObject* widget) const
{
    if (!manager_ || !widget)
        return nullptr;
    for (LumMaterialMapPage* page : mapPages_) {
        if (page && widget == page)
            return page->layer();
    }
    if (widget == slotButtons_[BumpSlot])
        return &manager_->bumpLayer;
    if (widget == slotButtons_[ColorSlot] || (propertiesWidget_ && widget == propertiesWidget_->colorMapInput()))
        return &manager_->colorLayer;
    if (widget == slotButtons_[SpecularSlot] || (propertiesWidget_ && widget == propertiesWidget_->specularMapInput()))
        return &manager_->specularLayer;
    if (widget == slotButtons_[OpacitySlot])
        return &manager_->opacityLayer;
    return nullptr;
}

void LumMaterialEditPage::editMaterial(int materialId, int objectId)
{
    emit showPage();

    // The same material again keeps its state, unless it now comes with the part that placement needs.
    if (materialId == materialId_ && manager_ && (objectId == objectId_ || objectId == -1))
        return;
    manager_ = context_->materialManager;
    if (manager_) {
        const QScopedValueRollback opening(building_, true);
        model_->stopRendering();
        manager_->openMaterial(materialId, objectId);
        materialId_ = manager_->materialId();
        objectId_ = manager_->objectId();
        if (materialId_ == -1)
            manager_ = nullptr;
    } else {
        materialId_ = objectId_ = -1;
    }
    if (manager_)
        manager_->endUndoRun();
    selectedSlot_ = -1;
    rebuild();
}

void LumMaterialEditPage::updateEditMaterial(int materialId, int objectId)
{
    if (isVisible())
        editMaterial(materialId, objectId);
}

void LumMaterialEditPage::managerReplacedTree()
{
    // Another material or state was opened in the shared manager, by a drop, a change of type elsewhere or an undo:
    // the page's editors point into the former tree, so it opens its own material again before the next edit.
    if (building_ || !manager_ || rebuildPending_)
        return;
    rebuildPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void LumMaterialEditPage::refreshMaterial(LumInput::Action, zevRT_shader_params* state)
{
    if (context_->materialDragPreview)
        return;
    if (context_->materialManager)
        context_->materialManager->endUndoRun();
    if (!state || !state->material || state->material->id != materialId_)
        return;
    const bool collapsed = !propertiesWidget_ || propertiesWidget_->isAdvancedCollapsed();
    const int tab = tabs_ ? tabs_->currentIndex() : -1;
    const int slot = selectedSlot_;
    const int label = labelPage_ ? labelPage_->currentLabelRow() : -1;
    const KeysPlace keys = keysPlace();
    manager_ = context_->materialManager;
    if (manager_ && manager_->materialId() != materialId_) {
        const QScopedValueRollback opening(building_, true);
        model_->stopRendering();
        manager_->openMaterial(materialId_, objectId_);
    }
    rebuild();
    model_->requestSphere(materialId_);
    if (tab >= 0 && tabs_) {
        if (propertiesWidget_)
            propertiesWidget_->setAdvancedCollapsed(collapsed);
        tabs_->setCurrentIndex(tab);
        selectSlot(slot);
        if (labelPage_)
            labelPage_->setCurrentLabelRow(label);
    }
    giveKeysBack(keys);
}

LumMaterialEditPage::KeysPlace LumMaterialEditPage::keysPlace() const
{
    // The window's own: the control that has the keys, or gets them back when the window is active again.
    QWidget* focus = window()->focusWidget();
    if (!container_ || !focus || !container_->isAncestorOf(focus))
        return {};
    return {focus, container_->findChildren<QWidget*>().indexOf(focus)};
}

void LumMaterialEditPage::giveKeysBack(const KeysPlace& place)
{
    if (!place.control || place.index < 0 || !container_)
        return;
    // While another window, such as a file dialog, has the keyboard, the former control is still the one that would
    // get it back, though the page it lies on is gone.
    if (window()->focusWidget() == place.control && container_->isAncestorOf(place.control))
        return;
    const QList<QWidget*> controls = container_->findChildren<QWidget*>();
    if (place.index >= controls.size())
        return;
    QWidget* control = controls[place.index];
    if (control->metaObject() != place.control->metaObject() || !control->isVisible() || !control->isEnabled() ||
        control->focusPolicy() == Qt::NoFocus)
        return;
    // Such marks tell, for one, that a field's value is an undo step, so that the undo key goes on to the scene.
    for (const QByteArray& name : place.control->dynamicPropertyNames())
        control->setProperty(name, place.control->property(name));
    control->setFocus(Qt::OtherFocusReason);
}

void LumMaterialEditPage::refreshIfMaterialInSet(const std::set<int>& ids)
{
    if (!manager_ || !ids.contains(materialId_))
        return;
    {
        const QScopedValueRollback opening(building_, true);
        manager_->openMaterial(materialId_, -1);
    }
    refreshMaterial(LumInput::RefreshMaterial, manager_->currentMaterial());
}

void LumMaterialEditPage::materialDeleted(LumInput::Action, int id)
{
    if (id != materialId_)
        return;
    materialId_ = objectId_ = -1;
    manager_ = nullptr;
    rebuild();
}

void LumMaterialEditPage::sceneMaterialsChanged(LumInput::Action)
{
    // An undone drop, a material replaced on its parts or a part taken away can leave the open material on no part:
    // an edit would then bring it back into the scene's list, used by nothing, so the page closes it.
    if (!manager_ || materialId_ == -1 || !context_->sceneModel)
        return;
    std::set<int> used;
    context_->sceneModel->collectUsedMaterialIds(used);
    if (used.contains(materialId_))
        return;
    materialId_ = objectId_ = -1;
    manager_ = nullptr;
    rebuild();
}

void LumMaterialEditPage::materialUpdated(int id, const QPixmap& pixmap)
{
    if (materialId_ != -1 && id == materialId_ && thumbnailLabel_)
        thumbnailLabel_->setPixmap(pixmap);
}

void LumMaterialEditPage::materialRenamed(int id, const QString& name)
{
    if (id == materialId_ && nameEdit_)
        nameEdit_->setText(name);
}

void LumMaterialEditPage::saveMaterialName()
{
    if (!nameEdit_ || !manager_)
        return;
    disconnect(nameEdit_, &QLineEdit::editingFinished, this, &LumMaterialEditPage::saveMaterialName);
    const QString wanted = nameEdit_->text();
    if (wanted != QString::fromUtf8(manager_->materialName()) && !model_->renameMaterial(materialId_, wanted)) {
        LumShell::information(this, tr("Save material name"), tr("Could not save material name: %1").arg(wanted));
        nameEdit_->setText(QString::fromUtf8(manager_->materialName()));
        nameEdit_->setFocus(Qt::OtherFocusReason);
        nameEdit_->selectAll();
    }
    connect(nameEdit_, &QLineEdit::editingFinished, this, &LumMaterialEditPage::saveMaterialName);
}

void LumMaterialEditPage::saveToLibrary()
{
    if (nameEdit_ && manager_ && nameEdit_->text() != QString::fromUtf8(manager_->materialName()))
        saveMaterialName();
    emit context_->realtimeContext->addMaterial({materialId_});
}

void LumMaterialEditPage::shaderTypeChanged(int index)
{
    if (!manager_ || !typeCombo_)
        return;
    manager_->setShader(typeCombo_->itemData(index).toString().toLatin1().constData());
    parameterUpdated(TypeKey);
    rebuildPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void LumMaterialEditPage::parameterUpdated(int key)
{
    if (building_ || !manager_)
        return;
    if (rebuildPending_ && key != TypeKey) {
        // The editors may point into a tree that is no longer open; the rebuild that is on its way shows the truth.
        return;
    }
    if (propertiesWidget_ && propertiesWidget_->colorMapInput())
        manager_->colorLayer.modulate = propertiesWidget_->colorMapInput()->isBlendEnabled();

    // A change of one layer's mapping or pattern reaches the layers that are kept in step with it.
    if (zevMaterial_texture* layer = sender() ? layerOf(sender()) : nullptr)
        syncOtherPagesWith(layer);
    manager_->recordUndo(sender() ? sender() : this, key);
    manager_->updateMaterial();
    model_->requestSphere(materialId_);
}

void LumMaterialEditPage::beginChange(int key)
{
    if (!building_ && manager_)
        manager_->recordUndo(sender() ? sender() : this, key);
}

bool LumMaterialEditPage::event(QEvent* event)
{
    if (event->type() != QEvent::User)
        return QWidget::event(event);
    if (!rebuildPending_)
        return true;
    if (context_->materialDragPreview) {
        // A drop has the part's material open in the shared manager, for its previews and then for the choice of its
        // dialog: the page takes its own material back once the drop is over.
        QTimer::singleShot(dragPollMs, this, [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); });
        return true;
    }
    manager_ = context_->materialManager;
    if (manager_ && manager_->materialId() != materialId_ && materialId_ != -1) {
        const QScopedValueRollback opening(building_, true);
        model_->stopRendering();
        manager_->openMaterial(materialId_, objectId_);
    }
    if (manager_ && manager_->materialId() == -1)
        manager_ = nullptr;
    if (manager_)
        manager_->endUndoRun();
    const int tab = tabs_ ? tabs_->currentIndex() : -1;
    const KeysPlace keys = keysPlace();
    rebuild();
    if (tabs_ && tab >= 0 && tab < tabs_->count())
        tabs_->setCurrentIndex(tab);
    giveKeysBack(keys);
    return true;
}
