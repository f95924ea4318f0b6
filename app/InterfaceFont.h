// The font the game's interface is drawn in: a resource path without extension under the
// asset roots (the build copies it from the fonts-dotgothic16 package), and the pixel grid
// it is drawn on (16 design pixels per em). Whatever opens the game's window hands both to
// the back end with UseInterfaceFont.
#pragma once
#include "engine/core/Backend.h"

inline constexpr const char* kInterfaceFont = "fonts/DotGothic16-Regular";
inline constexpr int kInterfaceFontDesignSize = 16;

inline void UseInterfaceFont(engine::BackendOptions& options) {
    options.font = kInterfaceFont;
    options.fontDesignSize = kInterfaceFontDesignSize;
}
