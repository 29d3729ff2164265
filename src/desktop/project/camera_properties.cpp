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
#include <QToolButton>
#include <QVBoxLayout>

namespace {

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

    connect(name_, &QLineEdit::editingFinished, this, &LumCameraProperties::nameEditingFinished);
    connect(makeActive_, &QToolButton::clicked, this, &LumCameraProperties::makeActive);
    connect(delete_, &QToolButton::clicked, this, &LumCameraProperties::deleteCamera);
    connect(settings_, &QToolButton::clicked, this, &LumCameraProperties::editCamera);
}

void LumCameraProperties::setCamera(LumNode* camera)
{
    camera_ = camera;
    if (!camera)
        return;
    const bool free = camera->name == freeCameraName;
    name_->setText(camera->name);
    name_->setEnabled(!free);
    makeActive_->setVisible(LumContext::instance()->sceneModel->activeCamera() != camera);
    delete_->setVisible(!free);
}

void LumCameraProperties::nameEditingFinished()
{
    if (!camera_)
        return;
    const QString name = name_->text().simplified();
    if (name.isEmpty()) {
        name_->setText(camera_->name);
        return LumShell::warning(this, tr("Name"), tr("Please specify a valid name for the object."));
    }
    if (name == camera_->name)
        return;
    LumContext& context = *LumContext::instance();
    if (lumTakenCameraNames(context).contains(name)) {
        name_->setText(camera_->name);
        return LumShell::warning(this, tr("Camera Exists"), tr("Camera %1 already exists.").arg(name));
    }
    camera_->setName(name);
    name_->setText(name);
    emit context.cameraContext->cameraListUpdated();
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
        const LumUndo::Group step(*context.undo);
        camera_->remove(true);
    }
    context.sceneModel->rebuildCameraList();
    camera_ = nullptr;
    emit showModelProperties();
}

void LumCameraProperties::editCamera()
{
    if (camera_)
        emit LumContext::instance()->cameraContext->editCamera(camera_);
}
