// The pixel size a text is rasterised at. A pixel font is drawn on a grid of design pixels
// (its design size per em); it stays crisp only at whole multiples of that size, where every
// dot of the grid covers the same device pixels. Other fonts take the nearest pixel size.
#pragma once

namespace engine {

class FontRaster {
public:
    // The font size in device pixels for a text of `canvasSize` canvas units drawn with
    // `pixelsPerUnit` device pixels per canvas unit: the nearest whole multiple (at least
    // one) of `designSize`, or the nearest whole size (at least 1) when designSize is 0.
    static int PixelSize(float canvasSize, float pixelsPerUnit, int designSize);
};

}  // namespace engine
