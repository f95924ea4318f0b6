// Texts laid out as the renderer lays them out, in the interface font at the pixel size body
// text (24 units) takes in a window of the given height; sizes in canvas units.
#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/InterfaceFont.h"
#include "engine/backend/sdl/FontAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontRaster.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

class InterfaceTextMeasure {
public:
    InterfaceTextMeasure(const std::string& font, int windowHeight)
        : scale_(windowHeight / engine::Canvas::kHeight),
          pixelSize_(engine::FontRaster::PixelSize(24.0f, scale_, kInterfaceFontDesignSize)),
          atlas_(font, pixelSize_) {}

    bool Ok() const { return atlas_.Ok(); }
    int PixelSize() const { return pixelSize_; }
    // The height of one line.
    float LineHeight() const { return atlas_.LineHeight() / scale_; }

    // The height of the text wrapped to `width`, down to the foot of its last drawn line.
    float Height(const std::string& text, float width, bool tags) {
        float bottom = 0.0f;
        for (const engine::PlacedGlyph& g : Place(text, width, 1.0f, tags))
            bottom = std::max(bottom, g.top + atlas_.LineHeight());
        return bottom / scale_;
    }
    // The width of the text on one line.
    float Width(const std::string& text, bool tags) {
        float w = 0.0f;
        for (const engine::PlacedGlyph& g : Place(text, 1e6f, 1.0f, tags)) w = std::max(w, g.x + atlas_.Advance(g.codePoint));
        return w / scale_;
    }
    // How many lines hold a glyph when the text is wrapped to `width`, its lines `spacing`
    // line heights apart.
    std::size_t DrawnLines(const std::string& text, float width, float spacing, bool tags) {
        std::set<float> tops;
        for (const engine::PlacedGlyph& g : Place(text, width, spacing, tags)) tops.insert(g.top);
        return tops.size();
    }

private:
    std::vector<engine::PlacedGlyph> Place(const std::string& text, float width, float spacing, bool tags) {
        return engine::TextLayout::Place(engine::RichText::Parse(text, engine::Color::White(), tags), width * scale_,
                                         1e6f, engine::TextAnchor::UpperLeft, atlas_.LineHeight() * spacing,
                                         [this](char32_t cp) { return atlas_.Advance(cp); });
    }

    float scale_;
    int pixelSize_;
    engine::FontAtlas atlas_;
};
