/*
 * Provides the rule tree, the template list and a dialog for picking a scene node. In the tree,
 * cell edits and drops of materials or parts change the manager's current template first, save it
 * at once, and then update the row or ask for a refresh. Moving rows by drag changes only the tree
 * and announces it through updateItems(). The list renames and deletes that same current template,
 * so its current row must stand for it. The dialog hands its choice straight to the application's
 * selection.
 */
#include "desktop/materialtemplates/template_widgets.h"

#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/library/material_library.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/project/scene_tree.h"
#include "desktop/widgets/drag_formats.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>
#include <QStringListModel>
#include <QVBoxLayout>

#include <map>

namespace {

// Qt's item views give dragged rows this format, so it does not tell which view they come from;
// the move and drop handlers therefore compare event->source() too.
const QString rowsType = QStringLiteral("application/x-qabstractitemmodeldatalist");
const QString nodesType = QStringLiteral("DRAG_NODE_MOVE");
const QColor markerColor(20, 25, 80);
constexpr int sourceColumnWidth = 150;
constexpr int selectionDialogTreeWidth = 200;

const char* const treeStyle = "QTreeView::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                              "stop: 0 #b0c9f1, stop: 1 #7f9ed1); color: white; }\n";
const char* const listStyle = "QListView::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                              "stop: 0 #b0c9f1, stop: 1 #7f9ed1); color: white; }\n";

// Dereferences the instance, which therefore has to exist before anything here calls this.
LumContext& context()
{
    return *LumContext::instance();
}

// A non-null result implies that the manager exists; the template list relies on this when it uses
// the manager without a test of its own.
LumMaterialTemplate* currentTemplate()
{
    LumMaterialTemplateManager* manager = context().materialTemplateManager;
    return manager ? manager->currentTemplate : nullptr;
}

zevRT_api* mainApi()
{
    return context().renderContext ? context().renderContext->api : nullptr;
}

QString simplified(const QString& text)
{
    return text.simplified();
}

/// The material identifier that a material drag carries; -1 when it carries none.
int draggedMaterialId(const QMimeData& data)
{
    return lumDraggedId(data, data.hasFormat(LumDragFormat::libraryMaterial.one) ? LumDragFormat::libraryMaterial.one
                                                                                 : LumDragFormat::projectMaterial.one);
}

/// Edits go to the file at once; a failed save must not pass unnoticed.
void saveOrWarn(LumMaterialTemplate& tmpl, QWidget* parent)
{
    if (!tmpl.save(mainApi()))
        LumShell::warning(parent, QObject::tr("Material Template"),
                          QObject::tr("Could not save the material template %1.").arg(tmpl.path));
}

} // namespace

// The rule tree's delegate

QStringList LumMaterialTemplateTreeWidgetDelegate::namesMatching(const QStringList& names, const QString& typed)
{
    // Each typed word must occur somewhere in the name, in any order and case: "oak dark" finds
    // "Dark Oak Floor" but not "Light Oak". Text without words matches all names, so clearing the
    // field brings back the whole list.
    const QStringList words = typed.split(' ', Qt::SkipEmptyParts);
    QStringList matching;
    for (const QString& name : names)
        if (std::ranges::all_of(words, [&](const QString& word) { return name.contains(word, Qt::CaseInsensitive); }))
            matching.append(name);
    return matching;
}

