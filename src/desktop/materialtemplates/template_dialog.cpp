/*
 * Provides a tool window for editing the material templates held by the context's manager: the
 * list on the left picks one, the tree on the right shows its rules. The manager's currentTemplate
 * is the shared state; templateSelected sets it from the list, and the slots that edit rules work
 * on it. After a template is added, duplicated or imported, populateTemplateList refills the list
 * and ends in templateSelected, so the tree follows. Rule edits change the template in memory and
 * then write it with save.
 */
#include "desktop/materialtemplates/template_dialog.h"

#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/library/material_library.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/materialtemplates/template_widgets.h"
#include "desktop/widgets/tool_bar.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/shell.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

namespace {

// The constructor restores the window's place under this key and the destructor stores it, so both
// have to use the same one.
constexpr const char* geometryKey = "LumMaterialTemplateDialog.geometry";
const char* const barStyle = "QToolBar { border: 1px solid gray; }";
constexpr int leastWidth = 700;
constexpr int initialHeight = 300;
// Also the fixed height of the command bar, which shares a grid row with the + and - buttons.
constexpr int buttonSide = 30;

LumToolBar* bordered(LumToolBar* bar)
{
    bar->setStyleSheet(barStyle);
    bar->setFloatable(false);
    bar->setMovable(false);
    return bar;
}

// The button does not own the menu; the menus passed here are children of the dialog. InstantPopup
// opens the menu on a press, as the button has no action of its own.
QToolButton* menuButton(const char* icon, int side, QMenu* menu)
{
    auto* button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(side, side));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

QToolButton* textButton(const QString& text, const QString& tip)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(tip);
    button->setFixedSize(buttonSide, buttonSide);
    return button;
}

} // namespace

