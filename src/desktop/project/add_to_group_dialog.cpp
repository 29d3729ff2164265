/*
 * Lets the user choose a target group from a tree of the scene's groups, leaving out the nodes
 * being moved and all below them. The constructor builds the rows under "Models", which stands for
 * the scene's root, and opens the branch where the nodes are now. The dialog moves nothing: after
 * it is accepted, the caller asks `selectedGroupItem` for the matching row of the scene tree. A
 * new group is the exception, as it enters the scene at once.
 */
#include "desktop/project/add_to_group_dialog.h"

#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/project/scene_tree.h"
#include "desktop/widgets/deep_tree.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/shell.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHash>
#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const char* geometryKey = "LumAddToGroupDialog.geometry";

} // namespace

// `sceneTree` is kept by reference and has to outlive the dialog. `moving_` has to be filled
// before the rows are built, since `addGroupRows` tests against it.
LumAddToGroupDialog::LumAddToGroupDialog(QWidget* parent, const QList<LumNode*>& nodes,
                                         const LumSceneTreeWidget& sceneTree)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint),
      tree_(new LumDeepTreeWidget), buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)),
      newGroupButton_(new QPushButton(tr("New Group"))), moving_(nodes.begin(), nodes.end()), sceneTree_(sceneTree)
{
    setWindowTitle(tr("Add to Group"));
    tree_->setColumnCount(1);
    tree_->setHeaderLabels({tr("Group")});
    tree_->setAlternatingRowColors(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setStyleSheet(LumSceneTreeWidget::styleSheetText());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    auto* row = new QHBoxLayout;
    row->addWidget(newGroupButton_);
    row->addStretch();
    row->addWidget(buttons_);
    layout->addLayout(row);
    connect(newGroupButton_, &QPushButton::clicked, this, &LumAddToGroupDialog::newGroupClicked);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The fixed size serves when no stored place could be restored.
    if (!lumRestorePlace(*this, QSettings(), geometryKey))
        resize(350, 700);

    LumNode* root = LumContext::instance()->sceneModel->root();
    auto* models = new QTreeWidgetItem(tree_, {tr("Models")});
    models->setIcon(0, lumIcon("project/model"));
    models->setData(0, Qt::UserRole, QVariant::fromValue<void*>(root));
    if (root)
        for (const auto& child : root->children)
            addGroupRows(models, *child);
    models->setExpanded(true);
    showRowHolding(nodes);

    // Connected before the Models row is selected: both buttons are first disabled, then that
    // selection reaches `itemSelectionChanged`, which enables them.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &LumAddToGroupDialog::itemSelectionChanged);
    newGroupButton_->setEnabled(false);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    models->setSelected(true);
}

LumAddToGroupDialog::~LumAddToGroupDialog()
{
    lumStorePlace(QSettings(), geometryKey, *this);
}

// The pointer went in as a `LumNode*` turned into `void*`, so it has to come out as exactly that
// type; storing a derived pointer directly would break the cast.
LumNode* LumAddToGroupDialog::nodeOf(const QTreeWidgetItem* item)
{
    return static_cast<LumNode*>(item->data(0, Qt::UserRole).value<void*>());
}

// What the visitor returns is the row that the node's children go under. A moving node returns
// nothing, which ends its branch, so a group can't be offered itself or its own descendants as a
// target. A node without a row passes on its holder: for group A, model M inside it and group B
// inside M, B's row lands directly under A.
void LumAddToGroupDialog::addGroupRows(QTreeWidgetItem* parent, LumNode& top)
{
    top.visitWith(parent, [this](LumNode& node, QTreeWidgetItem* holder) -> std::optional<QTreeWidgetItem*> {
        if (moving_.contains(&node))
            return std::nullopt;
        if (!node.shown || node.deleted || node.kind != LumNode::Group)
            return holder;
        auto* row = new QTreeWidgetItem(holder, {node.name});
        row->setIcon(0, lumIcon("project/group"));
        row->setData(0, Qt::UserRole, QVariant::fromValue<void*>(&node));
        return row;
    });
}

void LumAddToGroupDialog::showRowHolding(const QList<LumNode*>& nodes)
{
    if (nodes.isEmpty())
        return;
    // The groups above the first node, nearest first; the one that holds every node is the nearest that each of the
    // others meets on its way up.
    std::vector<const LumNode*> above;
    QHash<const LumNode*, size_t> place;
    for (const LumNode* group = nodes.front()->parent; group; group = group->parent) {
        place.insert(group, above.size());
        above.push_back(group);
    }
    // Places count upwards from the first node's parent at 0. If its groups are C, B and root, and
    // a second node lies directly in B, that node gives 1; the largest place, 1, names B, which
    // holds both. A node that shares none of them ends the search with nothing opened.
    size_t common = 0;
    for (const LumNode* node : nodes) {
        const LumNode* group = node->parent;
        while (group && !place.contains(group))
            group = group->parent;
        if (!group)
            return;
        common = std::max(common, place.value(group));
    }

    QHash<const LumNode*, QTreeWidgetItem*> rows;
    LumDeepTreeWidget::visitSubtree(tree_->invisibleRootItem(), [&rows](QTreeWidgetItem* item) {
        rows.insert(nodeOf(item), item);
        return true;
    });
    // The nearest of those groups, or of the groups above it, that the box lists; the Models row is always in sight.
    for (size_t at = common; at < above.size(); ++at) {
        QTreeWidgetItem* row = rows.value(above[at]);
        if (!row)
            continue;
        // Each parent is opened with its own depth: for a row at depth 3 the first parent gets 2
        // and the next 1.
        int depth = LumDeepTreeWidget::depthOf(row);
        for (QTreeWidgetItem* parent = row->parent(); parent; parent = parent->parent())
            LumDeepTreeWidget::setRowExpanded(parent, --depth, true);
        tree_->scrollToItem(row);
        return;
    }
}

// The selection lives in this dialog's tree, so the caller has to ask before destroying the
// dialog. The row returned belongs to the scene tree, not to this one.
LumSceneTreeWidgetItem* LumAddToGroupDialog::selectedGroupItem() const
{
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    return items.isEmpty() ? nullptr : sceneTree_.itemOf(nodeOf(items.front()));
}

void LumAddToGroupDialog::itemSelectionChanged()
{
    const bool chosen = !tree_->selectedItems().isEmpty();
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosen);
    newGroupButton_->setEnabled(chosen);
}

