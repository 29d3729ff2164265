#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class LumDoubleSliderEdit;
class LumFlipLabel;
class LumIntegerSliderEdit;
struct zevShader_edit_parm;

/// The roughness of a material, shown as such or, when the configuration asks for gloss, as a gloss of 0 to 100 that
/// is written back as roughness through the core's table. An int entry of the group (a sample count) opens below it
/// from a flip label; a boolean entry is switched on at construction.
class LumRoughnessWidget : public QWidget {
    Q_OBJECT
public:
    /// The entries are edited in place and must outlive the widget; a float entry is required. With
    /// `alwaysRoughness` the roughness is shown even in gloss mode.
    LumRoughnessWidget(const QList<QPair<QString, zevShader_edit_parm*>>& parameters, bool alwaysRoughness);

    bool isGlossShown() const { return glossShown_; }
    LumDoubleSliderEdit* valueEdit() const { return valueEdit_; }
    LumIntegerSliderEdit* intEdit() const { return intEdit_; }
    /// The field whose change `valueUpdated()` reported last.
    const QObject* changedField() const { return changedField_; }

signals:
    void valueUpdated();

private slots:
    void roughnessUpdated();
    void widgetFlip();

private:
    bool glossMode_ = false;
    bool glossShown_ = false;
    float gloss_ = 0;
    zevShader_edit_parm* roughnessParam_ = nullptr;
    zevShader_edit_parm* intParam_ = nullptr;
    LumDoubleSliderEdit* valueEdit_ = nullptr;
    LumIntegerSliderEdit* intEdit_ = nullptr;
    QWidget* extraPanel_ = nullptr;
    QWidget* valuePanel_ = nullptr;
    LumFlipLabel* flipLabel_ = nullptr;
    const QObject* changedField_ = nullptr;
};
