/*
 * Asks what a dropped image should become and previews each answer by really editing the open
 * material. Focus drives this: ToolButton turns pointer movement into focus, gaining focus records
 * an undo step and applies the image, and losing it takes the step back. `previewCount_` holds the
 * number of recorded steps still to be undone, so leaving a button, clicking and cancelling all go
 * through undoPreviews. The free functions at the end carry out the edits on the material.
 */
#include "desktop/app/main_window/texture_drop_dialog.h"

#include "core/scene/image/image_db.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/image_scaling.h"
#include "desktop/material_manager/material_manager.h"
#include "engine_api/api.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace {

constexpr QSize iconSize(48, 48);

// Indexed by result kind, so the order has to follow Color = 0 to AddLabel = 4. The texts must
// also differ from each other, even when translated, because kindOf tells the buttons apart by
// them.
const char* const kindTexts[] = {
    QT_TRANSLATE_NOOP("LumDragAndDropDialog", "Color"),     QT_TRANSLATE_NOOP("LumDragAndDropDialog", "Bump"),
    QT_TRANSLATE_NOOP("LumDragAndDropDialog", "Specular"),  QT_TRANSLATE_NOOP("LumDragAndDropDialog", "Opacity"),
    QT_TRANSLATE_NOOP("LumDragAndDropDialog", "Add label"),
};

} // namespace

void ToolButton::mouseMoveEvent(QMouseEvent* event)
{
    QToolButton::mouseMoveEvent(event);
    // While a mouse button is held down, move events keep arriving after the pointer has left the
    // button, so the position has to be tested before taking the focus.
    if (hitButton(event->position().toPoint()))
        setFocus(Qt::MouseFocusReason);
    else
        clearFocus();
}

void ToolButton::focusInEvent(QFocusEvent* event)
{
    QToolButton::focusInEvent(event);
    // The flag pairs the signals: two focus-in events followed by one focus-out give one
    // focusEnter and one focusLeave, so a preview is not started twice.
    if (!std::exchange(entered_, true))
        emit focusEnter();
}

void ToolButton::focusOutEvent(QFocusEvent* event)
{
    QToolButton::focusOutEvent(event);
    if (std::exchange(entered_, false))
        emit focusLeave();
}

LumDragAndDropDialog::LumDragAndDropDialog(const QString& file, QPoint viewPoint, LumContext* context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      context_(context), file_(file), viewPoint_(viewPoint), layout_(new QHBoxLayout(this))
{
    setWindowTitle(tr("Texture Map Type"));
    setAttribute(Qt::WA_MouseTracking);
    layout_->setContentsMargins(2, 2, 2, 2);
    const zevMaterial_manager* manager = context_->materialManager;
    // Without an open material only Bump, Opacity and Add label are offered.
    if (manager && manager->hasColorTexture())
        addButton(Color);
    addButton(Bump);
    if (manager && manager->hasSpecularTexture())
        addButton(Specular);
    addButton(Opacity);
    addButton(AddLabel);
    // No button holds the focus at first, so nothing is previewed before the pointer or the keyboard chooses.
    setFocus(Qt::MouseFocusReason);
}

void LumDragAndDropDialog::addButton(int kind)
{
    zevMaterial_manager* manager = context_->materialManager;
    // A label has no layer of its own: lumDropLayer would answer AddLabel with its default, the
    // color layer, and the button would show that layer's image.
    const QString current = kind != AddLabel && manager ? lumDropLayer(*manager, kind).file : QString();
    const QPixmap icon = texturePixmap(current, iconSize);
    auto* button = new ToolButton;
    // Without tracking, move events come only while a mouse button is pressed, and hovering would
    // not move the focus.
    button->setMouseTracking(true);
    button->setIcon(icon);
    button->setIconSize(icon.size());
    button->setText(tr(kindTexts[kind]));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &ToolButton::clicked, this, &LumDragAndDropDialog::onClicked);
    connect(button, &ToolButton::focusEnter, this, &LumDragAndDropDialog::onFocusEnter);
    connect(button, &ToolButton::focusLeave, this, &LumDragAndDropDialog::onFocusLeave);
    layout_->addWidget(button);
}

QPixmap LumDragAndDropDialog::texturePixmap(const QString& file, QSize size) const
{
    const QPixmap preview =
        file.isEmpty() || zevMaterial_texture::isProceduralPath(file) ? QPixmap() : loadPreviewPixmap(file, context_);
    if (!preview.isNull())
        return preview.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // An empty slot, a procedural texture or an image without a preview gets a plain square of the
    // same size, which keeps the buttons alike.
    QPixmap square(size);
    square.fill(QColor(220, 220, 220, 255));
    return square;
}

int LumDragAndDropDialog::kindOf(QObject* sender) const
{
    const auto* button = qobject_cast<ToolButton*>(sender);
    // `layout_` is installed on the dialog, so addWidget has made the dialog the parent of each
    // button.
    if (!button || button->parentWidget() != this)
        return -1;
    for (int kind = Color; kind <= AddLabel; ++kind) {
        if (button->text() == tr(kindTexts[kind]))
            return kind;
    }
    return -1;
}

