#pragma once

#include <QWidget>

class LumNode;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

/// What the chosen groups and objects are called, and their material: one node renamed, or several at once, and
/// their materials edited, linked or unlinked.
class LumObjectProperties : public QWidget {
    Q_OBJECT

public:
    LumObjectProperties();

    void setNodes(const QList<LumNode*>& nodes);
    void refreshMaterial();

    QGroupBox* topBox() const { return topBox_; }
    QLineEdit* nameEdit() const { return nameEdit_; }
    QLabel* materialName() const { return materialName_; }
    QLabel* info() const { return info_; }
    QToolButton* editButton() const { return editButton_; }
    QToolButton* linkButton() const { return linkButton_; }

public slots:
    void nameEditingFinished();
    void editMaterial();
    void linkMaterial();
    void unlinkMaterial();

private:
    QList<LumNode*> nodes_;
    QLabel* nameLabel_;
    QLabel* materialLabel_;
    QLabel* materialName_;
    QLabel* info_;
    QLineEdit* nameEdit_;
    QToolButton* editButton_;
    QToolButton* linkButton_;
    QToolButton* unlinkButton_;
    QGroupBox* topBox_;
};
