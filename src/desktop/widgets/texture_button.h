#pragma once

#include "desktop/widgets/drag_formats.h"

#include <QToolButton>

class QCheckBox;

/// The thumbnail button of one texture slot: a picture with its title, or a grey card, and an on/off box in the
/// corner. Textures are dropped on it and dragged between buttons (Alt copies); it loads nothing itself.
class LumTextureButton : public QToolButton {
    Q_OBJECT
public:
    /// Drag data of a texture that a texture button carries: one QString, the path.
    static constexpr const char* internalMimeType = "lumetra/internal-texture-data";
    /// Textures dragged from elsewhere in the application.
    static constexpr const char* textureMimeType = LumDragFormat::texture.one;

    LumTextureButton(const QString& title, bool dragEnabled, bool acceptsProcedural);

    /// A null picture (one that could not be read) shows the placeholder card with the path kept.
    void setTexture(const QPixmap& icon, const QString& path);
    void clearTexture();
    /// Drawn at the next `clearTexture`.
    void setPlaceholderText(const QString& text);
    QString texturePath() const { return texturePath_; }
    bool isChecked() const;
    /// Emits nothing.
    void setChecked(bool checked);

signals:
    /// The texture was moved away by a drag.
    void clear();
    void checkClicked();
    void doubleClicked();
    /// The data lives only while the signal is delivered.
    void gotDropData(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap placeholderCard() const;

    QCheckBox* enableCheck_;
    QString placeholderText_;
    bool dragEnabled_;
    bool acceptsProcedural_;
    QString texturePath_;
    QPoint pressPos_;
};
