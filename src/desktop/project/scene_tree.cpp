// The scene tree's rows and its look. Dragging inside it is in scene_tree_drops.cpp.

#include "desktop/project/scene_tree.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/project/animation_properties.h"
#include "desktop/project/camera_properties.h"
#include "desktop/widgets/cut_text_tips.h"
#include "desktop/widgets/drop_hover.h"
#include "desktop/widgets/icons.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <vector>

namespace {

bool hasCheckBox(int iconKind)
{
    switch (iconKind) {
    case LumNode::Group:
    case LumNode::Object:
    case LumNode::Light:
    case LumNode::ModelIcon:
    case LumNode::FirstMotionIcon:
    case LumNode::FirstMotionIcon + 1:
    case LumNode::FirstMotionIcon + 2:
    case LumNode::OtherMotionIcon:
        return true;
    default:
        return false;
    }
}

/// Hands a name editor's text over and closes it at a press anywhere outside it, as a press on another row does: the
/// view, the tool bar's buttons and the title bars take no keyboard focus, so a press there would leave the editor
/// open over its row while the user goes on with other things.
class LumEditorCloser : public QObject {
public:
    LumEditorCloser(QWidget* editor, QAbstractItemDelegate* delegate)
        : QObject(editor), editor_(editor), delegate_(delegate)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (done_ || (type != QEvent::MouseButtonPress && type != QEvent::NonClientAreaMouseButtonPress) ||
            !watched->isWidgetType())
            return false;
        const auto* pressed = static_cast<QWidget*>(watched);
        if (pressed == editor_ || editor_->isAncestorOf(pressed))
            return false;
        done_ = true;
        // The press may have made another window active first, which closed the editor already.
        if (!editor_->isVisible())
            return false;
        // An editor with the keys hands its text over as when it loses them to another row; taking them away also
        // keeps a later change of the active window from handing the text over twice.
        if (editor_->hasFocus()) {
            editor_->clearFocus();
            return false;
        }
        emit delegate_->commitData(editor_);
        emit delegate_->closeEditor(editor_, QAbstractItemDelegate::NoHint);
        return false;
    }

private:
    QWidget* editor_;
    QAbstractItemDelegate* delegate_;
    bool done_ = false;
};

/// Whether a key would edit a name typed in an editor: a letter, or Backspace, without a command modifier.
bool typesText(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return key.key() == Qt::Key_Backspace || (!key.text().isEmpty() && key.text().front().isPrint());
}

/// Whether the key only modifies others, as Shift does for a capital letter.
bool modifiesOnly(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

LumSceneTreeWidget* treeOf(QTreeWidgetItem* parent, LumSceneTreeWidget* given)
{
    return given ? given : parent ? qobject_cast<LumSceneTreeWidget*>(parent->treeWidget()) : nullptr;
}

} // namespace

/// Draws the rows as the style sheet has them, and then the check box of a selected row once more in the tree's own
/// colours: the sheet's white text of a selected row would draw its tick white on the box's white, so that a shown
/// part looked hidden. It also edits a name in place (F2), and a name typed there renames the node.
class LumSceneTreeDelegate : public LumCutTextDelegate {
public:
    explicit LumSceneTreeDelegate(LumSceneTreeWidget* tree) : LumCutTextDelegate(tree), tree_(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override
    {
        // The focus frame round a name looks like an open editor waiting for a new name, which only F2 opens. A
        // selected row shows where the keys go by its colour, and a row whose name cannot be edited has no frame.
        QStyleOptionViewItem option = given;
        if (!(index.flags() & Qt::ItemIsEditable) || (option.state & QStyle::State_Selected))
            option.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, option, index);
        if (!(option.state & QStyle::State_Selected))
            return;
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (!(item.features & QStyleOptionViewItem::HasCheckIndicator))
            return;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        QStyleOptionViewItem box = item;
        box.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
        box.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        box.state |= item.checkState == Qt::Checked            ? QStyle::State_On
                     : item.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                               : QStyle::State_Off;
        if (widget)
            box.palette = widget->palette();
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    }

    /// Only names are edited; the material column is not.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != 0)
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            new LumEditorCloser(editor, tree_->itemDelegate());
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The whole name, which the row may show shortened.
        auto* edit = qobject_cast<QLineEdit*>(editor);
        LumSceneTreeWidgetItem* row = rowOf(index);
        if (edit && row && row->node)
            edit->setText(row->node->name);
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && index.column() == 0)
            if (LumSceneTreeWidgetItem* row = rowOf(index))
                tree_->renameRow(row, edit->text());
    }

