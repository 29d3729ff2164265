#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/library/library_drops.h"
#include "desktop/library/library_window.h"
#include "desktop/library/material_library.h"
#include "desktop/realtime/central_widget.h"

#include <QDropEvent>

void LumMainWindow::createLibraryWindow()
{
    context_.materialLibrary->startUpdateThread();

    libraryWindow_ = new LumLibraryWindow(this);
    libraryWindow_->restoreWindowGeometry();
    docks_.add(libraryWindow_, "Library", Qt::LeftDockWidgetArea);
    // Adding the dock made it a new window, which a window manager would place anew: it goes back where it was left.
    if (libraryWindow_->isFloating())
        libraryWindow_->restoreWindowGeometry();
    connect(libraryWindow_, &LumDockWidget::forceDocking, this, [this] { docks_.dock(libraryWindow_); });
    libraryAction_->setCheckable(true);
    libraryAction_->setChecked(libraryWindow_->isVisible());
    // The library also closes while the window is being destroyed, when only the action is left to tell.
    connect(libraryWindow_, &LumDockWidget::opened, libraryAction_,
            [action = libraryAction_] { action->setChecked(true); });
    connect(libraryWindow_, &LumDockWidget::closed, libraryAction_,
            [action = libraryAction_] { action->setChecked(false); });

    connect(central_, &LumCentralWidget::dragEnter, this, [](QDragEnterEvent* event, const QWidget*) {
        if (lumIsLibraryDrop(*event->mimeData()))
            event->acceptProposedAction();
    });
    connect(central_, &LumCentralWidget::drop, this, [this](QDropEvent* event, const QWidget* view) {
        if (!lumIsLibraryDrop(*event->mimeData()) || !render_.apiUp || render_.isLoading())
            return;
        const QPoint point = view->mapFrom(central_, event->position().toPoint());
        if (lumDropLibraryItems(context_, *event->mimeData(), point))
            event->acceptProposedAction();
    });
}

void LumMainWindow::toggleMaterials()
{
    if (libraryWindow_->inSight() && libraryWindow_->currentPage() == LumLibraryWindow::MaterialsPage)
        libraryWindow_->hide();
    else
        libraryWindow_->open(LumLibraryWindow::MaterialsPage);
}

/// Brings the library into view, unless it is in sight already: then it goes.
void LumMainWindow::toggleLibrary()
{
    if (libraryWindow_->inSight())
        libraryWindow_->hide();
    else
        libraryWindow_->open(LumLibraryWindow::KeepPage);
}
