// The "Textures" tab of the material edit page: the four texture slots and their patterns.

#include "core/scene/platform/files.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/widgets/texture_map_input.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/material_label_page.h"
#include "desktop/material_editor/material_map_page.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/material_types.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/texture_files.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/texture_button.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QDataStream>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

/// A page that scrolls in its tab: a tab widget asks for the height of its tallest page, and the controls of a
/// texture or a label, or a note above them, would otherwise make the project window taller than the screen or the
/// room above the tool bar.
QScrollArea* scrolling(QWidget* page)
{
    return LumLayout::downward(page);
}

// The values are indices into slotButtons_, mapPages_ and the pages of slotStack_, so their order
// must match the order in which buildTexturesTab() adds the pages. SlotCount has to stay last.
enum Slot { ColorSlot, SpecularSlot, BumpSlot, OpacitySlot, SlotCount };

constexpr QSize thumbnailSize(60, 64);

/// Reading a large picture takes a moment, in which the window does not answer.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so these guards may nest as long as each one set is
    // also restored.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away one set by somebody else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

namespace LumTextureFiles {

// A shader that is not in the table gives a null icon. "zev_leather_tex" is found as "leather" and
// so leads to "project/procedural_leather".
QIcon proceduralIcon(const QString& shader)
{
    static const QHash<QString, QString> names = {{"zev_granite", "granite"},       {"zev_leather_tex", "leather"},
                                                  {"zev_marble", "marble"},         {"zev_noise", "noise"},
                                                  {"zev_fractal_noise", "fractal"}, {"zev_wood", "wood"}};
    const QString name = names.value(shader);
    return name.isEmpty() ? QIcon() : lumIcon("project/procedural_" + name);
}

QString imageDialogFilter(const QString& filter)
{
    // A free function has no tr() of its own, so the page's class is named as the context under
    // which the text is translated.
    return LumShell::filterOf(QCoreApplication::translate("LumMaterialEditPage", "Images"), filter);
}

// Returns a null pixmap when there is nothing to show: no file, a pattern instead of a file, no
// cache or renderer yet, or a picture that gave no thumbnail. Callers can pass the result on
// without a check.
QPixmap thumbnailOf(LumContext* context, const QString& file, QSize size, bool fromDisk)
{
    zevRT_api* api = context->renderContext->api;
    if (file.isEmpty() || zevMaterial_texture::isProceduralPath(file) || !context->imageCache || !api)
        return {};
    // Set only after the checks, so the cursor does not flicker when no picture is read.
    const WaitCursor waiting;
    const std::optional<LumImageCache::Thumbnail> thumbnail =
        context->imageCache->thumbnail(*api, file, size, fromDisk);
    return thumbnail ? thumbnail->pixmap : QPixmap();
}

void learnImageSize(LumContext* context, zevMaterial_texture* layer)
{
    // A size of 1 by 1 or less counts as not yet known. 1 by 512 is kept as it is, because one
    // side above 1 is enough.
    if (!layer || layer->procedural || layer->file.isEmpty() || layer->imageWidth > 1 || layer->imageHeight > 1)
        return;
    // If the file gives no size, the layer keeps its old numbers, and the next call tries again.
    if (const QSize size = lumImageFileSize(layer->file, context); !size.isEmpty()) {
        layer->imageWidth = size.width();
        layer->imageHeight = size.height();
    }
}

QString droppedPath(const QMimeData* data)
{
    // The internal format is tried before the general texture format, and either before plain file
    // links. A format that is present but holds an empty path does not end the search.
    for (const char* type : {LumTextureButton::internalMimeType, LumTextureButton::textureMimeType}) {
        if (!data->hasFormat(type))
            continue;
        QByteArray bytes = data->data(type);
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        // The version fixes how the bytes are read, so the side that writes the drag data has to
        // use a compatible one.
        stream.setVersion(QDataStream::Qt_4_8);
        QString path;
        stream >> path;
        if (!path.isEmpty())
            return path;
    }
    // Only the first of several dropped files is used. A link that is not a local file gives an
    // empty path, which loadDroppedTexture() ignores.
    if (data->hasUrls() && !data->urls().isEmpty())
        return data->urls().first().toLocalFile();
    return {};
}

} // namespace LumTextureFiles

using namespace LumTextureFiles;