void LumDragAndDropDialog::onFocusEnter()
{
    const int kind = kindOf(sender());
    zevMaterial_manager* manager = context_->materialManager;
    if (kind < 0 || !manager)
        return;
    // Asked only while no preview is pending, and before the edit below, which would otherwise be
    // taken for a change by the user.
    if (previewCount_ == 0)
        unchangedBeforePreviews_ = context_->sceneModel->isUnchanged();
    if (kind != AddLabel) {
        // Recording comes before the layer is touched, so that the undo step holds the material as
        // it was.
        if (lumRecordMaterialUndo(*context_))
            ++previewCount_;
        lumPutTextureInLayer(*manager, lumDropLayer(*manager, kind), file_, *context_);
        manager->updateMaterial();
    } else if (!labelPreview_ && lumAddLabelAtViewPoint(*manager, file_, viewPoint_, *context_, previewCount_)) {
        // New labels go in at the front, so this is the one just added. The pointer is only tested
        // for null, which allows a single label preview until undoPreviews resets it.
        labelPreview_ = &manager->labels.front();
    }
}

void LumDragAndDropDialog::onFocusLeave()
{
    if (kindOf(sender()) >= 0)
        undoPreviews();
}

void LumDragAndDropDialog::undoPreviews()
{
    // Remembered before the loop counts down to 0. A click undoes the previews, and the button's
    // later focus loss calls this again; with nothing pending, that second call must not mark the
    // scene unchanged, as it may have been edited since.
    const bool previewed = previewCount_ > 0;
    for (; previewCount_ > 0; --previewCount_)
        context_->undo->undo();
    labelPreview_ = nullptr;
    if (previewed && unchangedBeforePreviews_)
        context_->sceneModel->markUnchanged();
}

void LumDragAndDropDialog::onClicked(bool)
{
    const int kind = kindOf(sender());
    if (kind < 0)
        return;
    resultKind_ = kind;
    // Taken back before the dialog closes, so that whoever reads the result starts from the
    // material without a preview.
    undoPreviews();
    accept();
}

void LumDragAndDropDialog::reject()
{
    // Has to be set explicitly, since `resultKind_` starts as Color and a cancelled dialog would
    // otherwise read as that choice.
    resultKind_ = Cancelled;
    // The focused button hears of its focus loss only once the dialog has gone, after the drop has read the result.
    undoPreviews();
    QDialog::reject();
}

zevMaterial_texture& lumDropLayer(zevMaterial_manager& manager, int kind)
{
    switch (kind) {
    case LumDragAndDropDialog::Bump:
        return manager.bumpLayer;
    case LumDragAndDropDialog::Specular:
        return manager.specularLayer;
    case LumDragAndDropDialog::Opacity:
        return manager.opacityLayer;
    // Color arrives here, and so would a kind without a layer, so callers keep AddLabel away.
    default:
        return manager.colorLayer;
    }
}

bool lumRecordMaterialUndo(LumContext& context)
{
    // Only what was really recorded may be taken back, or an undo would take the user's own last edit.
    const size_t before = context.undo->size();
    context.materialManager->recordUndo();
    return context.undo->size() > before;
}

void lumPutTextureInLayer(zevMaterial_manager& manager, zevMaterial_texture& layer, const QString& file,
                          LumContext& context)
{
    // A procedural layer is first switched off and the material rebuilt without it; an image layer
    // goes straight to the new file.
    if (layer.isProcedural()) {
        layer.procedural = false;
        layer.enabled = false;
        manager.updateMaterial();
    }
    layer.setFile(file, &context, true);
    layer.enabled = true;
}

bool lumAddLabelAtViewPoint(zevMaterial_manager& manager, const QString& file, QPoint viewPoint, LumContext& context,
                            int& recorded)
{
    zevRT_api* api = context.renderContext->api;
    // Null is passed along, so a missing api or scene ends in the same early return as an image
    // that fails to load.
    zevScene* scene = api ? api->scene() : nullptr;
    zevImage* image = scene ? zev_image_load(*scene, file.toUtf8().constData(), true) : nullptr;
    if (!image)
        return false;
    if (lumRecordMaterialUndo(context))
        ++recorded;

    zevMaterial_texture label;
    label.mapping = zevMaterial_texture::PlacedOnModel;
    label.wrap = false;
    label.enabled = true;
    label.setFile(file, &context, false);
    // At least 1, because the width is a divisor below.
    label.imageWidth = std::max(1, image->width());
    label.imageHeight = std::max(1, image->height());
    // Keeps the image's proportions: an image of 800 by 400 pixels gets a `scaleV` of half its
    // `scaleU`.
    label.scaleV = label.scaleU * float(label.imageHeight) / float(label.imageWidth);
    manager.labels.insert(manager.labels.begin(), label);
    manager.updateMaterial();
    // The list holds a copy of `label`, so the position has to be set on that copy, and the second
    // rebuild follows the placement.
    manager.placeTextureAtImagePoint(&manager.labels.front(), viewPoint.x(), viewPoint.y(), true);
    manager.updateMaterial();
    // The image was loaded for its size only; the label itself refers to the file by path.
    zev_image_free(*scene, image, false);
    return true;
}
