// Value bars.
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

// Keeps the value inside the range and sizes the fill element to match. Refresh runs on SetValue,
// on SetFill and on each update, so a change of the limits or of the slider's own size also
// reaches the bar.
void Slider::SetValue(float value) {
    if (std::isnan(value)) value = minValue;
    value_ = std::fmin(std::fmax(value, minValue), maxValue);
    Refresh();
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    // An empty or reversed range counts as 0, which avoids dividing by zero.
    return span > 0.0f ? (value_ - minValue) / span : 0.0f;
}

void Slider::SetFill(RectTransform* fill) {
    fill_ = fill;
    Refresh();
}

void Slider::Refresh() {
    RectTransform* fill = fill_.Get();
    const auto* own = GetComponent<RectTransform>();
    if (!fill || !own) return;
    fill->SetAnchor({0.0f, 0.5f});
    fill->SetPivot({0.0f, 0.5f});
    fill->SetStretch(false);
    fill->SetLocalPosition({0.0f, 0.0f});
    fill->SetSize({own->Size().x * NormalizedValue(), own->Size().y});
}

}  // namespace engine
