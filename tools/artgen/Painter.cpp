// Lit, dithered pixel-art primitives with rim lines and an outer outline.
#include "Painter.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns geometric shapes into pixels on a borrowed image, testing each pixel at its centre. Lit
// shapes supply an inside test and a surface normal to Shade, which asks ToneAt for a dithered
// ramp step; flat shapes and lines blend one colour, and the erasers write transparency. Shapes
// are layered in call order, and Outline belongs after the opaque shapes that it should surround.
// The light vector has a length of about 1 and points up, left and towards the viewer.
constexpr float kLx = -0.48f, kLy = -0.58f, kLz = 0.66f;

// Gives the position along a to b, from 0 to 1, of the point nearest to (x, y). A segment of
// almost no length returns 0, which avoids dividing by zero and turns a capsule with equal ends
// into a disc of radius ra.
float SegmentParam(Pt a, Pt b, float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 < 1e-6f) return 0;
    return std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0f, 1.0f);
}
}  // namespace

float Painter::Bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Values run from 1/32 to 31/32 and average 0.5, so subtracting 0.5 gives a shift without
    // overall bias. The mask repeats the table every 4 pixels.
    return (m[y & 3][x & 3] + 0.5f) / 16.0f;
}

bool Painter::InPolygon(const std::vector<Pt>& pts, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // Even-odd rule: each edge crossed by a ray to the right flips the answer, so winding
        // direction does not matter. Comparing with > on both ends counts a shared vertex once and
        // skips horizontal edges, whose height of zero would otherwise be the divisor.
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
    }
    return in;
}

int Painter::ToneAt(int x, int y, float nx, float ny, float nz) const {
    const float diffuse = nx * kLx + ny * kLy + nz * kLz;
    // The highlight is decided before dithering, so it keeps a clean border. The other tones are
    // limited to 0 to 3.
    if (diffuse > 0.94f - bias_ * 0.1f) return 4;
    // A face turned straight at the viewer has diffuse 0.66, so with bias_ at 0 t is about 2.1.
    // Dithering moves it by at most 0.33, and it rounds to tone 2 at every pixel, leaving flat
    // areas even.
    const float t = 0.85f + diffuse * 1.9f + bias_ + (Bayer(x, y) - 0.5f) * 0.7f;
    return std::clamp(static_cast<int>(std::floor(t + 0.5f)), 0, 3);
}

void Painter::Shade(int x0, int y0, int x1, int y1, const Inside& inside, const Normal& normal, const Ramp& ramp) {
    // The box is clipped to the image here, so callers may pass bounds that overrun it. It may
    // also be larger than the shape, since inside decides each pixel.
    for (int y = std::max(0, y0); y <= std::min(image_.Height() - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(image_.Width() - 1, x1); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            if (!inside(px, py)) continue;
            // A pixel is on the edge when one of its four direct neighbours falls outside the
            // shape.
            const bool edge = !inside(px + 1, py) || !inside(px - 1, py) || !inside(px, py + 1) || !inside(px, py - 1);
            // Edge pixels of a shape drawn over earlier ones get the ramp's outline colour.
            if (edge && image_.Get(x, y).a == 255) {
                image_.Set(x, y, ramp.Outline());
                continue;
            }
            float nx, ny, nz;
            normal(px, py, nx, ny, nz);
            // Set replaces the pixel, so a lit shape hides what lies under it. On empty ground its
            // edge is shaded like the rest, and the dark border is left to Outline.
            image_.Set(x, y, ramp.Tone(ToneAt(x, y, nx, ny, nz)));
        }
    }
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, const Ramp& ramp) {
    auto inside = [=](float x, float y) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0f;
    };
    // The normal is that of a half sphere stretched to the ellipse: it faces the viewer at the
    // centre and turns sideways at the rim. The max keeps rounding from giving sqrt a negative
    // number. Both radii must be non-zero.
    auto normal = [=](float x, float y, float& nx, float& ny, float& nz) {
        nx = (x - cx) / rx;
        ny = (y - cy) / ry;
        nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    };
    Shade(static_cast<int>(cx - rx) - 1, static_cast<int>(cy - ry) - 1, static_cast<int>(cx + rx) + 1,
          static_cast<int>(cy + ry) + 1, inside, normal, ramp);
}

void Painter::Capsule(Pt a, Pt b, float ra, float rb, const Ramp& ramp) {
    // The radius changes evenly from ra to rb, so unequal ends give a tapered limb.
    auto radius = [=](float t) { return ra + (rb - ra) * t; };
    auto inside = [=](float x, float y) {
        const float t = SegmentParam(a, b, x, y);
        const float qx = a.x + (b.x - a.x) * t - x, qy = a.y + (b.y - a.y) * t - y, r = radius(t);
        return qx * qx + qy * qy <= r * r;
    };
    auto normal = [=](float x, float y, float& nx, float& ny, float& nz) {
        const float t = SegmentParam(a, b, x, y);
        // The floor of 0.5 avoids dividing by a radius near zero at a pointed end.
        const float r = std::max(0.5f, radius(t));
        nx = (x - (a.x + (b.x - a.x) * t)) / r;
        ny = (y - (a.y + (b.y - a.y) * t)) / r;
        nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    };
    const float r = std::max(ra, rb) + 1;
    Shade(static_cast<int>(std::min(a.x, b.x) - r), static_cast<int>(std::min(a.y, b.y) - r),
          static_cast<int>(std::max(a.x, b.x) + r), static_cast<int>(std::max(a.y, b.y) + r), inside, normal, ramp);
}

