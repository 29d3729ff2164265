#pragma once

#include "desktop/app/input_context.h"
#include "engine_api/records/settings.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>

class LumCheckBox;
class LumColorWidget;
class LumContext;
class LumDoubleEdit;
class LumDoubleSliderEdit;
class LumExpandableWidget;
class LumHDRPluginImage;
class LumImageLibraryData;
class LumLabel;
class LumPlugin;
class LumPluginInterface;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QtThumbWheel;

/// The "Environment" tab: the image that lights the scene with its preview and adjustments, what the view shows
/// behind the scene (the environment, a colour or a backplate), and the ground. The page edits a copy of the render
/// settings and sends each change with its mask after recording the former value; changes made elsewhere and undo come
/// back into the fields. Environment plug-ins are started from the preview button and stream their images back here.
class LumEnvironmentPage : public QWidget {
    Q_OBJECT

public:
    explicit LumEnvironmentPage(LumContext* context);
    ~LumEnvironmentPage() override;

    /// The value that the "Contrast" field shows for an environment gamma, and back. Contrast 1 is gamma 1.
    static float contrastOf(float gamma);
    static float gammaOf(float contrast);

    /// Hands a value to every environment plug-in that is running.
    static void sendToEnvironmentPlugins(LumContext& context, int key, void* value);

    /// The path itself when the file exists, else where the core's search path finds the name, else the path.
    static QString resolveFilePath(const QString& path);

    /// The preview of a plug-in's live pixels: three floats a pixel, rows from the top; each channel times 255,
    /// truncated, and held to 0..255 (a negative or undefined value is black).
    static QImage previewOfPixels(const float* rgb, int width, int height);