// Makes a button and a map page for each slot the material has. Both lead to the same helpers for
// loading, refreshing and deleting, so a texture is treated alike wherever the user starts.
QWidget* LumMaterialEditPage::buildTexturesTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    if (const QString note = lumColorTextureNote(QString::fromLatin1(manager_->shaderName()));
        manager_->hasColorTexture() && !note.isEmpty()) {
        auto* label = new QLabel(note);
        label->setObjectName("colorTextureNote");
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    slotStack_ = new QStackedLayout;
    layout->addLayout(slotStack_, 1);

    // The order is that of the Slot values, since the position in the stack is used as the slot's
    // number. The titles are only marked for translation here and translated when the button is
    // made.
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
            // An empty page holds the place of a missing slot. Without it, a material with no
            // specular texture would have its bump page at index 1, while BumpSlot is 2.
            slotStack_->addWidget(new QWidget);
            continue;
        }
        // The handlers below capture this reference and outlive the loop. That works because the
        // layer is a member of the manager, which must therefore outlive the connections.
        zevMaterial_texture& layer = *slot.layer;
        // The size is learned before the map page is made from the same layer.
        learnImageSize(context_, &layer);
        auto* button = new LumTextureButton(tr(slot.title), true, slot.slot != OpacitySlot);
        slotButtons_[slot.slot] = button;
        // A pattern has no picture to read, so it shows an icon, and its path carries a prefix
        // before the shader's name, as in "procedural:zev_wood".
        if (layer.procedural)
            button->setTexture(proceduralIcon(layer.file).pixmap(thumbnailSize), "procedural:" + layer.file);
        else if (!layer.file.isEmpty())
            button->setTexture(thumbnailOf(context_, layer.file, thumbnailSize), layer.file);
        button->setChecked(layer.enabled);
        buttons->addWidget(button);
        // The slot is copied into the handler because the loop variable is gone by the time of a
        // click.
        connect(button, &LumTextureButton::clicked, this, [this, slot = slot.slot] { selectSlot(slot); });
        connect(button, &LumTextureButton::doubleClicked, this, [this, &layer] { chooseTexture(layer); });
        connect(button, &LumTextureButton::checkClicked, this, [this, &layer, button, slot = slot.slot] {
            // An empty slot asks for its picture; without one it stays off.
            if (layer.file.isEmpty() && !layer.procedural) {
                // A chosen picture needs nothing more here, since loadTexture() switches the layer
                // on and asks for the rebuild. After a cancelled dialog only the button's check
                // mark has to be taken back.
                if (!chooseTexture(layer))
                    button->setChecked(false);
                return;
            }
            layer.enabled = button->isChecked();
            parameterUpdated();
            selectSlot(slot);
            if (mapPages_[slot])
                mapPages_[slot]->setControlsEnabled(layer.enabled);
            // The colour and specular slots also appear as texture inputs in the properties form,
            // which has to show the same state. Bump and opacity have no such input, and the form
            // itself may be absent.
            LumTextureMapInputWidget* input = !propertiesWidget_     ? nullptr
                                              : slot == ColorSlot    ? propertiesWidget_->colorMapInput()
                                              : slot == SpecularSlot ? propertiesWidget_->specularMapInput()
                                                                     : nullptr;
            if (input)
                input->setTextureMode(layer.enabled, false);
        });
        connect(button, &LumTextureButton::clear, this, [this, &layer] { deleteTexture(layer); });
        connect(button, &LumTextureButton::gotDropData, this,
                [this, &layer](const QMimeData* data) { loadDroppedTexture(layer, droppedPath(data)); });

        // All map pages share one positioning object with the label page, so hideEvent() can stop
        // a placement without knowing which page began it.
        auto* map = new LumMaterialMapPage(&layer, manager_, objectId_, slot.slot == BumpSlot, slot.slot == OpacitySlot,
                                           &positioning_);
        mapPages_[slot.slot] = map;
        connect(map, &LumMaterialMapPage::valueUpdated, this, &LumMaterialEditPage::parameterUpdated);
        connect(map, &LumMaterialMapPage::changeStarting, this, &LumMaterialEditPage::beginChange);
        connect(map, &LumMaterialMapPage::loadTexture, this, [this, &layer] { chooseTexture(layer); });
        connect(map, &LumMaterialMapPage::refreshTexture, this, [this, &layer] { refreshTexture(layer); });
        connect(map, &LumMaterialMapPage::deleteTexture, this, [this, &layer] { deleteTexture(layer); });
        connect(map, &LumMaterialMapPage::proceduralTexture, this, &LumMaterialEditPage::proceduralTexture);
        connect(map, &LumMaterialMapPage::syncWithMatchingProceduralMap, this,
                &LumMaterialEditPage::syncWithMatchingProceduralMap);

        slotStack_->addWidget(scrolling(map));
    }
    // A selection from before a rebuild is kept if its slot still has a button. After a change to
    // a type without that texture, a new one is chosen.
    if (selectedSlot_ < 0 || selectedSlot_ >= SlotCount || !slotButtons_[selectedSlot_])
        selectedSlot_ = initialSlot();
    selectSlot(selectedSlot_);
    // The slots' buttons and the note about the type stand above the slot's page; where the tab is too low for them,
    // they scroll with it rather than make the window taller.
    return scrolling(page);
}

