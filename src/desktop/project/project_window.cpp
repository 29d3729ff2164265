/*
 * Builds the dock window whose tabs hold the scene, material, environment, camera and settings
 * pages, and brings one of them into view on request. The scene page, the material page and the
 * material model ask for this through signals that end in open, so they need no pointer to the
 * window. Both pages share that model, which must exist before them and outlive them. Tabs are
 * ordered by page type, and the window's place and size are kept in the settings between runs.
 */
#include "desktop/project/project_window.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/project/camera_page.h"
#include "desktop/project/environment_page.h"
#include "desktop/project/scene_page.h"
#include "desktop/project/settings_page.h"
#include "desktop/widgets/resizable_tabs.h"
#include "desktop/widgets/window_place.h"

#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// With another key, the places stored by earlier runs would no longer be found.
const char* geometryKey = "LumProjectWindow.geometry";

// Holds untranslated literals, since the table is a compile-time constant; setPage calls tr on
// them when it makes the tab.
struct Tab {
    const char* text;
    const char* tooltip;
};

// Indexed by page type.
constexpr Tab tabTexts[] = {
    {"", ""},
    {QT_TRANSLATE_NOOP("LumProjectWindow", "Scene"), QT_TRANSLATE_NOOP("LumProjectWindow", "Scene Tree")},
    {QT_TRANSLATE_NOOP("LumProjectWindow", "Material"), QT_TRANSLATE_NOOP("LumProjectWindow", "Material Editing")},
    {QT_TRANSLATE_NOOP("LumProjectWindow", "Environment"),
     QT_TRANSLATE_NOOP("LumProjectWindow", "Environment and Background")},
    {QT_TRANSLATE_NOOP("LumProjectWindow", "Camera"), QT_TRANSLATE_NOOP("LumProjectWindow", "Camera Settings")},
    {QT_TRANSLATE_NOOP("LumProjectWindow", "Settings"), QT_TRANSLATE_NOOP("LumProjectWindow", "Settings")},
};

} // namespace

// The order of the fields in the class counts here, not the order of this list: materialModel_ is
// declared before the two pages that take it.
LumProjectWindow::LumProjectWindow(LumContext* context, QWidget* parent)
    : LumDockWidget(tr("Project"), parent), context_(context), tabs_(new LumResizableTabWidget),
      materialModel_(new LumProjectMaterialModel(context)), scenePage_(new LumScenePage(materialModel_)),
      materialPage_(new LumMaterialEditPage(materialModel_))
{
    setObjectName("Project");
    setAcceptDrops(true);
    // As a child of the window it is deleted only after the destructor's body has ended the pages.
    materialModel_->setParent(this);
    setPage(Scene, scenePage_);
    setPage(Material, materialPage_);
    setPage(Environment, new LumEnvironmentPage(context));
    setPage(Camera, cameraPage_ = new LumCameraPage(context));
    setPage(Settings, new LumSettingsPage(context));

    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    // At least 350 pixels, and wider where a page needs it, as some do in languages of long words.
    constexpr int leastWidth = 350;
    layout->addItem(new QSpacerItem(leastWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    setWidget(holder);

    connect(materialPage_, &LumMaterialEditPage::showPage, this, &LumProjectWindow::showMaterialPage);
    connect(scenePage_, &LumScenePage::showPage, this, &LumProjectWindow::showScenePage);
    connect(scenePage_, &LumScenePage::refreshMaterialEdit, materialPage_,
            &LumMaterialEditPage::refreshIfMaterialInSet);
    connect(materialModel_, &LumProjectMaterialModel::showSceneTree, this, &LumProjectWindow::showScenePage);
    connect(context->cameraContext, &LumCameraContext::editCamera, this, &LumProjectWindow::editCamera);
}

LumProjectWindow::~LumProjectWindow()
{
    storeWindowGeometry();
    // The pages and their views use the material model to their end.
    delete widget();
}

void LumProjectWindow::storeWindowGeometry() const
{
    // A window that was never shown leaves the place stored by an earlier run as it is.
    if (hasBeenShown())
        lumStorePlace(QSettings(), geometryKey, *this);
}

void LumProjectWindow::restoreWindowGeometry()
{
    if (!restorePlace(QSettings(), geometryKey)) {
        resize(388, 700);
        placeBesideMainWindowOnShow();
    }
}

void LumProjectWindow::setPage(PageType type, QWidget* page)
{
    // The range is tested before pages_ is read, since a type above Settings would lie past the
    // array. A refused page is not taken over.
    if (type <= CurrentPage || type > Settings || pages_[type])
        return;
    int index = 0;
    // Counts the filled slots before this type: with only Scene and Camera present, Environment
    // gets index 1, between them.
    for (int earlier = Scene; earlier < type; ++earlier)
        index += pages_[earlier] != nullptr;
    pages_[type] = page;
    index = tabs_->insertTab(index, page, tr(tabTexts[type].text));
    tabs_->setTabToolTip(index, tr(tabTexts[type].tooltip));
}

QTabWidget* LumProjectWindow::tabs() const
{
    return tabs_;
}

QWidget* LumProjectWindow::page(PageType type) const
{
    return type > CurrentPage && type <= Settings ? pages_[type] : nullptr;
}

void LumProjectWindow::open(int type)
{
    // CurrentPage, or a type without a page, leaves the tab as it is, yet the window still comes
    // up.
    if (type > CurrentPage && type <= Settings && pages_[type])
        tabs_->setCurrentWidget(pages_[type]);
    setVisible(true);
    bringForward();
    emit opened();
}

void LumProjectWindow::refreshSceneInformation()
{
    scenePage_->refreshSceneInformation();
}

void LumProjectWindow::nextCamera()
{
    cameraPage_->nextCamera();
}

void LumProjectWindow::editCamera(LumNode* camera)
{
    open(Camera);
    cameraPage_->selectCamera(camera);
}
