/*
 * Lets the user keep the resource folders below one common folder or place each by itself, and
 * edits lists of shared folders in two nested dialogs. The page has one row per kind with pointers
 * into the configuration. A single folder's new path waits in its field until apply(), while a
 * folder list is replaced as soon as its dialog is accepted. apply() compares both with the
 * earlier values and asks about a restart when something changed. The dialogs work on their own
 * widgets, so cancelling one leaves its caller's data as it was.
 */
#include "desktop/preferences/folder_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/path_edits.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Marks the row of the common folder, which has no setting of its own. The loops below tell it
// from the other rows by this kind.
const char* const resourcesKind = "Resources";
constexpr Qt::WindowFlags titleOnly = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

LumConfigurationContext& configuration()
{
    return *LumContext::instance()->configuration;
}

// Joins the paths for display only, so folders A and B show as "A;B". The text is not split again:
// the list itself stays the source.
QString listText(const LumFolderList& list)
{
    QStringList paths;
    for (const LumFolderEntry& entry : list)
        paths.append(entry.path);
    return paths.join(';');
}

QPushButton* folderButton()
{
    constexpr int side = 16;
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setIcon(lumIcon("project/load"));
    button->setIconSize({side, side});
    button->setFixedWidth(side);
    return button;
}

// An empty path and a path that does not exist both count as not writable, which is what locks the
// boxes of LumEditFolder until a usable folder is named.
bool writable(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).permission(QFile::WriteUser);
}

} // namespace

LumFolderPage::LumFolderPage()
    : common_(new QRadioButton(tr("Specify location for all folders"))),
      custom_(new QRadioButton(tr("Customize each folder")))
{
    LumConfigurationContext& settings = configuration();
    QString resources;
    // Each kind has either a single folder or a list, and the other pointer is null; later code
    // chooses its branch by that. Resources must stay first, since the page reads the common
    // folder from rows_.first() and walks the other kinds with mid(1).
    const std::tuple<QString, QString, QString*, LumFolderList*> kinds[] = {
        {tr("Resources"), resourcesKind, &resources, nullptr},
        {tr("Textures"), "Textures", nullptr, &settings.textureFolders},
        {tr("Backplates"), "Backplates", nullptr, &settings.backplateFolders},
        {tr("Environments"), "Environments", nullptr, &settings.environmentFolders},
        {tr("Materials"), "Materials", nullptr, &settings.materialFolders},
        {tr("Renderings"), "Renderings", &settings.renderingsFolder, nullptr},
        {tr("Scenes"), "Scenes", &settings.scenesFolder, nullptr},
        {tr("Animations"), "Animations", &settings.animationsFolder, nullptr},
        {tr("Material Templates"), "MaterialTemplates", nullptr, &settings.materialTemplateFolders},
        {tr("Colors"), "Colors", nullptr, &settings.colorFolders},
    };

    auto* grid = new QGridLayout;
    grid->addWidget(common_, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(custom_, 2, 0, 1, 2, Qt::AlignLeft);
    auto* hint = new QLabel(
        tr("Click on a folder button to add a shared folder or to change folder location for a specific resource."));
    hint->setWordWrap(true);
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);
    grid->addWidget(hint, 3, 1);
    // The grid already has the common button in row 0, the custom button in row 2 and the hint in
    // row 3. Resources therefore goes to row 1 and the nine other kinds to rows 4 to 12, below the
    // button that enables them.
    int gridRow = 1;
    for (const auto& [label, kind, folder, list] : kinds) {
        grid->addWidget(new QLabel(label), gridRow, 0);
        grid->addLayout(addFolderRow(kind, folder, list), gridRow, 1);
        gridRow = gridRow == 1 ? 4 : gridRow + 1;
    }
    using namespace LumLayout;
    setLayout(column({grid, stretch}));

    // The common folder is that of the last single folder that is set: animations, else scenes, else renderings.
    QDir root;
    for (const Row& row : rows_)
        if (row.folder && row.kind != resourcesKind && !row.folder->isEmpty())
            root = QFileInfo(*row.folder).absoluteDir();
    // With animations in /data/Animations the root is /data. When no single folder is set, the
    // root is still the "." of a default QDir and is kept so, not expanded to the working
    // directory.
    resources = QDir::toNativeSeparators(root.path() == "." ? "." : root.absolutePath());
    show(rows_.first(), resources);

    bool common = true;
    // mid(1) returns a copy of the rows, which is enough here because a row reaches its widgets
    // and settings through pointers. Assigning to a plain member such as the snapshot would be
    // lost.
    for (Row& row : rows_.mid(1)) {
        const QString expected = joined(resources, row.kind);
        if (row.folder) {
            // An empty setting gets its place below the common folder at once, not only in
            // apply(), and so counts as common.
            if (row.folder->isEmpty())
                *row.folder = expected;
            common = common && *row.folder == expected;
            show(row, QDir::toNativeSeparators(*row.folder));
        } else {
            if (row.list->isEmpty())
                row.list->append({expected, false, false});
            // A list fits the common layout only with a single entry at the expected path. With
            // the root /data, textures in /data/Textures alone keep the common choice, while a
            // second shared folder selects the custom one.
            common = common && row.list->size() == 1 && row.list->first().path == expected;
            show(row, listText(*row.list));
        }
    }
    (common ? common_ : custom_)->setChecked(true);
    // setChecked() does not emit clicked(), so the rows have to be enabled by hand for the first
    // time.
    radioClicked();
    connect(common_, &QRadioButton::clicked, this, &LumFolderPage::radioClicked);
    connect(custom_, &QRadioButton::clicked, this, &LumFolderPage::radioClicked);
}

