// The soak's random player.
#include "tools/soak/RandomPlayer.h"

#include <algorithm>
#include <vector>

#include "menus/hub/MenuWindows.h"

namespace {

// The end command of the settings: pressed once in this many times it is offered.
constexpr int kQuitOdds = 400;
// In a window, the share of decisions that take a way out of it when one is shown.
constexpr int kLeaveWindowPercent = 12;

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
    std::vector<Hands::Reachable> buttons = hands_.ReachableButtons();
    std::erase_if(buttons, [this](const Hands::Reachable& b) {
        return (b.name == MenuWindows::kGameEndButton || b.caption == "ゲーム終了") && Draw(kQuitOdds) != 0;
    });
    // The closed menu button shows while the party can walk.
    const bool canWalk = std::any_of(buttons.begin(), buttons.end(),
                                     [](const Hands::Reachable& b) { return b.caption == "メニュー"; });
    // In a window, now and then its way out, so that play does not stay in the menus.
    if (!canWalk && Draw(100) < kLeaveWindowPercent) {
        const auto out = std::find_if(buttons.begin(), buttons.end(), [](const Hands::Reachable& b) {
            return b.caption == "閉じる" || b.caption == "戻る" || b.caption == "やめる";
        });
        if (out != buttons.end()) {
            Hands::Tap(out->centre);
            return;
        }
    }
    const int roll = Draw(100);
    const int press = canWalk ? 35 : 62, walk = canWalk ? 85 : 80, turn = canWalk ? 92 : 88;
    if (roll < press) {
        PressSomething(buttons);
    } else if (roll < walk) {
        Walk();
    } else if (roll < turn) {
        Hands::Key(Draw(2) == 0 ? engine::Key::Left : engine::Key::Right);
    } else if (roll < 97) {
        Hands::Tap({static_cast<float>(Draw(960)), static_cast<float>(Draw(540))});
    } else {
        static constexpr engine::Key kStray[] = {engine::Key::Down, engine::Key::Escape, engine::Key::Return,
                                                 engine::Key::Space, engine::Key::Up};
        Hands::Key(kStray[Draw(5)]);
    }
}

void RandomPlayer::Walk() {
    if (holding_) return;
    held_ = engine::Key::Up;
    holding_ = true;
    heldFrames_ = 8 + Draw(90);
    Hands::Hold(held_);
}

void RandomPlayer::PressSomething(const std::vector<Hands::Reachable>& buttons) {
    if (buttons.empty()) {
        Hands::Tap({static_cast<float>(Draw(960)), static_cast<float>(Draw(540))});
        return;
    }
    // Weighted by 1 / (1 + presses so far), in steps of a thousandth.
    std::vector<int> weights;
    int total = 0;
    for (const Hands::Reachable& b : buttons) {
        weights.push_back(1 + 1000 / (1 + pressed_[b.name + "|" + b.caption]));
        total += weights.back();
    }
    int pick = Draw(total);
    std::size_t i = 0;
    while (pick >= weights[i]) pick -= weights[i++];
    ++pressed_[buttons[i].name + "|" + buttons[i].caption];
    Hands::Tap(buttons[i].centre);
}
