#pragma once

#include <QDialog>
#include <QListWidget>

class QStackedWidget;
class LumPreferencesPage;

/// A list of page titles with a background a shade darker than the window's.
class LumDarkListWidget : public QListWidget {
public:
    LumDarkListWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The pages of the user's settings. "Save changes" applies every page and saves the configuration; "Cancel" applies
/// none. Built anew for each opening; it keeps its place on the screen between openings.
class LumPreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumPreferencesDialog(QWidget* parent);
    ~LumPreferencesDialog() override;

    /// After "Save changes": the user has agreed to start the program again.
    bool restart = false;

public slots:
    void accept() override;
    void reject() override;

private:
    QList<LumPreferencesPage*> pages() const;

    LumDarkListWidget* list_ = nullptr;
    QStackedWidget* stack_ = nullptr;

    /// The pages whose wish to restart counts.
    QList<LumPreferencesPage*> restartingPages_;
};
