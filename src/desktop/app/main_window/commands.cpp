/*
 * Carries out the main window's commands, from clearing the scene and changing its background to
 * switching window modes and opening dialogs. Commands for the renderer read a setting, change it
 * and write it back through the render API. Full screen and presentation mode share two flags in
 * the context: a command first sets the flags and then calls applyWindowMode, which derives the
 * window's state from them. Every toolbar change here passes through showToolbar, which decides by
 * the presentation flag whether the change is stored for the next start.
 */
#include "core/scene/platform/messages.h"
#include "core/scene/status.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/help/hotkey_dialog.h"
#include "desktop/app/log/log_window.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/main_window/tool_bar.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/library_window.h"
#include "desktop/materialtemplates/template_dialog.h"
#include "desktop/preferences/preferences_dialog.h"
#include "desktop/project/project_window.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"
#include "libs/utility/shell.h"

#include <QAction>
#include <QInputDialog>
#include <QLayout>

namespace {

// A unit and how many of it make a meter, such as 100 for centimeters; 0 stands for no unit. The
// name is only marked for translation here and goes through tr() when the dialog is built.
struct ModelUnit {
    const char* name;
    float perMeter;
};

constexpr ModelUnit modelUnits[] = {
    {QT_TRANSLATE_NOOP("LumMainWindow", "None"), 0},           {QT_TRANSLATE_NOOP("LumMainWindow", "Meter"), 1},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Inches"), 39.37008f}, {QT_TRANSLATE_NOOP("LumMainWindow", "Centimeter"), 100},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Millimeter"), 1000},  {QT_TRANSLATE_NOOP("LumMainWindow", "Feet"), 3.28084f},
};

} // namespace

void LumMainWindow::clearGeometry()
{
    // No is the default button, and any answer but Yes leaves the scene alone.
    if (LumShell::message(QMessageBox::Warning, this, tr("Clear Geometry"),
                          tr("Are you sure you want to clear the geometry?"), QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) != QMessageBox::Yes)
        return;
    untitled_ = true;
    // The selection and the model's nodes are emptied before the render scene. The signal comes
    // last, when the model has been rebuilt and listeners can read it.
    context_.selection->clear(true);
    context_.sceneModel->clearNodes();
    render_.api->clear_scene();
    context_.sceneModel->rebuild();
    emit context_.sceneUpdated();
}

void LumMainWindow::editModelUnit()
{
    constexpr float tolerance = 0.0001f;
    zevRT_settings scale;
    render_.api->get_settings(scale, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::MeterScale);

    QStringList names;
    for (const ModelUnit& unit : modelUnits)
        names += tr(unit.name);
    QInputDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(tr("Model Units"));
    LumLayout::wideEnoughForTitle(&dialog);
    dialog.setLabelText(tr("Warning. This can be used to adjust the unit of the model. It will not resize models."));
    dialog.setComboBoxItems(names);
    // The setting is a float, so it is compared with a tolerance: 39.37005 still selects Inches.
    // If no unit matches, the box stays on its first entry.
    for (const ModelUnit& unit : modelUnits)
        if (std::abs(unit.perMeter - scale.item.real) < tolerance)
            dialog.setTextValue(tr(unit.name));
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;

    // The names stand in the order of modelUnits, so the position of the chosen name is also the
    // unit's index. The box cannot be edited, so its text is one of them.
    scale.item.real = modelUnits[names.indexOf(dialog.textValue())].perMeter;
    render_.api->set_settings(scale, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::MeterScale);
    projectWindow_->refreshSceneInformation();
}

void LumMainWindow::nextModelSet()
{
    LumSceneModel& model = *context_.sceneModel;
    const std::set<QString> names = model.modelSetNames();
    const QString active = model.activeModelSet();
    // An active set that is not among the names is left as it is; having no active set is allowed
    // and leads to the first.
    if (names.empty() || (!active.isEmpty() && !names.contains(active)))
        return;
    // The names are sorted, and upper_bound finds the first one after the active. Of A, B and C, B
    // leads to C, while C finds the end and wraps round to A.
    const auto next = names.upper_bound(active);
    model.setActiveModelSet(next != names.end() ? *next : *names.begin());
}

void LumMainWindow::loadEnvironment()
{
    const QString file = LumPrompts::imageFile(this, tr("Open Environment"), configuration_.lastEnvironmentFolder,
                                               context_.environmentFilter);
    // An empty name means that nothing was chosen and ends the command quietly; only a file that
    // fails to load brings the warning.
    if (!file.isEmpty() && !render_.setEnvironmentImage(file, false))
        LumShell::warning(this, "Lumetra", tr("Cannot open %1").arg(file));
}

