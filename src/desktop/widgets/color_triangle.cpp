/*
 * Lets the user pick a colour from a hue ring around a triangle whose corners are the pure hue,
 * black and white. The hue fixes three angles, the angles and the ring radius fix the corners, and
 * the corners fix the marker, so a change of hue or size has to run through these in that order.
 * Mouse input goes the other way: a point becomes an angle or a blended colour, which is stored
 * and announced. The ring is kept as an image until the next resize, while the triangle is filled
 * anew on a copy at every paint.
 */
#include "desktop/widgets/color_triangle.h"

#include <QConicalGradient>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double turn = 2 * pi;

// Takes off one turn at most, so the argument must stay below two turns. Exactly one turn is left
// as it is.
double wrapped(double angle)
{
    return angle > turn ? angle - turn : angle;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

/// A corner of the triangle with its colour, 0 to 255 a channel.
struct Vertex {
    QPointF point;
    double r, g, b;

    static Vertex of(QPointF point, const QColor& color)
    {
        return {point, double(color.red()), double(color.green()), double(color.blue())};
    }
};

/// x and colour where an edge crosses a row.
struct Crossing {
    double x = 0, r = 0, g = 0, b = 0;
};

// The factor is not clamped: 0 gives A, 1 gives B, and values beyond continue the line. Channels
// stay fractional, so rounding waits until a pixel or colour is made.
Crossing lerp(const Vertex& a, const Vertex& b, double t)
{
    return {a.point.x() + (b.point.x() - a.point.x()) * t, a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
            a.b + (b.b - a.b) * t};
}

/// The corners by height, and whether the middle one lies left of the long edge from top to bottom.
struct Ordered {
    Vertex top, middle, bottom;
    bool middleLeft;
};

Ordered ordered(Vertex a, Vertex b, Vertex c)
{
    std::array<Vertex, 3> v{a, b, c};
    std::sort(v.begin(), v.end(), [](const Vertex& p, const Vertex& q) { return p.point.y() < q.point.y(); });
    // Comparing the middle corner with the top one is enough to know its side, because the
    // triangle is equilateral: of the two edges leaving the top, the one to the middle corner is
    // the flatter, so it leans left exactly when the middle corner is on the left.
    return {v[0], v[1], v[2], v[1].point.x() - v[0].point.x() < 0};
}

/// The ring gives hue 360 at its top, which the toolkit knows as 0.
QColor hsv(int hue, int saturation, int value)
{
    return QColor::fromHsv(hue % 360, saturation, value);
}

// The weights add up to 100, so the threshold of 12800 stands for a brightness of 128. Pure green
// gives 59 * 255 = 15045 and a black marker, pure red 30 * 255 = 7650 and a white one.
QColor blackOrWhite(const QColor& under)
{
    return 30 * under.red() + 59 * under.green() + 11 * under.blue() > 12800 ? Qt::black : Qt::white;
}

// A sector with FROM above TO spans the direction of angle 0. From 300 to 60 degrees, TO becomes
// 420 and an angle of 30 becomes 390, which is inside, while 310 stays as it is and is inside too.
// The end is exclusive, so neighbouring sectors do not share their border.
bool isAngleInSector(double angle, double from, double to)
{
    if (from > to) {
        to += turn;
        if (angle < pi)
            angle += turn;
    }
    return from <= angle && angle < to;
}

/// Whether P lies beyond the edge from S to E, F being its foot on the edge's line.
bool isOutsideEdge(QPointF p, QPointF f, QPointF s, QPointF e)
{
    // Coordinates are floored, so a point in the same pixel as its foot counts as inside. The
    // tests expect S to E to run counterclockwise on the screen, as hue, black, white do: an edge
    // running left along one row is then the upper one, and outside is above it. Swapping S and E
    // would turn inside into outside.
    const auto fl = [](double v) { return std::floor(v); };
    const double sx = fl(s.x()), ex = fl(e.x()), sy = fl(s.y()), ey = fl(e.y());
    const double px = fl(p.x()), py = fl(p.y()), fx = fl(f.x()), fy = fl(f.y());
    if (sx > ex) {
        if (sy < ey)
            return px < fx || py < fy;
        if (sy > ey)
            return px > fx || py < fy;
        return p.y() < s.y();
    }
    if (sx < ex) {
        if (sy < ey)
            return px < fx || py > fy;
        if (sy > ey)
            return px > fx || py > fy;
        return p.y() > s.y();
    }
    if (sy < ey)
        return p.x() < s.x();
    if (sy > ey)
        return p.x() > s.x();
    return p.x() != s.x() || p.y() != s.y();
}

/// S or E when the foot F lies beyond that end of the edge, else F.
QPointF edgeEndSide(QPointF f, QPointF s, QPointF e)
{
    const bool sameRow = std::floor(s.y()) == std::floor(e.y());
    // F is on the edge's line, so comparing its coordinates with the ends shows whether it has
    // passed one. The direction of the edge decides the comparisons: if it runs left and down, F
    // is beyond S when it is above and to the right of S.
    bool beyondS, beyondE;
    if (s.x() > e.x()) {
        if (s.y() < e.y()) {
            beyondS = f.y() <= s.y() && f.x() >= s.x();
            beyondE = f.y() >= e.y() && f.x() <= e.x();
        } else if (sameRow) {
            beyondS = f.x() >= s.x();
            beyondE = f.x() <= e.x();
        } else {
            beyondS = f.y() >= s.y() && f.x() >= s.x();
            beyondE = f.y() <= e.y() && f.x() <= e.x();
        }
    } else if (s.y() < e.y()) {
        beyondS = f.y() <= s.y() && f.x() <= s.x();
        beyondE = f.y() >= e.y() && f.x() >= e.x();
    } else if (sameRow) {
        beyondS = f.x() <= s.x();
        beyondE = f.x() >= e.x();
    } else {
        beyondS = f.y() >= s.y() && f.x() <= s.x();
        beyondE = f.y() <= e.y() && f.x() >= e.x();
    }
    if (beyondS)
        return s;
    return beyondE ? e : f;
}

} // namespace