    const zevRT_settings& editRecord() const { return settings_; }
    float rotation() const { return rotation_; }
    QLineEdit* environmentFileEdit() const { return environmentFile_; }
    QLineEdit* backplateFileEdit() const { return backplateFile_; }
    QToolButton* editButton() const { return edit_; }
    QRadioButton* environmentButton() const { return lightingEnvironment_; }
    QRadioButton* colorButton() const { return color_; }
    QRadioButton* backplateButton() const { return backplateImage_; }
    LumColorWidget* backgroundColorWidget() const { return backgroundColor_; }
    LumColorWidget* shadowColorWidget() const { return shadowColor_; }
    QPushButton* clearBackplateButton() const { return clearBackplate_; }
    LumLabel* backplateThumbnail() const { return backplateThumbnail_; }
    LumCheckBox* groundShadowsBox() const { return groundShadows_; }
    LumCheckBox* groundGridBox() const { return groundGrid_; }
    LumDoubleSliderEdit* contrastEdit() const { return contrast_; }
    LumDoubleSliderEdit* brightnessEdit() const { return brightness_; }
    LumDoubleSliderEdit* heightEdit() const { return height_; }
    LumDoubleSliderEdit* sizeEdit() const { return size_; }
    QtThumbWheel* rotationWheel() const { return rotationWheel_; }
    LumDoubleEdit* rotationEdit() const { return rotationEdit_; }
    LumExpandableWidget* advancedSection() const { return advanced_; }
    const LumHDRPluginImage* liveImage() const { return liveImage_.get(); }

public slots:
    void undo(LumInput::Action action, LumUndo_elem* element);
    void reload();
    void environmentImageUpdated(const QString& path);
    void performanceModeUpdated(bool on);
    void environmentPositionUpdated(float degrees);
    void updateFlattenGround(bool on);
    void updateEnvironmentVisibility(bool visible);
    void brightnessUpdated(float brightness);
    void backplateVisibilityUpdated(bool visible);
    void backplateUpdated(const QString& path);
    void delayUpdateBackplate();
    void delayUpdateBackplate(const QString& file);
    void onHDRPluginUpdate(int width, int height, float* rgb, bool hostFrees);
    void onHDRPluginFileUpdate(const QString& path);
    void onHDRPluginWindowClosed();
    void onHDRPluginUnload();
    void onHDRPluginHighlightMode();
    void cameraSelectionChanged();
    void updateGroundShadows();
    void updateGroundReflections();
    void updateGroundFlatten();
    void updateGamma();
    void updateBrightness();
    void updateHeight();
    void updateSize();
    void updateGroundSize();
    void updateRotationDynamic(int wheel);
    void updateRotation();
    void adjustBackplateBrightness();
    void updateLightingEnvironment();
    void updateColor();
    void updateBackplateImage();
    void setBackgroundColor(const QColor& color);
    void setShadowColor(const QColor& color);
    void loadEnvironment();
    void reloadEnvironment();
    void editPopupMenu();
    void delayLoadEnvironmentImage();
    bool loadBackplate();
    void clearBackplate();
    void refreshBackplate();
    void onAdvancedVisibility(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLighting(QWidget* parent, class QVBoxLayout* rows);
    void buildBackground(class QVBoxLayout* rows);
    void buildGround(class QVBoxLayout* rows);
    void readSettings();
    void applySettings(int mask);
    void loadEnvironmentPreview(const QString& path);
    /// Shows no picture of an environment.
    void clearEnvironmentPreview();
    void setEnvironmentPreview(const QPixmap& pixmap);
    void redrawEnvironmentPreview();
    void setPreviewFromHDR(const float* rgb, int width, int height);
    void showBackgroundButtons();
    void showBackgroundWidgets();
    void showBackplateWidgets(bool shown);
    void restoreBackplateFromRenderer();
    /// Shows no picture of a backplate.
    void clearBackplatePreview();
    void setWheel(float degrees);
    void turnEnvironment(float delta);
    QString rendererEnvironment() const;
    QString rendererBackplate() const;

    // Environment plug-ins
    static QList<LumPlugin*> runningEnvironmentPlugins(LumContext& context);
    void sendToPlugins(int key, void* value) { sendToEnvironmentPlugins(*context_, key, value); }
    void connectPlugin(LumPluginInterface* plugin);
    void startEditor(LumPlugin* plugin);

    QList<LumPlugin*> environmentPlugins_;
    LumContext* context_;
    zevRT_settings settings_;
    zevRT_settings applied_;
    bool loaded_ = false;
    bool applyingPluginFile_ = false;
    float rotation_ = 0;
    float appliedRotation_ = 0;
    std::unique_ptr<LumHDRPluginImage> liveImage_;
    int liveWidth_ = 0;
    int liveHeight_ = 0;
    float contrast_value_ = 1;

    LumLabel* backplateThumbnail_;
    LumCheckBox* groundShadows_;
    LumCheckBox* groundReflections_;
    LumCheckBox* flattenGround_;
    LumCheckBox* adjustBrightness_;
    LumCheckBox* groundGrid_;
    LumDoubleSliderEdit* contrast_;
    LumDoubleSliderEdit* brightness_;
    LumDoubleSliderEdit* height_;
    LumDoubleSliderEdit* size_;
    LumDoubleSliderEdit* groundSize_;
    QtThumbWheel* rotationWheel_;
    LumDoubleEdit* rotationEdit_;
    std::unique_ptr<LumImageLibraryData> environmentItem_;
    std::unique_ptr<LumImageLibraryData> backplateItem_;
    QRadioButton* lightingEnvironment_;
    QRadioButton* color_;
    QRadioButton* backplateImage_;
    LumColorWidget* backgroundColor_;
    LumColorWidget* shadowColor_;
    QPushButton* loadEnvironment_;
    QPushButton* reloadEnvironment_;
    QToolButton* edit_;
    QPushButton* loadBackplate_;
    QPushButton* clearBackplate_;
    QPushButton* reloadBackplate_;
    LumExpandableWidget* advanced_;
    QLineEdit* environmentFile_;
    QLineEdit* backplateFile_;
};