private:
    LumSceneTreeWidgetItem* rowOf(const QModelIndex& index) const
    {
        return static_cast<LumSceneTreeWidgetItem*>(tree_->itemFromIndex(index));
    }

    LumSceneTreeWidget* tree_;
};

LumSceneTreeWidgetItem::LumSceneTreeWidgetItem(QTreeWidgetItem* parent, LumNode* node, LumSceneTreeWidget* tree)
    : QTreeWidgetItem(parent), node(node), tree_(treeOf(parent, tree))
{
    if (tree_ && node)
        tree_->items_.insert(node, this);
    if (!node)
        return;
    refresh();
    if (hasCheckBox(node->iconKind())) {
        hasVisibilityCheck = true;
        setCheckState(0, node->hidden ? Qt::Unchecked : Qt::Checked);
    }
    // Names are edited in place as in the Name field of the row's properties, by that field's rules.
    if (LumSceneTreeWidget::renamable(*this))
        setFlags(flags() | Qt::ItemIsEditable);
}

LumSceneTreeWidgetItem::LumSceneTreeWidgetItem(LumSceneTreeWidget* tree, const QString& text, const QIcon& icon,
                                               LumNode* node)
    : QTreeWidgetItem(tree), node(node), tree_(tree), fixedTitle_(text)
{
    if (node)
        tree_->items_.insert(node, this);
    setText(0, text);
    setIcon(icon);
}

LumSceneTreeWidgetItem::~LumSceneTreeWidgetItem()
{
    if (tree_ && node) {
        const auto place = tree_->items_.constFind(node);
        if (place != tree_->items_.cend() && place.value() == this)
            tree_->items_.erase(place);
    }
    if (tree_ && (tree_->dropTargetItem_ == this || tree_->insertAfterItem_ == this))
        tree_->dropTargetItem_ = tree_->insertAfterItem_ = nullptr;
    if (tree_)
        tree_->runningDrag_.removeAll(this);
}

QString LumSceneTreeWidgetItem::title() const
{
    return fixedTitle_.isNull() ? LumSceneModel::shownCameraName(*node) : fixedTitle_;
}

void LumSceneTreeWidgetItem::refresh()
{
    setText(0, title());
    setToolTip(0, title());
    if (!fixedTitle_.isNull())
        return;
    if (!node->materialPart) {
        const QString material = node->materialName();
        setText(1, material.isEmpty() ? QStringLiteral("-") : material);
    }
    setIcon(nodeIcon(node));
}

void LumSceneTreeWidgetItem::setIcon(const QIcon& icon)
{
    const QSignalBlocker blocker(treeWidget());
    QTreeWidgetItem::setIcon(0, icon);
}

void LumSceneTreeWidgetItem::addModelRows(QTreeWidgetItem* parent, LumNode& top,
                                          const std::function<void(LumNode&, QTreeWidgetItem*)>& made)
{
    top.visitWith(parent, [&made](LumNode& node, QTreeWidgetItem* holder) -> std::optional<QTreeWidgetItem*> {
        if (!node.shown || node.deleted)
            return holder;
        if (const int kind = node.iconKind();
            kind != LumNode::ModelIcon && kind != LumNode::Group && kind != LumNode::Object)
            return std::nullopt;
        auto* item = new QTreeWidgetItem(holder, {node.name});
        item->setIcon(0, nodeIcon(&node));
        item->setToolTip(0, node.name);
        made(node, item);
        return item;
    });
}

QIcon LumSceneTreeWidgetItem::nodeIcon(const LumNode* node)
{
    const bool linked = node->kind == LumNode::Animation && node->animationId() != -1;
    switch (node->iconKind()) {
    case LumNode::Group:
        return lumIcon("project/group");
    case LumNode::Object:
        return lumIcon("project/geometry");
    case LumNode::Camera:
        return lumIcon(LumContext::instance()->sceneModel->activeCamera() == node ? "project/active_camera"
                                                                                  : "project/inactive_camera");
    case LumNode::Light:
        return lumIcon("project/light");
    case LumNode::ModelIcon:
        return lumIcon("project/model");
    case LumNode::FirstMotionIcon:
        return lumIcon(linked ? "project/translation_linked" : "project/tree_translation");
    case LumNode::FirstMotionIcon + 1:
        return lumIcon(linked ? "project/rotation_linked" : "project/tree_rotation");
    case LumNode::FirstMotionIcon + 2:
    case LumNode::OtherMotionIcon:
        return lumIcon(linked ? "project/turntable_linked" : "project/tree_turntable");
    default:
        return {};
    }
}

