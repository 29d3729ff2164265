/*
 * Assembles the preferences window from a stack of pages and a list of their titles, where row and
 * stack index are the same number. Saving applies the pages in stack order, gathers the wish to
 * restart and then saves the configuration once; cancelling tells each page and closes. The
 * window's place on the screen is restored at the end of the constructor and stored in the
 * destructor, whichever way it was closed.
 */
#include "desktop/preferences/preferences_dialog.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/preferences/advanced_page.h"
#include "desktop/preferences/color_management_page.h"
#include "desktop/preferences/folder_page.h"
#include "desktop/preferences/general_page.h"
#include "desktop/preferences/interface_page.h"
#include "desktop/preferences/plugin_page.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/window_place.h"

#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

namespace {

const char* const geometryKey = "LumPreferencesDialog.geometry";

// QSettings can't be copied; returning the temporary directly works because C++17 builds it in the
// caller's place. Keep it a single return expression.
QSettings applicationSettings()
{
    return QSettings("Orvane", "Lumetra 4");
}

} // namespace

LumDarkListWidget::LumDarkListWidget()
{
    setAutoFillBackground(false);
    // The selected page shows in the highlight colour, without the frame of the focused item.
    setStyleSheet("QListView::item:selected { border: 0px; background: palette(highlight); color: "
                  "palette(highlighted-text); }");
}

// The block ends the first painter before the base class opens its own on the same viewport, as Qt
// allows one active painter per device. `darker(120)` divides the colour's brightness by 1.2, so
// 240 becomes 200; the rows are drawn over it.
void LumDarkListWidget::paintEvent(QPaintEvent* event)
{
    constexpr int darker = 120;
    {
        QPainter painter(viewport());
        painter.fillRect(QRect(0, 0, width(), height()), palette().color(QPalette::Window).darker(darker));
    }
    QListWidget::paintEvent(event);
}

LumPreferencesDialog::LumPreferencesDialog(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    constexpr int narrowestList = 80, itemSpacing = 3;
    setWindowTitle(tr("Preferences"));

    auto* plugins = new LumPluginPage;
    stack_ = new QStackedWidget;
    auto* interface = new LumInterfacePage;
    auto* folders = new LumFolderPage;
    // The order here is the order of the titles. `pages` passes over widgets that aren't
    // preference pages, so one added to this stack would shift the rows against the indexes.
    stack_->addWidget(new LumGeneralPage);
    stack_->addWidget(interface);
    stack_->addWidget(folders);
    stack_->addWidget(plugins);
    stack_->addWidget(new LumColorManagementPage);
    stack_->addWidget(new LumAdvancedPage);
    restartingPages_ = {interface, folders};

    list_ = new LumDarkListWidget;
    for (LumPreferencesPage* page : pages()) {
        auto* item = new QListWidgetItem(page->title(), list_);
        item->setTextAlignment(Qt::AlignRight);
    }
    list_->setFrameShape(QFrame::Panel);
    list_->setFrameShadow(QFrame::Raised);
    list_->setSpacing(itemSpacing);
    LumLayout::fitPageList(list_, narrowestList);
    // The list isn't connected to the stack yet, so both are set to the first page by hand.
    list_->setCurrentRow(0);
    stack_->setCurrentIndex(0);

    auto* save = new QPushButton(tr("Save changes"));
    auto* cancel = new QPushButton(tr("Cancel"));
    // Push buttons in a dialog are auto-default, and Return in a field would press one of them;
    // this keeps Return from saving or cancelling.
    save->setAutoDefault(false);
    cancel->setAutoDefault(false);

    using namespace LumLayout;
    auto* layout = row({list_, grow(column({stack_, stretch, row({stretch, save, cancel}), Space{5}}))});
    layout->setContentsMargins(0, 0, 5, 0);
    setLayout(layout);

    connect(list_, &QListWidget::currentRowChanged, stack_, &QStackedWidget::setCurrentIndex);
    connect(save, &QPushButton::clicked, this, &LumPreferencesDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &LumPreferencesDialog::reject);
    // The plug-in page starts empty and lists its plug-ins here, so they are loaded again with
    // every new dialog.
    plugins->refresh();
    lumRestorePlace(*this, applicationSettings(), geometryKey);
}

LumPreferencesDialog::~LumPreferencesDialog()
{
    lumStorePlace(applicationSettings(), geometryKey, *this);
}

QList<LumPreferencesPage*> LumPreferencesDialog::pages() const
{
    QList<LumPreferencesPage*> found;
    for (int index = 0; index < stack_->count(); ++index)
        if (auto* page = qobject_cast<LumPreferencesPage*>(stack_->widget(index)))
            found.append(page);
    return found;
}

// All pages write their settings before the one save, so the stored configuration holds the whole
// set. A page may ask a question from its `apply`, while the dialog is still open.
void LumPreferencesDialog::accept()
{
    for (LumPreferencesPage* page : pages())
        page->apply();
    for (const LumPreferencesPage* page : restartingPages_)
        restart = restart || page->restartRequired;
    LumContext::instance()->configuration->save();
    done(QDialog::Accepted);
}

// Escape and the window's close button come here too, so the pages hear of those as a cancel.
void LumPreferencesDialog::reject()
{
    for (LumPreferencesPage* page : pages())
        page->cancel();
    done(QDialog::Rejected);
}
