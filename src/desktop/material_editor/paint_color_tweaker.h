#pragma once

#include <QWidget>

#include <array>

class QDoubleSpinBox;
struct zevShader_edit_parm;

/// Shifts a paint's appearance in CIE L*a*b* at the three viewing geometries "Near Spec", "Face" and "Flop". After
/// each change it fits the paint's curve anew and writes it into the entries "_A", "_B" and "_C", so that the view
/// follows; Cancel puts back what they held at opening. For the GUI thread only.
class LumOmbrelColorTweaker : public QWidget {
    Q_OBJECT

public:
    struct Lab {
        double L, a, b;
    };
    struct XYZ {
        double X, Y, Z;
    };

    static constexpr XYZ white{94.811, 100, 107.304};
    static Lab toLab(const XYZ& colour);
    static XYZ toXYZ(const Lab& colour);

    /// The entries must outlive the window.
    LumOmbrelColorTweaker(zevShader_edit_parm* a, zevShader_edit_parm* b, zevShader_edit_parm* c, QWidget* parent);

    /// The offset of one quantity (0 L*, 1 a*, 2 b*) at one geometry (0 near spec, 1 face, 2 flop).
    void setOffset(int geometry, int quantity, double value);
    void accept();
    void reject();

    /// The paint's colour at a geometry's position, from the entries as they are.
    XYZ colorAt(double position) const;

    static void centreWindowOver(QWidget* window, QWidget* anchor);

signals:
    void valuesUpdated();
    void valuesAccepted();
    void valuesRejected();

private:
    void valueUpdated();

    zevShader_edit_parm* a_;
    zevShader_edit_parm* b_;
    zevShader_edit_parm* c_;
    std::array<QDoubleSpinBox*, 9> offsets_{};
    std::array<float, 9> atOpening_{};
    std::array<Lab, 3> base_{};
};
