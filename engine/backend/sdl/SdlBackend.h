// Makes the windowed back end on SDL2 and OpenGL.
#pragma once
#include <memory>

#include "engine/core/Backend.h"

namespace engine {

std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options);

}  // namespace engine