void Painter::Polygon(const std::vector<Pt>& pts, const Ramp& ramp, float bevel) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // The lambdas refer to pts without copying it, which is sound because Shade calls them only
    // before Polygon returns.
    auto inside = [&pts](float x, float y) { return InPolygon(pts, x, y); };
    auto normal = [&pts, bevel](float x, float y, float& nx, float& ny, float& nz) {
        float best = 1e9f, ex = 0, ey = 0;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const float t = SegmentParam(pts[j], pts[i], x, y);
            const float qx = x - (pts[j].x + (pts[i].x - pts[j].x) * t), qy = y - (pts[j].y + (pts[i].y - pts[j].y) * t);
            const float d = std::sqrt(qx * qx + qy * qy);
            // The vector from the pixel to the nearest edge point faces outwards, so the bevel
            // leans that way.
            if (d < best) best = d, ex = -qx, ey = -qy;
        }
        // The tilt falls from 0.85 at the edge to 0 at the bevel depth. With bevel 2 and distance
        // 1 it is 0.425, giving diffuse of about 0.84 beside a top edge and 0.35 beside a bottom
        // one. A bevel of 0 never passes the test, so nothing is divided by it.
        const float tilt = best < bevel ? (1 - best / bevel) * 0.85f : 0.0f;
        const float len = std::max(1e-4f, std::sqrt(ex * ex + ey * ey));
        nx = ex / len * tilt;
        ny = ey / len * tilt;
        nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    };
    Shade(static_cast<int>(x0) - 1, static_cast<int>(y0) - 1, static_cast<int>(x1) + 1, static_cast<int>(y1) + 1,
          inside, normal, ramp);
}

void Painter::Box(float x, float y, float w, float h, const Ramp& ramp, float bevel) {
    Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, ramp, bevel);
}

void Painter::FlatEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            // Blend ignores pixels outside the image, so the loops need no clipping, and a
            // translucent colour lets the ground show through.
            if (u * u + v * v <= 1.0f) image_.Blend(x, y, c);
        }
}

void Painter::FlatPolygon(const std::vector<Pt>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y)
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x)
            if (InPolygon(pts, x + 0.5f, y + 0.5f)) image_.Blend(x, y, c);
}

void Painter::Line(Pt a, Pt b, Rgba c, float width) {
    const float r = width / 2;
    for (int y = static_cast<int>(std::min(a.y, b.y) - r) - 1; y <= static_cast<int>(std::max(a.y, b.y) + r) + 1; ++y)
        for (int x = static_cast<int>(std::min(a.x, b.x) - r) - 1; x <= static_cast<int>(std::max(a.x, b.x) + r) + 1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f, t = SegmentParam(a, b, px, py);
            const float qx = a.x + (b.x - a.x) * t - px, qy = a.y + (b.y - a.y) * t - py;
            // The floor of 0.26 is a squared radius of about 0.51 pixel, which keeps a thin line
            // from slipping between pixel centres and breaking up.
            if (qx * qx + qy * qy <= std::max(0.26f, r * r)) image_.Blend(x, y, c);
        }
}

void Painter::EraseEllipse(float cx, float cy, float rx, float ry) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            // Set is needed here, since Blend returns at once for a colour with alpha 0.
            if (u * u + v * v <= 1.0f) image_.Set(x, y, Rgba{});
        }
}

void Painter::ErasePolygon(const std::vector<Pt>& pts) {
    if (pts.size() < 3) return;
    for (int y = 0; y < image_.Height(); ++y)
        for (int x = 0; x < image_.Width(); ++x)
            if (InPolygon(pts, x + 0.5f, y + 0.5f)) image_.Set(x, y, Rgba{});
}

void Painter::Outline() {
    // Neighbours are read from a copy, because outline pixels written to image_ are opaque and
    // would otherwise spawn further outline as the scan goes on.
    Image src = image_;
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            // Only empty pixels are filled, so the line grows outwards and a shape touching the
            // image border gets none on that side.
            if (src.Get(x, y).a != 0) continue;
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const Rgba n = src.Get(x + dx[k], y + dy[k]);
                // The first opaque neighbour, in the order right, left, below, above, sets the
                // colour. Diagonal ones do not count, which keeps the line thin at corners.
                if (n.a == 255) {
                    Rgba o = Ramp::Scale(n, 0.28f);
                    // The line is a dark version of the neighbour with a little extra blue. The
                    // sum is an int, so min can cap it at 255 before it is narrowed.
                    o.b = static_cast<std::uint8_t>(std::min(255, o.b + 14));
                    o.a = 255;
                    image_.Set(x, y, o);
                    break;
                }
            }
        }
}