LumColorTriangle::LumColorTriangle(const LumColor& initial, QWidget* parent)
    : LumSpectrumDisplay(parent), ringImage_(100, 100, QImage::Format_RGB32)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    // The ring radius is still 0 here, so corners and marker all fall on the centre until
    // resizeEvent() puts them in place.
    setColor(initial);
}

QPoint LumColorTriangle::center() const
{
    // Integer halves, as in renderRing(), so that ring and triangle share one whole-pixel centre:
    // a width of 100 gives 49.
    return {(width() - 1) / 2, (height() - 1) / 2};
}

void LumColorTriangle::setAnglesFromHue()
{
    // Hue 0 is at the top and hues grow clockwise, while angles grow counterclockwise from the
    // right: hue 120 gives 240 + 90 = 330 degrees, at the lower right. White is derived before the
    // black angle is wrapped; the sum is at most one turn and two thirds, within what wrapped()
    // can handle.
    hueAngle_ = wrapped((360 - hue_) * turn / 360 + pi / 2);
    blackAngle_ = hueAngle_ + turn / 3;
    whiteAngle_ = wrapped(blackAngle_ + turn / 3);
    blackAngle_ = wrapped(blackAngle_);
}

void LumColorTriangle::setHueFromAngle(double angle)
{
    // The exact angle is kept although the hue is cut to whole degrees, so the triangle follows
    // the pointer smoothly. The top yields hue 360 rather than 0, so users of hue_ have to cope
    // with both.
    hueAngle_ = angle;
    double d = angle - pi / 2;
    if (d < 0)
        d += turn;
    hue_ = 360 - int(d * 360 / turn);
    blackAngle_ = hueAngle_ + turn / 3;
    whiteAngle_ = wrapped(blackAngle_ + turn / 3);
    blackAngle_ = wrapped(blackAngle_);
}

