/*
 * Turns nine offsets in L*a*b* into new parameters of a paint's curve. The constructor saves the
 * raw entries for Cancel and the three base colours for the offsets, and both stay fixed from then
 * on. A change in a box runs valueUpdated, which adds the offsets to the base, converts to XYZ,
 * fits a curve and overwrites the entries. The r, g and b of an entry carry the X, Y and Z
 * channels: a_ holds amplitudes, b_ decays and c_ offsets.
 */
#include "desktop/material_editor/paint_color_tweaker.h"

#include "desktop/material_editor/paint_fit.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/number_edits.h"
#include "engine_api/records/parameter_sets.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double linearLimit = 0.008856;
constexpr double linearSlope = 7.787;
constexpr double linearOffset = 16.0 / 116;

// The cube root of CIE L*a*b*, with a straight line for dark values. The two pieces meet at the
// limit, where both give about 0.2069.
double f(double t)
{
    return t > linearLimit ? std::cbrt(t) : linearSlope * t + linearOffset;
}

// Decides by the cube, so that it switches at the same point as the forward function. 0.5 gives
// 0.125; 16/116 takes the line and gives 0, and smaller input gives a negative result.
double inverse(double f)
{
    const double cube = f * f * f;
    return cube > linearLimit ? cube : (f - linearOffset) / linearSlope;
}

zevColor& colourOf(zevShader_edit_parm* entry)
{
    return entry->as<zevColor>();
}

} // namespace

// The white point gives 1 for the three ratios, hence L* 100 with a* and b* 0; black gives 16/116
// and so L* 0.
LumOmbrelColorTweaker::Lab LumOmbrelColorTweaker::toLab(const XYZ& colour)
{
    const double x = f(colour.X / white.X), y = f(colour.Y / white.Y), z = f(colour.Z / white.Z);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

// Solves toLab backwards, starting with y because a* and b* are differences from it. L* 50 gives y
// = 66/116 = 0.569 and Y = 100 * 0.1842 = 18.42.
LumOmbrelColorTweaker::XYZ LumOmbrelColorTweaker::toXYZ(const Lab& colour)
{
    const double y = (colour.L + 16) / 116;
    return {white.X * inverse(y + colour.a / 500), white.Y * inverse(y), white.Z * inverse(y - colour.b / 200)};
}

LumOmbrelColorTweaker::LumOmbrelColorTweaker(zevShader_edit_parm* a, zevShader_edit_parm* b, zevShader_edit_parm* c,
                                             QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), a_(a), b_(b), c_(c)
{
    setWindowTitle(tr("Ombrel Color Tweaker"));
    int i = 0;
    // The order a_, b_, c_ fixes the layout of atOpening_, on which reject relies.
    for (zevShader_edit_parm* entry : {a_, b_, c_}) {
        const zevColor& value = colourOf(entry);
        atOpening_[i++] = value.r;
        atOpening_[i++] = value.g;
        atOpening_[i++] = value.b;
    }
    // Taken once, before an offset can change the entries. Offsets then count from the opening
    // colour and do not add up from one change to the next.
    for (int g = 0; g < 3; ++g)
        base_[g] = toLab(colorAt(LumPaintFit::positions[g]));

    auto* layout = new QVBoxLayout(this);
    const QString geometries[] = {tr("Near Spec"), tr("Face"), tr("Flop")};
    const char* quantities[] = {"Delta L*", "Delta a*", "Delta b*"};
    for (int g = 0; g < 3; ++g) {
        layout->addWidget(new QLabel(geometries[g]));
        for (int q = 0; q < 3; ++q) {
            auto* box = new LumDoubleSpinBox;
            box->setRange(-10, 10);
            // With tracking off, a typed number is reported when the entry is finished, so the fit
            // does not run for half-typed values.
            box->setKeyboardTracking(false);
            box->setDecimals(2);
            box->setSingleStep(0.1);
            box->setValue(0);
            connect(box, &QDoubleSpinBox::valueChanged, this, &LumOmbrelColorTweaker::valueUpdated);
            // valueUpdated reads the nine boxes together, so no box may change its value before
            // this loop has filled the array.
            offsets_[3 * g + q] = box;
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(quantities[q]));
            row->addWidget(box);
            layout->addLayout(row);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumOmbrelColorTweaker::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LumOmbrelColorTweaker::reject);
    layout->addWidget(buttons);
    LumLayout::wideEnoughForTitle(this);
}

LumOmbrelColorTweaker::XYZ LumOmbrelColorTweaker::colorAt(double position) const
{
    const zevColor &a = colourOf(a_), &b = colourOf(b_), &c = colourOf(c_);
    const auto channel = [&](double amplitude, double decay, double offset) {
        return amplitude * std::exp(-decay * position) + offset;
    };
    return {channel(a.r, b.r, c.r), channel(a.g, b.g, c.g), channel(a.b, b.b, c.b)};
}

// Goes through the box, so a new value is limited to -10..10, rounded to two decimals and starts
// the same fit as typing does. The indices are not checked.
void LumOmbrelColorTweaker::setOffset(int geometry, int quantity, double value)
{
    offsets_[3 * geometry + quantity]->setValue(value);
}

void LumOmbrelColorTweaker::valueUpdated()
{
    LumPaintFit::Measurements targets;
    for (int g = 0; g < 3; ++g) {
        const Lab shifted{base_[g].L + offsets_[3 * g]->value(), base_[g].a + offsets_[3 * g + 1]->value(),
                          base_[g].b + offsets_[3 * g + 2]->value()};
        const XYZ colour = toXYZ(shifted);
        targets[3 * g] = colour.X;
        targets[3 * g + 1] = colour.Y;
        targets[3 * g + 2] = colour.Z;
    }
    const LumPaintFit fit(true, targets);
    double p[9];
    fit.parameters(true, p);
    // The fit returns amplitude, decay and offset channel by channel, while an entry holds one
    // kind for the three channels; hence the stride of 3.
    colourOf(a_) = {float(p[0]), float(p[3]), float(p[6])};
    colourOf(b_) = {float(p[1]), float(p[4]), float(p[7])};
    colourOf(c_) = {float(p[2]), float(p[5]), float(p[8])};
    emit valuesUpdated();
}

// The entries already hold the last fit, so there is nothing left to write.
void LumOmbrelColorTweaker::accept()
{
    emit valuesAccepted();
    close();
}

// Restores the saved floats instead of fitting with zero offsets, which need not give the same
// parameters. The entries are written before the signals, so that listeners read the restored
// values.
void LumOmbrelColorTweaker::reject()
{
    colourOf(a_) = {atOpening_[0], atOpening_[1], atOpening_[2]};
    colourOf(b_) = {atOpening_[3], atOpening_[4], atOpening_[5]};
    colourOf(c_) = {atOpening_[6], atOpening_[7], atOpening_[8]};
    emit valuesRejected();
    emit valuesUpdated();
    close();
}

// With an anchor 200 wide at global x 100 and a window 80 wide, the centre is 100 + 99 = 199 and
// the window goes to x 159.
void LumOmbrelColorTweaker::centreWindowOver(QWidget* window, QWidget* anchor)
{
    const QPoint centre = anchor->mapToGlobal(QPoint((anchor->width() - 1) / 2, (anchor->height() - 1) / 2));
    window->move(centre - QPoint(window->width() / 2, window->height() / 2));
}