void LumSceneTreeWidgetItem::nodeStateChanged(int change)
{
    switch (change) {
    case LumSceneModel::Deleted:
        setHidden(true);
        break;
    case LumSceneModel::Undeleted:
        setHidden(false);
        break;
    case LumSceneModel::Hidden:
    case LumSceneModel::Shown:
        if (hasVisibilityCheck)
            setCheckState(0, change == LumSceneModel::Hidden ? Qt::Unchecked : Qt::Checked);
        break;
    default:
        break;
    }
}

LumSceneTreeWidget::LumSceneTreeWidget(LumContext* context) : context_(context)
{
    header()->show();
    setColumnCount(2);
    setHeaderLabels({tr("Parts"), tr("Materials")});
    setAcceptDrops(true);
    setSelectionMode(ExtendedSelection);
    setIndentation(10);
    setAutoExpandDelay(200);
    setAutoScroll(true);
    LumDropHover::install(this);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    setColumnWidth(0, 250);
    setAlternatingRowColors(true);
    setStyleSheet(styleSheetText());
    setItemDelegate(new LumSceneTreeDelegate(this));
    // Names are edited in place with F2 only: a double click belongs to the row's own action.
    setEditTriggers(EditKeyPressed);
    setUniformRowHeights(true);

    const LumSceneModel* model = context->sceneModel;
    connect(model, &LumSceneModel::nodeMoved, this, &LumSceneTreeWidget::followMove);
    connect(model, &LumSceneModel::nodeAdded, this, &LumSceneTreeWidget::followAddition);
    connect(model, &LumSceneModel::nodeStateChanged, this, [this](LumNode* node, LumSceneModel::NodeState state) {
        if (LumSceneTreeWidgetItem* row = itemOf(node)) {
            // The view looks each changed row up among all that it shows, unless a layout is due anyway: hiding or
            // undoing thousands of parts would take time that grows with the square of their number.
            scheduleDelayedItemsLayout();
            row->nodeStateChanged(state);
        }
    });
    connect(model, &LumSceneModel::nodeRenamed, this, [this](LumNode* node) {
        if (LumSceneTreeWidgetItem* row = itemOf(node))
            row->setText(0, row->title());
    });
    connect(model, &LumSceneModel::nodeMaterialChanged, this, [this](LumNode* node) {
        if (LumSceneTreeWidgetItem* row = itemOf(node))
            row->refresh();
    });
}

bool LumSceneTreeWidget::renamable(const LumSceneTreeWidgetItem& row)
{
    const LumNode* node = row.node;
    if (!node || !row.fixedTitle_.isNull())
        return false;
    switch (node->kind) {
    case LumNode::Group:
    case LumNode::Object:
    case LumNode::Light:
        return true;
    case LumNode::Animation:
        return node->animation() != nullptr;
    case LumNode::Camera:
        return LumCameraProperties::nameEditable(*node);
    default:
        return false;
    }
}

bool LumSceneTreeWidget::renameRow(LumSceneTreeWidgetItem* row, const QString& typed)
{
    LumNode* node = row->node;
    bool renamed = false;
    if (node && (row->flags() & Qt::ItemIsEditable)) {
        if (node->kind == LumNode::Animation) {
            renamed = typed != node->name;
            if (renamed)
                LumAnimationProperties::renameAnimation(*context_, *node, typed);
        } else if (node->kind == LumNode::Camera) {
            renamed = LumCameraProperties::renameCamera(*node, typed, this);
        } else {
            renamed = renameModelRow(*node, typed);
        }
    }
    // A refusal's warning lets events run, so the row is looked up again.
    if (LumSceneTreeWidgetItem* shown = node ? itemOf(node) : row)
        shown->setText(0, shown->title());
    return renamed;
}

bool LumSceneTreeWidget::renameModelRow(LumNode& node, const QString& typed)
{
    const QString name = typed.simplified();
    if (name.isEmpty() || name == node.name)
        return false;
    LumUndo& undo = *context_->undo;
    const LumUndo::Group step(undo);
    // Renames of one node in a row are one step, which brings back the name from before the first.
    undo.push(LumUndo::Rename, &node)->text = node.name;
    node.setName(name);
    return true;
}

bool LumSceneTreeWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = QTreeWidget::edit(index, trigger, event);
    if (!editing && trigger == EditKeyPressed && index.isValid() && index.column() == 0) {
        nameRefused_ = true;
        showKeepsItsName();
    }
    return editing;
}

