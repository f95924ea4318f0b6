// Keeps a camera's picture at a fixed aspect ratio by drawing into a centred rectangle of
// the screen, with bars above and below or at the sides. The rectangle is set once, when
// the component is created.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

class CameraAspect : public engine::Component {
public:
    float x_aspect = 16.0f;
    float y_aspect = 9.0f;

    // The viewport for a w:h picture on the running screen, in 0 to 1 units of the screen.
    engine::ViewportRect ComputeViewportRect(float w, float h) const;
    // The same for a screen of the given size.
    static engine::ViewportRect ViewportFor(float screenWidth, float screenHeight, float w, float h);

protected:
    void OnCreate() override;
};
