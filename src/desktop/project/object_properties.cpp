/*
 * Shows and edits the name, material, render layer, model set and edge rounding of the chosen
 * scene nodes. setNodes stores the choice in nodes_ and fills the widgets; the handlers for user
 * actions then work on that stored list and write to the nodes, the scene model or the renderer.
 * Where one value must stand for several nodes, as for rounding or the material to link to, the
 * first node supplies it. Material changes and renames made elsewhere come back through signals of
 * the scene model. radius_ and minEdgeAngle_ are shared with the sliders, so they are set before
 * updateValue is called and read when valueUpdated arrives.
 */
#include "desktop/project/object_properties.h"

#include "core/scene/hierarchy/object.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <set>

namespace {

// Item data that stands for no real layer. Entries for real layers carry their index in the
// scene's list of layers instead, and the handlers tell the cases apart by this data and not by
// the text shown.
constexpr int mixed = LumNode::MixedLayers; // also the blank entry of the model sets
constexpr int none = LumNode::NoLayer;
// A scene without layers is given this many to choose from, named Layer 0 to Layer 9.
constexpr int firstLayers = 10;

// A tool button does not take ownership of its menu, so the caller gives the menu a parent of its
// own. InstantPopup opens the menu at once, as the button has no action besides it.
QToolButton* menuButton(const QString& icon, QMenu* menu)
{
    auto* button = new QToolButton;
    button->setIcon(lumIcon(icon));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

// Needs a scene model in the context, since the pointer is followed unchecked.
LumSceneModel& sceneModel()
{
    return *LumContext::instance()->sceneModel;
}

} // namespace

// The sliders are given the addresses of radius_ and minEdgeAngle_. Both are declared before the
// sliders in the class, so they already hold 0 and 30 when the sliders are built; keep that order.
// The widgets start without a parent and get one when their layout is placed on a box.
LumObjectProperties::LumObjectProperties()
    : nameLabel_(new QLabel(tr("Name:"))), materialLabel_(new QLabel(tr("Material:"))), materialName_(new QLabel),
      info_(new QLabel), nameEdit_(new QLineEdit), editButton_(new QToolButton), linkButton_(new QToolButton),
      unlinkButton_(new QToolButton), topBox_(new QGroupBox), renderLayerList_(new QComboBox),
      modelSetList_(new QComboBox), modelSetBox_(new QGroupBox(tr("Model Set"))),
      roundedEdgesBox_(new QGroupBox(tr("Rounded Edges / Experimental"))),
      radiusEdit_(new LumDoubleSliderEdit(tr("Radius"), &radius_, nullptr, 0, 1, 0, std::numeric_limits<float>::max())),
      edgeAngleEdit_(new LumDoubleSliderEdit(tr("Minimum Edge Angle"), &minEdgeAngle_, nullptr, 30, 180, 30, 180))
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

    renderLayerList_->setMaxVisibleItems(15);
    auto* layerMenu = new QMenu(this);
    layerMenu->addAction(tr("Add new Render Layer"), this, &LumObjectProperties::addLayer);
    layerMenu->addAction(tr("Remove from Render Layer"), this, &LumObjectProperties::removeFromLayer);
    layerMenu->addAction(tr("Rename Render Layer"), this, &LumObjectProperties::renameLayer);
    auto* layerBox = new QGroupBox(tr("Render Layer"));
    auto* layerRow = new QHBoxLayout;
    layerRow->addWidget(renderLayerList_, 1);
    layerRow->addWidget(menuButton("project/layer_icon", layerMenu));
    (new QVBoxLayout(layerBox))->addLayout(layerRow);
    auto* setMenu = new QMenu(this);
    setMenu->addAction(tr("Add New Model Set"), this, &LumObjectProperties::addModelSet);
    setMenu->addAction(tr("Remove from Model Set"), this, &LumObjectProperties::removeModelSet);
    setMenu->addAction(tr("Rename Model Set"), this, &LumObjectProperties::renameModelSet);
    auto* setRow = new QHBoxLayout(modelSetBox_);
    setRow->addWidget(modelSetList_, 1);
    setRow->addWidget(menuButton("project/model_sets_action_icon", setMenu));

