#pragma once

#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "engine_api/records/output_settings.h"

#include <QCoreApplication>
#include <QWidget>

class LumDirEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class LumRenderAnimationWidget;
class LumRenderVRWidget;
struct zevRT_output_settings;

/// The largest width or height that the output pages take.
inline constexpr int lumLargestOutputSide = zevRT_LARGEST_IMAGE_SIDE;

/// The user typed `value` into the width (`Qt::Horizontal`) or the height of a size. A side the user typed keeps what
/// was typed last into it; the other follows the view's `aspect` (width over height) until it is typed as well.
void lumTypeSize(LumRenderContext::TypedSize& typed, int& width, int& height, Qt::Orientation side, int value,
                 double aspect);

/// A print size as its field shows it: at most three decimals, as many as can be typed there.
QString lumPrintSizeText(double size);

/// Whether the user typed into a size `field` since it last showed a value, and forgets it. Leaving a field reports it
/// finished even when nothing was typed there, and deriving the other side again from its rounded value would change
/// the size that was typed; a value typed over the same value counts as typed.
bool lumSizeFieldTyped(QLineEdit* field);

/// When the user typed into `field`, the width (`Qt::Horizontal`) or the height field of a size, takes its number as
/// `lumTypeSize` does, and says whether it did.
bool lumTakeTypedSize(QLineEdit* field, Qt::Orientation side, LumRenderContext::TypedSize& typed, int& width,
                      int& height, double aspect);

/// The same for the output size, which the still and movie pages share: `edited` is their `width` or `height` field.
bool lumTakeTypedOutputSize(const QObject* edited, QLineEdit* width, QLineEdit* height, double aspect);

/// Shows a size in its two fields.
void lumShowSize(QLineEdit* widthField, QLineEdit* heightField, int width, int height);

/// The alpha box of an output after its format changed: a JPEG has no alpha, so there the box is off and disabled
/// while the record keeps the user's choice, which every other format shows.
void lumShowAlphaOfFormat(QCheckBox* alpha, const zevRT_output_settings& record);

/// Gives a size the view's `aspect` again, and says whether it changed. A side that the user typed stays as it was
/// typed, the other follows from it; an untyped size keeps its width. The size of an opened scene is held as it was
/// saved while the view keeps the shape that the pages first see, and follows a view of another shape.
bool lumFollowView(LumRenderContext::TypedSize& typed, int& width, int& height, double aspect);

/// The flat button beside a folder field of the output pages.
QPushButton* lumFolderButton();

/// The six sizes that both output pages offer, at the realtime view's aspect ratio.
class LumResolutionPresets {
    Q_DECLARE_TR_FUNCTIONS(LumResolutionPresets)

public:
    explicit LumResolutionPresets(QWidget* owner);

    /// That stills and animations are rendered at one size.
    static QString sharedSizeNote();

    /// The size's row, with that note beneath it.
    static QLayout* sharedSizeRow(QLayout* sizeRow);

    QMenu* menu() const { return menu_; }
    void setAspectRatio(double aspect);

    /// The size of a preset's action, if it is one.
    std::optional<QSize> sizeOf(const QAction* action) const;

private:
    QMenu* menu_;
    QList<std::pair<QAction*, int>> widths_;
    QList<int> heights_;
};

/// The page of a still: its name, folder, format, size in pixels and print size. Every edit goes straight into the
/// render context's output settings.
class LumRenderImageWidget : public QWidget {
    Q_OBJECT

public:
    LumRenderImageWidget();
    ~LumRenderImageWidget() override;

    void applyToOutputSettings();
    void reloadName();

    float printHeight() const { return printHeight_; }

signals:
    void refreshRegion();

public slots:
    void imageType(int index);
    void checkAlphaUpdated();
    void dpiUpdated(int dpi);
    void printSizeUpdated();
    void resolutionUpdated();
    void unitUpdated(int index);
    void fileUpdated();
    void folderUpdated();
    void folderClicked();
    void menuResolution(QAction* action);
    void update_resolution(LumInput::Action action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    zevRT_output_settings& output() const;
    bool inCentimetres() const;
    void printSizeFromPixels();
    void showSizes();

    int dpi_;
    float printWidth_ = 0;
    float printHeight_ = 0;
    double aspectRatio_ = 1;
    QLineEdit* name_;
    LumDirEdit* folder_;
    QComboBox* format_;
    QCheckBox* alpha_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* printWidthEdit_;
    QLineEdit* printHeightEdit_;
    QComboBox* unit_;
    QSpinBox* dpiBox_;
    LumResolutionPresets presets_;
};

/// The extra images that a final render writes beside the main one.
class LumRenderPassesTab : public QWidget {
    Q_OBJECT

public:
    LumRenderPassesTab();

public slots:
    void buttonClicked(int id);

private:
    QButtonGroup* group_;
};

/// The dialog's "Output" page: what is rendered, and how the job is carried out.
class LumRenderMainTab : public QWidget {
    Q_OBJECT

public:
    enum OutputMode { Default = 0, Background = 1, AddToQueue = 2, SendToNetwork = 3 };

    LumRenderMainTab();

    int outputMode() const { return outputMode_; }
    void setOutputMode(int mode);
    void setNetworkEnabled(bool enabled);
    void applyVisiblePage();
    void reloadNames();

    /// Shows the VR page with the render context's VR settings, and makes the next render a VR one.
    void showVRMode();
    void reloadVRPage();

    LumRenderImageWidget* stillPage() const { return still_; }
    LumRenderAnimationWidget* animationPage() const { return animation_; }
    LumRenderVRWidget* vrPage() const { return vr_; }

    /// The timeline's frames a second.
    double fps() const;

signals:
    void renderMode(int mode, int previous);
    void renderingAction(bool rendering);
    void refreshRegion();

public slots:
    void renderModeClicked(int kind);
    void renderOutputClicked(int mode);
    void updateAnimationButton();

private:
    LumRenderImageWidget* still_;
    LumRenderAnimationWidget* animation_;
    LumRenderVRWidget* vr_;
    QStackedWidget* pages_;
    QPushButton* stillButton_;
    QPushButton* animationButton_;
    QPushButton* vrButton_;
    QButtonGroup* outputModes_;
    QButtonGroup* kinds_;
    int outputMode_ = Default;
};