void LumMainWindow::loadBackplate()
{
    const QString file =
        LumPrompts::imageFile(this, tr("Open Backplate"), configuration_.lastBackplateFolder, context_.imageFilter);
    if (!file.isEmpty() && !render_.setBackplate(file))
        LumShell::warning(this, "Lumetra", tr("Cannot open %1").arg(file));
}

// The backplate is hidden in either case, so with false neither background is left.
void LumMainWindow::showBackground(bool environment)
{
    // One key, one step: its undo gives back the background as it was, never the mode passed on the way.
    const LumUndo::Group step(*context_.undo);
    render_.setBackplateVisible(false);
    render_.setEnvironmentVisible(environment);
}

// Takes the flag by reference, so that one method serves every aid. The flag changes before the
// display is told to update.
void LumMainWindow::toggleDisplayAid(bool& shown)
{
    shown = !shown;
    render_.notifyUpdateDisplay();
}

void LumMainWindow::enableDocking()
{
    configuration_.enableWindowDocking = !configuration_.enableWindowDocking;
    docks_.enableDocking(configuration_.enableWindowDocking);
    dockWindowsAction_->setEnabled(configuration_.enableWindowDocking);
}

// Changes nothing in the scene: it reports the memory use that zev_get_status gives. The shift by
// 20 divides by 1,048,576, so 3,145,728 is reported as 3, and it comes before the cast so that
// large counts fit an int.
void LumMainWindow::enable_motion()
{
    const zevScene* scene = render_.apiUp ? render_.api->scene() : nullptr;
    if (!scene)
        return;
    zev_status_info status;
    zev_get_status(*scene, status);
    zev_critical("Memory usage %d MB \n", int(status.memory >> 20));
}

// Only reads the frame number and reports it; no setting is changed. The test of apiUp comes
// first, so the API is not called before it is up.
void LumMainWindow::toggle_caustics()
{
    zevRT_settings record;
    if (render_.apiUp && render_.api->get_settings(record, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FrameNumber))
        zev_info("Frame number = %d\n", record.item.integer);
}

void LumMainWindow::toggle_interior()
{
    // Kept for the whole run and not read from the renderer, so the first call sets this mode
    // whatever is active. Each call sets the mode and then moves on for the next, with 0 following
    // 2. While the API is down the mode does not advance.
    static int mode = zevRT_ILLUMINATION_BOUNCES;
    if (!render_.apiUp)
        return;
    zev_critical("Set interior = %d\n", mode);
    zevRT_settings record;
    record.item.integer = mode;
    render_.api->set_settings(record, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::IlluminationMode);
    mode = (mode + 1) % 3;
}

void LumMainWindow::increase_indirect_bounces()
{
    // The level is read anew each time, so a change made elsewhere counts: 3 becomes 4. If reading
    // fails, nothing is written back, since the record would hold no valid level.
    zevRT_settings record;
    if (!render_.apiUp ||
        !render_.api->get_settings(record, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::IndirectTraceLevel))
        return;
    ++record.item.integer;
    zev_critical("Set indirect bounces = %d\n", record.item.integer);
    render_.api->set_settings(record, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::IndirectTraceLevel);
}

void LumMainWindow::toggle_stereo()
{
    render_.toggleStereo();
}

void LumMainWindow::toggleToolbar()
{
    // isHidden() tells the toolbar's own state; isVisible() would also be false while the main
    // window itself is hidden.
    showToolbar(toolBar_->isHidden());
}

void LumMainWindow::showToolbar(bool shown)
{
    toolBar_->setVisible(shown);
    toolbarShown_ = shown;
    // What presentation mode does to the toolbar is not the user's wish for the next start.
    if (!context_.presentationMode)
        configuration_.showToolbar = shown;
}

void LumMainWindow::showFullscreen()
{
    // Presentation mode is left first, which settles the toolbar and keeps the two mode flags from
    // being set together.
    if (context_.presentationMode)
        leavePresentationMode();
    context_.fullScreenMode = !context_.fullScreenMode;
    applyWindowMode();
}

void LumMainWindow::showPresentationMode()
{
    context_.fullScreenMode = false;
    if (context_.presentationMode) {
        leavePresentationMode();
    } else {
        // The flag must be set before the toolbar is hidden, or showToolbar would store the hiding
        // as the user's wish. The toolbar's state must be noted before that too, for
        // leavePresentationMode.
        context_.presentationMode = true;
        toolbarShownBeforePresentation_ = toolBar_->isVisible();
        showToolbar(false);
    }
    applyWindowMode();
    // The docks stay hidden until the user opens them again.
    if (context_.presentationMode) {
        projectWindow_->hide();
        libraryWindow_->hide();
    }
}

