// The "Textures" tab of the material edit page: the four texture slots and their patterns.

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/material_label_page.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/texture_files.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/scale_widget.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/texture_button.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

enum Slot { ColorSlot, SpecularSlot, BumpSlot, OpacitySlot, SlotCount };

constexpr QSize thumbnailSize(60, 64);

/// The picture of a procedural pattern, by its shader class.
QIcon patternIcon(const QString& shader)
{
    static const QHash<QString, QString> names = {{"zev_granite", "granite"},       {"zev_leather_tex", "leather"},
                                                  {"zev_marble", "marble"},         {"zev_noise", "noise"},
                                                  {"zev_fractal_noise", "fractal"}, {"zev_wood", "wood"}};
    const QString name = names.value(shader);
    return name.isEmpty() ? QIcon() : lumIcon("project/procedural_" + name);
}

/// Rows of a slot's texture type list; the patterns follow the header.
enum TextureTypeRow { NoTextureRow, TextureMapRow, ProceduralsHeaderRow };

} // namespace

namespace LumTextureFiles {

QString imageDialogFilter(const QString& filter)
{
    return QCoreApplication::translate("LumMaterialEditPage", "Images") + " (" +
           QString(filter).replace(';', ' ').simplified() + ")";
}

QPixmap thumbnailOf(LumContext* context, const QString& file, QSize size)
{
    zevRT_api* api = context->renderContext->api;
    if (file.isEmpty() || zevMaterial_texture::isProceduralPath(file) || !context->imageCache || !api)
        return {};
    const std::optional<LumImageCache::Thumbnail> thumbnail = context->imageCache->thumbnail(*api, file, size);
    return thumbnail ? thumbnail->pixmap : QPixmap();
}

void learnImageSize(LumContext* context, zevMaterial_texture* layer)
{
    if (!layer || layer->procedural || layer->file.isEmpty() || layer->imageWidth > 1 || layer->imageHeight > 1)
        return;
    if (const QSize size = lumImageFileSize(layer->file, context); !size.isEmpty()) {
        layer->imageWidth = size.width();
        layer->imageHeight = size.height();
    }
}

QString droppedPath(const QMimeData* data)
{
    for (const char* type : {LumTextureButton::internalMimeType, LumTextureButton::textureMimeType}) {
        if (!data->hasFormat(type))
            continue;
        QByteArray bytes = data->data(type);
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        QString path;
        stream >> path;
        if (!path.isEmpty())
            return path;
    }
    if (data->hasUrls() && !data->urls().isEmpty())
        return data->urls().first().toLocalFile();
    return {};
}

} // namespace LumTextureFiles

using namespace LumTextureFiles;

