// What is dropped on the realtime view: files, textures and colours. A colour or a texture shows on the part under the
// pointer while it is dragged there, as an undo step that is taken back when the pointer moves on; the drop keeps it,
// or asks which slot a texture goes to. Files are opened only once the drop has returned.

#include "core/scene/platform/messages.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/languages.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/texture_drop_dialog.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/widgets/drag_formats.h"
#include "desktop/widgets/swatch_library.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDataStream>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>

namespace {

constexpr const char* textureType = LumDragFormat::texture.one;

/// A file to open once the drop has returned. The event queue owns it.
class LumFileEvent : public QEvent {
public:
    LumFileEvent(Type type, const QString& file) : QEvent(type), file(file) {}
    const QString file;
};

template <int offset>
class LumDroppedFileEvent : public LumFileEvent {
public:
    static constexpr auto kind = Type(User + offset);
    explicit LumDroppedFileEvent(const QString& file) : LumFileEvent(kind, file) {}
};

using LumImportFileEvent = LumDroppedFileEvent<5>;
using LumBundleFileEvent = LumDroppedFileEvent<6>;
using LumEnvironmentFileEvent = LumDroppedFileEvent<7>;

enum class FileClass { None, Import, Package, Environment, Texture };

/// Numbered versions of CAD files, such as part.prt.3 or assy.asm.12, count as "prt" and "asm".
QString suffixOf(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName().toLower();
    if (name.contains(".prt."))
        return QStringLiteral("prt");
    if (name.contains(".asm."))
        return QStringLiteral("asm");
    return info.suffix().toLower();
}

/// A list such as "*.stp;*.prt.*" holds a suffix wherever "*." and the suffix occur in it.
bool listHolds(const QString& patterns, const QString& suffix)
{
    return !suffix.isEmpty() && patterns.contains("*." + suffix);
}

FileClass classOf(const LumContext& context, const QString& path)
{
    const QString suffix = suffixOf(path);
    if (listHolds(context.importFilter, suffix))
        return FileClass::Import;
    if (suffix == "vsq")
        return FileClass::Package;
    if (listHolds(context.environmentFilter, suffix))
        return FileClass::Environment;
    if (listHolds(context.imageFilter, suffix))
        return FileClass::Texture;
    return FileClass::None;
}

bool isRegularFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString texturePath(const QMimeData& data)
{
    QDataStream stream(data.data(textureType));
    stream.setVersion(QDataStream::Qt_4_8);
    QString path;
    stream >> path;
    return path;
}

/// What a drag carries for the view: a path, or a colour with its name.
struct Dragged {
    QString path;
    bool isColor = false;
    LumColor color;
    QString colorName;
};

/// Of several files, the first that the view takes.
QString firstDroppable(const LumContext& context, const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (isRegularFile(path) && classOf(context, path) != FileClass::None)
            return path;
    }
    return {};
}

Dragged draggedOver(const LumContext& context, const QMimeData& data)
{
    Dragged dragged;
    if (data.hasFormat(textureType)) {
        dragged.path = texturePath(data);
    } else if (data.hasUrls()) {
        dragged.path = firstDroppable(context, data.urls());
    } else if (lumHasNamedColor(&data)) {
        dragged.isColor = true;
        dragged.color = lumNamedColorFromMimeData(&data, &dragged.colorName);
    }
    return dragged;
}

/// "diffuse_color" reads "Diffuse Color".
QString parameterLabel(const std::string& name)
{
    QStringList pieces = QString::fromStdString(name).split('_');
    for (QString& piece : pieces) {
        if (!piece.isEmpty())
            piece[0] = piece[0].toUpper();
    }
    return pieces.join(' ');
}

void repaintView(const QWidget* view)
{
    if (const auto* graphics = qobject_cast<const QGraphicsView*>(view))
        graphics->viewport()->update();
}

} // namespace

bool LumMainWindow::canDrop(const QMimeData* data) const
{
    if (data->hasUrls())
        return !firstDroppable(context_, data->urls()).isEmpty();
    return data->hasFormat(textureType) || lumHasNamedColor(data);
}

void LumMainWindow::recordDropPreview()
{
    if (dropPreviewCount_ == 0)
        unchangedBeforePreviews_ = context_.sceneModel->isUnchanged();
    if (lumRecordMaterialUndo(context_))
        ++dropPreviewCount_;
}

void LumMainWindow::undoDropPreviews()
{
    if (dropPreviewCount_ == 0)
        return;
    for (; dropPreviewCount_ > 0; --dropPreviewCount_)
        context_.undo->undo();
    if (unchangedBeforePreviews_)
        context_.sceneModel->markUnchanged();
}

bool LumMainWindow::dropsReachScene() const
{
    return render_.hasScene() && !fileOperationRunning_ && context_.materialManager;
}

