// A painter for figures laid out on a small fixed grid: every position, radius, width and
// bevel given to it is multiplied by k, the picture's size over the grid's.
#pragma once
#include <initializer_list>

#include "Painter.h"

struct ScaledPainter {
    Painter& p;
    float k;
    // The bevel of polygons drawn without one of their own.
    float polygonBevel;

    Pt P(float x, float y) const { return {x * k, y * k}; }
    void E(float cx, float cy, float rx, float ry, const Ramp& r) const;
    void C(float ax, float ay, float bx, float by, float ra, float rb, const Ramp& r) const;
    void Poly(std::initializer_list<Pt> pts, const Ramp& r) const { Poly(pts, r, polygonBevel); }
    void Poly(std::initializer_list<Pt> pts, const Ramp& r, float bevel) const;
    void B(float x, float y, float w, float h, const Ramp& r) const;
    void FE(float cx, float cy, float rx, float ry, Rgba c) const;
    void FP(std::initializer_list<Pt> pts, Rgba c) const;
    void L(float ax, float ay, float bx, float by, Rgba c, float w = 1) const;
};