QWidget* LumMaterialEditPage::buildTexturesTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    slotStack_ = new QStackedLayout;
    layout->addLayout(slotStack_, 1);

    const struct {
        Slot slot;
        const char* title;
        zevMaterial_texture* layer;
        bool present;
    } slotTable[] = {
        {ColorSlot, QT_TR_NOOP("Color"), &manager_->colorLayer, manager_->hasColorTexture()},
        {SpecularSlot, QT_TR_NOOP("Specular"), &manager_->specularLayer, manager_->hasSpecularTexture()},
        {BumpSlot, QT_TR_NOOP("Bump"), &manager_->bumpLayer, true},
        {OpacitySlot, QT_TR_NOOP("Opacity"), &manager_->opacityLayer, true},
    };
    for (const auto& slot : slotTable) {
        if (!slot.present) {
            slotStack_->addWidget(new QWidget);
            continue;
        }
        zevMaterial_texture& layer = *slot.layer;
        learnImageSize(context_, &layer);
        auto* button = new LumTextureButton(tr(slot.title), true, slot.slot != OpacitySlot);
        slotButtons_[slot.slot] = button;
        if (layer.procedural)
            button->setTexture(patternIcon(layer.file).pixmap(thumbnailSize), "procedural:" + layer.file);
        else if (!layer.file.isEmpty())
            button->setTexture(thumbnailOf(context_, layer.file, thumbnailSize), layer.file);
        button->setChecked(layer.enabled);
        buttons->addWidget(button);
        connect(button, &LumTextureButton::clicked, this, [this, slot = slot.slot] { selectSlot(slot); });
        connect(button, &LumTextureButton::doubleClicked, this, [this, &layer] { chooseTexture(layer, TextureKey); });
        connect(button, &LumTextureButton::checkClicked, this, [this, &layer, button] {
            if (layer.file.isEmpty()) {
                button->setChecked(false);
                return;
            }
            layer.enabled = button->isChecked();
            parameterUpdated(TextureKey);
        });
        connect(button, &LumTextureButton::clear, this, [this, &layer] { deleteTexture(layer, TextureKey); });
        connect(button, &LumTextureButton::gotDropData, this, [this, &layer](const QMimeData* data) {
            if (const QString path = droppedPath(data); !path.isEmpty())
                loadTexture(layer, path, TextureKey);
        });

        // The placement of the slot's texture.
        auto* panel = new QWidget;
        auto* form = new QVBoxLayout(panel);
        auto* fileRow = new QHBoxLayout;
        auto* file = new QLineEdit(layer.procedural ? QString() : QFileInfo(layer.file).fileName());
        file->setReadOnly(true);
        file->setToolTip(layer.procedural ? QString() : QDir::toNativeSeparators(layer.file));
        const auto fileButton = [](const char* icon, const QString& tip) {
            auto* button = new QToolButton;
            button->setIcon(lumIcon(QString("project/") + icon));
            button->setIconSize({20, 20});
            button->setAutoRaise(true);
            button->setToolTip(tip);
            return button;
        };
        auto* reload = fileButton("refresh", tr("Reload texture"));
        auto* load = fileButton("load", tr("Load new texture"));
        auto* remove = fileButton("delete", tr("Delete texture"));
        fileRow->addWidget(file, 1);
        fileRow->addWidget(reload);
        fileRow->addWidget(load);
        fileRow->addWidget(remove);
        form->addLayout(fileRow);
        connect(load, &QToolButton::clicked, this, [this, &layer] { chooseTexture(layer, TextureKey); });
        connect(reload, &QToolButton::clicked, this, [this, &layer] { refreshTexture(layer); });
        connect(remove, &QToolButton::clicked, this, [this, &layer] { deleteTexture(layer, TextureKey); });

        // An image, or one of the procedural patterns (which cannot cut holes).
        QComboBox* kindList = nullptr;
        if (slot.slot != OpacitySlot) {
            auto* kind = kindList = new QComboBox;
            kind->addItem(tr("None"), QString());
            kind->addItem(tr("Texture Map"), QString());
            kind->addItem("--- " + tr("Procedurals") + " ---");
            if (auto* rows = qobject_cast<QStandardItemModel*>(kind->model()))
                rows->item(ProceduralsHeaderRow)->setEnabled(false);
            const std::pair<const char*, const char*> patterns[] = {
                {QT_TR_NOOP("Granite"), "zev_granite"},
                {QT_TR_NOOP("Leather"), "zev_leather_tex"},
                {QT_TR_NOOP("Marble"), "zev_marble"},
                {QT_TR_NOOP("Noise (Texture)"), "zev_noise"},
                {QT_TR_NOOP("Noise (Fractal)"), "zev_fractal_noise"},
                {QT_TR_NOOP("Wood"), "zev_wood"}};
            for (const auto& [label, shader] : patterns)
                kind->addItem(patternIcon(shader), tr(label), QString::fromLatin1(shader));
            kind->setCurrentIndex(layer.procedural       ? std::max(0, kind->findData(layer.file))
                                  : layer.file.isEmpty() ? NoTextureRow
                                                         : TextureMapRow);
            auto* kindRow = new QHBoxLayout;
            kindRow->addWidget(new QLabel(tr("Texture Type:")));
            kindRow->addWidget(kind, 1);
            form->addLayout(kindRow);
            connect(kind, &QComboBox::activated, this, [this, &layer, kind, slot = slot.slot](int row) {
                const QString shader = kind->itemData(row).toString();
                if (row == NoTextureRow) {
                    deleteTexture(layer, TextureKey);
                    return;
                }
                if (row == TextureMapRow) {
                    // An image replaces the pattern only once one is chosen.
                    if ((layer.procedural || layer.file.isEmpty()) && !chooseTexture(layer, TextureKey))
                        kind->setCurrentIndex(layer.procedural       ? std::max(0, kind->findData(layer.file))
                                              : layer.file.isEmpty() ? NoTextureRow
                                                                     : TextureMapRow);
                    return;
                }
                if (layer.procedural && layer.file == shader)
                    return;
                manager_->recordUndo();
                undoKey_ = TextureKey;
                if (manager_->setProceduralTexture(shader.toLatin1().constData(), slot)) {
                    manager_->updateMaterial();
                    takeMatchingPattern(layer);
                    model_->requestSphere(materialId_);
                }
                rebuildPending_ = true;
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            });
            if (layer.procedural && layer.edit) {
                auto* pattern = new LumMaterialPropertiesWidget(manager_, &layer.edit->entries,
                                                                slot.slot == BumpSlot ? 1 : 0, false);
                // Keeping patterns in step means something only when another layer shows the same one.
                pattern->setCheckBoxEnabled("Sync", manager_->proceduralTextureUseCount(layer.file) > 1);
                connect(pattern, &LumMaterialPropertiesWidget::parameterUpdated, this, [this, &layer](int key) {
                    if (const bool* sync = layer.edit ? layer.edit->value_of<bool>("sync") : nullptr)
                        manager_->setSynced(*sync);
                    syncPatternsWith(layer);
                    parameterUpdated(key);
                });
                patternForms_.append(pattern);
                pattern->setMinimumHeight(240);
                form->addWidget(pattern, 1);
            }
        }

        auto* mapping = new QComboBox;
        const QStringList names = {tr("Planar X"), tr("Planar Y"),  tr("Planar Z"),      tr("UV Coordinates"),
                                   tr("Box Map"),  tr("Spherical"), tr("Cylindrical"),   tr("Camera"),
                                   tr("Planar"),   tr("MatCap"),    tr("MatCap + VCol"), tr("MatCap * Tex")};
        for (int value = 0; value < names.size(); ++value) {
            if (value <= zevMaterial_texture::Cylindrical || value == layer.mapping)
                mapping->addItem(names[value], value);
        }
        mapping->setCurrentIndex(mapping->findData(layer.mapping));
        auto* mappingRow = new QHBoxLayout;
        mappingRow->addWidget(new QLabel(tr("Mapping:")));
        mappingRow->addWidget(mapping, 1);
        auto* position = new QToolButton;
        position->setCheckable(true);
        position->setIconSize({32, 32});
        position->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        LumTexturePositioning::showKind(position, layer);
        position->setEnabled(objectId_ != -1 && layer.enabled);
        mappingRow->addWidget(position);
        form->addLayout(mappingRow);
        connect(mapping, &QComboBox::currentIndexChanged, this, [this, &layer, mapping, position] {
            positioning_.stop();
            manager_->recordUndo();
            undoKey_ = TextureKey;
            layer.mapping = mapping->currentData().toInt();
            manager_->resetTexturePlacement(&layer);
            if (objectId_ == -1)
                manager_->updateMaterial();
            LumTexturePositioning::showKind(position, layer);
            model_->requestSphere(materialId_);
        });
        connect(position, &QToolButton::toggled, this, [this, &layer, position](bool on) {
            const int slot = int(&layer == &manager_->colorLayer      ? ColorSlot
                                 : &layer == &manager_->specularLayer ? SpecularSlot
                                 : &layer == &manager_->bumpLayer     ? BumpSlot
                                                                      : OpacitySlot);
            if (!on) {
                positioning_.stop();
                return;
            }
            selectedSlot_ = slot;
            undoKey_ = 0;
            positioning_.start(position, slot, objectId_);
        });

        const auto addSlider = [&](const QString& label, float* value, double low, double high) {
            auto* edit = new LumDoubleSliderEdit(label, value, nullptr, low, high, -1e6f, 1e6f);
            connect(edit, &LumDoubleSliderEdit::valueUpdated, this, [this, &layer] {
                syncOthersWith(layer);
                parameterUpdated(0);
            });
            form->addWidget(edit);
        };
        auto* scale = new LumScaleWidget(layer.imageWidth, layer.imageHeight);
        scale->setScale(layer.scaleU, layer.scaleV, float(layer.imageHeight) / float(std::max(1, layer.imageWidth)));
        form->addWidget(scale);
        connect(scale, qOverload<float, float>(&LumScaleWidget::scaleUpdated), this,
                [this, &layer, scale](float u, float v) {
                    layer.scaleU = u;
                    layer.scaleV = v;
                    layer.keepAspect = scale->isOpen();
                    syncOthersWith(layer);
                    parameterUpdated(0);
                });
        addSlider(tr("Shift X"), &layer.shiftU, -5, 5);
        addSlider(tr("Shift Y"), &layer.shiftV, -5, 5);
        addSlider(tr("Angle"), &layer.angle, -180, 180);
        if (slot.slot == BumpSlot)
            addSlider(tr("Bump Height"), &layer.bumpScale, -5, 5);
        if (slot.slot == ColorSlot || slot.slot == SpecularSlot) {
            auto* brightness =
                new LumDoubleSliderEdit(tr("Brightness"), &layer.colorScale, nullptr, 0.01, 5, 0.01f, 1e6f);
            connect(brightness, &LumDoubleSliderEdit::valueUpdated, this, [this] { parameterUpdated(0); });
            form->addWidget(brightness);
            addSlider(tr("Contrast"), &layer.contrast, 0, 2);
        }
        const auto addCheck = [&](const QString& label, bool* value) {
            auto* box = new LumCheckBox(label, value);
            connect(box, &LumCheckBox::valueUpdated, this, [this] { parameterUpdated(0); });
            form->addWidget(box);
        };
        addCheck(tr("Flip Horizontal"), &layer.flipU);
        addCheck(tr("Flip Vertical"), &layer.flipV);
        addCheck(tr("Repeat"), &layer.wrap);
        if (slot.slot == BumpSlot)
            addCheck(tr("Normal Map"), &layer.normalMap);
        if (slot.slot == OpacitySlot) {
            auto* opacity = new QComboBox;
            opacity->addItem(tr("Alpha"), 1);
            opacity->addItem(tr("Color"), 2);
            opacity->addItem(tr("Inverted Color"), 3);
            opacity->setCurrentIndex(std::max(0, opacity->findData(layer.opacityMode & 3)));
            auto* opacityRow = new QHBoxLayout;
            opacityRow->addWidget(new QLabel(tr("Opacity by:")));
            opacityRow->addWidget(opacity, 1);
            form->addLayout(opacityRow);
            connect(opacity, &QComboBox::currentIndexChanged, this, [this, &layer, opacity] {
                layer.opacityMode = opacity->currentData().toInt();
                parameterUpdated(TextureKey);
            });
        }

        // With "Sync" every synchronised layer takes the mapping that one of them gets.
        auto* sync = new QCheckBox(tr("Sync"));
        sync->setChecked(manager_->isSynced(&layer));
        form->addWidget(sync);
        connect(sync, &QCheckBox::toggled, this, [this, &layer](bool on) {
            manager_->recordUndo();
            undoKey_ = TextureKey;
            manager_->setSynced(on);
            if (on)
                manager_->syncTextureMapping(&layer);
            manager_->updateMaterial();
            model_->requestSphere(materialId_);
        });
        form->addStretch();
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameStyle(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(panel);
        slotStack_->addWidget(scroll);

        // A layer that is switched off keeps its settings, greyed; it can still be loaded, retyped or deleted.
        for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool stays = control == load || control == remove || control == kindList ||
                               qobject_cast<LumMaterialPropertiesWidget*>(control) || qobject_cast<QLabel*>(control);
            if (!stays)
                control->setEnabled(layer.enabled);
        }
    }
    selectSlot(selectedSlot_);
    return page;
}

