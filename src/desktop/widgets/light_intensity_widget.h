#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

struct zevShader_edit_parm;

/// The power of a light-emitting material: a "Power" row with a "Watt" / "Lumen" box. The box only sets the lumen
/// flag, which tells the renderer how to read the number; nothing is converted.
class LumLightIntensityWidget : public QWidget {
    Q_OBJECT
public:
    /// Needs a float entry (the power) and a boolean entry (the lumen flag); both are edited in place and must outlive
    /// the widget.
    explicit LumLightIntensityWidget(const QList<QPair<QString, zevShader_edit_parm*>>& parameters);

signals:
    void valueUpdated();

private slots:
    void lumenChanged(int index);

private:
    zevShader_edit_parm* powerParameter_ = nullptr;
    zevShader_edit_parm* lumenParameter_ = nullptr;
};
