#pragma once

#include "desktop/import/file_kind.h"

#include <QDialog>

class LumConfigurationContext;
class LumContext;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class LumDoubleSliderEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
struct LumImport_parm;

/// Asks how a file is to enter the scene. It starts from the record and from what the configuration remembers for the
/// file's format, and writes to both when it is accepted. It imports nothing itself.
class LumImportDialog : public QDialog {
    Q_OBJECT

public:
    /// With `freshScene` there is nothing to add to or to update.
    /// It opens where the user last left it, whether it was then accepted, cancelled, left with Escape or closed by
    /// its title bar.
    LumImportDialog(LumContext* context, LumImport_parm* record, bool freshScene, QWidget* parent);
    ~LumImportDialog() override;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Mode { NewGeometry = 0, AddToScene = 1, UpdateGeometry = 2 };

    QGroupBox* makeSceneChoice();
    QWidget* makeModes();
    QLabel* makeUpAxisNote();
    QGroupBox* makeLocation();
    QGroupBox* makeSize();
    QWidget* makeUnitRow();
    QGroupBox* makeUpOrientation();
    QGroupBox* makeEnvironmentAndCamera();
    QGroupBox* makeMaterials();
    QGroupBox* makeGeometry();
    QLayout* makeButtons();

    bool opensScene() const;
    void updateVisibility();
    void keepSizeInReach(int mode);
    void sayWhichAxisPointsUp();
    void keepOnScreen();
    /// Keeps it on its screen again once the window manager has framed it, looking every little while for up to a
    /// second after `waitedMs`.
    void keepOnScreenOnceFramed(int waitedMs = 0);
    void fillRecord();
    void remember();

    LumContext& context_;
    LumConfigurationContext& settings_;
    LumImport_parm& record_;
    LumImportFileKind kind_;
    const bool freshScene_;
    /// "New Geometry" put "Automatic" in place of the checked "Same Scale as Last Import".
    bool lastScaleSetAside_ = false;
    /// The size at which the dialog was last shown or placed on its screen.
    QSize placedSize_;
    bool restoredPlace_ = false, shown_ = false;

    // Null where the file's format does not offer them
    QButtonGroup *mode_ = nullptr, *sizeMode_ = nullptr;
    QRadioButton* openFile_ = nullptr;
    QCheckBox *center_ = nullptr, *snap_ = nullptr, *adjustCamera_ = nullptr, *adjustEnvironment_ = nullptr;
    QCheckBox *importCameras_ = nullptr, *retainMaterials_ = nullptr, *keepParts_ = nullptr, *byLayer_ = nullptr;
    QCheckBox *accurate_ = nullptr, *calculateNormals_ = nullptr;
    QComboBox *unit_ = nullptr, *upAxis_ = nullptr, *groupBy_ = nullptr;
    QCheckBox* useTemplate_ = nullptr;
    QComboBox* templates_ = nullptr;
    LumDoubleSliderEdit* qualityEdit_ = nullptr;
    float quality_ = 0.2f;
    QWidget *upperLine_ = nullptr, *modes_ = nullptr, *unitRow_ = nullptr;
    QLabel* upAxisNote_ = nullptr;
    QGroupBox *location_ = nullptr, *size_ = nullptr, *orientation_ = nullptr, *view_ = nullptr;
    QGroupBox *materials_ = nullptr, *geometry_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
