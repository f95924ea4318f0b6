// The window of a locked treasure box: it shows the chance of picking the lock and offers four
// ways on: try the lock, use the code items, use the mechanic's cracking skill, or give up. A
// success puts one random item of the box's rarity into the bag; a failed try springs a trap
// and the box is lost. Every button hides the window and hands the scene back to walking.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class Bt_default;
class MapCell;
class PlayerState;
class SCmng_dungeon;

class TreasureBoxManager : public engine::Component {
public:
    static constexpr const char* kRateText = "開錠成功確率：";
    static constexpr const char* kOpened = "開錠に成功した！\n";
    static constexpr const char* kOpenedByCode = "コードを使用し安全に開錠した。\n";
    static constexpr const char* kOpenedBySkill = "クラッキングを発動し安全に開錠した。\n";
    static constexpr const char* kGivenUp = "宝箱をあきらめた。";

    // ---- set by the scene ----
    SCmng_dungeon* scm = nullptr;
    Bt_default* bt_open = nullptr;
    Bt_default* bt_skill = nullptr;
    Bt_default* bt_code = nullptr;
    Bt_default* bt_cancel = nullptr;
    engine::Text* text_tb_main = nullptr;
    // The box being opened: the cell under the party when the window was shown.
    MapCell* cell = nullptr;

    // Shows the window for the cell under the party: the code and skill buttons available only
    // when they can be used, and the chance.
    void SetAppear();
    void SetHide();
    int GetUnlockRate() const;
    bool HasCrackCode() const;
    bool CanCrackBySkill() const;

    void BTsel_open();
    void Btsel_code();
    void Btsel_skill();
    void Btsel_cancel();

private:
    PlayerState& Player() const;
    // The item, its message, the leader's remark, the box gone and counted, then back to walking.
    void Succeed(const std::string& headline);
    void SpringTrap();
    void Close();
};
