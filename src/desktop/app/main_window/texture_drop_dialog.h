#pragma once

#include <QDialog>
#include <QPoint>
#include <QToolButton>

class LumContext;
class QHBoxLayout;
class zevMaterial_manager;
struct zevMaterial_texture;

/// A tool button that takes the focus whenever the pointer moves over it, and says when it gains and loses the focus.
class ToolButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

signals:
    void focusEnter();
    void focusLeave();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool entered_ = false;
};

/// Asks which slot of the open material a texture that was dropped on a part goes to. The button that holds the focus
/// shows the file in its slot on the model; whichever way the dialog closes, none of these previews is left, and the
/// drop applies the chosen kind itself.
class LumDragAndDropDialog : public QDialog {
    Q_OBJECT

public:
    enum Result { Color = 0, Bump = 1, Specular = 2, Opacity = 3, AddLabel = 4, Cancelled = 5 };

    /// `viewPoint` is the drop position in pixels of the realtime view, where a label goes.
    LumDragAndDropDialog(const QString& file, QPoint viewPoint, LumContext* context, QWidget* parent);

    int resultKind() const { return resultKind_; }

public slots:
    void reject() override;

private slots:
    void onClicked(bool checked);
    void onFocusEnter();
    void onFocusLeave();

private:
    void addButton(int kind);
    QPixmap texturePixmap(const QString& file, QSize size) const;
    void undoPreviews();

    /// The kind of one of the dialog's buttons, by its text; -1 for another sender.
    int kindOf(QObject* sender) const;

    LumContext* context_;
    int resultKind_ = Color;
    QString file_;
    QPoint viewPoint_;
    zevMaterial_texture* labelPreview_ = nullptr;
    int previewCount_ = 0;
    /// Whether the scene had nothing to save before the first preview: taken back, the previews leave it so.
    bool unchangedBeforePreviews_ = false;
    QHBoxLayout* layout_;
};

/// The layer of the open material that a result kind from 0 to 3 names.
zevMaterial_texture& lumDropLayer(zevMaterial_manager& manager, int kind);

/// Records the open material as an undo step; false when there was none to record.
bool lumRecordMaterialUndo(LumContext& context);

/// Makes the layer show the image, in place of whatever it held, and switches it on. The caller records undo before
/// and rebuilds after.
void lumPutTextureInLayer(zevMaterial_manager& manager, zevMaterial_texture& layer, const QString& file,
                          LumContext& context);

/// Lays a new label with the image on top of the open material's labels, at the pixel of the view, in the image's
/// shape, and remembers the image's folder. It first records the open material as one undo step, which it adds to
/// `recorded`. False, with nothing changed or recorded, when the renderer cannot load the image.
bool lumAddLabelAtViewPoint(zevMaterial_manager& manager, const QString& file, QPoint viewPoint, LumContext& context,
                            int& recorded);
