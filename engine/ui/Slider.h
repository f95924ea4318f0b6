// A bar that shows a value between a minimum and a maximum (the HP bars): its fill
// element's rectangle covers that share of the slider's width, from the left.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float Value() const { return value_; }
    // Kept within the range; a value that is not a number counts as the minimum.
    void SetValue(float value);
    float NormalizedValue() const;
    void SetFill(RectTransform* fill);

protected:
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
    float value_ = 1.0f;
    Ref<RectTransform> fill_;
};

}  // namespace engine
