/*
 * Shows one camera's name with three buttons and turns their use into changes of the scene.
 * setCamera points the panel at a node and decides what may be edited; the slots then work on that
 * node and do nothing while none is set. Renaming is static and takes its node as an argument, so
 * it depends on no state of the panel. After an attempt to rename, the field is filled from the
 * node again, whether the name was taken or refused.
 */
#include "desktop/project/camera_properties.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/project/camera_names.h"
#include "libs/utility/shell.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The free camera is recognised by this exact text alone, so it must not be translated and must
// match the name the node carries.
const QString freeCameraName = QStringLiteral("Free Camera");

} // namespace

LumCameraProperties::LumCameraProperties()
    : name_(new QLineEdit), makeActive_(new QToolButton), settings_(new QToolButton), delete_(new QToolButton)
{
    makeActive_->setText(tr("Make Active"));
    settings_->setText(tr("Settings"));
    delete_->setText(tr("Delete"));
    auto* box = new QGroupBox(tr("Camera"));
    auto* rows = new QVBoxLayout(box);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Name")));
    nameRow->addWidget(name_);
    rows->addLayout(nameRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeActive_);
    buttons->addWidget(settings_);
    buttons->addWidget(delete_);
    rows->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box, 1, Qt::AlignTop);
    layout->addStretch();

    // editingFinished comes on Return and also when the field loses the focus, so leaving the
    // field applies the name too.
    connect(name_, &QLineEdit::editingFinished, this, &LumCameraProperties::nameEditingFinished);
    connect(makeActive_, &QToolButton::clicked, this, &LumCameraProperties::makeActive);
    connect(delete_, &QToolButton::clicked, this, &LumCameraProperties::deleteCamera);
    connect(settings_, &QToolButton::clicked, this, &LumCameraProperties::editCamera);
    // A name given in the scene tree shows here, and a later Return keeps it.
    if (LumContext* owner = LumContext::instance(); owner && owner->sceneModel)
        connect(owner->sceneModel, &LumSceneModel::nodeRenamed, this, [this](LumNode* node) {
            if (node == camera_)
                name_->setText(LumSceneModel::shownCameraName(*node));
        });
}

void LumCameraProperties::setCamera(LumNode* camera)
{
    // Stored before the null test, so that null detaches the panel: the slots then do nothing,
    // while the widgets keep what they last showed.
    camera_ = camera;
    if (!camera)
        return;
    const bool editable = nameEditable(*camera);
    name_->setText(LumSceneModel::shownCameraName(*camera));
    name_->setEnabled(editable);
    // The active camera has no use for this button, which is why makeActive calls setCamera again
    // after the switch.
    makeActive_->setVisible(LumContext::instance()->sceneModel->activeCamera() != camera);
    delete_->setVisible(editable);
}

bool LumCameraProperties::nameEditable(const LumNode& camera)
{
    return camera.name != freeCameraName;
}

bool LumCameraProperties::renameCamera(LumNode& camera, const QString& typed, QWidget* parent)
{
    // For example "  Front   Left " becomes "Front Left", and a name of blanks alone becomes empty
    // and is refused below.
    const QString name = typed.simplified();
    if (name.isEmpty()) {
        LumShell::warning(parent, tr("Name"), tr("Please specify a valid name for the object."));
        return false;
    }
    // Tested ahead of the taken names, so that leaving the field unchanged raises no warning even
    // if the camera's own name is among them.
    if (name == camera.name)
        return false;
    LumContext& context = *LumContext::instance();
    if (lumTakenCameraNames(context).contains(name)) {
        LumShell::warning(parent, tr("Camera Exists"), tr("Camera %1 already exists.").arg(name));
        return false;
    }
    camera.setName(name);
    emit context.cameraContext->cameraListUpdated();
    return true;
}

void LumCameraProperties::nameEditingFinished()
{
    if (!camera_)
        return;
    {
        // A warning takes the keys from the field, which must not hand the refused name over a second time.
        const QSignalBlocker blocker(name_);
        renameCamera(*camera_, name_->text(), this);
    }
    name_->setText(LumSceneModel::shownCameraName(*camera_));
}

void LumCameraProperties::makeActive()
{
    if (!camera_)
        return;
    LumContext::instance()->sceneModel->setActiveCamera(camera_, true);
    setCamera(camera_);
}

void LumCameraProperties::deleteCamera()
{
    if (!camera_)
        return;
    LumContext& context = *LumContext::instance();
    {
        // The group's scope ends with the removal, before the camera list is rebuilt.
        const LumUndo::Group step(*context.undo);
        camera_->remove(true);
    }
    context.sceneModel->rebuildCameraList();
    // Cleared before the signal, so that a late editingFinished or click finds no camera to act
    // on.
    camera_ = nullptr;
    emit showModelProperties();
}

void LumCameraProperties::editCamera()
{
    if (camera_)
        emit LumContext::instance()->cameraContext->editCamera(camera_);
}