// Returning null for the source cell of the default row keeps that cell from being edited. An
// editor for the second column collects the library's names anew, so materials added since the
// last edit are offered.
QWidget* LumMaterialTemplateTreeWidgetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                             const QModelIndex& index) const
{
    if (index.column() == 0 && index.data(LumMaterialTemplateTreeWidget::DefaultRole).toInt() == 1)
        return nullptr;
    auto* editor = new QLineEdit(parent);
    editor->setText(index.data().toString());
    connect(editor, &QLineEdit::editingFinished, this, &LumMaterialTemplateTreeWidgetDelegate::editingFinished);
    if (index.column() == 1) {
        materialNames_.clear();
        if (LumMaterialLibrary* library = context().materialLibrary)
            for (LumAbstractLibraryItem* item : library->items())
                if (const QString name = item->name(); !name.isEmpty())
                    materialNames_.append(name);
        materialNames_.sort();
        auto* completer = new QCompleter(editor);
        // The string model belongs to the completer and the completer to the editor, so both go
        // away with the editor.
        completions_ = new QStringListModel(materialNames_, completer);
        completer->setModel(completions_);
        // By default a completer matches only the start of a name. Unfiltered mode shows the model
        // as it is, and destinationNameEdited() does the filtering by replacing the model's
        // strings.
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        // Declares the order that sort() above produced, which is case-sensitive; the two must
        // stay in step.
        completer->setModelSorting(QCompleter::CaseSensitivelySortedModel);
        editor->setCompleter(completer);
        LumShell::passClicksBesideCompletions(completer);
        editor->setMinimumWidth(option.rect.width());
        connect(editor, &QLineEdit::textEdited, this, &LumMaterialTemplateTreeWidgetDelegate::destinationNameEdited);
    }
    return editor;
}

// Filters the full list each time, not the previous matches, so deleting a letter widens the
// choice again.
void LumMaterialTemplateTreeWidgetDelegate::destinationNameEdited(const QString& text)
{
    if (completions_)
        completions_->setStringList(namesMatching(materialNames_, text));
}

// Works only as a slot of the editor, since sender() supplies it. commitData comes first because
// the view then reads the text through setModelData(); closeEditor lets the view dispose of the
// editor.
void LumMaterialTemplateTreeWidgetDelegate::editingFinished()
{
    if (auto* editor = qobject_cast<QWidget*>(sender())) {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}

void LumMaterialTemplateTreeWidgetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                         const QModelIndex& index) const
{
    // Outer spaces go and inner runs shrink to one, so "  dark   oak " becomes "dark oak". If
    // nothing remains, or no template is current, both the rule and the cell stay as they were.
    const QString text = simplified(static_cast<QLineEdit*>(editor)->text());
    LumMaterialTemplate* tmpl = currentTemplate();
    if (text.isEmpty() || !tmpl)
        return;
    const bool defaultRow = index.data(LumMaterialTemplateTreeWidget::DefaultRole).toInt() == 1;
    const QString source = defaultRow ? LumMaterialTemplate::defaultSource : index.siblingAtColumn(0).data().toString();
    const QString destination = index.siblingAtColumn(1).data().toString();
    // The arguments are the old pair, then the new pair. For an ordinary row from walnut to Oak,
    // typing Pine in the second column replaces (walnut, Oak) by (walnut, Pine); typing teak in
    // the first gives (teak, Oak). The old texts must be read before model->setData() changes the
    // cell.
    if (index.column() == 1)
        tmpl->replaceMapping(source, destination, source, text);
    else
        tmpl->replaceMapping(source, destination, text, destination);
    saveOrWarn(*tmpl, editor->window());
    model->setData(index, text);
    // Typing the default source makes this the default rule, which addMappingItem() shows in
    // another way. The refresh is queued so that the rows are not rebuilt while the view is still
    // finishing this edit.
    if (index.column() == 0 && text == LumMaterialTemplate::defaultSource)
        if (auto* tree = qobject_cast<LumMaterialTemplateTreeWidget*>(parent()))
            QMetaObject::invokeMethod(tree, &LumMaterialTemplateTreeWidget::refreshItems, Qt::QueuedConnection);
}

// The rule tree