    auto* edges = new QVBoxLayout(roundedEdgesBox_);
    edges->addWidget(radiusEdit_);
    edges->addWidget(edgeAngleEdit_);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(topBox_);
    column->addWidget(layerBox);
    column->addWidget(modelSetBox_);
    column->addWidget(roundedEdgesBox_);
    column->addStretch();
    LumLayout::scrolling(this, content);

    // editingFinished comes on Return and also when the field loses focus, so the slot has to cope
    // with a name that was not changed.
    connect(nameEdit_, &QLineEdit::editingFinished, this, &LumObjectProperties::nameEditingFinished);
    connect(editButton_, &QToolButton::clicked, this, &LumObjectProperties::editMaterial);
    connect(linkButton_, &QToolButton::clicked, this, &LumObjectProperties::linkMaterial);
    connect(unlinkButton_, &QToolButton::clicked, this, &LumObjectProperties::unlinkMaterial);
    // activated and textActivated report a choice by the user, not a change made in code, so
    // refilling the lists does not run these slots.
    connect(renderLayerList_, &QComboBox::activated, this, &LumObjectProperties::layerActivated);
    connect(modelSetList_, &QComboBox::textActivated, this, &LumObjectProperties::modelSetActivated);
    connect(radiusEdit_, &LumDoubleSliderEdit::valueUpdated, this, &LumObjectProperties::radiusUpdated);
    connect(edgeAngleEdit_, &LumDoubleSliderEdit::valueUpdated, this, &LumObjectProperties::minEdgeAngleUpdated);
    // The material line follows whatever gives a shown node another material: a drop, a link, an undo.
    if (LumContext* owner = LumContext::instance(); owner && owner->sceneModel) {
        connect(owner->sceneModel, &LumSceneModel::nodeMaterialChanged, this, [this](LumNode* node) {
            if (nodes_.contains(node))
                refreshMaterial();
        });
        // A name given in the scene tree or by an undo shows here, and a later Return keeps it.
        connect(owner->sceneModel, &LumSceneModel::nodeRenamed, this, [this](LumNode* node) {
            // With several nodes chosen the field stands for a shared name or is blank, so the
            // rename of one of them is not copied into it.
            if (nodes_.size() == 1 && nodes_.front() == node)
                nameEdit_->setText(node->name);
        });
    }
}

// Keeps plain pointers and owns none of the nodes, so the caller must pass a new list before a
// chosen node is destroyed. An empty list hides the source line and leaves the other widgets as
// they were; the slots then find no nodes to work on.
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
        roundedEdgesBox_->setVisible(node->kind != LumNode::Group);
        if (node->kind == LumNode::Object)
            readRoundedEdges();
        // The source line was hidden above, so it appears just for a single group that knows its
        // file: the short name as text, the full path as tooltip.
        if (const QString source = node->sourceFile(); node->kind == LumNode::Group && !source.isEmpty()) {
            info_->setText(tr("Source file: %1").arg(QFileInfo(source).fileName()));
            info_->setToolTip(QDir::toNativeSeparators(QFileInfo(source).absoluteFilePath()));
            info_->show();
        }
    } else {
        topBox_->setTitle(tr("Objects"));
        // Rounding belongs to objects, so one group among the chosen nodes hides the box. The
        // values shown are those of the first node.
        const bool objects =
            std::ranges::all_of(nodes, [](const LumNode* node) { return node->kind == LumNode::Object; });
        roundedEdgesBox_->setVisible(objects);
        if (objects)
            readRoundedEdges();
        const bool named = std::ranges::all_of(
            nodes, [](const LumNode* node) { return node->kind == LumNode::Group || node->kind == LumNode::Object; });
        // Two nodes called Wheel show Wheel; Wheel and Door leave the field blank.
        // nameEditingFinished takes a blank field with several nodes as no change, so leaving it
        // does not rename them.
        const bool same =
            std::ranges::all_of(nodes, [&nodes](const LumNode* node) { return node->name == nodes.front()->name; });
        nameEdit_->setVisible(named);
        nameLabel_->setVisible(named);
        nameEdit_->setText(same ? nodes.front()->name : QString());
    }
    const bool models =
        std::ranges::all_of(nodes, [](const LumNode* node) { return node->iconKind() == LumNode::ModelIcon; });
    // Must come before refreshModelSets, which returns at once while this box is hidden.
    modelSetBox_->setVisible(models);
    refreshRenderLayers();
    refreshMaterial();
    refreshModelSets();
}

