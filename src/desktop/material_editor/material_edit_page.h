#pragma once

#include "desktop/app/input_context.h"
#include "desktop/material_editor/texture_positioning.h"

#include <QPair>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <set>

class LumContext;
class LumMaterialLabelPage;
class LumMaterialMapPage;
class LumMaterialPropertiesWidget;
class LumPixmapLabel;
class LumProjectMaterialModel;
class LumProjectMaterialView;
class LumSplitter;
class LumTextureButton;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QStackedLayout;
class QTabWidget;
class QToolButton;
class zevMaterial_manager;
struct LumRealtimeImageClickData;
struct zevMaterial_texture;
struct zevRT_shader_params;
enum class RealtimeImageClickMode;

/// The project window's "Material" tab: the open material's thumbnail, name and type, and the tabs "Properties",
/// "Textures" and "Labels". It edits through the application's material manager; every edit ends in one commit that
/// records undo (once for a run of edits from one control), applies the material and asks for a new thumbnail. The
/// page builds all its widgets anew whenever the material, its type or its state changes. For the GUI thread only.
class LumMaterialEditPage : public QWidget {
    Q_OBJECT

public:
    /// The change-source key of a change of type.
    enum UndoKey { TypeKey = 4 };

    explicit LumMaterialEditPage(LumProjectMaterialModel* model);
    ~LumMaterialEditPage() override;

    static QVector<QPair<QString, QString>> materialTypes();

    int materialId() const { return materialId_; }
    QTabWidget* tabs() const { return tabs_; }
    QComboBox* typeCombo() const { return typeCombo_; }
    QLineEdit* nameEdit() const { return nameEdit_; }
    LumMaterialPropertiesWidget* propertiesWidget() const { return propertiesWidget_; }

signals:
    void showPage();

public slots:
    void editMaterial(int materialId, int objectId);
    void updateEditMaterial(int materialId, int objectId);
    void refreshMaterial(LumInput::Action action, zevRT_shader_params* state);
    void refreshIfMaterialInSet(const std::set<int>& ids);
    void materialDeleted(LumInput::Action action, int id);
    /// The set of materials on the scene's parts changed: a material that no part uses any more is let go.
    void sceneMaterialsChanged(LumInput::Action action);

    /// The commit step; `key` names the sender's control that made the edit, 0 for the sender itself.
    void parameterUpdated(int key = 0);

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    QWidget* buildHeader();
    QWidget* buildBody();
    QWidget* buildTexturesTab();
    QWidget* buildLabelsTab();
    void saveMaterialName();
    void saveToLibrary();
    void shaderTypeChanged(int index);
    void materialUpdated(int id, const QPixmap& pixmap);
    void materialRenamed(int id, const QString& name);
    void managerReplacedTree();
    /// While no material is open: asks for a double click once a material of the list below, or a part, is selected.
    void showNoMaterialText();

    // Textures
    zevMaterial_texture* layerOf(const QObject* widget) const;
    void loadTexture(zevMaterial_texture& layer, const QString& file);
    bool chooseTexture(zevMaterial_texture& layer);
    void deleteTexture(zevMaterial_texture& layer);
    void refreshTexture(zevMaterial_texture& layer);
    void selectSlot(int slot);

    /// The slot that the Textures tab opens on.
    int initialSlot() const;
    void loadDroppedTexture(zevMaterial_texture& layer, QString path);
    LumMaterialMapPage* mapPageOf(const zevMaterial_texture* layer) const;

    /// A map page switched its layer to a pattern, or asks for an image in its place.
    void proceduralTexture(bool on, zevMaterial_texture* layer);

    /// The control of the page that has the keys, found again on the page built anew for the same material by its
    /// place among the page's controls, which such a page builds in the same order.
    struct KeysPlace {
        QPointer<QWidget> control;
        qsizetype index = -1;
    };
    KeysPlace keysPlace() const;
    /// The control at that place gets the keys back, with what was marked on the former one.
    void giveKeysBack(const KeysPlace& place);

    /// A layer that was given a pattern takes the parameters of another layer that shows it.
    void syncWithMatchingProceduralMap(zevMaterial_texture* layer);

    /// With the layers in step, the other map pages take the mapping, or the pattern's parameters, of `layer`.
    void syncOtherPagesWith(zevMaterial_texture* layer);

    /// Records undo before a change that is applied at once, so that the commit that follows records none.
    void beginChange(int key);
    void imageClicked(RealtimeImageClickMode mode, LumRealtimeImageClickData& data);

    /// A placement ended by itself.
    void placementEnded();
    void rereadEditors();

    LumContext* context_;
    LumProjectMaterialModel* model_;
    zevMaterial_manager* manager_ = nullptr;
    int materialId_ = -1;
    int objectId_ = -1;
    bool building_ = false;
    bool rebuildPending_ = false;

    LumSplitter* splitter_ = nullptr;
    QPointer<QWidget> container_;
    QPointer<QLabel> noMaterialText_;
    LumProjectMaterialView* materialView_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    LumMaterialPropertiesWidget* propertiesWidget_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QComboBox* typeCombo_ = nullptr;
    LumPixmapLabel* thumbnailLabel_ = nullptr;
    QStackedLayout* slotStack_ = nullptr;
    LumTextureButton* slotButtons_[4] = {};
    LumMaterialMapPage* mapPages_[4] = {};
    QPointer<LumMaterialLabelPage> labelPage_;
    /// Negative until the Textures tab of the open material has been built.
    int selectedSlot_ = -1;

    LumTexturePositioning positioning_;
};
