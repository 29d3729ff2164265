#pragma once

#include "desktop/preferences/preferences_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

/// Language, theme, the shade around the view, behaviours of the view and the 3D mouse. The theme changes at once
/// and is stored as it is chosen; a new language takes effect at the next start.
class LumInterfacePage : public LumPreferencesPage {
    Q_OBJECT

public:
    LumInterfacePage();

    void apply() override;
    void cancel() override {}
    QString title() const override { return tr("Interface"); }

private slots:
    void languageSelected(const QString& name);
    void themeSelected(int index);

private:
    QComboBox* language_;
    QComboBox* theme_;
    QComboBox* brightness_;
    QCheckBox* highlight_;
    QCheckBox* slowHighlight_;
    QCheckBox* oldPaste_;
    QCheckBox* undoCamera_;
    QCheckBox* reverseScrolling_;
    QCheckBox* submenus_;
    QCheckBox* materialView_;
    QCheckBox* experimental_;
    QGroupBox* mouse_;
    QCheckBox* majorAxis_;
    QCheckBox* invertAxis_;
    QString languageKey_;
    float sensitivity_;
};
