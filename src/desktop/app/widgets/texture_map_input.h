#pragma once

#include <QPixmap>
#include <QWidget>

class LumColorWidget;
class LumContext;
class LumFlipLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;

/// A material parameter that is a colour or a texture map: a title that folds the details, a button that shows the
/// texture, and a swatch with the colour or the texture's thumbnail. Below: the file name with reload, load and
/// delete, and "Blend with Color:" with a second swatch. Its buttons only report; the owner loads and removes textures
/// and then calls `setTexture`, `setTextureMode` or `clearTexture`.
class LumTextureMapInputWidget : public QWidget {
    Q_OBJECT
public:
    /// Both swatches offer to save their colour to the context's colour library.
    LumTextureMapInputWidget(LumContext* context, const QString& title);

    /// An empty name does nothing. A "procedural:" texture hides the file controls but the delete button.
    void setTexture(const QString& file, const QPixmap& icon);
    void setTextureMode(bool hasTexture, bool notify);
    /// Back to the colour, after the owner removed the texture. Emits `valueUpdated()`.
    void clearTexture();
    /// Both swatches; emits nothing.
    void setColors(const QColor& color);
    void setColorToolTip(const QString& text);
    /// Emits nothing.
    void setBlendEnabled(bool enabled);

    QColor color() const;
    QColor blendColor() const;
    bool isBlendEnabled() const;
    bool isDetailShown() const;

    LumColorWidget* colorSwatch() const { return colorSwatch_; }
    LumColorWidget* blendSwatch() const { return blendSwatch_; }
    QCheckBox* blendCheck() const { return blendCheck_; }

    /// The control whose change `valueUpdated()` reported last: a swatch or the blend box; null when the texture
    /// came or went.
    const QObject* changedControl() const { return changedControl_; }

signals:
    void loadTextureMap();
    void deleteTextureMap();
    void refreshTextureMap();
    void showTextureMap();
    void valueUpdated();
    /// The main swatch's new colour with its name; comes before `valueUpdated()`.
    void updateColorName(const QColor& color, const QString& name);

private slots:
    void colorUpdated(const QColor& color, const QString& name);
    void widgetFlip();

private:
    void setDetailShown(bool shown);

    LumContext* context_;
    LumFlipLabel* titleLabel_;
    QWidget* header_;
    QWidget* detailPanel_;
    QLineEdit* fileNameEdit_;
    QPushButton* loadButton_;
    QPushButton* deleteButton_;
    QPushButton* showButton_;
    QPushButton* reloadButton_;
    LumColorWidget* colorSwatch_;
    LumColorWidget* blendSwatch_;
    QCheckBox* blendCheck_;
    QPixmap texturePixmap_;
    const QObject* changedControl_ = nullptr;
};
