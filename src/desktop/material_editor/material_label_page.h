#pragma once

#include <QString>
#include <QWidget>

class LumContext;
class LumTextureButton;
class LumTexturePositioning;
class QListWidget;
class QMenu;
class QMimeData;
class QToolButton;
class zevMaterial_manager;
struct LumRealtimeImageClickData;
struct zevMaterial_texture;
enum class RealtimeImageClickMode;

/// The "Labels" tab of the material edit page: pictures laid over the material like decals, the first on top. It
/// lists the open material's labels, adds, copies, deletes and reorders them, loads their pictures, switches them on
/// and off, edits their mapping and properties and places them on the part. Every change records undo (once for a run
/// from one editor) and applies the material. The page lives as long as one state of the material; the edit page makes
/// it anew after every rebuild. For the GUI thread only.
class LumMaterialLabelPage : public QWidget {
    Q_OBJECT

public:
    LumMaterialLabelPage(LumContext* context, zevMaterial_manager* manager, int objectId,
                         LumTexturePositioning* positioning);

    int currentLabelRow() const;
    void setCurrentLabelRow(int row);

signals:
    /// The material was applied anew.
    void changed();

public slots:
    /// Asks for the picture when `file` is empty.
    void addLabel(QString file = {});
    void duplicateLabel();
    void deleteLabel();
    void moveUp();
    void moveDown();
    void positionLabel(RealtimeImageClickMode mode, LumRealtimeImageClickData& data);
    void labelSelectionChanged();

    /// A new picture for the current label; asks for it when `file` is empty.
    void loadLabel(QString file = {});

protected:
    void hideEvent(QHideEvent* event) override;

private:
    /// Fixed change-source keys of the editors; placement clicks share one.
    enum ChangeKey {
        ScaleKey = 1,
        ShiftXKey,
        ShiftYKey,
        AngleKey,
        IntensityKey,
        ContrastKey,
        DepthKey,
        IorKey,
        SpecularKey,
        PlacementKey
    };

    void parametersChanged(int key);
    void plainEdit();
    void moveLabel(int step);
    void refreshLabelList();
    void markUnplacedLabels();
    /// Makes the label the first and current one, as one step of undo, and starts placing it on the part.
    /// Makes the label the first and current one, and starts its placement by clicks.
    void putOnTop(zevMaterial_texture label, bool placeOnPart);
    void buildLabelPanel();
    void rereadEditors();
    zevMaterial_texture* currentLabel() const;
    QString askForLabel();

    LumContext* context_;
    zevMaterial_manager* manager_;
    int objectId_;
    LumTexturePositioning* positioning_;

    QListWidget* list_ = nullptr;
    LumTextureButton* labelButton_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QMenu* addMenu_ = nullptr;
    QToolButton* positionButton_ = nullptr;
    QWidget* moveButtons_[3] = {};
    QWidget* panel_ = nullptr;
    int currentLabel_ = -1;
};