void LumMainWindow::leavePresentationMode()
{
    // Cleared first, so that showToolbar stores the result again. If the toolbar was shown before
    // and is hidden now, it is shown and stored as shown. If it was not shown before, it stays as
    // it is now and only the setting follows.
    context_.presentationMode = false;
    // The toolbar that presentation mode hid comes back; one that the user showed in the meantime goes.
    if (toolbarShownBeforePresentation_)
        showToolbar(toolBar_->isHidden());
    else
        configuration_.showToolbar = toolBar_->isVisible();
}

void LumMainWindow::applyWindowMode()
{
    const bool fillsScreen = context_.fullScreenMode || context_.presentationMode;
    fullscreenAction_->setText(fillsScreen ? tr("Show normal") : tr("Show Fullscreen"));
    // Noted only on the way in from a normal or maximized window. A change between full screen and
    // presentation mode finds the window already filling the screen and keeps the earlier answer,
    // so a maximized window comes back maximized.
    if (fillsScreen && !isFullScreen())
        maximizedBeforeFullScreen_ = isMaximized();
    // The view keeps its size in full screen by a minimum size of its own. Passed on to the window, that minimum would
    // also hold the window's normal size, which the window manager takes for a moment as a maximized window goes to
    // full screen, and gives back when the user later un-maximizes it: about the screen's size.
    layout()->setSizeConstraint(fillsScreen ? QLayout::SetNoConstraint : QLayout::SetDefaultConstraint);
    setWindowState(fillsScreen                  ? Qt::WindowFullScreen
                   : maximizedBeforeFullScreen_ ? Qt::WindowMaximized
                                                : Qt::WindowNoState);
}

void LumMainWindow::showLog()
{
    // Goes over the bus, so that the window's own slot also updates its check box, scrolls to the
    // newest entry and takes the focus.
    context_.inputContext->dispatch(logWindow_->isHidden() ? LumInput::ShowLogWindow : LumInput::HideLogWindow);
}

void LumMainWindow::editMaterialTemplates()
{
    // Made at the first use and kept, with the main window as its parent. If it is already open,
    // raising and activating bring it to the front.
    if (!materialTemplates_)
        materialTemplates_ = new LumMaterialTemplateDialog(this);
    materialTemplates_->show();
    materialTemplates_->raise();
    materialTemplates_->activateWindow();
}

void LumMainWindow::hotkeys()
{
    // A new dialog shows itself, so the first call only creates it; later calls switch between
    // hidden and shown.
    if (hotkeyDialog_)
        hotkeyDialog_->setVisible(hotkeyDialog_->isHidden());
    else
        hotkeyDialog_ = new LumHotkeyDialog(this);
}

void LumMainWindow::preferenceDialog()
{
    // Both values are noted before the dialog runs, as it may change the configuration; the
    // comparisons below then limit the costlier updates to real changes.
    const QString materialImage = configuration_.materialHdrImage;
    const bool libraryGamma = configuration_.colorLibraryGammaCorrection;
    LumPreferencesDialog dialog(this);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    LumCentralWidget::setBackgroundShade(central_, configuration_.backgroundBrightness);
    if (configuration_.materialHdrImage != materialImage && render_.previewApi) {
        const QString file = configuration_.resolveEnvironmentFile(configuration_.materialHdrImage);
        // The preview keeps its present image if the configured name does not lead to an existing
        // file.
        if (QFileInfo(file).isFile())
            render_.previewApi->set_environment_image(file.toStdString(), false);
    }

    LumDoubleSliderEdit::setAdaptiveLayout(configuration_.enableSliderCompression);
    LumIntegerSliderEdit::setAdaptiveLayout(configuration_.enableSliderCompression);

    // Cancelling the question about the scene calls the restart off; the preferences then count from the next start.
    if (dialog.restart && maybeQuit(false)) {
        // The new start shows the windows as they are now, as after a quit.
        leaveWindowsForTheNextStart();
        restartApplication({});
        LumShell::instance().exit(0);
    }

    // The library draws its colours anew when it is shown.
    if (configuration_.colorLibraryGammaCorrection != libraryGamma && libraryWindow_->isVisible()) {
        // Hiding first is what makes show() count as a new showing. A library that is hidden now
        // needs nothing, as it draws the new colours when it is next opened.
        libraryWindow_->hide();
        libraryWindow_->show();
    }
}