int LumMaterialEditPage::initialSlot() const
{
    // The colour, else the bump; but the first slot that is in use wins.
    const std::pair<Slot, const zevMaterial_texture*> inUse[] = {{ColorSlot, &manager_->colorLayer},
                                                                 {BumpSlot, &manager_->bumpLayer},
                                                                 {SpecularSlot, &manager_->specularLayer},
                                                                 {OpacitySlot, &manager_->opacityLayer}};
    // The order of the list decides, not the order of the slots: with bump and specular both on,
    // bump is chosen. It relies on slotButtons_, so the buttons must have been made before.
    for (const auto& [slot, layer] : inUse)
        if (slotButtons_[slot] && layer->enabled)
            return slot;
    return slotButtons_[ColorSlot] ? ColorSlot : BumpSlot;
}

// The path is taken by value because it may be replaced by the place where the file was found. The
// path of a pattern names no file and skips the lookup.
void LumMaterialEditPage::loadDroppedTexture(zevMaterial_texture& layer, QString path)
{
    if (path.isEmpty())
        return;
    // A name without its folder is looked for where the renderer looks for pictures.
    if (!zevMaterial_texture::isProceduralPath(path) && !QFileInfo::exists(path)) {
        const std::optional<std::string> found = zev_fpath(path.toUtf8().constData());
        if (!found) {
            LumShell::warning(this, tr("Texture"), tr("Cannot find the texture %1").arg(path));
            return;
        }
        path = QString::fromStdString(*found);
    }
    loadTexture(layer, path);
}

// Null for a layer whose slot the material does not have, so callers have to check.
LumMaterialMapPage* LumMaterialEditPage::mapPageOf(const zevMaterial_texture* layer) const
{
    for (LumMaterialMapPage* page : mapPages_) {
        if (page && page->layer() == layer)
            return page;
    }
    return nullptr;
}