void LumColorTriangle::recomputeCorners()
{
    const QPointF c = center();
    // The corners touch the inner edge of the ring and the hue marker sits in the middle of the
    // band: a radius of 100 puts them at 80 and 90 from the centre. The sine is subtracted because
    // y grows downwards in a widget.
    const double rho = ringRadius_ - ringRadius_ / 5.0;
    const auto at = [&](double angle, double radius) {
        return QPointF(c.x() + radius * std::cos(angle), c.y() - radius * std::sin(angle));
    };
    hueCorner_ = at(hueAngle_, rho);
    blackCorner_ = at(blackAngle_, rho);
    whiteCorner_ = at(whiteAngle_, rho);
    hueMarkerCenter_ = at(hueAngle_, ringRadius_ - ringRadius_ / 10.0);
}

void LumColorTriangle::setColor(const LumColor& color)
{
    const QColor converted = color.toQColor();
    // An equal colour leaves everything as it is, the angles included. No signal is sent from here
    // in either case; the input handlers emit it themselves.
    if (converted == currentColor_)
        return;
    currentColor_ = converted;
    // Greys, black and white report hue -1. Keeping the old hue stops the triangle from swinging
    // round when the colour loses its saturation.
    if (currentColor_.hue() != -1)
        hue_ = currentColor_.hue();
    setAnglesFromHue();
    recomputeCorners();
    markerPosition_ = markerPositionForColor(currentColor_);
    if (!isHidden())
        update();
}

QPointF LumColorTriangle::markerPositionForColor(const QColor& color) const
{
    const QPointF h = hueCorner_, k = blackCorner_, w = whiteCorner_;
    if (color == QColor(Qt::black))
        return k;
    if (color == QColor(Qt::white))
        return w;
    // A and D mark the value on the two edges that meet at black, S the saturation on the edge
    // from hue to white. With full saturation S is the hue corner, so the marker falls on A; with
    // saturation 51, S lies 204 / 255 = 80 % of the way to white.
    const double s = color.hsvSaturation(), v = color.value();
    const QPointF a = h + (k - h) * (255 - v) / 255;
    const QPointF d = k + (w - k) * v / 255;
    const QPointF sPoint = h + (w - h) * (255 - s) / 255;
    // The line of constant value (A to D) meets the line of constant saturation (S to the black corner).
    if (a.x() == d.x()) {
        // A to D is vertical and has no slope, so its x is put into the other line instead. If
        // that one is vertical too there is no single crossing, and A is the answer; this also
        // covers a triangle of size zero.
        if (k.x() == sPoint.x())
            return a;
        return {a.x(), sPoint.y() + (k.y() - sPoint.y()) * (a.x() - sPoint.x()) / (k.x() - sPoint.x())};
    }
    const double m1 = (d.y() - a.y()) / (d.x() - a.x()), q1 = a.y() - m1 * a.x();
    if (k.x() == sPoint.x())
        return {k.x(), m1 * k.x() + q1};
    const double m2 = (k.y() - sPoint.y()) / (k.x() - sPoint.x()), q2 = sPoint.y() - m2 * sPoint.x();
    if (m1 == m2)
        return a;
    const double x = (q2 - q1) / (m1 - m2);
    return {x, m1 * x + q1};
}

