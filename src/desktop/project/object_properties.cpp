#include "desktop/project/object_properties.h"

#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/realtime_context.h"
#include "libs/utility/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

LumObjectProperties::LumObjectProperties()
    : nameLabel_(new QLabel(tr("Name:"))), materialLabel_(new QLabel(tr("Material:"))), materialName_(new QLabel),
      info_(new QLabel), nameEdit_(new QLineEdit), editButton_(new QToolButton), linkButton_(new QToolButton),
      unlinkButton_(new QToolButton), topBox_(new QGroupBox)
{
    editButton_->setText(tr("Edit Material"));
    linkButton_->setText(tr("Link Materials"));
    unlinkButton_->setText(tr("Unlink Materials"));
    auto* grid = new QGridLayout(topBox_);
    grid->addWidget(info_, 0, 0, 1, 2);
    grid->addWidget(nameLabel_, 1, 0);
    grid->addWidget(nameEdit_, 1, 1);
    grid->addWidget(materialLabel_, 2, 0);
    grid->addWidget(materialName_, 2, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editButton_);
    buttons->addWidget(linkButton_);
    buttons->addWidget(unlinkButton_);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(topBox_);
    column->addStretch();
    auto* scroller = new QScrollArea;
    scroller->setContentsMargins(0, 0, 0, 0);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller, 1);

    connect(nameEdit_, &QLineEdit::editingFinished, this, &LumObjectProperties::nameEditingFinished);
    connect(editButton_, &QToolButton::clicked, this, &LumObjectProperties::editMaterial);
    connect(linkButton_, &QToolButton::clicked, this, &LumObjectProperties::linkMaterial);
    connect(unlinkButton_, &QToolButton::clicked, this, &LumObjectProperties::unlinkMaterial);
}

void LumObjectProperties::setNodes(const QList<LumNode*>& nodes)
{
    nodes_ = nodes;
    info_->hide();
    if (nodes.isEmpty())
        return;
    if (nodes.size() == 1) {
        const LumNode* node = nodes.front();
        nameEdit_->setText(node->name);
        nameEdit_->show();
        nameLabel_->show();
        topBox_->setTitle(node->kind == LumNode::Group ? tr("Group") : tr("Object"));
        if (const QString source = node->sourceFile(); node->kind == LumNode::Group && !source.isEmpty()) {
            info_->setText(tr("Source file: ") + QFileInfo(source).fileName());
            info_->setToolTip(QDir::toNativeSeparators(QFileInfo(source).absoluteFilePath()));
            info_->show();
        }
    } else {
        topBox_->setTitle(tr("Objects"));
        const bool named = std::ranges::all_of(
            nodes, [](const LumNode* node) { return node->kind == LumNode::Group || node->kind == LumNode::Object; });
        const bool same =
            std::ranges::all_of(nodes, [&nodes](const LumNode* node) { return node->name == nodes.front()->name; });
        nameEdit_->setVisible(named);
        nameLabel_->setVisible(named);
        nameEdit_->setText(same ? nodes.front()->name : QString());
    }
    refreshMaterial();
    adjustSize();
}

void LumObjectProperties::refreshMaterial()
{
    if (nodes_.isEmpty())
        return;
    const LumNode* first = nodes_.front();
    std::set<int> ids;
    for (const LumNode* node : std::as_const(nodes_))
        ids.insert(node->materialId);
    const bool one = nodes_.size() == 1 ? first->materialId >= 0 : ids.size() == 1;
    materialName_->setText(first->materialName());
    for (QWidget* widget : {static_cast<QWidget*>(materialLabel_), static_cast<QWidget*>(materialName_),
                            static_cast<QWidget*>(editButton_)})
        widget->setVisible(one);
    const bool several = nodes_.size() > 1 && ids.size() > 1;
    linkButton_->setVisible(several);
    if (several)
        linkButton_->setToolTip(tr("Link objects with material: %1").arg(first->materialName()));
}

void LumObjectProperties::editMaterial()
{
    if (nodes_.isEmpty() || nodes_.front()->materialId < 0)
        return;
    const LumNode* node = nodes_.front();
    emit LumContext::instance()->realtimeContext->editMaterial(node->materialId, node->objectId);
}

void LumObjectProperties::linkMaterial()
{
    LumContext& context = *LumContext::instance();
    {
        const LumUndo::Group step(*context.undo);
        if (nodes_.size() >= 2 && nodes_.front()->materialId >= 0)
            for (LumNode* node : nodes_.mid(1))
                node->assignMaterial(nodes_.front()->materialId);
        context.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
    }
    refreshMaterial();
}

void LumObjectProperties::unlinkMaterial()
{
    LumContext& context = *LumContext::instance();
    {
        const LumUndo::Group step(*context.undo);
        for (LumNode* node : std::as_const(nodes_))
            node->unlinkMaterial();
        context.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
    }
    refreshMaterial();
}

void LumObjectProperties::nameEditingFinished()
{
    if (nodes_.isEmpty())
        return;
    const QString name = nameEdit_->text().simplified();
    if (name.isEmpty()) {
        if (nodes_.size() == 1) {
            LumShell::warning(this, tr("Name"), tr("Please specify a valid name for the object."));
            nameEdit_->setText(nodes_.front()->name);
        }
        return;
    }
    LumUndo& undo = *LumContext::instance()->undo;
    const LumUndo::Group step(undo);
    for (LumNode* node : std::as_const(nodes_)) {
        if (node->name == name)
            continue;
        // Renames of one node in a row are one step, which brings back the name from before the first.
        undo.push(LumUndo::Rename, node)->text = node->name;
        node->setName(name);
    }
    nameEdit_->setText(name);
}
