#pragma once

#include "desktop/output/output_window.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>

/// The titles that the render window shows while it lives, each once, in the order they came.
class RenderWindowTitles : public QObject {
public:
    RenderWindowTitles() { qApp->installEventFilter(this); }
    ~RenderWindowTitles() override { qApp->removeEventFilter(this); }

    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* window = qobject_cast<zevQt_win*>(watched);
        if (window && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show) &&
            !window->windowTitle().isEmpty() && !seen.contains(window->windowTitle()))
            seen << window->windowTitle();
        return false;
    }
};