void LumMaterialEditPage::syncOthersWith(zevMaterial_texture& layer)
{
    if (!manager_ || !manager_->isSynced(&layer) || layer.procedural)
        return;
    for (zevMaterial_texture* other :
         {&manager_->colorLayer, &manager_->specularLayer, &manager_->bumpLayer, &manager_->opacityLayer}) {
        if (other == &layer || !other->enabled || other->procedural || !manager_->isSynced(other))
            continue;
        other->angle = layer.angle;
        other->flipU = layer.flipU;
        other->flipV = layer.flipV;
        other->mapping = layer.mapping;
        other->wrap = layer.wrap;
        other->scaleU = layer.scaleU;
        other->scaleV = layer.scaleV;
        other->shiftU = layer.shiftU;
        other->shiftV = layer.shiftV;
        other->projection = layer.projection;
    }
}

namespace {

/// Gives `to` the parameters of `from`, a layer with the same pattern, entry by entry.
void copyPatternParameters(const zevMaterial_texture& from, zevMaterial_texture& to)
{
    const auto& source = from.edit->entries;
    auto& target = to.edit->entries;
    for (size_t i = 0; i < source.size() && i < target.size(); ++i) {
        const zevShader_edit_parm& value = source[i];
        zevShader_edit_parm& entry = target[i];
        if (value.is<zevColor>() || value.is<float>() || value.is<int>() || value.is<bool>())
            entry.value = value.value;
        else if (value.is<std::string>() && entry.value != value.value)
            entry.value = value.value;
        else
            qDebug("Unsupported procedural shader edit type.");
    }
}

bool sharesPattern(const zevMaterial_texture& layer, const zevMaterial_texture& other)
{
    return &layer != &other && layer.procedural && other.procedural && layer.edit && other.edit &&
           layer.file == other.file;
}

} // namespace

