#pragma once

#include "desktop/app/input_context.h"

#include <QWidget>

class LumCheckBox;
class LumComboBox;
class LumContext;
class LumDoubleSliderEdit;
class LumMaterialPropertiesWidget;
class LumScaleWidget;
class LumTexturePositioning;
class QCheckBox;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class zevMaterial_manager;
struct LumRealtimeImageClickData;
struct zevMaterial_texture;
enum class RealtimeImageClickMode;

/// The panel of one of the open material's four texture layers, shown under its slot button on the edit page's
/// "Textures" tab: whether the layer holds nothing, an image or a procedural pattern, how the texture is mapped onto
/// the part, the layer's own values, whether the layers keep their mapping in step, and where the texture sits on the
/// part. It writes the layer's fields in place and reports every change by `valueUpdated`, on which the edit page
/// records undo and applies the material; loading and deleting images it leaves to the edit page. For the GUI thread
/// only.
class LumMaterialMapPage : public QWidget {
    Q_OBJECT

public:
    /// The layer and the manager are not owned; `positioning` is the placement that the edit page's slots and labels
    /// share.
    LumMaterialMapPage(zevMaterial_texture* layer, zevMaterial_manager* manager, int objectId, bool bumpPage,
                       bool withoutTypeList, LumTexturePositioning* positioning);
    ~LumMaterialMapPage() override;

    zevMaterial_texture* layer() const { return layer_; }

    /// Shows an image (`path`), nothing (an empty path) or a pattern ("procedural:" and its shader class). With
    /// `reapplyProcedural`, or when the layer has no shader yet, the pattern is installed anew.
    void setTexture(const QString& path, int imageWidth, int imageHeight, bool reapplyProcedural);

    /// Takes over the mapping of another layer, or the parameters of the same pattern, when the layers are in step.
    void syncWithLayer(zevMaterial_texture* other);

    /// The load and delete buttons stay enabled.
    void setControlsEnabled(bool enabled);

    LumComboBox* typeList() const { return typeList_; }
    LumComboBox* mappingList() const { return mappingList_; }
    QToolButton* positionButton() const { return positionButton_; }
    LumMaterialPropertiesWidget* proceduralWidget() const { return proceduralWidget_; }

    /// Rows of the texture-type list; the patterns follow the header.
    enum TypeRow { NoneRow, TextureMapRow, ProceduralsHeaderRow };

signals:
    /// A change of the layer, by the id of its kind; 0 for "Sync", brightness and contrast.
    void valueUpdated(int id = 0);

    /// Comes before a change that the page applies itself, so that undo holds the state from before it.
    void changeStarting(int id);
    void loadTexture();
    void refreshTexture();
    void deleteTexture();
    void proceduralTexture(bool on, zevMaterial_texture* layer);
    void syncWithMatchingProceduralMap(zevMaterial_texture* layer);

public slots:
    void projectionTypeChanged(int row);
    void scaleUpdated(float u, float v);
    void shiftUpdated();
    void angleUpdated();
    void horizontalUpdated();
    void verticalUpdated();
    void repeatUpdated();
    void normalMapUpdated();
    void bumpHeightUpdated();
    void onPositionTexture();
    void opacityModeChanged(int row);
    void closeMoveControl();
    void closedDoneControl(LumInput::Action action);
    void positionTexture(RealtimeImageClickMode mode, LumRealtimeImageClickData& data);
    void textureTypeActivated(int row);
    void syncTexturesClicked();
    void proceduralParameterUpdated(int id);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildMappingPanel();
    void buildProceduralWidget();
    void discardProceduralWidget();
    void updatePositionButton();
    void updateProceduralSyncBox();
    void rereadShift();
    void selectTypeRowOf(const QString& file);
    bool placing() const;

    /// 0 colour, 1 specular, 2 bump, 3 opacity.
    int slotNumber() const;

    LumContext* context_;
    zevMaterial_texture* layer_;
    zevMaterial_manager* manager_;
    int objectId_;
    bool bumpPage_;
    bool withoutTypeList_;
    LumTexturePositioning* positioning_;

    QStackedWidget* panels_ = nullptr;
    QWidget* emptyPanel_ = nullptr;
    QWidget* mappingPanel_ = nullptr;
    QWidget* proceduralPanel_ = nullptr;
    LumComboBox* typeList_ = nullptr;
    QToolButton* positionButton_ = nullptr;

    QLineEdit* fileName_ = nullptr;
    LumComboBox* mappingList_ = nullptr;
    LumComboBox* opacityList_ = nullptr;
    QToolButton* refreshButton_ = nullptr;
    QToolButton* loadButton_ = nullptr;
    QToolButton* deleteButton_ = nullptr;

    LumScaleWidget* scaleEditor_ = nullptr;
    LumDoubleSliderEdit* shiftXEditor_ = nullptr;
    LumDoubleSliderEdit* shiftYEditor_ = nullptr;
    LumDoubleSliderEdit* angleEditor_ = nullptr;
    LumDoubleSliderEdit* bumpHeightEditor_ = nullptr;
    LumDoubleSliderEdit* brightnessEditor_ = nullptr;
    LumDoubleSliderEdit* contrastEditor_ = nullptr;
    LumCheckBox* flipHorizontalBox_ = nullptr;
    LumCheckBox* flipVerticalBox_ = nullptr;
    LumCheckBox* normalMapBox_ = nullptr;
    LumCheckBox* repeatBox_ = nullptr;
    QCheckBox* syncBox_ = nullptr;

    LumMaterialPropertiesWidget* proceduralWidget_ = nullptr;
    QVBoxLayout* proceduralLayout_ = nullptr;
};
