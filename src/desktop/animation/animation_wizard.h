#pragma once

#include "engine_api/records/camera_record.h"

#include <QDialog>

#include <cstdint>

class LumAnimationWizard;
class LumContext;
class LumNode;
class QLabel;
class QPushButton;
class QStackedWidget;

/// What the pages of the animation wizard share.
struct LumAnimationWizardState {
    LumContext* context = nullptr;
    int kind = 0;
    LumNode* target = nullptr;

    /// The animation made for the current choice; the wizard replaces it when the choice changes.
    LumNode* createdAnimation = nullptr;
    LumAnimationWizard* wizard = nullptr;

    /// A camera was added on the camera page; it stays when the wizard is cancelled.
    bool addedCamera = false;
};

/// Adds one animation: its kind, the model, part or camera that it moves, then its timing. The animation is made as
/// soon as the target is chosen, so that the view shows it; Cancel takes it away again and puts the view back on the
/// camera that it showed before, leaving a scene that had nothing to save with nothing to save. Closing the window
/// keeps an animation that was made, and is a Cancel while there is none.
class LumAnimationWizard : public QDialog {
    Q_OBJECT

public:
    enum Page { TypePage = 0, ModelPage = 1, CameraPage = 2, PropertiesPage = 3 };

    /// One kind of animation as the wizard offers it.
    struct Kind {
        const char* radioText;
        bool camera;
        const char* installerType;
        const char* nameFormat;
        const char* countedType; ///< whose running number names it
        const char* pictures;    ///< the folder and prefix of its preview frames
        bool loops;              ///< the preview loops, else it goes back and forth
    };
    static const Kind kinds[7];
    static constexpr int previewFrameCount = 20;

    LumAnimationWizard(LumContext* context, QWidget* parent);
    ~LumAnimationWizard() override;

    void setTitle(const QString& text);
    void setNextEnabled(bool enabled);
    void setFinishText(bool finish);
    void setBackVisible(bool visible);
    int currentPage() const;
    /// Whether the wizard took the place and size that it had when it last closed.
    bool placeRestored() const { return placeRestored_; }

    /// The name that an animation of the kind would get now.
    QString animationName(int kind) const;

    LumAnimationWizardState state;
    QStackedWidget* pages;
    QPushButton* cancelButton;
    QPushButton* backButton;
    QPushButton* nextButton;
    QLabel* title;

public slots:
    void cancel();
    void back();
    void next();
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    /// A wizard of the fixed size grows to what its pages ask for.
    void fitPages();
    void removeCreatedAnimation();
    /// Puts back the camera that was active when the wizard opened, as it stood then, and forgets the camera steps
    /// that choosing cameras on its page left.
    void restoreCamera();
    /// Where everything the wizard changed has been taken back, a scene that had nothing to save when it opened has
    /// nothing to save again, unless a camera added on the way stays or the user changed the scene meanwhile.
    void restoreUnchanged();
    bool createAnimation();
    void showPage(int page);

    bool placeRestored_ = false;
    /// The scene model's counts of animations just after the wizard made its own: where nothing else was made since,
    /// taking it away takes back its number too.
    int madeOfItsType_ = 0;
    int madeInAll_ = 0;
    LumNode* cameraBefore_ = nullptr;
    LumCameraRecord viewBefore_;
    std::uint64_t undoMark_ = 0;
    bool unchangedBefore_ = false;
};
