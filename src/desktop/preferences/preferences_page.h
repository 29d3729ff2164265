#pragma once

#include <QWidget>

/// One page of the preferences dialog. It reads the configuration when it is built and writes it in `apply`; until then
/// all edits stay in its widgets, unless the page says otherwise.
class LumPreferencesPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void apply() = 0;
    virtual void cancel() = 0;
    virtual QString title() const = 0;

    /// Set by `apply` when the user has agreed to restart the program.
    bool restartRequired = false;
};