QColor LumColorTriangle::colorAtPoint(QPointF p) const
{
    // The corners are worked out afresh from the hue angle and the widget's size, then blended
    // along the row through P as fillTriangle() does. Display gamma is left out, because the
    // result is the colour itself and not what the screen is sent.
    const QPointF c = center();
    const int radius = std::min((width() - 1) / 2, (height() - 1) / 2);
    const double rho = radius - radius / 5.0;
    const auto at = [&](double angle) { return QPointF(c.x() + rho * std::cos(angle), c.y() - rho * std::sin(angle)); };
    double d = hueAngle_ - pi / 2;
    if (d < 0)
        d += turn;
    const QColor pure = hsv(360 - int(std::floor(d * 360 / turn)), 255, 255);
    const Ordered v = ordered(Vertex::of(at(hueAngle_), pure), Vertex::of(at(blackAngle_), Qt::black),
                              Vertex::of(at(whiteAngle_), Qt::white));

    // The row of the middle corner belongs to the lower short edge.
    const bool upper = v.top.point.y() <= p.y() && p.y() < v.middle.point.y();
    const Vertex& from = upper ? v.top : v.middle;
    const Vertex& to = upper ? v.middle : v.bottom;
    const double height = to.point.y() - from.point.y();
    Crossing shortEdge;
    if (std::floor(height) != 0)
        shortEdge = lerp(from, to, (p.y() - from.point.y()) / height);
    else {
        // The short edge is less than a pixel high, so dividing by its height would be useless.
        // The end farther out is taken instead, which keeps the whole width of the row between the
        // two crossings.
        const bool fromIsOuter = v.middleLeft ? from.point.x() < to.point.x() : from.point.x() > to.point.x();
        shortEdge = lerp(from, to, fromIsOuter ? 0 : 1);
    }
    const double longHeight = v.bottom.point.y() - v.top.point.y();
    const Crossing longEdge = lerp(v.top, v.bottom, longHeight != 0 ? (p.y() - v.top.point.y()) / longHeight : 0);
    const Crossing& l = v.middleLeft ? shortEdge : longEdge;
    const Crossing& r = v.middleLeft ? longEdge : shortEdge;

    double red, green, blue;
    if (r.x - l.x == 0) {
        red = (l.r + r.r) / 2;
        green = (l.g + r.g) / 2;
        blue = (l.b + r.b) / 2;
    } else {
        // Each side weighs more the nearer P is to it: with crossings at 10 and 50 and P at 20,
        // the left colour counts 0.75 and the right one 0.25.
        const double toLeft = (r.x - p.x()) / (r.x - l.x), toRight = (p.x() - l.x) / (r.x - l.x);
        red = l.r * toLeft + r.r * toRight;
        green = l.g * toLeft + r.g * toRight;
        blue = l.b * toLeft + r.b * toRight;
    }
    // A point slightly outside its row extends the blend past a corner colour, so the channels are
    // clamped before QColor gets them.
    const auto channel = [](double value) { return std::clamp(int(std::floor(value)), 0, 255); };
    return QColor(channel(red), channel(green), channel(blue));
}

double LumColorTriangle::angleFromCenter(QPointF point) const
{
    const QPointF c = center();
    const double dx = point.x() - c.x(), dy = point.y() - c.y();
    const double length = std::hypot(dx, dy);
    // The centre has no direction; returning 0 avoids a division by zero.
    if (length == 0)
        return 0;
    // The arc cosine covers only the upper half, so points level with the centre or below it are
    // mirrored. A point straight below gives 360 - 90 = 270 degrees, and one exactly to the right
    // a full turn rather than 0.
    const double angle = std::acos(dx / length);
    return dy >= 0 ? turn - angle : angle;
}

QPointF LumColorTriangle::clampToTriangle(QPointF p) const
{
    // The sector that P lies in, seen from the centre, names the one edge it can have crossed. P
    // comes back unchanged when it is inside; otherwise the result is the nearest point of that
    // edge, or a corner.
    const double h = angleFromCenter(hueCorner_), k = angleFromCenter(blackCorner_), w = angleFromCenter(whiteCorner_),
                 angle = angleFromCenter(p);
    QPointF s, e;
    if (isAngleInSector(angle, h, k)) {
        s = hueCorner_;
        e = blackCorner_;
    } else if (isAngleInSector(angle, k, w)) {
        s = blackCorner_;
        e = whiteCorner_;
    } else if (isAngleInSector(angle, w, h)) {
        s = whiteCorner_;
        e = hueCorner_;
    } else
        return p;
    const QPointF edge = e - s, offset = p - s;
    const double length = distance(s, e);
    if (length == 0)
        return s;
    // The dot product over the squared length is the foot's place along the edge, 0 at S and 1 at
    // E. It may fall outside that range, which edgeEndSide() corrects.
    const QPointF foot = s + edge * (QPointF::dotProduct(offset, edge) / (length * length));
    if (!isOutsideEdge(p, foot, s, e))
        return p;
    return edgeEndSide(foot, s, e);
}

