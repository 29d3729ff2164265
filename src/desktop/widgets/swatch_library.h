#pragma once

#include "desktop/widgets/color.h"

#include <QWidget>

#include <array>

class QMouseEvent;

/// The press in a widget that colours are dragged from: a move with the left button held past the drag distance
/// starts a drag, and a left press is a click only while it has started none.
class LumColorPress {
public:
    void press(const QMouseEvent* event);

    /// Whether `event` starts the drag; from then on the press has started one.
    bool startsDrag(const QMouseEvent* event);

    bool isClick() const { return (buttons_ & Qt::LeftButton) && !dragStarted_; }

    /// Where the latest left press was.
    QPoint position() const { return position_; }

private:
    bool dragStarted_ = false;
    QPoint position_;
    Qt::MouseButtons buttons_;
};

/// The 5 x 10 grid of colour swatches of the colour dialog. A click sends a swatch's colour, a double click sends it
/// and closes the dialog, a drag copies it, and a dropped colour replaces a swatch (previewed while the drag hovers).
/// The colours are kept in the settings ("colordialog/swatches"), saved at every drop and on destruction.
class LumColorSwatchLibrary : public QWidget {
    Q_OBJECT
public:
    static constexpr int rows = 5;
    static constexpr int columns = 10;
    /// One colour in the colour stream format, within the application.
    static constexpr const char* internalMimeType = "LumColorSwatchLibrary-internal";
    static constexpr const char* settingsKey = "colordialog/swatches";

    LumColorSwatchLibrary();
    ~LumColorSwatchLibrary() override;

    /// Cells of 20 pixels; in a crowded dialog at least 12 pixels high.
    QSize sizeHint() const override { return {columns * 20 + 2, rows * 20 + 2}; }
    QSize minimumSizeHint() const override { return {rows * 20 + 2, rows * 12 + 2}; }

    LumColor colorAt(int row, int column) const { return colors_[row][column]; }
    /// The cell at a point of the widget; points outside the grid give the nearest edge cell.
    QPoint cellAt(QPoint point) const;
    /// The rectangle that a cell fills.
    QRect cellRect(int row, int column) const;

signals:
    void colorChanged(const LumColor& color);
    void doubleClick(const LumColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void layOut();
    void load();
    void save() const;
    void restoreHoverCell();
    LumColor& cell(QPoint point);

    int cellSize_ = 0;
    int gridLeft_ = 0;
    int gridTop_ = 0;
    std::array<std::array<LumColor, columns>, rows> colors_;
    LumColor* hoverCell_ = nullptr;
    LumColor hoverSavedColor_;
    LumColorPress press_;
};

/// Whether drag data carries a colour that the colour widgets take: a plain colour, "lumetra/lumcolor" or
/// "LumColorSwatchLibrary-internal".
bool lumHasColor(const QMimeData* data);
/// The first colour in the data, in that order of preference; black when a record is of another version.
LumColor lumColorFromMimeData(const QMimeData* data);
/// Whether drag data carries a colour for a scene's materials: a plain colour or "lumetra/lumcolor".
bool lumHasNamedColor(const QMimeData* data);
/// That colour, a plain one first, with the name that "lumetra/lumcolor" may carry (empty for none).
LumColor lumNamedColorFromMimeData(const QMimeData* data, QString* name);
/// Drag data for one colour under "LumColorSwatchLibrary-internal" and "lumetra/lumcolor", with a 64 x 32 picture in
/// its display form.
void lumStartColorDrag(QWidget* source, const LumColor& color);