void LumMainWindow::dragEnter(QDragEnterEvent* event, const QWidget*)
{
    dropPreviewCount_ = 0;
    dropPreviewMaterial_.reset();
    // What the library drags is the library's; a refused drag hears no more, so it raises nothing.
    if (context_.textureDialogOpen || !canDrop(event->mimeData()))
        return;
    context_.materialDragPreview = true;
    event->acceptProposedAction();
}

void LumMainWindow::dragMove(QDragMoveEvent* event, const QWidget* view)
{
    const QMimeData& data = *event->mimeData();
    if (!canDrop(&data)) {
        event->ignore();
        return;
    }
    const Dragged dragged = draggedOver(context_, data);
    if (!dragged.isColor && isRegularFile(dragged.path)) {
        const FileClass kind = classOf(context_, dragged.path);
        if (kind == FileClass::Import || kind == FileClass::Package || kind == FileClass::Environment) {
            event->acceptProposedAction();
            return;
        }
    }
    if (!dropsReachScene()) {
        event->ignore();
        return;
    }
    const QPoint point = view->mapFrom(central_, event->position().toPoint());
    if (previewDrop(dragged.isColor, dragged.path, dragged.color, dragged.colorName, point)) {
        event->acceptProposedAction();
    } else if (!dragged.isColor && !dragged.path.isEmpty()) {
        context_.backplateDragActive = true;
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    repaintView(view);
}

bool LumMainWindow::previewDrop(bool isColor, const QString& path, const LumColor& color, const QString& colorName,
                                QPoint point)
{
    const LumNode* node = context_.sceneModel->pickNode(point.x(), point.y());
    if (!node) {
        if (dropPreviewCount_ > 0) {
            context_.sceneModel->applyCommands();
            undoDropPreviews();
        }
        dropPreviewMaterial_.reset();
        return false;
    }
    context_.backplateDragActive = false;
    if (dropPreviewMaterial_ == node->materialId)
        return true;
    if (dropPreviewMaterial_ && dropPreviewCount_ > 0) {
        context_.sceneModel->applyCommands();
        undoDropPreviews();
    }

    zevMaterial_manager& manager = *context_.materialManager;
    manager.rememberMaterial(node->materialId);
    manager.openMaterial(node->materialId, -1);
    recordDropPreview();
    if (isColor) {
        const std::vector<zevShader_edit_parm*> colors = manager.colorParameters();
        const LumColor::RGB rgb = color.toRGB();
        if (!colors.empty())
            manager.setColorParameter(colors.front()->name.c_str(), colorName, rgb.red, rgb.green, rgb.blue);
    } else {
        lumPutTextureInLayer(manager, manager.colorLayer, path, context_);
    }
    manager.updateMaterial();
    dropPreviewMaterial_ = node->materialId;
    return true;
}

void LumMainWindow::dragLeave(QDragLeaveEvent* event, const QWidget* view)
{
    event->ignore();
    if (!context_.materialDragPreview)
        return;
    undoDropPreviews();
    dropPreviewMaterial_.reset();
    context_.backplateDragActive = false;
    context_.materialDragPreview = false;
    if (zevMaterial_manager* manager = context_.materialManager) {
        manager->restoreRememberedMaterial();
        context_.inputContext->dispatch(LumInput::RefreshMaterial, manager->currentMaterial());
    }
    repaintView(view);
}

void LumMainWindow::drop(QDropEvent* event, const QWidget* view)
{
    context_.backplateDragActive = false;
    context_.materialDragPreview = false;
    repaintView(view);
    const QMimeData& data = *event->mimeData();
    const QPoint point = view->mapFrom(central_, event->position().toPoint());

    // Drag data cannot be changed, so a dragged texture becomes a list of its own.
    QList<QUrl> urls = data.urls();
    if (data.hasFormat(textureType)) {
        urls = {QUrl::fromLocalFile(texturePath(data))};
    } else if (lumHasNamedColor(&data)) {
        dropColor(event, point);
        return;
    }
    if (urls.isEmpty()) {
        event->ignore();
        return;
    }
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!isRegularFile(path))
            continue;
        switch (classOf(context_, path)) {
        case FileClass::Import:
            QCoreApplication::postEvent(this, new LumImportFileEvent(path));
            break;
        case FileClass::Package:
            QCoreApplication::postEvent(this, new LumBundleFileEvent(path));
            break;
        case FileClass::Environment:
            QCoreApplication::postEvent(this, new LumEnvironmentFileEvent(path));
            break;
        case FileClass::Texture:
            if (!dropsReachScene()) {
                event->ignore();
                return;
            }
            dropTexture(path, point);
            break;
        case FileClass::None:
            continue;
        }
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void LumMainWindow::dropColor(QDropEvent* event, QPoint point)
{
    zevMaterial_manager* manager = context_.materialManager;
    if (!dropsReachScene()) {
        event->ignore();
        return;
    }
    QString colorName;
    dropColor_ = lumNamedColorFromMimeData(event->mimeData(), &colorName);
    // A drop arrives after a move at the same place, whose preview is the change; one that came alone makes it here.
    if (!dropPreviewMaterial_ && !previewDrop(true, {}, dropColor_, colorName, point)) {
        event->ignore();
        return;
    }

    const std::vector<zevShader_edit_parm*> colors = manager->colorParameters();
    if (colors.size() >= 2 && event->modifiers().testFlag(Qt::AltModifier)) {
        context_.materialDragPreview = true;
        QMenu menu(tr("Color"), this);
        connect(&menu, &QMenu::hovered, this, &LumMainWindow::hoverColorMenu);
        for (const zevShader_edit_parm* parameter : colors) {
            QAction* action = menu.addAction(translateApiLabel(parameterLabel(parameter->name).toUtf8().constData()));
            action->setData(QString::fromStdString(parameter->name));
        }
        undoDropPreviews();
        QAction* chosen = menu.exec(central_->mapToGlobal(event->position().toPoint()));
        context_.materialDragPreview = false;
        // Whatever was hovered last is taken back, so that the choice is one undo step.
        undoDropPreviews();
        if (!chosen) {
            event->ignore();
            manager->restoreRememberedMaterial();
            context_.inputContext->dispatch(LumInput::RefreshMaterial, manager->currentMaterial());
            return;
        }
        const LumColor::RGB rgb = dropColor_.toRGB();
        manager->recordUndo();
        manager->setColorParameter(chosen->data().toString().toUtf8().constData(), colorName, rgb.red, rgb.green,
                                   rgb.blue);
        manager->updateMaterial();
    }
    commitDrop();
    event->acceptProposedAction();
}

void LumMainWindow::hoverColorMenu(QAction* action)
{
    zevMaterial_manager* manager = context_.materialManager;
    if (!manager)
        return;
    undoDropPreviews();
    recordDropPreview();
    const LumColor::RGB rgb = dropColor_.toRGB();
    manager->setColorParameter(action->data().toString().toUtf8().constData(), {}, rgb.red, rgb.green, rgb.blue);
    manager->updateMaterial();
}

void LumMainWindow::dropTexture(const QString& path, QPoint point)
{
    zevMaterial_manager& manager = *context_.materialManager;
    const LumNode* node = context_.sceneModel->pickNode(point.x(), point.y());
    undoDropPreviews();
    dropPreviewMaterial_.reset();
    if (!node) {
        render_.setBackplate(path);
        return;
    }
    const int target = node->materialId;
    if (manager.materialId() != target) {
        manager.rememberMaterial(target);
        manager.openMaterial(target, -1);
    }

    int kind = LumDragAndDropDialog::Cancelled;
    {
        context_.materialDragPreview = true;
        LumDragAndDropDialog dialog(path, point, &context_, this);
        dialog.move(QCursor::pos() + QPoint(10, 10));
        LumShell::instance().exec(dialog);
        kind = dialog.resultKind();
        context_.materialDragPreview = false;
    }
    // The dialog's previews are undone through the undo stack, which may open another material: the choice goes to
    // the part under the cursor.
    if (kind != LumDragAndDropDialog::Cancelled && manager.materialId() != target)
        manager.openMaterial(target, -1);
    if (kind <= LumDragAndDropDialog::Opacity) {
        zevMaterial_texture& layer = lumDropLayer(manager, kind);
        manager.recordUndo();
        lumPutTextureInLayer(manager, layer, path, context_);
        manager.syncTextureMapping(&layer);
        manager.updateMaterial();
    } else if (kind == LumDragAndDropDialog::AddLabel) {
        int recorded = 0;
        if (!lumAddLabelAtViewPoint(manager, path, point, context_, recorded))
            zev_warning("Could not load the label image %s\n", qUtf8Printable(path));
    }
    commitDrop();
}

void LumMainWindow::commitDrop()
{
    zevMaterial_manager& manager = *context_.materialManager;
    manager.clearRememberedMaterials();
    context_.inputContext->dispatch(LumInput::RefreshMaterial, manager.currentMaterial());
    if (manager.materialId() != -1)
        context_.inputContext->dispatch(LumInput::ProjectMaterialChanged, manager.materialId());
}

bool LumMainWindow::openFileEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != LumImportFileEvent::kind && type != LumBundleFileEvent::kind && type != LumEnvironmentFileEvent::kind)
        return false;
    event->accept();
    const QString file = static_cast<LumFileEvent*>(event)->file;
    if (fileOperationRunning_ || !render_.apiUp || render_.isLoading())
        return true;
    if (type == LumImportFileEvent::kind)
        importFile(file);
    else if (type == LumBundleFileEvent::kind)
        openBundle(file);
    else if (!render_.setEnvironmentImage(file, false))
        LumShell::warning(this, "Lumetra", tr("Cannot open %1").arg(file));
    return true;
}