void LumAddToGroupDialog::newGroupClicked()
{
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (items.isEmpty())
        return;
    QInputDialog input(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    input.setWindowTitle(tr("New Group"));
    LumLayout::wideEnoughForTitle(&input);
    input.setLabelText(tr("Group name:"));
    input.setTextEchoMode(QLineEdit::Normal);
    // A name of nothing but spaces counts as empty. The simplified form serves for this test; the
    // group gets the text as typed.
    if (LumShell::instance().exec(input) != QDialog::Accepted || input.textValue().simplified().isEmpty())
        return;
    QTreeWidgetItem* parent = items.front();
    // The group is in the scene from here on, and cancelling the dialog afterwards doesn't take it
    // out.
    LumNode* added = nodeOf(parent) ? nodeOf(parent)->addGroup(input.textValue()) : nullptr;
    if (!added)
        return;
    // The scene tree makes its row when it hears of the group.
    if (LumSceneTreeWidgetItem* row = sceneTree_.itemOf(nodeOf(parent)))
        row->setExpanded(true);
    auto* item = new QTreeWidgetItem(parent, {added->name});
    item->setIcon(0, lumIcon("project/group"));
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(added));
    parent->setExpanded(true);
    // The parent is unselected first, so that `selectedItems().front()` is the new group. The
    // buttons go off and on again with the two selection changes.
    tree_->clearSelection();
    item->setSelected(true);
    // The keys go to the new group, and Return puts the parts into it rather than make another group or cancel.
    tree_->setCurrentItem(item);
    tree_->setFocus();
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
}
