#pragma once

#include <QWidget>

class LumNode;
class QLineEdit;
class QToolButton;

/// The chosen camera: its name, and buttons that make it the active one, open it on the camera page or delete it.
class LumCameraProperties : public QWidget {
    Q_OBJECT

public:
    LumCameraProperties();
    void setCamera(LumNode* camera);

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