void LumColorTriangle::pickOnRing(QPointF point, bool always)
{
    const int before = hue_;
    setHueFromAngle(angleFromCenter(point));
    // Only the hue is replaced. A grey stays the same grey, since its saturation of 0 is carried
    // over, but hue_ remembers the turn.
    if (currentColor_.hue() != hue_)
        currentColor_ = hsv(hue_, currentColor_.hsvSaturation(), currentColor_.value());
    recomputeCorners();
    markerPosition_ = markerPositionForColor(currentColor_);
    // A press announces the colour even if the hue stays the same; a drag speaks up only when the
    // whole-degree hue has moved. Corners and marker are already up to date when listeners are
    // called.
    if (always || hue_ != before)
        emit colorChanged(LumColor(currentColor_));
    update();
}

void LumColorTriangle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const QPoint offset = p - center();
    const int inner = ringRadius_ - ringRadius_ / 5;
    // Everything beyond the inner circle counts as the ring, the widget's corners included. With a
    // radius of 100 the limit is 80, so an offset of (60, 60) picks a hue, as 7200 is more than
    // 6400.
    if (offset.x() * offset.x() + offset.y() * offset.y() > inner * inner) {
        dragMode_ = DragRing;
        pickOnRing(p, true);
        return;
    }
    dragMode_ = DragTriangle;
    markerPosition_ = clampToTriangle(p);
    const QColor picked = colorAtPoint(markerPosition_);
    if (picked != currentColor_) {
        currentColor_ = picked;
        emit colorChanged(LumColor(currentColor_));
    }
    update();
}

void LumColorTriangle::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The place of the press decides, not where the pointer is now: a drag begun on the ring goes
    // on turning the hue over the triangle, and one begun in the triangle is held at its edge.
    if (dragMode_ == DragRing) {
        pickOnRing(event->position(), false);
        return;
    }
    markerPosition_ = clampToTriangle(event->position());
    const QColor picked = colorAtPoint(markerPosition_);
    if (picked != currentColor_) {
        // Whole-number channels of a dark or pale colour give only a rough hue, so saturation and
        // value are taken from the point and the hue from the ring.
        currentColor_ = hsv(hue_, picked.hsvSaturation(), picked.value());
        emit colorChanged(LumColor(currentColor_));
    }
    update();
}

void LumColorTriangle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragMode_ = DragNone;
}

void LumColorTriangle::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    int hue = hue_, s = currentColor_.hsvSaturation(), v = currentColor_.value();
    // The reference lets Up and Down share their code: with Shift they change the saturation,
    // without it the value.
    int& component = event->modifiers() & Qt::ShiftModifier ? s : v;
    switch (event->key()) {
    case Qt::Key_Left:
        hue = hue - 1 < 0 ? 359 : hue - 1;
        break;
    case Qt::Key_Right:
        // hue_ can be 360 after a pick at the top of the ring, so the wrap subtracts instead of
        // setting 0: 359 goes to 0 and 360 to 1.
        hue = hue + 1 > 359 ? hue + 1 - 360 : hue + 1;
        break;
    case Qt::Key_Up:
        component = std::max(component - 5, 0);
        break;
    case Qt::Key_Down:
        component = std::min(component + 5, 255);
        break;
    default:
        return;
    }
    // The dialog and its caller hear of a colour that the keys changed, so that OK returns the colour shown.
    const QColor before = currentColor_;
    // Set before setColor(), which cannot read a hue from a grey and would otherwise keep the old
    // one.
    hue_ = hue;
    setColor(LumColor(hsv(hue, s, v)));
    if (currentColor_ != before)
        emit colorChanged(LumColor(currentColor_));
    else {
        // setColor() returns early when the colour comes out the same, as for a grey whose hue
        // alone was turned, so the corners are moved here.
        setAnglesFromHue();
        recomputeCorners();
        update();
    }
}

