// The font the game's interface is drawn in: a resource path without extension under the
// asset roots (the build copies it from the fonts-dotgothic16 package). Whatever opens the
// game's window hands it to the back end as BackendOptions::font.
#pragma once

inline constexpr const char* kInterfaceFont = "fonts/DotGothic16-Regular";