// A node without an object, or whose object shows nothing, falls back to its own id. Nodes that
// resolve to the same shown object share an id, so rounding set through one of them applies to the
// others as well.
int LumObjectProperties::coreObjectId(const LumNode* node)
{
    const zevObject* shown = node->object ? node->object->instanced() : nullptr;
    return shown ? shown->id : node->objectId;
}

// Needs at least one node. The defaults are set first, so that the sliders show 0 and 30 rather
// than the values of the last choice when there is no renderer.
void LumObjectProperties::readRoundedEdges()
{
    radius_ = 0;
    minEdgeAngle_ = 30;
    if (zevRT_api* api = LumContext::instance()->renderContext->api)
        api->get_object_value(coreObjectId(nodes_.front()), radius_, minEdgeAngle_);
    // Brings the values into the range of the sliders: an angle of 10 becomes 30, and a radius of
    // -1 becomes 0.
    minEdgeAngle_ = std::max(minEdgeAngle_, 30.0f);
    radius_ = std::max(radius_, 0.0f);
    radiusEdit_->updateValue();
    edgeAngleEdit_->updateValue();
}

// The renderer takes radius and angle together, so both are sent whichever slider moved. If the
// first node has an angle of 60 and the second 90, moving the radius gives both the new radius and
// 60.
void LumObjectProperties::radiusUpdated()
{
    zevRT_api* api = LumContext::instance()->renderContext->api;
    for (const LumNode* node : std::as_const(nodes_))
        if (api)
            api->set_object_value(coreObjectId(node), radius_, minEdgeAngle_);
}

void LumObjectProperties::minEdgeAngleUpdated()
{
    radiusUpdated();
}

// Chooses between two states by counting distinct material ids. Ids 4 and 4 make one entry, so the
// name and the edit button are shown; 4 and 7 make two, so these are hidden and the link button
// appears, with the first node's material in its tooltip.
void LumObjectProperties::refreshMaterial()
{
    if (nodes_.isEmpty())
        return;
    const LumNode* first = nodes_.front();
    std::set<int> ids;
    for (const LumNode* node : std::as_const(nodes_))
        ids.insert(node->materialId);
    // A single node always gives one distinct id, so for it the test is whether it has a material
    // at all: a negative id means none.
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

// The first node can speak for the others because the edit button is shown when they share a
// material.
void LumObjectProperties::editMaterial()
{
    if (nodes_.isEmpty() || nodes_.front()->materialId < 0)
        return;
    const LumNode* node = nodes_.front();
    emit LumContext::instance()->realtimeContext->editMaterial(node->materialId, node->objectId);
}

// The first node's material is the one that is kept: ids 4, 7 and 9 have 4 assigned to the second
// and third node. The order of the choice therefore decides the result.
void LumObjectProperties::linkMaterial()
{
    LumContext& context = *LumContext::instance();
    {
        // Lives until the inner scope ends, so the assignments form one undo step that is closed
        // before the panel is refreshed.
        const LumUndo::Group step(*context.undo);
        if (nodes_.size() >= 2 && nodes_.front()->materialId >= 0)
            for (LumNode* node : nodes_.mid(1))
                node->assignMaterial(nodes_.front()->materialId);
        context.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
    }
    refreshMaterial();
}

// Unlike linking, this includes the first node. The changes are again grouped into one undo step.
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
    // Trims the ends and joins runs of blanks, so "  Front   wheel " becomes "Front wheel".
    const QString name = nameEdit_->text().simplified();
    if (name.isEmpty()) {
        // Blank text is an error for one node, whose old name is put back. For several it is how
        // differing names are shown, so it is passed over in silence.
        if (nodes_.size() == 1) {
            LumShell::warning(this, tr("Name"), tr("Please specify a valid name for the object."));
            nameEdit_->setText(nodes_.front()->name);
        }
        return;
    }
    LumUndo& undo = *LumContext::instance()->undo;
    const LumUndo::Group step(undo);
    for (LumNode* node : std::as_const(nodes_)) {
        // Skips unchanged names, so that merely leaving the field records no rename.
        if (node->name == name)
            continue;
        // Renames of one node in a row are one step, which brings back the name from before the first.
        undo.push(LumUndo::Rename, node)->text = node->name;
        // Comes after the push, which has to store the old name while the node still has it.
        node->setName(name);
    }
    nameEdit_->setText(name);
}

