#pragma once

#include "desktop/animation/time_values.h"

#include <QComboBox>
#include <QItemDelegate>
#include <QPixmap>
#include <QTimer>

/// Paints the chooser's rows: the highlighted row and the current choice show a picture that slides across the row as
/// their easing moves it, beneath the row's name.
class LumEaseChooserItemDelegate : public QItemDelegate {
public:
    explicit LumEaseChooserItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// The animation's time, from -0.2 to 1.2: the picture rests at both ends.
    double phase = 0;
    int currentKind = LumEase::Linear;

private:
    QPixmap picture_;
};

/// The drop-down list of the four easings, with animated previews in its popup.
class LumEaseChooser : public QComboBox {
    Q_OBJECT
public:
    LumEaseChooser();

    /// The index is the kind. Emits `easeChanged` when the choice changes.
    void setEase(int kind);
    LumEaseChooserItemDelegate* delegate() const { return delegate_; }

signals:
    void easeChanged(LumEase::Kind kind);

private slots:
    void onTimeout();
    void onChanged();
    void onSelected(int index);

private:
    LumEaseChooserItemDelegate* delegate_;
    QTimer timer_;
};
