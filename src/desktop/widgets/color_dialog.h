#pragma once

#include "desktop/widgets/color.h"
#include "desktop/widgets/swatch_library.h"

#include <QDialog>

class LumColorSwatchLibrary;
class QComboBox;
class QStackedWidget;
class QToolButton;

/// The bar at the top of the colour dialog: the current colour in its left four fifths, the initial one in the rest.
/// A click on the initial colour selects it; both can be dragged and double-clicked.
class LumColorViewer : public QWidget {
    Q_OBJECT
public:
    LumColorViewer(const LumColor& color, QWidget* parent);

    void setInitialColor(const LumColor& color);

signals:
    void colorSelected(const LumColor& color);
    void doubleClick(const LumColor& color);

public slots:
    void setColor(const LumColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool inInitialArea(QPoint point) const;

    LumColor initialColor_;
    LumColor currentColor_;
    LumColorPress press_;
};

/// The "Select Color" tool window: a viewer, two picker views, six number inputs, the swatches, an eye dropper and
/// optionally a save-to-library button and OK / Cancel. Every change is spread to all parts but its sender and
/// reported at once through `colorChanged`; Cancel reports the initial colour back with `isInitial` true.
class LumColorDialog : public QDialog {
    Q_OBJECT
public:
    enum Input { RGBInput = 0, CMYKInput, HSVInput, GrayInput, LabInput, KelvinInput };
    enum Picker { SpectrumPicker = 0, TrianglePicker };

    LumColorDialog(const LumColor& color, QWidget* parent, bool withButtons, bool startOnKelvin, bool withSaveButton);
    ~LumColorDialog() override;

    const LumColor& color() const { return currentColor_; }
    const LumColor& initialColor() const { return initialColor_; }
    void setInitialColor(const LumColor& color);
    /// Centres a dialog without a parent on the widget.
    void moveCenteredOn(QWidget* widget);

    QWidget* picker(int index) const;
    QWidget* input(int index) const;
    QComboBox* pickerCombo() const { return pickerCombo_; }
    QComboBox* inputCombo() const { return inputCombo_; }
    LumColorViewer* viewer() const { return viewer_; }
    LumColorSwatchLibrary* swatches() const { return swatches_; }
    QToolButton* eyeDropperButton() const { return eyeDropperButton_; }
    QToolButton* saveButton() const { return saveButton_; }

signals:
    void colorChanged(const LumColor& color, bool isInitial);
    void saveColorToLibrary(const LumColor& color);

public slots:
    /// A colour from one of the dialog's parts: spread and reported.
    void setColor(const LumColor& color);
    /// A colour from outside: spread (clamped to sRGB for the pages), not reported.
    void setColorNoSignal(const LumColor& color);
    void accept() override;
    void reject() override;
    void saveCurrentColorToLibrary();
    /// Runs the eye dropper.
    void pickMode();
    void saveSettings(int index);
    void doubleClick(const LumColor& color);

private:
    void spread(const LumColor& color, QObject* except);
    template <class Page>
    void addPage(QComboBox* combo, QStackedWidget* stack, Page* page, const QString& text, const QString& icon);

    LumColor currentColor_;
    LumColor initialColor_;
    LumColorViewer* viewer_;
    QComboBox* inputCombo_;
    QComboBox* pickerCombo_;
    QStackedWidget* pickerStack_;
    QStackedWidget* inputStack_;
    QToolButton* eyeDropperButton_;
    QToolButton* saveButton_ = nullptr;
    LumColorSwatchLibrary* swatches_;
};
