/*
 * Puts the library pages and the color page into one tabbed dock and ties them to the
 * configuration. Each library page is paired with pointers to its icon size and splitter sizes in
 * the settings; the constructor applies those values, and the slots later write changes back
 * through the same pointers. Pages are addressed by their Page number and found by widget, while
 * the color page is kept apart and handled by itself. The libraries must exist before the window
 * is built, because the constructor hands them to the pages and connects to the material library.
 */
#include "desktop/library/library_window.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/library/color_library_page.h"
#include "desktop/library/image_library.h"
#include "desktop/library/library_page.h"
#include "desktop/library/material_library.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/drag_formats.h"
#include "desktop/widgets/resizable_tabs.h"
#include "desktop/widgets/window_place.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QString geometryKey = "LumLibraryWindow.geometry";
constexpr QSize firstSize{458, 700};
constexpr int leastWidth = 310;

} // namespace

LumLibraryWindow::LumLibraryWindow(QWidget* parent) : LumDockWidget(tr("Lumetra Library"), parent)
{
    setObjectName("Library");
    LumContext& context = *LumContext::instance();
    LumConfigurationContext& settings = *context.configuration;
    setAcceptDrops(true);

    // One row for each library page. The last two pointers lead into the configuration itself, not
    // to copies, so the configuration has to stay alive as long as signals from the pages can
    // arrive.
    struct Kind {
        Page page;
        QString title;
        LumAbstractLibrary* library;
        LumLibraryKind kind;
        const char* mimeType;
        const char* multiMimeType;
        float aspect;
        int* iconSize;
        QList<int>* splitterSizes;
    };
    const Kind kinds[] = {
        {MaterialsPage, tr("Materials"), context.materialLibrary, Materials, LumDragFormat::libraryMaterial.one,
         LumDragFormat::libraryMaterial.several, 2.0f, &settings.materialIconSize, &settings.materialLibrarySizes},
        {EnvironmentsPage, tr("Environments"), context.environmentLibrary, Environments, LumDragFormat::environment.one,
         LumDragFormat::environment.several, 2.0f, &settings.environmentIconSize, &settings.environmentLibrarySizes},
        {BackplatesPage, tr("Backplates"), context.backplateLibrary, Backplates, LumDragFormat::backplate.one,
         LumDragFormat::backplate.several, 4.0f / 3.0f, &settings.backplateIconSize, &settings.backplateLibrarySizes},
        {TexturesPage, tr("Textures"), context.textureLibrary, Textures, LumDragFormat::texture.one,
         LumDragFormat::texture.several, 1.0f, &settings.textureIconSize, &settings.textureLibrarySizes},
        {RenderingsPage, tr("Renderings"), context.renderingLibrary, Renderings, LumDragFormat::texture.one,
         LumDragFormat::texture.several, 1.0f, &settings.screenshotIconSize, &settings.screenshotLibrarySizes},
    };
    for (const Kind& kind : kinds)
        pages_.append({kind.page,
                       new LumLibraryPage(kind.library, kind.mimeType, kind.multiMimeType, kind.kind, kind.aspect),
                       kind.iconSize, kind.splitterSizes});

    colorsPage_ = new LumColorLibraryPage;
    connect(colorsPage_, &LumColorLibraryPage::showMe, this, &LumLibraryWindow::showColorPage);
    tabs_ = new LumResizableTabWidget;
    tabs_->setContentsMargins(0, 0, 0, 0);
    const auto addTab = [this](QWidget* page, const QString& title) {
        tabs_->setTabToolTip(tabs_->addTab(page, title), title);
    };
    // Colors go in second place but are not in pages_, so the two orders differ: Environments is
    // pages_[1] but tab 2. The rest of the class therefore compares widgets instead of indexes.
    addTab(pages_[0].widget, kinds[0].title);
    addTab(colorsPage_, tr("Colors"));
    for (int i = 1; i < pages_.size(); ++i)
        addTab(pages_[i].widget, kinds[i].title);

    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    setWidget(container);

    for (const Tab& tab : std::as_const(pages_)) {
        tab.widget->onIconSize(*tab.iconSize);
        tab.widget->splitter()->setSizes(*tab.splitterSizes);
    }
    // Connected only after the stored sizes have been applied, so that anything a page emits while
    // it is being set up is not written over the settings.
    for (const Tab& tab : std::as_const(pages_)) {
        connect(tab.widget, &LumLibraryPage::iconSizeUpdated, this, &LumLibraryWindow::onIconSize);
        connect(tab.widget, &LumLibraryPage::splitterSizesUpdated, this, &LumLibraryWindow::onSplitterSizes);
    }
    if (context.realtimeContext)
        connect(context.realtimeContext, &LumRealtimeContext::addMaterial, this, &LumLibraryWindow::addMaterial);
    // A texture refresh only marks the page, which reloads when it is visible. The lookup cannot
    // give null here, as the table above has a Textures row.
    connect(context.materialLibrary, &LumMaterialLibrary::refreshTextures, page(TexturesPage),
            &LumLibraryPage::setRefreshWhenVisible);
    container->setMinimumWidth(leastWidth);
}