LumMaterialTemplateTreeWidget::LumMaterialTemplateTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setAlternatingRowColors(true);
    setColumnCount(2);
    setHeaderLabels({tr("Source"), tr("New Material")});
    setSelectionMode(ExtendedSelection);
    setEditTriggers(DoubleClicked);
    setColumnWidth(0, sourceColumnWidth);
    setIndentation(10);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(DragDrop);
    // Off because paintEvent() draws its own insertion mark.
    setDropIndicatorShown(false);
    // The delegate's parent must be this tree: setModelData() casts parent() back to reach
    // refreshItems().
    setItemDelegate(new LumMaterialTemplateTreeWidgetDelegate(this));
    setStyleSheet(treeStyle);
    auto* remove = new QShortcut(QKeySequence::Delete, this, this, &LumMaterialTemplateTreeWidget::deleteItem);
    // Limits the key to a focus within this tree, so it does not clash with the Delete shortcut of
    // the template list in the same window.
    remove->setContext(Qt::WidgetWithChildrenShortcut);
}

// The role marks the row because its visible text is a translated label. Null counts as not the
// default row, so a result of itemAt() can be passed in directly.
bool LumMaterialTemplateTreeWidget::isDefaultRow(const QTreeWidgetItem* item)
{
    return item && item->data(0, DefaultRole).toInt() == 1;
}

// Keeps an existing default row last: with A, B and Default the count is 3, so a new C goes in at
// index 2 and gives A, B, C, Default. The flag is only stored under FlagRole, and the tree owns
// the returned item.
QTreeWidgetItem* LumMaterialTemplateTreeWidget::addMappingItem(const QString& src, const QString& dst, int flag)
{
    auto* item = new QTreeWidgetItem;
    const bool defaultRule = src == LumMaterialTemplate::defaultSource;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    if (defaultRule) {
        item->setText(0, tr("Default"));
        item->setText(1, dst);
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        item->setFont(0, bold);
        item->setFont(1, bold);
        item->setData(0, DefaultRole, 1);
        addTopLevelItem(item);
    } else {
        flags |= Qt::ItemIsDragEnabled;
        item->setText(0, src);
        item->setText(1, dst);
        item->setData(0, DefaultRole, 0);
        const int count = topLevelItemCount();
        if (count > 0 && isDefaultRow(topLevelItem(count - 1)))
            insertTopLevelItem(count - 1, item);
        else
            addTopLevelItem(item);
    }
    item->setFlags(flags);
    item->setData(0, FlagRole, flag);
    return item;
}

// Puts the rows in front of the target. If A and C from A, B, C, D are dropped on D, taking them
// out leaves B, D, and inserting at D's new index 1 gives B, A, C, D. That is why the index is
// looked up again after the removal. An index of -1 changes nothing.
void LumMaterialTemplateTreeWidget::moveItems(const QList<QTreeWidgetItem*>& rows, int targetIndex)
{
    QTreeWidgetItem* target = targetIndex >= 0 ? topLevelItem(targetIndex) : nullptr;
    // Rows dropped onto one of themselves keep their order.
    if (!target || rows.contains(target))
        return;
    QList<QTreeWidgetItem*> moved;
    // The default row cannot start a drag but may be part of a mixed selection, so it is left out
    // here and keeps its place.
    for (QTreeWidgetItem* row : rows)
        if (!isDefaultRow(row) && indexOfTopLevelItem(row) >= 0)
            moved.append(takeTopLevelItem(indexOfTopLevelItem(row)));
    insertTopLevelItems(indexOfTopLevelItem(target), moved);
    // Rows lose their selection when taken out of the tree, so it is set again for the moved ones.
    clearSelection();
    for (QTreeWidgetItem* row : moved)
        row->setSelected(true);
    emit updateItems();
}

void LumMaterialTemplateTreeWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(tr("Add Item"), this, &LumMaterialTemplateTreeWidget::addItem);
    menu.addAction(tr("Delete Item"), this, &LumMaterialTemplateTreeWidget::deleteItem);
    menu.exec(event->globalPos());
}

// Judges by format alone; dragMoveEvent() then narrows row drags to those that began in this tree.
void LumMaterialTemplateTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (lumIsMaterialDrag(*data) || data->hasFormat(rowsType) || data->hasFormat(nodesType))
        event->acceptProposedAction();
    else
        event->ignore();
}

