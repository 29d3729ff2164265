#pragma once

#include "desktop/widgets/color.h"

#include <QBrush>
#include <QPointer>
#include <QWidget>

class LumColorDialog;

/// A rounded field with a grey edge and a faint two-step shadow, filled with any brush.
class LumFrame : public QWidget {
public:
    explicit LumFrame(QWidget* parent = nullptr);

    /// Does not repaint.
    void setBrush(const QBrush& brush) { brush_ = brush; }
    const QBrush& brush() const { return brush_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBrush brush_;
    int radius_ = 3;
};

/// The clickable colour field of the property pages. A left click opens the colour dialog, whose changes arrive live;
/// colours can be dropped on it ("lumetra/lumcolor" with a name, or a plain colour). In picture mode it shows a
/// texture's thumbnail and opens nothing.
class LumColorWidget : public LumFrame {
    Q_OBJECT
public:
    LumColorWidget(QSize size, const QColor& color);
    LumColorWidget(QWidget* parent, QSize size, const QColor& color);
    /// Runs its dialog modally.
    LumColorWidget(const LumColor& color, QSize size);
    ~LumColorWidget() override;

    const LumColor& color() const { return color_; }
    bool isPixmapShown() const { return pixmapShown_; }
    /// The dialog of the last click, while it lives.
    LumColorDialog* dialog() const;

    /// The dialog opens on its Kelvin input.
    bool kelvinInput = false;
    /// The dialog offers its save-to-library button.
    bool saveButton = false;
    bool modalDialog = false;

signals:
    /// The user chose a colour, in the dialog or by a drop.
    void colorUpdated(const QColor& color);
    /// The same, with the colour's name; empty when the colour no longer has one.
    void colorUpdated(const QColor& color, const QString& name);
    void saveColorToLibrary(const LumColor& color);

public slots:
    /// Emits nothing; an open dialog follows without a report.
    void setColor(const QColor& color);
    void setPixmap(const QPixmap& pixmap);
    void setColorFromDialog(const LumColor& color, bool cancelled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void start(const QColor& color, QSize size);
    void openDialog();
    void closeDialog();

    QPointer<LumColorDialog> dialog_;
    LumColor color_;
    bool pixmapShown_ = false;
    QString name_;
};
