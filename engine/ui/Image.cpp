// Interface images.
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// The rectangle gets one canvas unit per sprite pixel; an object without a RectTransform is left
// as it is.
void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->SetSize({static_cast<float>(sprite->rect.width), static_cast<float>(sprite->rect.height)});
    }
}

}  // namespace engine