QLayout* LumFolderPage::addFolderRow(const QString& kind, QString* folder, LumFolderList* list)
{
    constexpr int fieldWidth = 150, gap = 3;
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    // Only the folder button changes the folder: the field shows its path as a line of the page, on the page's ground
    // and without the frame of a field to type in, and takes neither the keyboard nor a text cursor, so that nothing
    // suggests that typing there would change it.
    field->setFrame(false);
    field->setStyleSheet("QLineEdit { background: palette(window); }");
    field->setFocusPolicy(Qt::NoFocus);
    field->setCursor(Qt::ArrowCursor);
    field->setMinimumWidth(fieldWidth);
    QPushButton* button = folderButton();
    connect(button, &QPushButton::clicked, this, &LumFolderPage::folderClicked);
    // The snapshot holds the list as it was before an empty one is filled and before its dialog
    // can replace it. apply() needs it because by then the setting itself may already hold the new
    // list.
    rows_.append({field, button, folder, kind, list, list ? *list : LumFolderList()});
    using namespace LumLayout;
    return row({field, Space{gap}, button}, {0});
}

// Puts the kind below the folder, so /data and Scenes give /data/Scenes, with the separators of
// the platform. Callers compare the result as text, so both sides need the same form.
QString LumFolderPage::joined(const QString& folder, const QString& kind)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(kind));
}

void LumFolderPage::show(Row& row, const QString& text)
{
    row.field->setText(text);
    row.field->setToolTip(text);
    // Shows the start of a path that is longer than the field; setText() leaves the cursor, and
    // with it the visible part, at the end.
    row.field->setCursorPosition(0);
}

void LumFolderPage::radioClicked()
{
    const bool custom = custom_->isChecked();
    for (Row& row : rows_) {
        // The two sides differ for exactly the rows in use: with the common choice only Resources
        // is enabled, with the custom choice every row but Resources.
        const bool enabled = (row.kind == resourcesKind) != custom;
        row.field->setEnabled(enabled);
        row.button->setEnabled(enabled);
    }
}