void LumMaterialEditPage::syncPatternsWith(const zevMaterial_texture& layer)
{
    if (!manager_ || !manager_->isSynced(nullptr) || !layer.procedural || !layer.edit)
        return;
    for (zevMaterial_texture* other : {&manager_->colorLayer, &manager_->specularLayer, &manager_->bumpLayer}) {
        if (other->enabled && sharesPattern(layer, *other))
            copyPatternParameters(layer, *other);
    }
    for (LumMaterialPropertiesWidget* form : patternForms_) {
        if (form)
            form->refreshValues();
    }
}

void LumMaterialEditPage::takeMatchingPattern(zevMaterial_texture& layer)
{
    if (!manager_ || !layer.procedural || !layer.edit) {
        qDebug("Only sync procedural shaders.");
        return;
    }
    if (!manager_->isSynced(nullptr))
        return;
    zevMaterial_texture *color = &manager_->colorLayer, *specular = &manager_->specularLayer,
                        *bump = &manager_->bumpLayer;
    const std::array<zevMaterial_texture*, 2> order = &layer == color  ? std::array{bump, specular}
                                                      : &layer == bump ? std::array{color, specular}
                                                                       : std::array{bump, color};
    for (zevMaterial_texture* other : order) {
        if (sharesPattern(layer, *other)) {
            copyPatternParameters(*other, layer);
            manager_->updateMaterial();
            return;
        }
    }
}

