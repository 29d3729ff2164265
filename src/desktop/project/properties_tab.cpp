/*
 * Shows the panels that fit the chosen nodes, in tabs before the materials. showNodes picks a page
 * by the number and kind of the nodes and loads its panels, then showPanels moves panels in and
 * out of the tab widget. The panels are made once and live as long as the tab. The nodes are kept
 * as plain pointers and read again at each show event, so reset must run before they are
 * destroyed.
 */
#include "desktop/project/properties_tab.h"

#include "desktop/app/context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/project_material_view.h"
#include "desktop/project/animation_properties.h"
#include "desktop/project/camera_properties.h"
#include "desktop/project/model_properties.h"
#include "desktop/project/object_properties.h"
#include "desktop/project/transformation_properties.h"

#include <QTabWidget>
#include <QVBoxLayout>

LumPropertiesTab::LumPropertiesTab(LumProjectMaterialModel* materialModel)
    : tabs_(new QTabWidget), modelPanel_(new LumModelProperties), objectPanel_(new LumObjectProperties),
      cameraPanel_(new LumCameraProperties),
      transformationPanel_(new LumTransformationProperties(LumContext::instance())),
      animationPanel_(new LumAnimationProperties(LumContext::instance()))
{
    // Panels out of the tabs stay alive; the tab owns them all.
    for (QWidget* panel : {static_cast<QWidget*>(modelPanel_), static_cast<QWidget*>(objectPanel_),
                           static_cast<QWidget*>(transformationPanel_), static_cast<QWidget*>(animationPanel_),
                           static_cast<QWidget*>(cameraPanel_)}) {
        panel->setParent(this);
        panel->hide();
    }
    tabs_->setStyleSheet("QTabWidget::tab-bar { alignment: center; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_, 1);
    // Added while the tabs are still empty. The panels go in at index 0, so this tab stays last.
    if (materialModel) {
        tabs_->addTab(new LumProjectMaterialView(materialModel), tr("Materials"));
        // A renamed material keeps its parts, so only its name changes on the page.
        connect(materialModel, &LumProjectMaterialModel::materialRenamed, objectPanel_,
                &LumObjectProperties::refreshMaterial);
    }
    connect(cameraPanel_, &LumCameraProperties::showModelProperties, this, &LumPropertiesTab::showModelProperties);
    showModelProperties();
}

void LumPropertiesTab::reset()
{
    // An empty showNodes refreshes only the scene panel, so the other panels must drop their nodes
    // here.
    objectPanel_->setNodes({});
    transformationPanel_->setNodes({});
    cameraPanel_->setCamera(nullptr);
    animationPanel_->clear();
    showNodes({});
}

void LumPropertiesTab::showNodes(const QList<LumNode*>& nodes)
{
    nodes_ = nodes;
    if (nodes.isEmpty()) {
        modelPanel_->refresh();
        return showPanels(ScenePage);
    }
    if (nodes.size() == 1 && nodes.front()->kind == LumNode::Animation) {
        // A repeated call for the same animation, as showEvent can make, does not load it again.
        if (animationPanel_->node() != nodes.front())
            animationPanel_->showAnimation(nodes.front());
        return showPanels(AnimationPage);
    }
    if (nodes.size() == 1 && nodes.front()->kind == LumNode::Camera) {
        cameraPanel_->setCamera(nodes.front());
        return showPanels(CameraPage);
    }
    // Takes whatever is left, so two cameras chosen together also come here.
    objectPanel_->setNodes(nodes);
    transformationPanel_->setNodes(nodes);
    showPanels(ObjectPage);
}

void LumPropertiesTab::showPanels(Page page)
{
    // Read before the panels move, because removing the current tab makes another one current.
    QWidget* current = tabs_->currentWidget();
    const auto place = [this](QWidget* panel, bool wanted, const QString& text) {
        const int index = tabs_->indexOf(panel);
        // The tabs show the current panel and keep the others hidden; a panel shown here would lie behind the
        // current one and show through wherever that one leaves room.
        if (wanted && index < 0) {
            // Index 0 reverses the order of insertion: Position goes in first and Properties
            // before it, which gives Properties, Position, Materials.
            tabs_->insertTab(0, panel, text);
        } else if (!wanted && index >= 0) {
            tabs_->removeTab(index);
            // removeTab keeps the panel alive, but still as a child of the tab widget's inner
            // stack.
            panel->setParent(this);
            panel->hide();
        }
    };
    place(modelPanel_, page == ScenePage, tr("Scene"));
    place(transformationPanel_, page == ObjectPage, tr("Position"));
    place(objectPanel_, page == ObjectPage, tr("Properties"));
    place(animationPanel_, page == AnimationPage, tr("Animation"));
    place(cameraPanel_, page == CameraPage, tr("Camera"));
    // Materials stays open while one part after another is chosen. If Position was open and a
    // camera is chosen, that tab is gone and the first one opens.
    if (nodes_.isEmpty() || tabs_->indexOf(current) < 0)
        tabs_->setCurrentIndex(0);
    else
        tabs_->setCurrentWidget(current);
}

void LumPropertiesTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showNodes(nodes_);
}
