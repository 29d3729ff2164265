#pragma once

#include "desktop/preferences/preferences_page.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class LumPlugin;

/// Lists every plug-in library, switches each on or off at once, and shows the details of the selected one. Its
/// switches are stored at once and survive Cancel.
class LumPluginPage : public LumPreferencesPage {
    Q_OBJECT

public:
    LumPluginPage();

    /// Loads the plug-ins again and lists them.
    void refresh();
    void showPlugin(LumPlugin* plugin);

    void apply() override {}
    void cancel() override {}
    QString title() const override { return tr("Plugins"); }

private slots:
    void onPluginSelected(QListWidgetItem* current, QListWidgetItem* previous);
    void onPluginClicked(QListWidgetItem* item);
    void onPluginSettingsClicked();

private:
    QListWidget* list_;
    QLabel* none_;
    QGroupBox* details_;
    QLabel* name_;
    QLabel* id_;
    QLabel* type_;
    QLabel* file_;
    QLabel* status_;
    QLabel* capabilities_;
    QLabel* description_;
    QPushButton* settings_;
    LumPlugin* current_ = nullptr;
};
