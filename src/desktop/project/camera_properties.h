#pragma once

#include <QWidget>

class LumNode;
class QLineEdit;
class QString;
class QToolButton;

/// The chosen camera: its name, and buttons that make it the active one, open it on the camera page or delete it.
class LumCameraProperties : public QWidget {
    Q_OBJECT

public:
    LumCameraProperties();
    void setCamera(LumNode* camera);

    /// Whether the camera's name may be changed: the free camera keeps its own.
    static bool nameEditable(const LumNode& camera);

    /// Gives the camera the typed name, trimmed and with inner runs of white space made one space, as the Name field
    /// does wherever it is typed. An empty name, or one that another camera has or had, is refused with a warning over
    /// `parent`, and the camera keeps its name. The camera list hears of a rename; no undo step is recorded. True when
    /// the camera has the new name.
    static bool renameCamera(LumNode& camera, const QString& typed, QWidget* parent);

    QLineEdit* nameEdit() const { return name_; }
    QToolButton* makeActiveButton() const { return makeActive_; }
    QToolButton* deleteButton() const { return delete_; }

signals:
    /// The camera is gone, and the scene's information should show instead.
    void showModelProperties();

public slots:
    void nameEditingFinished();
    void makeActive();
    void deleteCamera();

    /// Opens the camera page on this camera.
    void editCamera();

private:
    LumNode* camera_ = nullptr;
    QLineEdit* name_;
    QToolButton* makeActive_;
    QToolButton* settings_;
    QToolButton* delete_;
};