// The list, the tree and the labels get their parent when they are put into a layout below, while
// the menus are children of the dialog from the start. The list has to exist before the menus are
// filled, because one entry is connected to it.
LumMaterialTemplateDialog::LumMaterialTemplateDialog(QWidget* parent)
    : QWidget(parent, Qt::Tool), context_(*LumContext::instance()), tree_(new LumMaterialTemplateTreeWidget),
      list_(new LumMaterialTemplateList), applyMenu_(new QMenu(this)), gearMenu_(new QMenu(this)),
      addMenu_(new QMenu(this)), title_(new QLabel), type_(new QLabel)
{
    setWindowTitle(tr("Lumetra Material Templates"));

    QMenu* automatic = addMenu_->addMenu(tr("Add Template - Automatic"));
    automatic->addAction(tr("Part"), this, &LumMaterialTemplateDialog::addAutomaticTemplatePart);
    automatic->addAction(tr("Material"), this, &LumMaterialTemplateDialog::addAutomaticTemplateMaterial);
    QMenu* manual = addMenu_->addMenu(tr("Add Template - Manual"));
    manual->addAction(tr("Part"), this, &LumMaterialTemplateDialog::addManualTemplatePart);
    manual->addAction(tr("Material"), this, &LumMaterialTemplateDialog::addManualTemplateMaterial);
    addMenu_->addSeparator();
    addMenu_->addAction(tr("Import"), this, &LumMaterialTemplateDialog::importClicked);
    gearMenu_->addAction(tr("Export"), this, &LumMaterialTemplateDialog::exportClicked);
    gearMenu_->addSeparator();
    gearMenu_->addAction(tr("Duplicate"), this, &LumMaterialTemplateDialog::duplicateTemplate);
    // Handled by the list itself, unlike the entries around it, which are slots of this dialog.
    gearMenu_->addAction(tr("Delete"), list_, &LumMaterialTemplateList::deleteEntry);
    applyMenu_->addAction(tr("To Scene"), this, &LumMaterialTemplateDialog::applyScene);
    applyMenu_->addAction(tr("To Selection"), this, &LumMaterialTemplateDialog::applySelected);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(10);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);

    auto* templatesBar = new LumToolBar(false);
    templatesBar->addStretch();
    templatesBar->addWidget(new QLabel(tr("Templates")));
    templatesBar->addStretch();
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(templatesBar);
    left->addWidget(list_, 1);
    grid->addLayout(left, 0, 0);

    LumToolBar* commands = bordered(new LumToolBar(false));
    commands->setFixedHeight(buttonSide);
    commands->addWidget(addButton_ = menuButton(":/ui/project/add_label.svg", 18, addMenu_));
    commands->addWidget(gearButton_ = menuButton(":/ui/project/gear.svg", 21, gearMenu_));
    grid->addWidget(commands, 1, 0);

    QFont titleFont = title_->font();
    titleFont.setWeight(QFont::Bold);
    // Enlarged by 1.3 and cut to a whole number: 10 points become 13, 9 become 11.
    titleFont.setPointSize(int(titleFont.pointSize() * 1.3));
    title_->setFont(titleFont);
    auto* labels = new QWidget;
    auto* labelColumn = new QVBoxLayout(labels);
    labelColumn->setContentsMargins(0, 0, 0, 0);
    labelColumn->addWidget(title_);
    labelColumn->addWidget(type_);
    LumToolBar* header = bordered(new LumToolBar(false));
    header->addWidget(labels);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(header);
    right->addWidget(tree_, 1);
    grid->addLayout(right, 0, 1);

    QToolButton* plus = textButton("+", tr("Add Item"));
    QToolButton* minus = textButton("-", tr("Delete Item"));
    connect(plus, &QToolButton::clicked, this, &LumMaterialTemplateDialog::addItem);
    connect(minus, &QToolButton::clicked, this, &LumMaterialTemplateDialog::deleteItem);
    auto* ruleButtons = new QHBoxLayout;
    ruleButtons->setContentsMargins(0, 0, 0, 0);
    ruleButtons->addWidget(plus);
    ruleButtons->addWidget(minus);
    ruleButtons->addStretch();
    ruleButtons->addWidget(new QLabel(tr("Drag and drop materials from the library to set the new material")));
    grid->addLayout(ruleButtons, 1, 1);

    apply_ = new QPushButton(tr("Apply"));
    apply_->setMenu(applyMenu_);
    auto* close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(apply_);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(20);
    layout->addLayout(bottom);

    // Export, duplicate, add and delete reach the same slots from here as from the buttons and
    // menus. The last two connections run in opposite directions: updateItems rebuilds the
    // template from the tree, refreshItems rebuilds the list and the tree from the templates.
    connect(list_, &LumMaterialTemplateList::updateList, this, &LumMaterialTemplateDialog::populateTemplateList);
    connect(list_, &LumMaterialTemplateList::itemSelectionChanged, this, &LumMaterialTemplateDialog::templateSelected);
    connect(list_, &LumMaterialTemplateList::exportTemplate, this, &LumMaterialTemplateDialog::exportClicked);
    connect(list_, &LumMaterialTemplateList::duplicateTemplate, this, &LumMaterialTemplateDialog::duplicateTemplate);
    connect(tree_, &LumMaterialTemplateTreeWidget::addItem, this, &LumMaterialTemplateDialog::addItem);
    connect(tree_, &LumMaterialTemplateTreeWidget::deleteItem, this, &LumMaterialTemplateDialog::deleteItem);
    connect(tree_, &LumMaterialTemplateTreeWidget::updateItems, this, &LumMaterialTemplateDialog::templateUpdated);
    connect(tree_, &LumMaterialTemplateTreeWidget::refreshItems, this,
            &LumMaterialTemplateDialog::populateTemplateList);

    // Has to come after the widgets are built: it ends in templateSelected, which uses the tree,
    // the labels and apply_.
    populateTemplateList();
    setMinimumWidth(leastWidth);
    if (!lumRestorePlace(*this, QSettings(), geometryKey))
        resize(leastWidth, initialHeight);
}

LumMaterialTemplateDialog::~LumMaterialTemplateDialog()
{
    // Written at destruction; hiding the window alone stores nothing.
    lumStorePlace(QSettings(), geometryKey, *this);
}

void LumMaterialTemplateDialog::moveEvent(QMoveEvent* event)
{
    // An open menu is a window of its own and would stay behind at the old position, so it is
    // closed when the dialog moves.
    for (QMenu* menu : {applyMenu_, gearMenu_, addMenu_})
        if (menu->isVisible())
            menu->close();
    QWidget::moveEvent(event);
}