LumLibraryWindow::~LumLibraryWindow()
{
    // Has to happen in this destructor, while the window is still whole and its geometry can be
    // read.
    storeWindowGeometry();
}

void LumLibraryWindow::storeWindowGeometry() const
{
    // A dock that was never on screen has no place of the user's choosing, and storing it would
    // replace the one kept from an earlier run.
    if (hasBeenShown())
        lumStorePlace(QSettings(), geometryKey, *this);
}

void LumLibraryWindow::restoreWindowGeometry()
{
    if (!restorePlace(QSettings(), geometryKey)) {
        resize(firstSize);
        placeBesideMainWindowOnShow();
    }
}

LumLibraryPage* LumLibraryWindow::page(Page which) const
{
    for (const Tab& tab : pages_)
        if (tab.page == which)
            return tab.widget;
    return nullptr;
}

void LumLibraryWindow::open(int which)
{
    // The color page is tested first because page() does not know it. KeepPage and unknown numbers
    // make page() return null, and the current tab then stays.
    if (which == ColorsPage)
        tabs_->setCurrentWidget(colorsPage_);
    else if (LumLibraryPage* shown = page(Page(which)))
        tabs_->setCurrentWidget(shown);
    // Showing the dock tells by itself.
    const bool wasVisible = isVisible();
    setVisible(true);
    bringForward();
    if (wasVisible)
        emit opened();
}

int LumLibraryWindow::currentPage() const
{
    const QWidget* current = tabs_->currentWidget();
    if (current == colorsPage_)
        return ColorsPage;
    for (const Tab& tab : pages_)
        if (tab.widget == current)
            return tab.page;
    return MaterialsPage;
}

void LumLibraryWindow::showColorPage()
{
    tabs_->setCurrentWidget(colorsPage_);
    // Read before setVisible, which would make it true in either case. Unlike open(), this does
    // not bring the dock forward.
    const bool wasVisible = isVisible();
    setVisible(true);
    if (wasVisible)
        emit opened();
}

const LumLibraryWindow::Tab* LumLibraryWindow::tabOf(const QObject* page) const
{
    // The result points into pages_, which is filled in the constructor and not changed
    // afterwards, so it stays valid.
    for (const Tab& tab : pages_)
        if (tab.widget == page)
            return &tab;
    return nullptr;
}

void LumLibraryWindow::onIconSize(int size)
{
    // sender() is set only while a signal is being delivered. Called directly, the slot finds no
    // tab and stores nothing.
    if (const Tab* tab = tabOf(sender()))
        *tab->iconSize = size;
}

void LumLibraryWindow::onSplitterSizes(QList<int> sizes)
{
    if (const Tab* tab = tabOf(sender()))
        *tab->splitterSizes = sizes;
}

void LumLibraryWindow::addMaterial(QList<int> materialIds)
{
    open(MaterialsPage);
    // Lets the page handle the events that showing it has caused before materials are added to it.
    // User input stays queued, so no click can change the tab or the selection in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    LumContext::instance()->materialLibrary->addMaterials(materialIds, page(MaterialsPage), nullptr);
}
