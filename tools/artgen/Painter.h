// Draws lit, dithered pixel-art primitives on an Image: spheres, tapered limbs, bevelled
// polygons, flat shapes and lines, plus the final dark outline around the whole figure.
// Light comes from the upper left; each shape is shaded with its Ramp's five tones.
#pragma once
#include <functional>
#include <vector>

#include "Image.h"
#include "Ramp.h"

struct Pt {
    float x = 0, y = 0;
};

class Painter {
public:
    explicit Painter(Image& image) : image_(image) {}

    // Shifts every tone choice (positive = lighter).
    void SetBias(float bias) { bias_ = bias; }

    void Ellipse(float cx, float cy, float rx, float ry, const Ramp& ramp);
    void Capsule(Pt a, Pt b, float ra, float rb, const Ramp& ramp);
    // A polygon whose edges are bevelled over `bevel` pixels, so it reads as a raised solid.
    void Polygon(const std::vector<Pt>& pts, const Ramp& ramp, float bevel = 2.5f);
    void Box(float x, float y, float w, float h, const Ramp& ramp, float bevel = 2.5f);

    void FlatEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void FlatPolygon(const std::vector<Pt>& pts, Rgba c);
    void Line(Pt a, Pt b, Rgba c, float width = 1.0f);
    // Cuts a hole back to transparency.
    void EraseEllipse(float cx, float cy, float rx, float ry);
    void ErasePolygon(const std::vector<Pt>& pts);

    // Every transparent pixel next to an opaque one becomes a dark outline of its neighbour.
    void Outline();

    static float Bayer(int x, int y);
    static bool InPolygon(const std::vector<Pt>& pts, float x, float y);

private:
    using Inside = std::function<bool(float, float)>;
    using Normal = std::function<void(float, float, float&, float&, float&)>;
    void Shade(int x0, int y0, int x1, int y1, const Inside& inside, const Normal& normal, const Ramp& ramp);
    int ToneAt(int x, int y, float nx, float ny, float nz) const;

    Image& image_;
    float bias_ = 0;
};
