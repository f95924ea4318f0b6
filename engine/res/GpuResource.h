// What a back end keeps on the graphics device for a texture or mesh (buffers, texture
// names). Resources hold it so that it is released with them; the headless back end never
// makes one.
#pragma once

namespace engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

}  // namespace engine