// A material needs a row under the pointer, which is highlighted as the one that would change. A
// row drag records the position that paintEvent() and dropEvent() use. Scene nodes are accepted
// anywhere, as they add rules instead of altering a row.
void LumMaterialTemplateTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QPoint point = event->position().toPoint();
    if (lumIsMaterialDrag(*data)) {
        QTreeWidgetItem* row = itemAt(point);
        if (!row)
            return event->ignore();
        clearSelection();
        row->setSelected(true);
        event->acceptProposedAction();
    } else if (data->hasFormat(rowsType) && event->source() == this) {
        moving_ = true;
        movePosition_ = point;
        viewport()->update();
        event->acceptProposedAction();
    } else if (data->hasFormat(nodesType)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void LumMaterialTemplateTreeWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    moving_ = false;
    viewport()->update();
    QTreeWidget::dragLeaveEvent(event);
}

// The mark is drawn after the base class so that it lies over the rows. It follows the top edge of
// the row under the pointer, because moveItems() inserts in front of that row; for a top of 40 the
// circle starts at y 35. Over empty space there is no mark, and a drop there moves nothing.
void LumMaterialTemplateTreeWidget::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!moving_)
        return;
    const QTreeWidgetItem* row = itemAt(movePosition_);
    if (!row)
        return;
    const int top = visualItemRect(row).top();
    QPainter painter(viewport());
    painter.setPen(markerColor);
    painter.setBrush(markerColor);
    painter.drawLine(10, top, width() - 1, top);
    painter.drawEllipse(QRect(5, top - 5, 10, 10));
}

// False means that there is no template or scene to work with, and makes dropEvent() refuse the
// drop. An unknown or unnamed material, or a missing row, gives true: the drop is taken but
// changes nothing.
bool LumMaterialTemplateTreeWidget::dropMaterial(int materialId, QTreeWidgetItem* row)
{
    LumMaterialTemplate* tmpl = currentTemplate();
    zevRT_api* api = mainApi();
    if (!tmpl || !api || !api->scene())
        return false;
    const zevMaterial* material = zev_material_get(*api->scene(), materialId);
    if (!material || !material->name || !row)
        return true;
    const QString name = QString::fromUtf8(material->name);
    // The default row shows a translated label, so its rule is addressed by the constant. The cell
    // is updated only after replaceMapping(), which needs the old destination from row->text(1).
    const QString source = isDefaultRow(row) ? LumMaterialTemplate::defaultSource : row->text(0);
    tmpl->replaceMapping(source, row->text(1), source, name);
    saveOrWarn(*tmpl, window());
    row->setText(1, name);
    QApplication::processEvents();
    clearSelection();
    row->setSelected(true);
    return true;
}

// Entry i of imported belongs to entry i of current. With imported {"steel", "wood"} and current
// {"Chrome", "Oak"}, a part that wears Oak yields the rule from wood to Oak. In Part mode the
// node's own name is looked up in imported instead, so a node named wood yields the same rule.
void LumMaterialTemplateTreeWidget::addRulesForParts(const QList<LumNode*>& nodes)
{
    LumMaterialTemplate* tmpl = currentTemplate();
    zevRT_api* api = mainApi();
    if (!tmpl || !api || !api->scene())
        return;
    std::vector<std::string> imported, current;
    api->get_material_mapping(imported, current);
    // Keyed by source, so many parts with one material collapse into a single rule. The rules are
    // then added sorted by source, whatever order the nodes arrive in.
    std::map<QString, QString> rules;
    for (LumNode* node : nodes) {
        if (node->iconKind() != LumNode::Object)
            continue;
        if (tmpl->defaultMapping == LumMaterialTemplateMapping::Part) {
            const std::string name = node->name.toStdString();
            QString destination;
            for (size_t i = 0; i < imported.size() && i < current.size(); ++i)
                if (imported[i] == name) {
                    destination = QString::fromStdString(current[i]);
                    break;
                }
            // A part that is not in the lists still gets a rule, with an empty destination.
            rules[node->name] = destination;
            continue;
        }
        const zevMaterial* material =
            node->materialId >= 0 ? zev_material_get(*api->scene(), node->materialId) : nullptr;
        if (!material || !material->name)
            continue;
        const std::string materialName = material->name;
        const auto pair = std::ranges::find(current, materialName);
        // The lists may differ in length, so the index is checked before imported is read. A
        // material without a partner becomes a source under its own name, with no destination.
        if (pair != current.end() && size_t(pair - current.begin()) < imported.size())
            rules[QString::fromStdString(imported[pair - current.begin()])] = QString::fromStdString(materialName);
        else
            rules[QString::fromStdString(materialName)] = QString();
    }
    for (const auto& [source, destination] : rules)
        tmpl->addMapping(source, destination);
    saveOrWarn(*tmpl, window());
}

void LumMaterialTemplateTreeWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QPoint point = event->position().toPoint();
    // Rows land where the mark was last placed, not at the drop point, so the result agrees with
    // what was shown.
    const QPoint markerAt = movePosition_;
    moving_ = false;
    viewport()->update();
    if (lumIsMaterialDrag(*data)) {
        if (!dropMaterial(draggedMaterialId(*data), itemAt(point)))
            return event->ignore();
        event->acceptProposedAction();
    } else if (data->hasFormat(rowsType) && event->source() == this) {
        QTreeWidgetItem* target = itemAt(markerAt);
        moveItems(selectedItems(), target ? indexOfTopLevelItem(target) : -1);
        event->acceptProposedAction();
    } else if (data->hasFormat(nodesType)) {
        // Only rows of this program's scene tree that are still there count: the payload holds their addresses.
        auto* sceneTree = qobject_cast<LumSceneTreeWidget*>(event->source());
        if (!currentTemplate() || !sceneTree)
            return event->ignore();
        // A set, so that an item reached more than once counts once.
        QSet<QTreeWidgetItem*> items;
        for (LumSceneTreeWidgetItem* item : sceneTree->draggedItems(data))
            LumSceneTreeWidget::collectItems(item, items);
        QList<LumNode*> nodes;
        for (QTreeWidgetItem* item : items)
            if (LumNode* node = static_cast<LumSceneTreeWidgetItem*>(item)->node)
                nodes.append(node);
        addRulesForParts(nodes);
        event->acceptProposedAction();
        // The rules went into the template only, so the rows have to be rebuilt from it.
        emit refreshItems();
    } else {
        event->ignore();
    }
}

// The template list

void LumMaterialTemplateListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                   const QModelIndex& index) const
{
    // Renames the manager's current template, not the one that index names. Empty or unchanged
    // text does nothing. The row takes the new text only after the rename succeeded; otherwise it
    // keeps the old one and a warning appears.
    const QString text = simplified(static_cast<QLineEdit*>(editor)->text());
    LumMaterialTemplateManager* manager = context().materialTemplateManager;
    LumMaterialTemplate* tmpl = currentTemplate();
    if (text.isEmpty() || !tmpl || text == tmpl->name())
        return;
    const QString oldName = tmpl->name();
    if (manager->renameCurrentTemplate(text))
        model->setData(index, text);
    else
        LumShell::warning(editor->window(), tr("Material Template Rename"),
                          tr("Failed to rename material template from %1 to %2.").arg(oldName, text));
}

LumMaterialTemplateList::LumMaterialTemplateList(QWidget* parent) : QListWidget(parent)
{
    setStyleSheet(listStyle);
    setEditTriggers(DoubleClicked);
    setItemDelegate(new LumMaterialTemplateListDelegate(this));
    auto* remove = new QShortcut(QKeySequence::Delete, this, this, &LumMaterialTemplateList::deleteEntry);
    remove->setContext(Qt::WidgetWithChildrenShortcut);
}

