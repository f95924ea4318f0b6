// The window the game opens: its title, its size at the start (1280 x 720, which the
// interface's text sizes are exact at), the interface font and what to get ready while it
// opens: the pictures and texts of the loading sheet, the game's first scene, then those of
// the title, the scene the loading sheet gives way to. The program and the tools that time
// or draw the game's window open it alike.
#pragma once
#include "app/InterfaceFont.h"
#include "engine/core/Backend.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/title/TitleScene.h"

inline engine::BackendOptions GameWindowOptions() {
    engine::BackendOptions options;
    options.title = "トルミナズ";
    options.width = 1280;
    options.height = 720;
    UseInterfaceFont(options);
    options.picturesAhead = LoadingScene::SheetPictures();
    options.picturesAhead.push_back(TitleScene::kBackdrop);
    options.textsAhead = LoadingScene::SheetTexts();
    for (auto& text : TitleScene::FirstFrameTexts()) options.textsAhead.push_back(std::move(text));
    return options;
}
