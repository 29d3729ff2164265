#pragma once

#include <QWidget>

class LumDoubleSliderEdit;
class LumNode;
class QGroupBox;
class QComboBox;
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
    QComboBox* renderLayerList() const { return renderLayerList_; }
    QComboBox* modelSetList() const { return modelSetList_; }
    QGroupBox* modelSetBox() const { return modelSetBox_; }
    QGroupBox* roundedEdgesBox() const { return roundedEdgesBox_; }
    LumDoubleSliderEdit* radiusEdit() const { return radiusEdit_; }
    LumDoubleSliderEdit* edgeAngleEdit() const { return edgeAngleEdit_; }

    void refreshRenderLayers();
    void refreshModelSets();

public slots:
    void nameEditingFinished();
    void editMaterial();
    void linkMaterial();
    void unlinkMaterial();

    /// Hand the rounding of edges to the renderer for every chosen object. No undo is recorded.
    void minEdgeAngleUpdated();
    void radiusUpdated();

    // Render layers and model sets
    void layerActivated(int index);
    void addLayer();
    void removeFromLayer();
    void renameLayer();
    void removeUndefinedLayers();
    void modelSetActivated(const QString& text);
    void addModelSet();
    void removeModelSet();
    void renameModelSet();

private:
    /// The name typed into a dialog titled so; empty when it was cancelled or blank.
    QString askName(const QString& title, const QString& label, const QString& start);
    void setModelSets(const QString& name);
    void readRoundedEdges();

    /// The renderer's object of a node: for an instance, the one it shows.
    static int coreObjectId(const LumNode* node);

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
    QComboBox* renderLayerList_;
    QComboBox* modelSetList_;
    QGroupBox* modelSetBox_;
    QGroupBox* roundedEdgesBox_;
    float radius_ = 0;
    float minEdgeAngle_ = 30;
    LumDoubleSliderEdit* radiusEdit_;
    LumDoubleSliderEdit* edgeAngleEdit_;
};
