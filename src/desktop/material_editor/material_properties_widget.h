#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class LumCheckBox;
class LumColorWidget;
class LumDoubleSliderEdit;
class LumExpandableWidget;
class LumIntegerSliderEdit;
class LumOmbrelColorTweaker;
class LumTextureMapInputWidget;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class zevMaterial_manager;
struct LumMaterialParameterRow;
struct zevShader_edit_parm;

/// The form of one shader of the open material: its base shader on the edit page, or a procedural texture on a map
/// page. Each editor is bound to an entry and changes it in place; the form then emits `parameterUpdated`, and its
/// owner records undo and applies the material. Which entries show, in which order, under which label and in which
/// section comes from the parameter table of the material's type and from the entries' help texts.
///
/// The entries must outlive the form; the owner replaces the whole form when the material or its type changes.
class LumMaterialPropertiesWidget : public QWidget {
    Q_OBJECT

public:
    enum Mode { MaterialForm = 0, BumpTextureForm = 1 };

    LumMaterialPropertiesWidget(zevMaterial_manager* manager, std::vector<zevShader_edit_parm>* parameters, int mode,
                                bool keepMargins);

    /// The simple editors show their entries again.
    void refreshValues();

    bool isAdvancedCollapsed() const;
    void setAdvancedCollapsed(bool collapsed);

    /// Opens the file dialog of an IES light whose file is not set.
    void askForMissingIesFile();
    void setCheckBoxEnabled(const QString& label, bool enabled);

    LumTextureMapInputWidget* colorMapInput() const { return colorMapInput_; }
    LumTextureMapInputWidget* specularMapInput() const { return specularMapInput_; }
    QPushButton* colorTweakerButton() const { return colorTweakerButton_; }
    LumOmbrelColorTweaker* colorTweaker() const;

    /// The label of a parameter that has no row: "roughness_transmission" reads "Roughness Transmission".
    static QString labelFromName(const std::string& name);

signals:
    /// `id` tells which control made the edit, for the owner's undo steps: each control has its own, never 0.
    void parameterUpdated(int id = 0);
    void loadTextureMap(QWidget* input);
    void deleteTextureMap(QWidget* input);
    void refreshTextureMap(QWidget* input);
    void showColorMap();
    void showSpecularMap();

    /// The paint's tweaked colour was kept, and recorded as one undo step.
    void tweakAccepted();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void colorTweakerClicked();
    using Tabled = std::pair<const LumMaterialParameterRow*, zevShader_edit_parm*>;

    void build(int mode, bool keepMargins);
    void addEditor(QVBoxLayout* column, zevShader_edit_parm& entry, const QString& label);
    void addColorEditor(QVBoxLayout* column, zevShader_edit_parm& entry, const QString& label);
    void addTextEditor(QVBoxLayout* column, zevShader_edit_parm& entry, const QString& label);
    void addGroup(QVBoxLayout* column, int group, const std::vector<Tabled>& main);
    void colorUpdated(const QColor& color, const QString& colorName);
    void textureMapUpdated(bool colorSlot);
    void stringUpdateFinished(QLineEdit* edit);
    void fileButtonClicked(QPushButton* button);
    int idOf(const QObject* control) const;

    /// Reports an edit of the control with an id of its own.
    std::function<void()> reporter(const QObject* control);

    zevMaterial_manager* manager_;
    std::vector<zevShader_edit_parm>* parameters_;
    QMap<LumColorWidget*, zevShader_edit_parm*> colorEditors_;
    QMap<QLineEdit*, zevShader_edit_parm*> textEditors_;
    QMap<QPushButton*, QLineEdit*> fileButtons_;
    QPushButton* firstFileButton_ = nullptr;
    QList<LumDoubleSliderEdit*> floatEditors_;
    QList<LumIntegerSliderEdit*> integerEditors_;
    QList<LumCheckBox*> booleanEditors_;
    LumTextureMapInputWidget* colorMapInput_ = nullptr;
    LumTextureMapInputWidget* specularMapInput_ = nullptr;
    zevShader_edit_parm* colorMapParameter_ = nullptr;
    zevShader_edit_parm* specularMapParameter_ = nullptr;
    bool iesFileMissing_ = true;
    LumExpandableWidget* advancedSection_ = nullptr;
    bool advancedExpanded_ = false; ///< also while the form is not shown
    QPointer<LumOmbrelColorTweaker> colorTweaker_;
    QPushButton* colorTweakerButton_ = nullptr;

    /// Numbers that identify controls to the owner; never 0 and never one of the owner's fixed keys.
    QMap<const QObject*, int> controlIds_;
};