// Finds its row by the button that sent the signal, so it works only as a slot; a direct call has
// no sender and returns.
void LumFolderPage::folderClicked()
{
    const auto found = std::ranges::find(rows_, sender(), &Row::button);
    if (found == rows_.end())
        return;
    Row& row = *found;
    // The dialog writes into the configuration's list itself when it is accepted. After a cancel
    // the list is unchanged and the field gets the same list again.
    if (row.list) {
        LumConfigureFolders dialog(row.list, this);
        LumShell::instance().exec(dialog);
        return show(row, listText(*row.list));
    }
    const QString chosen = LumShell::chooseFolder(this, tr("Folder"), row.field->text());
    if (chosen.isEmpty())
        return;
    show(row, QDir::toNativeSeparators(chosen));
    // Only the fields follow the new common folder here. The settings take it in apply(), which
    // derives the same paths again.
    if (row.kind == resourcesKind)
        for (Row& other : rows_.mid(1))
            show(other, joined(chosen, other.kind));
}

// With the common choice, each path is derived from the Resources field and what the rows held
// before is overwritten. With the custom choice, single folders come from their fields, and lists
// are left as their dialogs stored them.
void LumFolderPage::apply()
{
    const bool common = common_->isChecked();
    const QString resources = rows_.first().field->text();
    bool changed = false;
    for (Row& row : rows_.mid(1)) {
        const QString expected = joined(resources, row.kind);
        if (row.folder) {
            if (common)
                row.field->setText(expected);
            // This comparison and the check of the scenes folder below both need the old value, so
            // the setting is overwritten only after them.
            changed = changed || *row.folder != row.field->text();
            // The scene dialogs that started in the scenes folder start in the new one.
            QString& lastOpen = configuration().lastOpenFolder;
            // Comparing the addresses picks out the scenes row. cleanPath() evens out separators
            // and a trailing slash, so that /data/Scenes/ and /data/Scenes count as the same
            // folder.
            if (row.folder == &configuration().scenesFolder && !lastOpen.isEmpty() &&
                QDir::cleanPath(lastOpen) == QDir::cleanPath(*row.folder))
                lastOpen = row.field->text();
            *row.folder = row.field->text();
            ensureFolderExists(*row.folder);
        } else {
            // The common choice reduces a list to one writable default folder and drops the shared
            // folders it had.
            if (common) {
                *row.list = {{expected, false, true}};
                // The libraries of the next start expect these folders as they expect the single ones.
                ensureFolderExists(expected);
            }
            changed = changed || *row.list != row.snapshot;
        }
    }
    // One question covers all changed rows. Only Yes sets restartRequired to true, and No is the
    // default button.
    if (changed)
        restartRequired =
            LumShell::message(QMessageBox::Warning, this, tr("Folder changes"),
                              tr("Changes to folder preferences are not updated until Lumetra is restarted.") + "\n" +
                                  tr("Would you like to restart now?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// mkpath() also creates missing parent folders. It fails when a plain file has that name; the user
// is then warned, but apply() goes on and the path stays in the settings.
void LumFolderPage::ensureFolderExists(const QString& path)
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        LumShell::warning(this, tr("Folder"), tr("Failed to create new folder: %1").arg(path));
}

// The table is the working copy of the list, and only accept() writes through list_. The list
// therefore has to outlive the dialog.
LumConfigureFolders::LumConfigureFolders(LumFolderList* list, QWidget* parent)
    : QDialog(parent, titleOnly), list_(list), table_(new QTreeWidget), edit_(new QToolButton)
{
    setWindowTitle(tr("Configure Folders"));
    setMinimumWidth(550);
    table_->setHeaderLabels({tr("Folder"), tr("Read only"), tr("Default")});
    table_->setAlternatingRowColors(true);
    table_->setRootIsDecorated(false);
    for (const auto& [column, width] : {std::pair{0, 350}, {1, 70}, {2, 70}})
        table_->setColumnWidth(column, width);
    // An item constructed with the table as its parent is appended to the table and owned by it.
    for (const LumFolderEntry& entry : *list)
        setRow(new QTreeWidgetItem(table_), entry);

    const auto tool = [](const QString& text, const QString& tip) {
        auto* button = new QToolButton;
        button->setText(text);
        button->setToolTip(tip);
        return button;
    };
    QToolButton* add = tool("+", tr("Add folder"));
    QToolButton* remove = tool("-", tr("Remove folder"));
    edit_->setText(tr("Edit"));
    edit_->setToolTip(tr("Edit folder"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    using namespace LumLayout;
    setLayout(column({grow(table_), grow(row({add, remove, Space{5}, edit_, stretch}, {0})), buttons}));
    connect(buttons, &QDialogButtonBox::accepted, this, &LumConfigureFolders::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LumConfigureFolders::reject);
    connect(table_, &QTreeWidget::itemDoubleClicked, this, &LumConfigureFolders::itemDoubleClicked);
    connect(table_, &QTreeWidget::itemSelectionChanged, this, &LumConfigureFolders::itemSelectionChanged);
    connect(add, &QToolButton::clicked, this, &LumConfigureFolders::addClicked);
    connect(remove, &QToolButton::clicked, this, &LumConfigureFolders::removeClicked);
    connect(edit_, &QToolButton::clicked, this, &LumConfigureFolders::editClicked);
    // Nothing is selected yet, so this first call hides the Edit button.
    itemSelectionChanged();
}

// The table keeps the two flags only as translated text. The readers compare it with the same
// tr("Yes"), so a new wording must be changed in all of these places together.
void LumConfigureFolders::setRow(QTreeWidgetItem* item, const LumFolderEntry& entry) const
{
    item->setText(0, entry.path);
    item->setText(1, entry.readOnly ? tr("Yes") : tr("No"));
    item->setText(2, entry.isDefault ? tr("Yes") : tr("No"));
}

void LumConfigureFolders::itemSelectionChanged()
{
    edit_->setVisible(!table_->selectedItems().isEmpty());
}

void LumConfigureFolders::editClicked()
{
    if (!table_->selectedItems().isEmpty())
        itemDoubleClicked(table_->selectedItems().first(), 0);
}

void LumConfigureFolders::itemDoubleClicked(QTreeWidgetItem* item, int)
{
    LumEditFolder dialog(item->text(0), item->text(1) == tr("Yes"), item->text(2) == tr("Yes"), this);
    // How many folders are the default is not checked here but in accept(), so the user may move
    // the default from one folder to another in two steps.
    if (LumShell::instance().exec(dialog) == QDialog::Accepted)
        setRow(item, {dialog.path(), dialog.readOnly(), dialog.isDefault()});
}

void LumConfigureFolders::addClicked()
{
    LumEditFolder dialog({}, false, false, this);
    dialog.setWindowTitle(tr("Add Folder"));
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    if (!QFileInfo(dialog.path()).isDir())
        return LumShell::warning(this, tr("Folder"), tr("The folder could not be found."));
    // The item joins the table as it is constructed, so it is created only after the checks above
    // have passed.
    setRow(new QTreeWidgetItem(table_), {dialog.path(), dialog.readOnly(), dialog.isDefault()});
}

void LumConfigureFolders::removeClicked()
{
    if (table_->selectedItems().isEmpty())
        return;
    // Deleting a tree item also takes it out of its table, so no separate removal is needed.
    if (LumShell::question(this, tr("Remove Folder"), tr("Are you sure you want to remove the folder?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        delete table_->selectedItems().first();
}

// Returning before QDialog::accept() keeps the dialog open and the caller's list untouched. An
// empty table has no default folder, so OK cannot store an empty list.
void LumConfigureFolders::accept()
{
    LumFolderList folders;
    for (int index = 0; index < table_->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = table_->topLevelItem(index);
        folders.append({item->text(0), item->text(1) == tr("Yes"), item->text(2) == tr("Yes")});
    }
    const auto defaults = std::ranges::count(folders, true, &LumFolderEntry::isDefault);
    if (defaults == 0)
        return LumShell::warning(this, tr("Default Folder"), tr("Please select one folder to be the default folder."));
    if (defaults > 1)
        return LumShell::warning(this, tr("Default Folder"), tr("Only one folder can be default."));
    *list_ = folders;
    QDialog::accept();
}

LumEditFolder::LumEditFolder(const QString& path, bool readOnly, bool isDefault, QWidget* parent)
    : QDialog(parent, titleOnly), path_(new QLineEdit(path)), readOnly_(new QCheckBox(tr("Read only"))),
      default_(new QCheckBox(tr("Default folder")))
{
    setWindowTitle(tr("Edit Folder"));
    setMinimumWidth(400);
    lumCompletePaths(path_, QDir::Dirs | QDir::NoDotAndDotDot);
    lumResolveTypedPaths(path_, [] { return QString(); });
    QPushButton* browse = folderButton();
    connect(browse, &QPushButton::clicked, this, &LumEditFolder::editClicked);

    // The default folder cannot be read only: if an entry has both flags, the default wins and the
    // read-only box is cleared and disabled.
    readOnly_->setChecked(readOnly && !isDefault);
    readOnly_->setEnabled(!isDefault);
    default_->setChecked(isDefault);
    connect(default_, &QCheckBox::clicked, this, &LumEditFolder::defaultClicked);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumEditFolder::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LumEditFolder::reject);

    using namespace LumLayout;
    setLayout(column({row({grow(path_), browse}), readOnly_, default_, buttons}));
    // Has to run after the boxes have their states, because it remembers them when it locks the
    // boxes. It is called by hand since the path was set before textChanged was connected.
    followWhetherWritable();
    connect(path_, &QLineEdit::textChanged, this, &LumEditFolder::followWhetherWritable);
}

QString LumEditFolder::path() const
{
    return lumTypedPath(path_->text(), {});
}

bool LumEditFolder::readOnly() const
{
    return readOnly_->isChecked();
}

bool LumEditFolder::isDefault() const
{
    return default_->isChecked();
}

void LumEditFolder::followWhetherWritable()
{
    const bool mayWrite = writable(path());
    // Acts only when the answer changes. Typing a path passes through many names that are not
    // writable, and saving the boxes again at the second one would replace the user's choices with
    // the forced values.
    if (!mayWrite && !forced_) {
        forced_ = true;
        chosenReadOnly_ = readOnly_->isChecked();
        chosenDefault_ = default_->isChecked();
        readOnly_->setChecked(true);
        readOnly_->setEnabled(false);
        default_->setChecked(false);
        default_->setEnabled(false);
    } else if (mayWrite && forced_) {
        forced_ = false;
        // setChecked() does not run defaultClicked(), which listens to clicks, so the rule between
        // the two boxes is applied here again: a restored default leaves read only unchecked and
        // disabled.
        default_->setChecked(chosenDefault_);
        default_->setEnabled(true);
        readOnly_->setChecked(chosenReadOnly_ && !chosenDefault_);
        readOnly_->setEnabled(!chosenDefault_);
    }
}

void LumEditFolder::editClicked()
{
    const QString chosen = LumShell::chooseFolder(this, {}, path_->text());
    if (chosen.isEmpty())
        return;
    // Setting the text emits textChanged when it differs, so the boxes follow a chosen folder just
    // as they follow a typed one.
    path_->setText(chosen);
}

// Making a folder the default clears its read-only mark. Unchecking the default only frees the
// read-only box and does not bring the old mark back.
void LumEditFolder::defaultClicked()
{
    if (default_->isChecked())
        readOnly_->setChecked(false);
    readOnly_->setEnabled(!default_->isChecked());
}

void LumEditFolder::accept()
{
    // simplified() strips white space, so a name of blanks alone is refused like an empty one and
    // the dialog stays open.
    if (path_->text().simplified().isEmpty())
        return LumShell::warning(this, tr("Folder"), tr("Folder name cannot be empty"));
    QDialog::accept();
}