void LumColorTriangle::resizeEvent(QResizeEvent*)
{
    // The radius comes first, as the corners depend on it and the marker on the corners. A radius
    // of 100 gives a pen of 2 and a marker of 8 pixels; below 50 the pen width is 0, which Qt
    // draws as a one-pixel line.
    ringRadius_ = std::min((width() - 1) / 2, (height() - 1) / 2);
    markerPenWidth_ = int(std::floor(ringRadius_ / 50.0));
    markerSize_ = int(std::floor(ringRadius_ / 12.5));
    recomputeCorners();
    markerPosition_ = markerPositionForColor(currentColor_);
    // Only marked here, so several resizes before the next paint cost one rendering.
    ringDirty_ = true;
    update();
}

void LumColorTriangle::showEvent(QShowEvent*)
{
    setColor(LumColor(currentColor_));
}

void LumColorTriangle::renderRing()
{
    ringImage_ = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&ringImage_);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image format has no transparency, so the area around the ring needs the window's
    // background.
    painter.fillRect(ringImage_.rect(), palette().brush(QPalette::Window));

    const QPointF c((ringImage_.width() - 1) / 2, (ringImage_.height() - 1) / 2);
    const int outer = ringRadius_, inner = ringRadius_ - ringRadius_ / 5;
    const auto circle = [&](int radius) {
        return QRectF(c.x() - radius, c.y() - radius, 2 * radius + 1, 2 * radius + 1);
    };

    // The gradient starts at the top and runs counterclockwise, so hues are entered backwards to
    // make them grow clockwise, as setAnglesFromHue() expects.
    QConicalGradient hues(c, 90);
    for (double t = 0; t <= 1; t += 1.0 / 360)
        hues.setColorAt(t, QColor::fromHsvF(float(std::fmod(1 - t, 1.0)), 1, 1));
    QPainterPath band;
    band.addEllipse(circle(outer));
    band.addEllipse(circle(inner));
    // With the odd-even rule the inner circle cuts a hole, leaving only the band to be painted.
    band.setFillRule(Qt::OddEvenFill);
    painter.setClipPath(band);
    painter.fillRect(ringImage_.rect(), hues);
    // The arcs below are centred on the band's edges, and the clip would cut away half their
    // width.
    painter.setClipping(false);

    const double penWidth = ringImage_.width() / 400.0;
    // Angles of drawArc() are sixteenths of a degree: 1440 is the top, 20 is 1.25 degrees, and 288
    // steps make the full 5760. The arcs shade the edges like a bevel. At k = 90, to the lower
    // right, b is 255: the inner edge gets saturation 128 and value 255, the outer one 255 and
    // 192. On the opposite side the two are exchanged.
    for (int k = 0; k <= 288; ++k) {
        const int i = -1800 + 20 * k;
        const double t = (i + 1800) / 5760.0;
        const int h = int(360 * t);
        const int b = int((0.5 * std::cos(turn * i / 5760) + 0.5) * 255);
        painter.setPen(QPen(hsv(h, (255 - b) / 2 + 128, 255 - (255 - b) / 4), penWidth));
        painter.drawArc(circle(inner), 1440 - 20 * k, 20);
        painter.setPen(QPen(hsv(h, b / 2 + 128, 255 - b / 4), penWidth));
        painter.drawArc(circle(outer), 1440 - 20 * k, 20);
    }
}

