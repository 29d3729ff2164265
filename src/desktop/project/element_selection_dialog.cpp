/*
 * Builds a tree of the scene's elements, keeps its selection in step with picks in the view, and
 * reports the one the user settles on. The tree is filled once, in the constructor, and each row
 * carries its node as a pointer that nodeOf reads back. A selection made in the tree is marked
 * through the pick object, while a pick in the view selects its row with the tree's signals
 * blocked. The buttons and the end of the pick all lead to finish, which stops the pick, closes
 * the window and emits the result last.
 */
#include "desktop/project/element_selection_dialog.h"

#include "desktop/app/context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/realtime/pivot_pick.h"
#include "desktop/widgets/icons.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The pointer travels through QVariant as void*, so the type read here must stay the one makeItem
// stores. The row does not own the node.
LumNode* nodeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<LumNode*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

bool isListedBelow(const LumNode& node)
{
    const int kind = node.iconKind();
    return kind == LumNode::ModelIcon || kind == LumNode::Group || kind == LumNode::Object;
}

} // namespace

LumElementSelectionDialog::LumElementSelectionDialog(LumContext* context, LumNode* current, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), context_(context),
      tree_(new LumDeepTreeWidget),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset)),
      node_(current), pick_(new LumPivotPick(context, this))
{
    setWindowTitle(tr("Pivot Selection"));
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please select an element from the tree")));
    layout->addWidget(tree_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::clicked, this, &LumElementSelectionDialog::clicked);

    // The root stands for the whole scene, which is no element to choose.
    if (LumNode* root = context_->sceneModel->root()) {
        for (const auto& node : root->children)
            addRows(*node);
    }
    // makeItem has already selected the row of the current node. The selection signal is connected
    // only after this block, so the mark is made by hand here.
    if (const QList<QTreeWidgetItem*> chosen = tree_->selectedItems(); !chosen.isEmpty()) {
        tree_->scrollToItem(chosen.front());
        pick_->mark(nodeOf(chosen.front()));
    }
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &LumElementSelectionDialog::itemSelectionChanged);
    resize(300, 500);

    // The view's clicks and its Done control, and the marks of the selection, while the window is open.
    connect(pick_, &LumPivotPick::picked, this, &LumElementSelectionDialog::pickPivot);
    connect(pick_, &LumPivotPick::finished, this, &LumElementSelectionDialog::pickPivotClosed);
    // Started last, when the tree is filled and both signals of the pick are connected.
    pick_->start();
}

LumElementSelectionDialog::~LumElementSelectionDialog()
{
    // The owner may delete the window without finish having run, so the pick is stopped here as
    // well. It is a child of this object and still exists at this point.
    pick_->stop();
}

void LumElementSelectionDialog::centerOver(QWidget* window, QWidget* other)
{
    // The middle pixel in the other widget's own coordinates, mapped to the screen because a
    // top-level window is moved in screen coordinates. A width of 400 gives x = 199.
    const QPoint centre = other->mapToGlobal(QPoint((other->width() - 1) / 2, (other->height() - 1) / 2));
    window->move(centre - QPoint(window->width() / 2, window->height() / 2));
}

QTreeWidgetItem* LumElementSelectionDialog::makeItem(LumNode& node, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, node.name);
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&node)));
    switch (node.iconKind()) {
    case LumNode::Group:
        item->setIcon(0, lumIcon(QStringLiteral("project/group")));
        break;
    case LumNode::Object:
        item->setIcon(0, lumIcon(QStringLiteral("project/geometry")));
        break;
    case LumNode::ModelIcon:
        item->setIcon(0, lumIcon(QStringLiteral("project/model")));
        break;
    default:
        break;
    }
    // The item was made with its parent, so it is in the tree by now and can be selected.
    if (&node == node_)
        item->setSelected(true);
    return item;
}

