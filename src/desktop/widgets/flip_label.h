#pragma once

#include <QWidget>

/// A text with a disclosure triangle in front. A left press emits `clicked()`; the owner flips it.
class LumFlipLabel : public QWidget {
    Q_OBJECT
public:
    LumFlipLabel(const QString& text, bool flipped);

    bool isFlipped() const { return flipped_; }
    void setFlipped(bool flipped);
    QString text() const { return text_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool flipped_;
    QString text_;
    QRect textRect_;
};
