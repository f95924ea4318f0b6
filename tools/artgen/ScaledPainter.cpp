// A painter for figures laid out on a small fixed grid.
#include "ScaledPainter.h"

#include <vector>

// Converts grid units to pixels by multiplying by k, then hands the shape to the wrapped painter,
// which does the drawing. Sizes are scaled along with positions, so a figure keeps its proportions
// at any picture size; colours and ramps pass through unchanged.
void ScaledPainter::E(float cx, float cy, float rx, float ry, const Ramp& r) const {
    p.Ellipse(cx * k, cy * k, rx * k, ry * k, r);
}

void ScaledPainter::C(float ax, float ay, float bx, float by, float ra, float rb, const Ramp& r) const {
    p.Capsule(P(ax, ay), P(bx, by), ra * k, rb * k, r);
}

// The bevel arrives in grid units, also from the overload that supplies polygonBevel, so it must
// be scaled here exactly once.
void ScaledPainter::Poly(std::initializer_list<Pt> pts, const Ramp& r, float bevel) const {
    std::vector<Pt> v;
    for (auto q : pts) v.push_back(P(q.x, q.y));
    p.Polygon(v, r, bevel * k);
}

void ScaledPainter::B(float x, float y, float w, float h, const Ramp& r) const {
    p.Box(x * k, y * k, w * k, h * k, r, 2.5f * k);
}

void ScaledPainter::FE(float cx, float cy, float rx, float ry, Rgba c) const {
    p.FlatEllipse(cx * k, cy * k, rx * k, ry * k, c);
}

void ScaledPainter::FP(std::initializer_list<Pt> pts, Rgba c) const {
    std::vector<Pt> v;
    for (auto q : pts) v.push_back(P(q.x, q.y));
    p.FlatPolygon(v, c);
}

void ScaledPainter::L(float ax, float ay, float bx, float by, Rgba c, float w) const {
    p.Line(P(ax, ay), P(bx, by), c, w * k);
}