/// Below a row, only groups and parts are listed; at the top, also what else has a row of its own but animations.
void LumElementSelectionDialog::addRows(LumNode& top)
{
    QTreeWidgetItem* const topLevel = tree_->invisibleRootItem();
    // What the visitor returns becomes the parent handed to the node's children; an empty optional
    // leaves the whole subtree out.
    top.visitWith(topLevel, [&](LumNode& node, QTreeWidgetItem* parent) -> std::optional<QTreeWidgetItem*> {
        // While the parent is still the invisible root, no row stands above this node and the
        // wider rule applies. A node without a row returns that same parent, so its children are
        // judged as top rows in turn.
        if (parent == topLevel) {
            if (!node.shown || node.deleted || node.kind == LumNode::Animation)
                return parent;
            QTreeWidgetItem* item = makeItem(node, parent);
            item->setExpanded(true);
            return item;
        }
        if (node.shown && !node.deleted && isListedBelow(node))
            return makeItem(node, parent);
        if (node.deleted || node.kind == LumNode::Animation || node.kind == LumNode::Camera ||
            node.kind == LumNode::Light)
            return std::nullopt;
        // A node that gets no row may still hold some that do. They hang below the nearest row
        // above: a listed part under an unlisted node below row A becomes a child of A.
        return parent;
    });
}

QTreeWidgetItem* LumElementSelectionDialog::findItem(const LumNode* node) const
{
    QTreeWidgetItem* found = nullptr;
    LumDeepTreeWidget::visitSubtree(tree_->invisibleRootItem(), [&](QTreeWidgetItem* item) {
        // The invisible root is visited too and carries no node, so without this test it would
        // match a search for null.
        if (!found && item != tree_->invisibleRootItem() && nodeOf(item) == node)
            found = item;
        return !found;
    });
    return found;
}

void LumElementSelectionDialog::itemSelectionChanged()
{
    if (const QList<QTreeWidgetItem*> chosen = tree_->selectedItems(); !chosen.isEmpty())
        pick_->mark(nodeOf(chosen.front()));
}

void LumElementSelectionDialog::pickPivot(LumNode* node)
{
    // Without the blocker, clearing and selecting would run itemSelectionChanged and mark the node
    // that the pick has just reported. A node without a row leaves nothing selected, and OK then
    // reports null.
    const QSignalBlocker blocker(tree_);
    tree_->clearSelection();
    if (QTreeWidgetItem* found = findItem(node)) {
        found->setSelected(true);
        tree_->scrollToItem(found);
    }
}

void LumElementSelectionDialog::pickPivotClosed()
{
    // The pick has ended with the Done control; the choice is taken as with OK.
    const QList<QTreeWidgetItem*> chosen = tree_->selectedItems();
    finish(true, chosen.isEmpty() ? nullptr : nodeOf(chosen.front()));
}

void LumElementSelectionDialog::clicked(QAbstractButton* button)
{
    switch (buttons_->standardButton(button)) {
    case QDialogButtonBox::Ok: {
        const QList<QTreeWidgetItem*> chosen = tree_->selectedItems();
        return finish(true, chosen.isEmpty() ? nullptr : nodeOf(chosen.front()));
    }
    case QDialogButtonBox::Reset:
        return finish(true, nullptr);
    default:
        return finish(false, nullptr);
    }
}

void LumElementSelectionDialog::finish(bool report, LumNode* chosen)
{
    // Cancel skips this block and leaves the scene's selection and node_ as they are.
    if (report) {
        node_ = chosen;
        context_->selection->clear(false);
    }
    // The signal comes after the pick has ended and the window has closed, and no member is used
    // after it.
    pick_->stop();
    close();
    if (report)
        emit nodeSelected(chosen);
}

void LumElementSelectionDialog::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    const QAction* collapse = menu.addAction(tr("Collapse All"));
    // A menu dismissed without a choice gives null, which differs from the action as well.
    if (menu.exec(event->globalPos()) != collapse)
        return;
    // Only the top rows are folded; rows below them keep their own state and show it when their
    // parent is opened again.
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(false);
}