void LumSceneTreeWidget::showKeepsItsName()
{
    QTreeWidgetItem* row = currentItem();
    if (!row)
        return;
    const QRect place = visualItemRect(row);
    QToolTip::showText(viewport()->mapToGlobal(place.bottomLeft()), tr("\"%1\" cannot be renamed.").arg(row->text(0)),
                       viewport(), place);
}

bool LumSceneTreeWidget::event(QEvent* event)
{
    // The letters of a name that cannot be given would otherwise fire the window's hot keys.
    if (nameRefused_ && event->type() == QEvent::ShortcutOverride && typesText(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

void LumSceneTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (nameRefused_ && typesText(*event)) {
        showKeepsItsName();
        event->accept();
        return;
    }
    if (event->key() != Qt::Key_F2 && !modifiesOnly(*event))
        nameRefused_ = false;
    QTreeWidget::keyPressEvent(event);
}

void LumSceneTreeWidget::focusOutEvent(QFocusEvent* event)
{
    nameRefused_ = false;
    QTreeWidget::focusOutEvent(event);
}

LumSceneTreeWidget::~LumSceneTreeWidget()
{
    // The rows go before the table that finds them.
    const QSignalBlocker blocker(this);
    clearRows();
}

QString LumSceneTreeWidget::styleSheetText()
{
    return QStringList{
        "QTreeView::branch:has-siblings:!adjoins-item { border-image: url(:/ui/vline.svg) 0; }",
        "QTreeView::branch:has-siblings:adjoins-item { border-image: url(:/ui/branch-more.svg) 0; }",
        "QTreeView::branch:!has-children:!has-siblings:adjoins-item { border-image: url(:/ui/branch-end.svg) 0; }",
        "QTreeView::branch:has-children:!has-siblings:closed, QTreeView::branch:closed:has-children:has-siblings \n"
        "{ border-image: none; image: url(:/ui/branch-closed.svg); }",
        "QTreeView::branch:open:has-children:!has-siblings, QTreeView::branch:open:has-children:has-siblings \n"
        "{ border-image: none; image: url(:/ui/branch-open.svg); }",
        "QTreeView::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #b0c9f1, "
        "stop: 1 #7f9ed1); color: white; }",
    }
        .join('\n');
}

LumSceneTreeWidgetItem* LumSceneTreeWidget::sceneItemAt(const QPoint& point) const
{
    return static_cast<LumSceneTreeWidgetItem*>(itemAt(point));
}

LumSceneTreeWidgetItem* LumSceneTreeWidget::currentSceneItem() const
{
    return static_cast<LumSceneTreeWidgetItem*>(currentItem());
}

QList<LumSceneTreeWidgetItem*> LumSceneTreeWidget::selectedSceneItems() const
{
    QList<LumSceneTreeWidgetItem*> items;
    for (QTreeWidgetItem* item : selectedItems())
        items.append(static_cast<LumSceneTreeWidgetItem*>(item));
    return items;
}

bool LumSceneTreeWidget::isDescendant(const QTreeWidgetItem* ancestor, const QTreeWidgetItem* item)
{
    for (const QTreeWidgetItem* above = item ? item->parent() : nullptr; above; above = above->parent())
        if (above == ancestor)
            return true;
    return false;
}

void LumSceneTreeWidget::collapseSubtree(QTreeWidgetItem* item)
{
    visitSubtree(item, [](QTreeWidgetItem* row) { return row->setExpanded(false), true; });
}

void LumSceneTreeWidget::expandSubtree(QTreeWidgetItem* item)
{
    // With a layout of the rows due, the view only notes each row that opens, and then lays out all of them once;
    // otherwise it would lay out the rows and its scroll bars again for each of an assembly's many rows.
    if (auto* tree = qobject_cast<LumSceneTreeWidget*>(item->treeWidget()))
        tree->scheduleDelayedItemsLayout();
    std::vector<std::pair<QTreeWidgetItem*, int>> pending{{item, depthOf(item)}};
    while (!pending.empty()) {
        const auto [row, depth] = pending.back();
        pending.pop_back();
        setRowExpanded(row, depth, true);
        if (depth < deepestOpenRow)
            for (int i = row->childCount(); i-- > 0;)
                pending.emplace_back(row->child(i), depth + 1);
    }
}

void LumSceneTreeWidget::collectItems(QTreeWidgetItem* item, QSet<QTreeWidgetItem*>& items)
{
    visitSubtree(item, [&](QTreeWidgetItem* row) { return items.insert(row), true; });
}

void LumSceneTreeWidget::setMaterialText(QTreeWidgetItem* item, int materialId, const QString& name)
{
    visitSubtree(item, [&](QTreeWidgetItem* row) {
        const LumNode* node = static_cast<LumSceneTreeWidgetItem*>(row)->node;
        if (node && node->materialId == materialId)
            row->setText(1, name);
        return true;
    });
}

void LumSceneTreeWidget::applyHiddenState(QTreeWidgetItem* item)
{
    visitSubtree(item, [](QTreeWidgetItem* row) {
        const LumNode* node = static_cast<LumSceneTreeWidgetItem*>(row)->node;
        if (node && (!node->shown || node->deleted)) {
            row->setHidden(true);
            return false;
        }
        return true;
    });
}

QList<LumSceneTreeWidgetItem*> LumSceneTreeWidget::withoutNested(const QList<LumSceneTreeWidgetItem*>& items)
{
    const QSet<const QTreeWidgetItem*> members(items.begin(), items.end());
    QList<LumSceneTreeWidgetItem*> outermost;
    for (LumSceneTreeWidgetItem* item : items) {
        bool nested = false;
        for (const QTreeWidgetItem* above = item->parent(); above && !nested; above = above->parent())
            nested = members.contains(above);
        if (!nested)
            outermost.append(item);
    }
    return outermost;
}

void LumSceneTreeWidget::placeItem(LumSceneTreeWidgetItem* item)
{
    LumNode* node = item->node;
    LumSceneTreeWidgetItem* parentItem = nullptr;
    for (LumNode* above = node->parent; above && !parentItem; above = above->parent)
        parentItem = itemOf(above);
    if (!parentItem)
        return;

    // The nearest earlier row among the node's siblings, or among those of an ancestor without a row of its own.
    int index = 0;
    for (const LumNode* branch = node; branch->parent && itemOf(branch) != parentItem; branch = branch->parent) {
        const auto& siblings = branch->parent->children;
        const auto self = std::find_if(siblings.begin(), siblings.end(),
                                       [branch](const auto& child) { return child.get() == branch; });
        for (auto earlier = self; earlier != siblings.begin();) {
            --earlier;
            if (LumSceneTreeWidgetItem* row = itemOf(earlier->get()); row && row->parent() == parentItem) {
                index = parentItem->indexOfChild(row) + 1;
                break;
            }
        }
        if (index > 0 || itemOf(branch->parent) == parentItem)
            break;
    }
    parentItem->insertChild(index, item);
}

void LumSceneTreeWidget::insertRows(QTreeWidgetItem* parent, LumNode* top)
{
    // Each node with the row that its rows go under; a row is expanded once its rows are in.
    struct Step {
        LumNode* node;
        QTreeWidgetItem* holder;
        int depth; ///< of the holder's rows
        bool leaving;
    };
    std::vector<Step> pending{{top, parent, parent ? depthOf(parent) + 1 : 0, false}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (step.leaving) {
            setRowExpanded(step.holder, step.depth - 1, step.node->isExpanded());
            continue;
        }
        QTreeWidgetItem* holder = step.holder;
        int depth = step.depth;
        if (!step.node->deleted && step.node->shown) {
            auto* row = new LumSceneTreeWidgetItem(step.holder, step.node, this);
            row->setSelected(step.node->selected);
            holder = row;
            ++depth;
            pending.push_back({step.node, row, depth, true});
        }
        for (auto child = step.node->children.rbegin(); child != step.node->children.rend(); ++child)
            pending.push_back({child->get(), holder, depth, false});
    }
}

bool LumSceneTreeWidget::confirmHierarchyChange()
{
    LumConfigurationContext& configuration = *context_->configuration;
    if (!configuration.warningChangeSceneHierarchy)
        return true;
    QDialog dialog(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(tr("Change Scene Hierarchy"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("You are about to make changes to the scene hierarchy.\nThis will break update "
                                    "geometry and live linking.\nDo you wish to continue?")));
    auto* quiet = new QCheckBox(tr("Do not show this message again"));
    layout->addWidget(quiet);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Yes)->setText(tr("Continue"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return false;
    configuration.warningChangeSceneHierarchy = !quiet->isChecked();
    return true;
}

void LumSceneTreeWidget::contextMenuEvent(QContextMenuEvent* event)
{
    emit popupMenu(event);
}

void LumSceneTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (LumSceneTreeWidgetItem* item = sceneItemAt(event->position().toPoint()))
        emit itemDoubleClick(item);
    QTreeWidget::mouseDoubleClickEvent(event);
}
