#pragma once

#include "engine_api/records/camera_record.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class LumRenderDialog;
class LumVRWizardAnimationPage;
class LumVRWizardCameraPage;
class LumVRWizardFramesPage;
class LumVRWizardModelWidget;
class LumVRWizardRenderPage;
class LumVRWizardStartPage;
class QLabel;
class QPushButton;
class QStackedWidget;

/// What the VR wizard asks of each of its pages before it cancels, goes back or goes on. A page that refuses says why.
class LumVRWizardBackNextInf {
public:
    virtual ~LumVRWizardBackNextInf() = default;
    virtual bool allowCancel() { return true; }
    virtual bool allowBack() { return true; }
    virtual bool allowNext() { return true; }
};

/// The step-by-step way to a VR output of the open scene: its kind, rotation centre, first view, frame grid and output,
/// then the render, which goes through the render dialog. It edits the render context's VR settings in place and writes
/// them into the scene at every step. Hidden, never closed for good, between uses. GUI thread.
class LumVRWizard : public QDialog {
    Q_OBJECT

public:
    enum LumVRWizardPageIndex { Start = 0, Model = 1, Camera = 2, Frames = 3, Render = 4, Animation = 5 };
    enum Kind {
        NoKind = 0,
        Turntable = 1,
        Spherical = 2,
        Hemispherical = 3,
        Tumble = 4,
        Custom = 5,
        AnimationKind = 6
    };

    /// `renderDialog` gives the render dialog, which it makes first when asked to create it, or else null; the wizard
    /// never keeps it, for the dialog goes with the scene.
    using DialogSource = std::function<LumRenderDialog*(bool create)>;
    LumVRWizard(QWidget* parent, DialogSource renderDialog);
    ~LumVRWizard() override;

    /// Begins at the first page. The view's camera is noted, for the pages move it while they choose the set's views,
    /// and so are the scene's VR settings, which the pages fill with what they offer: a wizard left without a render
    /// puts both back.
    void restart();
    void setHeaderText(const QString& text);
    void setPageComplete(bool complete);

    int currentPage() const;
    QString headerText() const;
    QPushButton* nextButton() const { return next_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* renderOptionsButton() const { return renderOptions_; }
    LumVRWizardStartPage* startPage() const { return start_; }
    LumVRWizardModelWidget* modelPage() const { return model_; }
    LumVRWizardCameraPage* cameraPage() const { return camera_; }
    LumVRWizardFramesPage* framesPage() const { return frames_; }
    LumVRWizardRenderPage* renderPage() const { return render_; }
    LumVRWizardAnimationPage* animationPage() const { return animation_; }

public slots:
    void cancel();
    void back();
    void next();
    void renderSettingsButton();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    void placeBesideParent();
    LumVRWizardBackNextInf* page() const;
    bool cameraAnimated() const;
    void showPage(int index);
    void unlockCamera();
    /// Gives the view back the camera it had before the wizard began.
    void restoreUserCamera();
    void noteSceneSettings();
    /// Gives the scene back the VR settings that it had before the wizard began, in the scene too where a Next wrote
    /// the wizard's there.
    void restoreSceneSettings();

    DialogSource renderDialog_;
    QStackedWidget* pages_;
    QPushButton* cancel_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* renderOptions_;
    QLabel* header_;
    LumVRWizardStartPage* start_;
    LumVRWizardAnimationPage* animation_;
    LumVRWizardModelWidget* model_;
    LumVRWizardCameraPage* camera_;
    LumVRWizardFramesPage* frames_;
    LumVRWizardRenderPage* render_;
    bool rendering_ = false;
    bool pageComplete_ = false;
    std::optional<LumCameraRecord> userCamera_;
    /// The undo history when the camera was noted: the camera's steps since then go when it is given back.
    std::uint64_t undoMark_ = 0;
    struct SceneSettings;
    std::unique_ptr<SceneSettings> sceneSettings_;
    /// The settings were noted as the wizard was built, before its pages filled them; the first restart keeps them.
    bool notedAtBuild_ = false;
    bool settingsWritten_ = false;
};