// The text is returned as typed, without simplifying it; callers that want it tidied do so
// themselves. Cancelling and blank input look the same to them, and both end the action.
QString LumObjectProperties::askName(const QString& title, const QString& label, const QString& start)
{
    // Naming the window hints turns off Qt's default ones, which leaves a title bar with just the
    // title.
    QInputDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(title);
    LumLayout::wideEnoughForTitle(&dialog);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(start);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted || dialog.textValue().simplified().isEmpty())
        return {};
    return dialog.textValue();
}

void LumObjectProperties::refreshRenderLayers()
{
    std::set<int> layers;
    for (LumNode* node : std::as_const(nodes_))
        layers.insert(node->renderLayer());
    // Clearing and refilling would otherwise report changes of the current entry to whoever
    // listens to the list.
    const QSignalBlocker blocker(renderLayerList_);
    renderLayerList_->clear();
    renderLayerList_->addItem(tr("None"), none);
    LumSceneModel& model = sceneModel();
    QStringList names = model.renderLayers();
    // Parts may name layers that the scene does not list.
    if (names.isEmpty() && model.isRenderLayerUsed(none)) {
        for (int i = 0; i < firstLayers; ++i)
            model.addRenderLayer(tr("Layer %1").arg(i));
        names = model.renderLayers();
    }
    // Sorting by name changes the order of the entries but not their layer numbers, hence the
    // pairs. For Walls at 0 and Doors at 1 the list shows Doors first, and choosing it still gives
    // layer 1. The comparison is by character, so "Layer 10" comes before "Layer 2".
    QList<std::pair<QString, int>> sorted;
    for (int index = 0; index < names.size(); ++index)
        sorted.append({names[index], index});
    std::ranges::sort(sorted);
    for (const auto& [name, index] : sorted)
        renderLayerList_->addItem(name, index);
    if (layers.size() > 1) {
        renderLayerList_->insertItem(0, "-", mixed);
        // Inserting above the current entry leaves that entry current, so the dash has to be
        // selected explicitly.
        renderLayerList_->setCurrentIndex(0);
    } else if (layers.size() == 1) {
        // A layer that the scene does not list is not found, and the list then stays on None, its
        // first entry.
        if (const int entry = renderLayerList_->findData(*layers.begin()); entry >= 0)
            renderLayerList_->setCurrentIndex(entry);
    }
}

void LumObjectProperties::layerActivated(int index)
{
    const int layer = renderLayerList_->itemData(index).toInt();
    // The dash only says that the nodes differ; choosing it leaves their layers alone.
    if (layer == mixed)
        return;
    {
        const LumUndo::Group step(*LumContext::instance()->undo);
        for (LumNode* node : std::as_const(nodes_))
            node->setRenderLayer(layer);
        // Kept inside the undo group, so that one undo covers the new assignment and the layers
        // removed because of it.
        removeUndefinedLayers();
    }
    // The entries carry positions in the scene's list of layers, so they are rebuilt after a
    // removal.
    refreshRenderLayers();
}

// Drops each layer without users, including starter layers nobody chose. It runs from the last
// index down, because a removal moves the later layers up: with 1 and 2 unused among four,
// removing 2 leaves 1 in place, whereas going upwards would step over the layer that moved into
// the gap.
void LumObjectProperties::removeUndefinedLayers()
{
    LumSceneModel& model = sceneModel();
    for (int index = int(model.renderLayers().size()) - 1; index >= 0; --index)
        if (!model.isRenderLayerUsed(index))
            model.removeRenderLayer(index);
}

// Asks again until the scene accepts the name or the dialog is cancelled or left blank. A negative
// index from the scene model is taken to mean that the name is in use.
void LumObjectProperties::addLayer()
{
    for (;;) {
        const QString name = askName(tr("Add Render Layer"), tr("Render Layer Name"), {});
        if (name.isEmpty())
            return;
        const LumUndo::Group step(*LumContext::instance()->undo);
        const int layer = sceneModel().addRenderLayer(name);
        if (layer >= 0) {
            // The nodes must join the new layer before the clean-up below, which would otherwise
            // find it unused and remove it.
            for (LumNode* node : std::as_const(nodes_))
                node->setRenderLayer(layer);
            removeUndefinedLayers();
            refreshRenderLayers();
            return;
        }
        LumShell::warning(this, tr("Render Layer"),
                          tr("Render layer %1 already exists. Please choose another name.").arg(name));
    }
}