void LumMaterialTemplateDialog::showEvent(QShowEvent* event)
{
    // Runs on each show and holds the window back until the call returns, since destinations are
    // dragged in from the library.
    if (context_.materialLibrary)
        context_.materialLibrary->waitUntilLoaded();
    QWidget::showEvent(event);
}

void LumMaterialTemplateDialog::save(LumMaterialTemplate& tmpl)
{
    // Without a render context the interface is null, and the rules are written without syncing
    // the folder. A failure is reported but not undone: the template in memory keeps the change.
    zevRT_api* api = context_.renderContext ? context_.renderContext->api : nullptr;
    if (!tmpl.save(api))
        LumShell::warning(this, tr("Material Template"), tr("Could not save the material template %1.").arg(tmpl.path));
}

void LumMaterialTemplateDialog::populateTemplateList()
{
    // Callers set currentTemplate first, as its row is the one selected again. If no row bears its
    // name, templateSelected finds no current row and leaves the right side blank, while
    // currentTemplate stays as it was.
    LumMaterialTemplateManager* manager = context_.materialTemplateManager;
    {
        // Clearing and selecting would emit itemSelectionChanged and run templateSelected on a
        // half-filled list. The block ends before the single explicit call below.
        const QSignalBlocker quiet(list_);
        list_->clear();
        if (manager)
            for (const LumMaterialTemplate* tmpl : manager->templates())
                list_->addTemplateItem(tmpl->name(), tmpl->readOnly);
        if (manager && manager->currentTemplate) {
            const QList<QListWidgetItem*> rows =
                list_->findItems(manager->currentTemplate->name(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (!rows.isEmpty()) {
                rows.front()->setSelected(true);
                list_->setCurrentItem(rows.front());
                qDebug() << "Current material template" << manager->currentTemplate->name() << "in row"
                         << list_->row(rows.front());
            }
        }
    }
    templateSelected();
}

void LumMaterialTemplateDialog::templateSelected()
{
    // Cleared first, so that leaving early on a missing template shows no stale rules and keeps
    // Apply disabled.
    tree_->clear();
    apply_->setEnabled(false);
    title_->clear();
    type_->clear();
    LumMaterialTemplateManager* manager = context_.materialTemplateManager;
    QListWidgetItem* row = list_->currentItem();
    LumMaterialTemplate* tmpl = row && manager ? manager->findTemplate(row->text()) : nullptr;
    if (!tmpl)
        return;
    manager->currentTemplate = tmpl;
    emit manager->updated();

    const QString& defaultSource = LumMaterialTemplate::defaultSource;
    // The template must end with its default rule. An empty one gets a default without
    // destination; otherwise * to A, x to B becomes x to B, * to A. Of several defaults the last
    // one's destination is taken, and the flag is reset to defaultMapping. A change is saved at
    // once, so merely selecting a template can write its file. If the last rule is a default
    // already, nothing is touched.
    if (tmpl->mappings.empty()) {
        tmpl->mappings.emplace_back(defaultSource, QString(), tmpl->defaultMapping);
        save(*tmpl);
    } else if (tmpl->mappings.back().src != defaultSource) {
        QString destination;
        for (const LumMaterialTemplateMapping& rule : tmpl->mappings)
            if (rule.src == defaultSource)
                destination = rule.dst;
        std::erase_if(tmpl->mappings,
                      [&](const LumMaterialTemplateMapping& rule) { return rule.src == defaultSource; });
        tmpl->mappings.emplace_back(defaultSource, destination, tmpl->defaultMapping);
        save(*tmpl);
    }
    for (const LumMaterialTemplateMapping& rule : tmpl->mappings)
        tree_->addMappingItem(rule.src, rule.dst, rule.flag);
    title_->setText(tmpl->name());
    type_->setText(tr("Source Type:") + "  " +
                   (tmpl->defaultMapping == LumMaterialTemplateMapping::Material ? tr("Material") : tr("Part")));
    apply_->setEnabled(true);
}

QString LumMaterialTemplateDialog::nextTemplateName() const
{
    const QStringList names =
        context_.materialTemplateManager ? context_.materialTemplateManager->templateNames() : QStringList();
    // Counting starts above the number of templates, so gaps are not filled: with Template 1 and
    // Template 3 present, the first try is Template 3, which is taken, and the result is Template
    // 4.
    for (int k = int(names.size()) + 1;; ++k)
        if (const QString name = tr("Template %1").arg(k); !names.contains(name))
            return name;
}

LumMaterialTemplate* LumMaterialTemplateDialog::addTemplate(int type)
{
    LumMaterialTemplateManager* manager = context_.materialTemplateManager;
    const QString name = nextTemplateName();
    LumMaterialTemplate* made = manager ? manager->createTemplate(name) : nullptr;
    if (!made) {
        // An empty text here means that no usable template folder is configured, and the warning
        // then asks for one instead of naming the first folder.
        const QString folder = manager && !manager->folders().isEmpty() ? manager->folders().front().path : QString();
        LumShell::warning(this, tr("Failed"),
                          folder.isEmpty()
                              ? tr("Failed to create %1 material template.\nPlease setup the folder to material "
                                   "templates.")
                                    .arg(name)
                              : tr("Failed to create %1 material template.\nPlease check write permissions to %2.")
                                    .arg(name, folder));
        return nullptr;
    }
    // Has to come before populateTemplateList: for a template without rules, templateSelected adds
    // the default rule with this type and saves it, which is why no save follows here.
    made->setDefaultMapping(type);
    manager->currentTemplate = made;
    emit manager->updated();
    populateTemplateList();
    return made;
}

LumMaterialTemplate* LumMaterialTemplateDialog::addAutomaticTemplate(int type)
{
    LumMaterialTemplate* made = addTemplate(type);
    zevRT_api* api = context_.renderContext ? context_.renderContext->api : nullptr;
    if (!made || !api)
        return made;
    // The empty default rule that selecting it gave stays last.
    std::erase_if(made->mappings, [](const LumMaterialTemplateMapping& rule) {
        return rule.src == LumMaterialTemplate::defaultSource && rule.dst.isEmpty();
    });
    made->collectFromScene(api, type);
    // Brings the collected materials into the folder. Populating the list then puts the default
    // rule back at the end and saves once more, unless the collected rules already end with one.
    save(*made);
    populateTemplateList();
    return made;
}

void LumMaterialTemplateDialog::addAutomaticTemplatePart()
{
    addAutomaticTemplate(LumMaterialTemplateMapping::Part);
}

void LumMaterialTemplateDialog::addAutomaticTemplateMaterial()
{
    addAutomaticTemplate(LumMaterialTemplateMapping::Material);
}

void LumMaterialTemplateDialog::addManualTemplatePart()
{
    addTemplate(LumMaterialTemplateMapping::Part);
}

void LumMaterialTemplateDialog::addManualTemplateMaterial()
{
    addTemplate(LumMaterialTemplateMapping::Material);
}

void LumMaterialTemplateDialog::duplicateTemplate()
{
    LumMaterialTemplateManager* manager = context_.materialTemplateManager;
    if (manager && manager->duplicateCurrentTemplate(nextTemplateName()))
        return populateTemplateList();
    LumShell::warning(this, tr("Duplicate Material Template"),
                      tr("Failed to duplicate the current material template.\nPlease check permission for the "
                         "folder with the material templates."));
}

void LumMaterialTemplateDialog::addItem()
{
    LumMaterialTemplate* tmpl =
        context_.materialTemplateManager ? context_.materialTemplateManager->currentTemplate : nullptr;
    if (!tmpl)
        return;
    // Placeholders for the user to overwrite; the source follows the type of the template. In the
    // template the new rule lands before the default rule, which addMapping keeps last.
    const QString source =
        tmpl->defaultMapping == LumMaterialTemplateMapping::Material ? tr("Original Material") : tr("Part");
    const QString destination = tr("New Material");
    tmpl->addMapping(source, destination);
    // Added by itself instead of rebuilding the tree, so the row is at hand to be selected. It
    // gets the same flag as the rule, because templateUpdated later takes the flags from the rows.
    QTreeWidgetItem* row = tree_->addMappingItem(source, destination, tmpl->defaultMapping);
    tree_->scrollToItem(row);
    tree_->clearSelection();
    tree_->setCurrentItem(row);
    row->setSelected(true);
    save(*tmpl);
}

void LumMaterialTemplateDialog::deleteItem()
{
    LumMaterialTemplate* tmpl =
        context_.materialTemplateManager ? context_.materialTemplateManager->currentTemplate : nullptr;
    if (!tmpl)
        return;
    // No is the preselected answer, so a stray Enter deletes nothing.
    if (LumShell::message(QMessageBox::Warning, this, tr("Delete"), tr("Delete the selected items?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::No)
        return;
    // selectedItems returns a list of its own, so rows can be deleted while walking through it.
    // The default rule is not removed but loses its destination, since a template must end with
    // one. Rules are found by the row's texts, so the template is changed before the row.
    for (QTreeWidgetItem* row : tree_->selectedItems()) {
        if (LumMaterialTemplateTreeWidget::isDefaultRow(row)) {
            tmpl->replaceMapping(LumMaterialTemplate::defaultSource, row->text(1), LumMaterialTemplate::defaultSource,
                                 QString());
            row->setText(1, QString());
        } else {
            tmpl->removeMapping(row->text(0), row->text(1));
            delete row;
        }
    }
    tree_->clearSelection();
    save(*tmpl);
    if (QTreeWidgetItem* first = tree_->topLevelItem(0))
        first->setSelected(true);
}

void LumMaterialTemplateDialog::templateUpdated()
{
    LumMaterialTemplate* tmpl =
        context_.materialTemplateManager ? context_.materialTemplateManager->currentTemplate : nullptr;
    if (!tmpl)
        return;
    // The tree decides here: the rules are rebuilt from its rows, top to bottom, so a changed
    // order or text is taken over whole. The tree has to show the current template, or that
    // template would get another's rules.
    tmpl->mappings.clear();
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree_->topLevelItem(i);
        // The default row is recognised by isDefaultRow and stored under the fixed source,
        // whatever text it shows.
        const QString source =
            LumMaterialTemplateTreeWidget::isDefaultRow(row) ? LumMaterialTemplate::defaultSource : row->text(0);
        // A row without a flag gives 0, which the rule's constructor turns into Part.
        tmpl->mappings.emplace_back(source, row->text(1),
                                    row->data(0, LumMaterialTemplateTreeWidget::FlagRole).toInt());
    }
    save(*tmpl);
}

void LumMaterialTemplateDialog::exportClicked()
{
    if (context_.materialTemplateManager)
        context_.materialTemplateManager->exportTemplate(this);
}

void LumMaterialTemplateDialog::importClicked()
{
    LumMaterialTemplateManager* manager = context_.materialTemplateManager;
    LumMaterialTemplate* imported = manager ? manager->importTemplate(this) : nullptr;
    // Without a result the selection stays as it was. Otherwise the imported template becomes
    // current before the list is rebuilt, which then selects its row.
    if (!imported)
        return;
    manager->currentTemplate = imported;
    emit manager->updated();
    populateTemplateList();
}

void LumMaterialTemplateDialog::applyScene()
{
    LumMaterialTemplate* tmpl =
        context_.materialTemplateManager ? context_.materialTemplateManager->currentTemplate : nullptr;
    if (!tmpl || !context_.sceneModel)
        return;
    // Passes no node, where applySelected passes the chosen one. The event goes out afterwards, so
    // that receivers find the new assignments.
    context_.sceneModel->applyMaterialTemplate(nullptr, tmpl, true);
    context_.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

void LumMaterialTemplateDialog::applySelected()
{
    LumSceneSelectionDialog chooser(this);
    if (LumShell::instance().exec(chooser) != QDialog::Accepted)
        return;
    LumNode* node = chooser.selectedNode();
    // Read after the chooser has closed, because the current template may change while its event
    // loop runs.
    LumMaterialTemplate* tmpl =
        context_.materialTemplateManager ? context_.materialTemplateManager->currentTemplate : nullptr;
    if (!node || !tmpl || !context_.sceneModel)
        return;
    context_.sceneModel->applyMaterialTemplate(node, tmpl, true);
    context_.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}
