#pragma once

#include "desktop/app/input_context.h"
#include "desktop/app/log/log_context.h"

#include <QDialog>

class LumContext;
class QCheckBox;
class QLabel;
class QListWidget;

/// The newest entries of the log, coloured by level. The bus shows and hides it.
class LumLogWindow : public QDialog {
    Q_OBJECT

public:
    LumLogWindow(LumContext* context, QWidget* parent);
    ~LumLogWindow() override;
    /// Keeps the place and size for the next run, once the window has been on screen.
    void storeWindowGeometry() const;

    void retranslateUi();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onSetVisibility(LumInput::Action action);
    void onEntry(LumInput::Action, const LogEntry& entry) { appendEntry(entry); }
    void onLimitChanged(LumInput::Action) { rebuild(); }
    void onClearEntries(LumInput::Action);

private:
    void rebuild();
    void appendEntry(const LogEntry& entry);
    void onCopy();
    void onSave();

    /// A line for each row from `first` on.
    QString textFrom(int first) const;

    LumLogContext& log_;
    QLabel* const legend_;
    QListWidget* const list_;
    QCheckBox* const showCritical_;
    QPushButton* const copy_;
    QPushButton* const save_;
    QPushButton* const close_;
    /// A window that was never on screen keeps no place for the next run: it would open over the main window's menus.
    bool shown_ = false;
};