void LumColorTriangle::fillTriangle(QImage& image) const
{
    const Ordered v = ordered(Vertex::of(hueCorner_, hsv(hue_, 255, 255)), Vertex::of(blackCorner_, Qt::black),
                              Vertex::of(whiteCorner_, Qt::white));
    const int rows = int(std::floor(v.bottom.point.y())) + 1;
    if (rows <= 0)
        return;
    // The edge tables are kept from paint to paint; they grow only for taller widgets.
    static std::vector<Crossing> left(2000), right(2000);
    if (int(left.size()) < rows) {
        left.resize(rows);
        right.resize(rows);
    }
    // Fills rows from floor(A.y) up to, but not including, floor(B.y): heights 10.4 to 14.9 fill
    // 10 to 13. The two short edges therefore join without a gap or overlap, and a level edge
    // fills nothing.
    const auto fillEdge = [rows](std::vector<Crossing>& table, const Vertex& a, const Vertex& b) {
        const double height = b.point.y() - a.point.y();
        const double scale = height != 0 ? 1 / height : 0;
        const Crossing step{(b.point.x() - a.point.x()) * scale, (b.r - a.r) * scale, (b.g - a.g) * scale,
                            (b.b - a.b) * scale};
        Crossing running{a.point.x(), a.r, a.g, a.b};
        for (int y = int(std::floor(a.point.y())); y < int(std::floor(b.point.y())); ++y) {
            if (y >= 0 && y < rows)
                table[y] = running;
            // Advanced for rows outside the table too; otherwise a triangle reaching above the
            // image would start with the wrong x and colour.
            running = {running.x + step.x, running.r + step.r, running.g + step.g, running.b + step.b};
        }
    };
    std::vector<Crossing>& shortSide = v.middleLeft ? left : right;
    std::vector<Crossing>& longSide = v.middleLeft ? right : left;
    fillEdge(shortSide, v.top, v.middle);
    fillEdge(shortSide, v.middle, v.bottom);
    fillEdge(longSide, v.top, v.bottom);

    const bool gamma = LumColor::isDisplayGammaEnabled();
    const float inverse = LumColor::inverseDisplayGamma();
    // Gamma is applied per pixel after blending, so the tables hold plain colour values.
    const auto channel = [&](double value) {
        int c = std::clamp(int(value), 0, 255);
        if (gamma)
            c = std::clamp(int(255 * std::pow(float(c) / 255, inverse)), 0, 255);
        return c;
    };
    // The last row, that of the bottom corner, is written by no edge and may hold values of an
    // earlier paint, so the loop stops before it.
    for (int y = std::max(0, int(std::floor(v.top.point.y()))); y < rows - 1 && y < image.height(); ++y) {
        const Crossing& l = left[y];
        const Crossing& r = right[y];
        // A row without width has nothing to fill and would divide by zero.
        if (r.x - l.x == 0)
            continue;
        const double scale = 1 / (r.x - l.x);
        const Crossing step{0, (r.r - l.r) * scale, (r.g - l.g) * scale, (r.b - l.b) * scale};
        Crossing running = l;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = int(std::floor(l.x)); x < int(std::floor(r.x)); ++x) {
            if (x >= 0 && x < image.width())
                line[x] = qRgb(channel(running.r), channel(running.g), channel(running.b));
            running = {0, running.r + step.r, running.g + step.g, running.b + step.b};
        }
    }
}

void LumColorTriangle::paintEvent(QPaintEvent* event)
{
    QPainter widgetPainter(this);
    if (event->rect().intersects(rect()))
        widgetPainter.setClipRegion(event->region().intersected(rect()));
    if (ringDirty_) {
        renderRing();
        ringDirty_ = false;
    }
    // The triangle is drawn on a copy, so the stored ring stays free of it and can serve the next
    // paint.
    QImage picture = ringImage_.copy();
    fillTriangle(picture);
    QPixmap pixmap = QPixmap::fromImage(picture);
    {
        // The block ends this painter before the pixmap is drawn to the widget.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 0, 0, 128), 0));
        painter.drawLine(hueCorner_, blackCorner_);
        painter.drawLine(blackCorner_, whiteCorner_);
        painter.drawLine(whiteCorner_, hueCorner_);
        painter.setBrush(Qt::NoBrush);
        const int s = markerSize_;
        // Each marker takes its contrast from what lies under it: the pure hue on the ring, the
        // current colour in the triangle.
        painter.setPen(QPen(blackOrWhite(hsv(hue_, 255, 255)), markerPenWidth_));
        painter.drawEllipse(QRect(int(hueMarkerCenter_.x() - s / 2.0), int(hueMarkerCenter_.y() - s / 2.0), s, s));
        painter.setPen(QPen(blackOrWhite(currentColor_), markerPenWidth_));
        painter.drawEllipse(QRectF(markerPosition_.x() - s / 2.0, markerPosition_.y() - s / 2.0, s + 0.5, s + 0.5));
    }
    widgetPainter.drawPixmap(rect().topLeft(), pixmap);
}