void LumMaterialEditPage::proceduralTexture(bool on, zevMaterial_texture* layer)
{
    // The opacity slot takes no patterns; loadTexture() refuses them as well.
    if (!manager_ || !layer || layer == &manager_->opacityLayer)
        return;
    if (!on) {
        // An image in place of the pattern: the pattern stays until one is chosen.
        chooseTexture(*layer);
        return;
    }

    // The slot button and the form's texture input show the pattern once the page is built anew.
    model_->requestSphere(materialId_);
    // The rebuild is put off until control is back in the event loop. The signal comes from a map
    // page, and that page must not be replaced while it is still running its own handler.
    rebuildPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

// Takes settings over into the given layer from another slot with the same pattern.
// syncOtherPagesWith() works the other way round, from one layer to the other pages.
void LumMaterialEditPage::syncWithMatchingProceduralMap(zevMaterial_texture* layer)
{
    if (!manager_ || !layer || !layer->procedural || !layer->edit) {
        qDebug("Only sync procedural shaders.");
        return;
    }
    if (!manager_->isSynced(nullptr) || layer == &manager_->opacityLayer)
        return;
    zevMaterial_texture *color = &manager_->colorLayer, *specular = &manager_->specularLayer,
                        *bump = &manager_->bumpLayer;
    // The order says who is asked first: colour asks bump and then specular, bump asks colour and
    // then specular, specular asks bump and then colour.
    const std::array<zevMaterial_texture*, 2> order = layer == color  ? std::array{bump, specular}
                                                      : layer == bump ? std::array{color, specular}
                                                                      : std::array{bump, color};
    for (zevMaterial_texture* other : order) {
        // For a pattern, the file member holds the name of its shader, so equal names mean the
        // same kind of pattern. The first match ends the search.
        if (other->procedural && other->edit && other->file == layer->file) {
            if (LumMaterialMapPage* page = mapPageOf(layer))
                page->syncWithLayer(other);
            return;
        }
    }
}

void LumMaterialEditPage::syncOtherPagesWith(zevMaterial_texture* layer)
{
    for (LumMaterialMapPage* page : mapPages_) {
        if (page && page->layer() != layer)
            page->syncWithLayer(layer);
    }
}

void LumMaterialEditPage::selectSlot(int slot)
{
    // Also covers a call before the tab is built, when there is no stack yet.
    if (!slotStack_ || slot < 0 || slot >= SlotCount)
        return;
    selectedSlot_ = slot;
    slotStack_->setCurrentIndex(slot);
    // Only one button is down at a time, and it marks the page on show. Whether a texture is in
    // use is shown separately, by the check mark.
    for (int i = 0; i < SlotCount; ++i) {
        if (slotButtons_[i])
            slotButtons_[i]->setDown(i == slot);
    }
}

// True means that an existing file was chosen and handed to loadTexture(). The button's handler
// relies on false to take back its check mark.
bool LumMaterialEditPage::chooseTexture(zevMaterial_texture& layer)
{
    LumConfigurationContext& configuration = *context_->configuration;
    QString file;
    {
        // The inner block ends the flag as soon as the dialog closes, before the picture is
        // loaded.
        const QScopedValueRollback dialogOpen(context_->textureDialogOpen, true);
        file = LumShell::openFile(this, tr("Open Texture"), configuration.textureStartFolder(),
                                  imageDialogFilter(context_->imageFilter));
    }
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    configuration.lastTextureFolder = QFileInfo(file).absolutePath();
    loadTexture(layer, file);
    return true;
}

void LumMaterialEditPage::loadTexture(zevMaterial_texture& layer, const QString& file)
{
    if (!manager_)
        return;
    if (&layer == &manager_->opacityLayer && zevMaterial_texture::isProceduralPath(file))
        return;

    // A pattern dragged from another slot is made anew in this one, by its page.
    if (zevMaterial_texture::isProceduralPath(file)) {
        // The page makes the change itself, so this branch returns before the undo step and the
        // rebuild below.
        if (LumMaterialMapPage* page = mapPageOf(&layer))
            page->setTexture(file, 1, 1, true);
        return;
    }
    const WaitCursor waiting;
    // Recorded before the layer is touched, so that the step holds the former texture.
    manager_->recordUndo();
    layer.setFile(file, context_, true);
    layer.procedural = false;
    layer.enabled = true;
    // The mapping is brought in line before the material is applied, so that the renderer receives
    // both in one update.
    manager_->syncTextureMapping(&layer);
    manager_->updateMaterial();
    model_->requestSphere(materialId_);
    rebuildPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void LumMaterialEditPage::deleteTexture(zevMaterial_texture& layer)
{
    // A slot that is already empty and off is left alone, which avoids an undo step that changes
    // nothing.
    if (!manager_ || (!layer.enabled && layer.file.isEmpty()))
        return;
    manager_->recordUndo();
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
    // A pattern has no file on disk that could be read again.
    if (!manager_ || !api || layer.file.isEmpty() || layer.procedural)
        return;
    // The renderer has to let go of its copy first. If it does not, nothing else is changed, and
    // the old picture stays in use.
    if (!api->release_texture(layer.file.toUtf8().toStdString())) {
        LumShell::warning(this, tr("Texture"), tr("Failed to reload texture %1").arg(layer.file));
        return;
    }
    // The path stays the same, so no undo step is recorded here.
    layer.setFile(layer.file, context_, false);
    manager_->updateMaterial();
    model_->requestSphere(materialId_);
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Slot and page are updated in place, with no rebuild, and only where the page belongs to
        // this layer.
        if (!mapPages_[slot] || mapPages_[slot]->layer() != &layer)
            continue;
        // The file has changed on disk, so the thumbnail kept from before shows the old picture.
        if (slotButtons_[slot])
            slotButtons_[slot]->setTexture(thumbnailOf(context_, layer.file, thumbnailSize, true), layer.file);
        mapPages_[slot]->setTexture(layer.file, layer.imageWidth, layer.imageHeight, false);
        mapPages_[slot]->setControlsEnabled(layer.enabled);
    }
}

void LumMaterialEditPage::imageClicked(RealtimeImageClickMode mode, LumRealtimeImageClickData&)
{
    // A thumbnail in the making parks the renderer: the map or label page that places the texture hears the click
    // after this one.
    if (manager_ && (mode == RealtimeImageClickMode::Texture || mode == RealtimeImageClickMode::Label))
        model_->stopRendering();
}

void LumMaterialEditPage::placementEnded()
{
    // The sliders are read again before the run of undo steps is closed, and the new thumbnail is
    // asked for last.
    rereadEditors();
    if (manager_)
        manager_->endUndoRun();
    if (manager_)
        model_->requestSphere(materialId_);
}

void LumMaterialEditPage::hideEvent(QHideEvent* event)
{
    // A placement under way ends with the page, since its controls are no longer visible.
    positioning_.stop();
    QWidget::hideEvent(event);
}

void LumMaterialEditPage::rereadEditors()
{
    if (!container_)
        return;
    // The search goes through all descendants, so pages of the stack that are not on show are
    // brought up to date too.
    for (LumDoubleSliderEdit* edit : container_->findChildren<LumDoubleSliderEdit*>())
        edit->updateValue();
}

QWidget* LumMaterialEditPage::buildLabelsTab()
{
    // Uses the same positioning object as the map pages, so hiding the edit page stops the placing
    // of a label as well.
    labelPage_ = new LumMaterialLabelPage(context_, manager_, objectId_, &positioning_);
    // The tab answers a changed label only by asking for a new thumbnail; it rebuilds nothing.
    connect(labelPage_, &LumMaterialLabelPage::changed, this, [this] { model_->requestSphere(materialId_); });
    return scrolling(labelPage_.data());
}