void LumMaterialEditPage::selectSlot(int slot)
{
    if (!slotStack_ || slot < 0 || slot >= SlotCount)
        return;
    selectedSlot_ = slot;
    slotStack_->setCurrentIndex(slot);
    for (int i = 0; i < SlotCount; ++i) {
        if (slotButtons_[i])
            slotButtons_[i]->setDown(i == slot);
    }
}

bool LumMaterialEditPage::chooseTexture(zevMaterial_texture& layer, int key)
{
    LumConfigurationContext& configuration = *context_->configuration;
    QString file;
    {
        const QScopedValueRollback dialogOpen(context_->textureDialogOpen, true);
        file = LumShell::openFile(this, tr("Open Texture"), configuration.lastTextureFolder,
                                  imageDialogFilter(context_->imageFilter));
    }
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    configuration.lastTextureFolder = QFileInfo(file).absolutePath();
    loadTexture(layer, file, key);
    return true;
}

void LumMaterialEditPage::loadTexture(zevMaterial_texture& layer, const QString& file, int key)
{
    if (!manager_)
        return;
    if (&layer == &manager_->opacityLayer && zevMaterial_texture::isProceduralPath(file))
        return;
    manager_->recordUndo();
    undoKey_ = key;

    // A pattern dragged from another slot is made anew in this one.
    if (zevMaterial_texture::isProceduralPath(file)) {
        const int slot = &layer == &manager_->colorLayer      ? ColorSlot
                         : &layer == &manager_->specularLayer ? SpecularSlot
                                                              : BumpSlot;
        const QString shader = QString(file).remove("procedural:");
        if (manager_->setProceduralTexture(shader.toLatin1().constData(), slot)) {
            manager_->updateMaterial();
            takeMatchingPattern(layer);
            model_->requestSphere(materialId_);
        }
        rebuildPending_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return;
    }
    layer.setFile(file, context_, true);
    layer.procedural = false;
    layer.enabled = true;
    manager_->syncTextureMapping(&layer);
    manager_->updateMaterial();
    model_->requestSphere(materialId_);
    rebuildPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void LumMaterialEditPage::deleteTexture(zevMaterial_texture& layer, int key)
{
    if (!manager_ || (!layer.enabled && layer.file.isEmpty()))
        return;
    manager_->recordUndo();
    undoKey_ = key;
    layer.enabled = false;
    layer.file.clear();
    layer.procedural = false;
    manager_->updateMaterial();
    model_->requestSphere(materialId_);
    rebuildPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void LumMaterialEditPage::refreshTexture(zevMaterial_texture& layer)
{
    zevRT_api* api = context_->renderContext->api;
    if (!manager_ || !api || layer.file.isEmpty() || layer.procedural)
        return;
    if (!api->release_texture(layer.file.toUtf8().toStdString())) {
        LumShell::warning(this, tr("Texture"), tr("Failed to reload texture %1").arg(layer.file));
        return;
    }
    layer.setFile(layer.file, context_, false);
    manager_->updateMaterial();
    model_->requestSphere(materialId_);
}

void LumMaterialEditPage::imageClicked(RealtimeImageClickMode mode, LumRealtimeImageClickData& data)
{
    // Also for the labels tab, whose page hears the click after this one.
    if (manager_ && (mode == RealtimeImageClickMode::Texture || mode == RealtimeImageClickMode::Label))
        model_->stopRendering();
    if (!manager_ || !isVisible())
        return;
    const int x = data.position.x(), y = data.position.y();
    bool placed = false;
    if (mode == RealtimeImageClickMode::Texture && slotButtons_[selectedSlot_]) {
        zevMaterial_texture* layer = layerOf(slotButtons_[selectedSlot_]);
        placed = layer && manager_->moveTextureToImagePoint(layer, x, y);
        if (placed)
            syncOthersWith(*layer);
    }
    if (!placed)
        return;

    // Placing changes only the layer's fields, so the state last applied is still the one from before the click;
    // further clicks of the same placement join its undo step.
    if (undoKey_ != PlacementKey) {
        manager_->recordUndo();
        undoKey_ = PlacementKey;
    }
    manager_->updateMaterial();
    rereadEditors();
    model_->requestSphere(materialId_);
}

void LumMaterialEditPage::placementEnded()
{
    rereadEditors();
    undoKey_ = 0;
    if (manager_)
        model_->requestSphere(materialId_);
}

void LumMaterialEditPage::hideEvent(QHideEvent* event)
{
    positioning_.stop();
    QWidget::hideEvent(event);
}

void LumMaterialEditPage::rereadEditors()
{
    if (!container_)
        return;
    for (LumDoubleSliderEdit* edit : container_->findChildren<LumDoubleSliderEdit*>())
        edit->updateValue();
}

QWidget* LumMaterialEditPage::buildLabelsTab()
{
    labelPage_ = new LumMaterialLabelPage(context_, manager_, objectId_, &positioning_);
    connect(labelPage_, &LumMaterialLabelPage::changed, this, [this] { model_->requestSphere(materialId_); });
    return labelPage_.data();
}
