#pragma once

#include "desktop/preferences/preferences_page.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTextEdit;

/// The display profile of the realtime view, with a report on the chosen file, and the gamma of colour choices. A new
/// profile is loaded as the page is applied.
class LumColorManagementPage : public LumPreferencesPage {
    Q_OBJECT

public:
    LumColorManagementPage();

    void apply() override;
    void cancel() override {}
    QString title() const override { return tr("Color Management"); }

private slots:
    void fileBrowseClicked();

private:
    QCheckBox* dialogGamma_;
    QCheckBox* libraryGamma_;
    QGroupBox* enabled_;
    QLineEdit* profile_;
    QTextEdit* report_;
};
