// The soak's random player.
#include "tools/soak/RandomPlayer.h"

#include <vector>

#include "menus/hub/MenuWindows.h"

namespace {

// The end command of the settings: pressed once in this many times it is offered.
constexpr int kQuitOdds = 400;

}  // namespace

void RandomPlayer::Act() {
    if (holding_ && --heldFrames_ <= 0) {
        Hands::Release(held_);
        holding_ = false;
    }
    if (idleFrames_ > 0) {
        --idleFrames_;
        return;
    }
    idleFrames_ = 2 + Draw(10);
    const int roll = Draw(100);
    if (roll < 62) {
        PressSomething();
    } else if (roll < 80) {
        if (holding_) return;
        held_ = engine::Key::Up;
        holding_ = true;
        heldFrames_ = 8 + Draw(90);
        Hands::Hold(held_);
    } else if (roll < 88) {
        Hands::Key(Draw(2) == 0 ? engine::Key::Left : engine::Key::Right);
    } else if (roll < 96) {
        Hands::Tap({static_cast<float>(Draw(960)), static_cast<float>(Draw(540))});
    } else {
        static constexpr engine::Key kStray[] = {engine::Key::Down, engine::Key::Escape, engine::Key::Return,
                                                 engine::Key::Space, engine::Key::Up};
        Hands::Key(kStray[Draw(5)]);
    }
}

void RandomPlayer::PressSomething() {
    std::vector<Hands::Reachable> buttons = hands_.ReachableButtons();
    std::erase_if(buttons, [this](const Hands::Reachable& b) {
        return (b.name == MenuWindows::kGameEndButton || b.caption == "ゲーム終了") && Draw(kQuitOdds) != 0;
    });
    if (buttons.empty()) {
        Hands::Tap({static_cast<float>(Draw(960)), static_cast<float>(Draw(540))});
        return;
    }
    Hands::Tap(buttons[static_cast<std::size_t>(Draw(static_cast<int>(buttons.size())))].centre);
}