void LumObjectProperties::removeFromLayer()
{
    // Layer indices start at 0, so an entry with negative data names no layer to leave.
    if (renderLayerList_->currentData().toInt() < 0)
        return;
    for (LumNode* node : std::as_const(nodes_))
        node->setRenderLayer(none);
    removeUndefinedLayers();
    refreshRenderLayers();
}

void LumObjectProperties::renameLayer()
{
    // Read once before the loop: the list is not refilled until a rename succeeds, so the index
    // stays right over repeated attempts.
    const int layer = renderLayerList_->currentData().toInt();
    if (layer < 0)
        return;
    for (;;) {
        const QString name =
            askName(tr("Rename Render Layer"), tr("Render Layer Name"), renderLayerList_->currentText());
        if (name.isEmpty())
            return;
        // A refused name opens the dialog again, starting from the present name. After success the
        // list is rebuilt, since the new name may sort elsewhere.
        if (sceneModel().renameRenderLayer(layer, name))
            return refreshRenderLayers();
    }
}

void LumObjectProperties::refreshModelSets()
{
    // isHidden asks about this box itself. isVisible would also be false while the whole panel is
    // not on screen, and the list would then miss its update.
    if (modelSetBox_->isHidden())
        return;
    const QSignalBlocker blocker(modelSetList_);
    modelSetList_->clear();
    // None carries data while the named sets below carry none; modelSetActivated relies on this
    // difference.
    modelSetList_->addItem(tr("None"), none);
    for (const QString& name : sceneModel().modelSetNames())
        modelSetList_->addItem(name);
    std::set<QString> sets;
    for (const LumNode* node : std::as_const(nodes_))
        sets.insert(node->modelSet());
    if (sets.size() > 1) {
        modelSetList_->insertItem(0, QString(), mixed);
        modelSetList_->setCurrentIndex(0);
    } else if (!nodes_.isEmpty()) {
        const QString own = nodes_.front()->modelSet();
        // A node without a set selects None directly. A set missing from the list gives -1, which
        // the next line turns into 0, again None.
        const int entry = own.isEmpty() ? 0 : modelSetList_->findText(own, Qt::MatchExactly);
        modelSetList_->setCurrentIndex(std::max(entry, 0));
    }
}

// An empty name takes the nodes out of their set.
void LumObjectProperties::setModelSets(const QString& name)
{
    for (LumNode* node : std::as_const(nodes_))
        node->setModelSet(name);
}

void LumObjectProperties::modelSetActivated(const QString& text)
{
    // Named sets have no data and count as 0 here, so their text is used as the name.
    const int data = modelSetList_->currentData().isValid() ? modelSetList_->currentData().toInt() : 0;
    if (data == mixed)
        return;
    // None is recognised by its data, so its translated label is not stored as the name of a set.
    setModelSets(data == none ? QString() : text);
    // The nodes now agree, so the blank entry goes. The validity check is needed because missing
    // data also converts to 0.
    if (modelSetList_->itemData(0).toInt() == mixed && modelSetList_->itemData(0).isValid())
        modelSetList_->removeItem(0);
}

// No separate record of the set is made here: it comes about by giving its name to the chosen
// nodes.
void LumObjectProperties::addModelSet()
{
    const QString name = askName(tr("Add Model Set"), tr("Model Set Name"), {});
    if (name.isEmpty())
        return;
    setModelSets(name.simplified());
    refreshModelSets();
}

void LumObjectProperties::removeModelSet()
{
    setModelSets({});
    refreshModelSets();
}

// Works by giving the new name to the chosen nodes, starting from the first node's set in the
// dialog. If they come from the sets Chairs and Tables, entering Seats puts them all into Seats.
void LumObjectProperties::renameModelSet()
{
    const QString name = askName(tr("Rename Model Set"), tr("Model Set Name"),
                                 nodes_.isEmpty() ? QString() : nodes_.front()->modelSet());
    if (name.isEmpty())
        return;
    setModelSets(name.simplified());
    refreshModelSets();
}
