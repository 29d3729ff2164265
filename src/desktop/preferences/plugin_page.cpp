/*
 * Shows the plug-ins as a list with check boxes and the selected one's details below it. `refresh`
 * loads and lists them and has to be called after construction, since the constructor leaves the
 * list empty. Each row carries the plug-in's id, which the slots turn back into a plug-in through
 * the plug-in context. Selecting a row fills the details, while a click compares the check box
 * with the plug-in's state, switches it if they differ and saves the state.
 */
#include "desktop/preferences/plugin_page.h"

#include "desktop/app/context.h"
#include "desktop/plugins/plugin.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/widgets/layout.h"
#include "libs/utility/shell.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// In pixels, the unit of the font metrics below.
constexpr int shownWidth = 380;

LumPluginContext& plugins()
{
    return *LumContext::instance()->pluginContext;
}

// The tooltip keeps the whole text that the label may cut. `showPlugin` cuts a path on the left,
// so that the file name at its end stays readable, and other texts on the right.
void showElided(QLabel* label, const QString& text, Qt::TextElideMode mode)
{
    label->setText(label->fontMetrics().elidedText(text, mode, shownWidth));
    label->setToolTip(text);
}

} // namespace

LumPluginPage::LumPluginPage()
    : list_(new QListWidget), none_(new QLabel(tr("No plug-ins are installed."))), details_(new QGroupBox),
      name_(new QLabel), id_(new QLabel), type_(new QLabel), file_(new QLabel), status_(new QLabel),
      capabilities_(new QLabel), description_(new QLabel), settings_(new QPushButton(tr("Settings")))
{
    constexpr int listHeight = 150, lineHeight = 5;
    using namespace LumLayout;
    list_->setFixedHeight(listHeight);
    QFont bold = status_->font();
    bold.setWeight(QFont::Bold);
    status_->setFont(bold);
    status_->setObjectName("status");
    description_->setWordWrap(true);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMaximumHeight(lineHeight);

    details_->setLayout(column({name_, line,
                                form({{tr("ID:"), id_},
                                      {tr("Type:"), type_},
                                      {tr("Status:"), status_},
                                      {tr("File:"), file_},
                                      {tr("Capabilities:"), capabilities_}}),
                                description_, row({stretch, settings_, stretch}), stretch}));
    setLayout(column({group(tr("Plugins"), column({none_, list_, details_, row({stretch}, noMargin), stretch}))}));
    details_->hide();

    // The first signal also follows the arrow keys; the second is needed for the check box, which
    // can be clicked on a row that is already current.
    connect(list_, &QListWidget::currentItemChanged, this, &LumPluginPage::onPluginSelected);
    connect(list_, &QListWidget::itemClicked, this, &LumPluginPage::onPluginClicked);
    connect(settings_, &QPushButton::clicked, this, &LumPluginPage::onPluginSettingsClicked);
}

void LumPluginPage::refresh()
{
    list_->clear();
    details_->hide();
    plugins().loadPlugins();
    for (LumPlugin* plugin : plugins().pluginsOfType(LumPluginInterface::AnyType, false)) {
        auto* item = new QListWidgetItem(plugin->name(), list_);
        // The row keeps the id and not the pointer, so each use looks the plug-in up again.
        item->setData(Qt::UserRole, plugin->id());
        // A list item has no check box until its state is set, so this is needed for the unchecked
        // ones too.
        item->setCheckState(plugin->enabled ? Qt::Checked : Qt::Unchecked);
    }
    none_->setVisible(list_->count() == 0);
    list_->setVisible(list_->count() > 0);
}

// `current` is null when the list loses its current row, as when `refresh` clears it; the details
// are then left alone.
void LumPluginPage::onPluginSelected(QListWidgetItem* current, QListWidgetItem*)
{
    if (current)
        showPlugin(plugins().findPlugin(current->data(Qt::UserRole).toString(), LumPluginContext::ById));
}

void LumPluginPage::showPlugin(LumPlugin* plugin)
{
    if (!plugin)
        return;
    current_ = plugin;
    details_->show();
    name_->setText(plugin->name());
    showElided(id_, plugin->id(), Qt::ElideRight);
    type_->setText(plugin->typeName());
    showElided(file_, plugin->filePath, Qt::ElideLeft);
    status_->setText(plugin->initialised ? tr("Loaded") : tr("Unloaded"));
    showElided(capabilities_, plugin->capabilitiesText(), Qt::ElideRight);
    description_->setText(plugin->description());
    // The button needs a loaded plug-in that offers a dialog and is either loaded automatically or
    // enabled. A loaded one that is disabled and lacks `AutoLoad` shows no button.
    settings_->setVisible(plugin->initialised && plugin->hasCapability(LumPluginInterface::SettingsDialog) &&
                          (plugin->hasAttribute(LumPluginInterface::AutoLoad) || plugin->enabled));
}

void LumPluginPage::onPluginClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    LumPlugin* plugin = plugins().findPlugin(item->data(Qt::UserRole).toString(), LumPluginContext::ById);
    if (!plugin)
        return;
    // A click on the row's text arrives here too. The box then agrees with `enabled`, so neither
    // branch runs.
    const bool checked = item->checkState() == Qt::Checked;
    if (checked && !plugin->enabled) {
        plugins().enablePlugin(plugin);
        // Enabling can fail, which shows in the flag alone; the tick is taken back so that the
        // list tells the truth.
        if (!plugin->enabled)
            item->setCheckState(Qt::Unchecked);
    } else if (!checked && plugin->enabled) {
        plugins().disablePlugin(plugin);
    }
    plugins().saveState();
    // Switching may have changed the status and the settings button, so the details are filled
    // again.
    showPlugin(plugin);
}

void LumPluginPage::onPluginSettingsClicked()
{
    LumPluginInterface* interface = current_ ? current_->pluginInterface() : nullptr;
    if (!interface)
        return;
    // The plug-in makes the dialog and hands it over through this pointer, which stays null if it
    // gives none. The page owns the dialog and deletes it after it closes.
    QDialog* dialog = nullptr;
    interface->getValue(LumPluginKey::SettingsDialog, &dialog);
    if (!dialog)
        return;
    LumShell::instance().exec(*dialog);
    delete dialog;
}