// Without the editable flag a double click on a read-only template starts no rename. Passing this
// as the parent also appends the item.
void LumMaterialTemplateList::addTemplateItem(const QString& name, bool readOnly)
{
    auto* item = new QListWidgetItem(QIcon(readOnly ? ":/ui/lock.svg" : ":/ui/materialtemplate.svg"), name, this);
    item->setFlags(readOnly ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
                            : Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

void LumMaterialTemplateList::contextMenuEvent(QContextMenuEvent* event)
{
    if (!currentItem())
        return;
    QMenu menu(this);
    menu.addAction(tr("Export"), this, &LumMaterialTemplateList::exportTemplate);
    menu.addSeparator();
    menu.addAction(tr("Duplicate"), this, &LumMaterialTemplateList::duplicateTemplate);
    menu.addAction(tr("Delete"), this, &LumMaterialTemplateList::deleteEntry);
    menu.exec(event->globalPos());
}

// Deletes the manager's current template; the list's current item is only checked for being there.
// A template that reports itself empty is deleted without a question.
void LumMaterialTemplateList::deleteEntry()
{
    LumMaterialTemplateManager* manager = context().materialTemplateManager;
    LumMaterialTemplate* tmpl = currentTemplate();
    if (!currentItem() || !tmpl)
        return;
    // Copied because removeTemplate() deletes the template, while the warning after it still needs
    // the name.
    const QString name = tmpl->name();
    if (!tmpl->isEmpty() &&
        LumShell::message(QMessageBox::Warning, this, tr("Delete"), tr("Are you sure you want to delete %1").arg(name),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (tmpl->readOnly) {
        LumShell::warning(this, tr("Delete"), tr("Cannot delete read only material template."));
        return;
    }
    // The template leaves the list even when its folder cannot be removed entirely.
    if (!manager->removeTemplate(name))
        LumShell::warning(this, tr("Delete"), tr("Could not remove every file of %1.").arg(name));
    emit updateList();
}

// The scene selection dialog

LumSceneSelectionDialog::LumSceneSelectionDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Apply Template to Selection"));
    auto* label = new QLabel(tr("Select Model or Parts to Apply Material Template"));
    label->setWordWrap(true);
    tree_ = new LumDeepTreeWidget;
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setMinimumWidth(selectionDialogTreeWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(tree_);
    layout->addWidget(buttons);

    // Rows hold the address of their node in Qt::UserRole, and the Models row stands for the root.
    // The addresses are good only while the scene model keeps those nodes. Without a scene model
    // the tree stays empty.
    if (LumNode* root = context().sceneModel ? context().sceneModel->root() : nullptr) {
        auto* models = new QTreeWidgetItem(tree_, {tr("Models")});
        models->setIcon(0, QIcon(":/ui/project/models.svg"));
        models->setData(0, Qt::UserRole, QVariant::fromValue<void*>(root));
        for (const auto& child : root->children)
            addRows(models, *child);
        models->setExpanded(true);
    }
    // Connected after the rows are built, so filling the tree cannot touch the application's
    // selection.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &LumSceneSelectionDialog::itemSelectionChanged);
}

void LumSceneSelectionDialog::addRows(QTreeWidgetItem* parent, LumNode& top)
{
    LumSceneTreeWidgetItem::addModelRows(parent, top, [](LumNode& node, QTreeWidgetItem* item) {
        item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(&node));
    });
}

// Null when nothing is selected. In single-selection mode the first entry is the only one.
LumNode* LumSceneSelectionDialog::selectedNode() const
{
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<LumNode*>(selected.front()->data(0, Qt::UserRole).value<void*>());
}

// Takes effect on each change of row, not on OK. Clearing first makes the chosen node the only one
// selected; with no row chosen the selection is left empty.
void LumSceneSelectionDialog::itemSelectionChanged()
{
    LumSelection* selection = context().selection;
    if (!selection)
        return;
    selection->clear(true);
    if (LumNode* node = selectedNode())
        selection->add(node, true);
}
