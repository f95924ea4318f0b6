// The window the game opens: its title, its size at the start (1280 x 720, which the
// interface's text sizes are exact at) and the interface font. The program and the tools
// that time or draw the game's window open it alike.
#pragma once
#include "app/InterfaceFont.h"
#include "engine/core/Backend.h"

inline engine::BackendOptions GameWindowOptions() {
    engine::BackendOptions options;
    options.title = "トルミナズ";
    options.width = 1280;
    options.height = 720;
    UseInterfaceFont(options);
    return options;
}
