// The unique-skill window: the three skills of a party member with their uses left, where and
// on what they act, and a use button for each skill usable now; or, opened from the member
// change, the skills of a roster character to read. Skills on allies, the party or the floor
// take effect here; skills on enemies go to battle through the hub's notice.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class Text;
}  // namespace engine
class Bt_default;
class PlayerState;

class USkillWindowManager : public engine::Component {
public:
    enum class USkillWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        SELECT_ALLYONE,
    };
    static constexpr const char* kUse = "使う";
    static constexpr const char* kStop = "やめる";
    static constexpr const char* kPickAlly = "スキルを発動する対象（下部アイコン）をタッチ";
    // How long the closing message stays outside battle, after a skill on one ally and after
    // one on the party or the floor.
    static constexpr int kAllyOneFieldSeconds = 3;
    static constexpr int kPartyFieldSeconds = 2;

    // The state (with SELECT_ALLYONE beyond the common ones), the hub, the window's
    // rectangle and its hidden count.
    WindowCore core;
    bool onBattle = false;
    int selCnum = 0;
    int selSkillNum = 0;
    engine::Text* text_upper = nullptr;
    std::array<engine::Text*, 3> text_uskill_detail{};
    std::array<Bt_default*, 3> bt_uskill_use{};
    Bt_default* bt_close = nullptr;
    bool comeMemberChange = false;

    USkillWindowState GetState() const { return static_cast<USkillWindowState>(core.state); }
    // -1: the skills of the member in `SelCharaNum`; otherwise the roster character of that
    // index, opened from the member change.
    void SetAppear(int rosterIndex);
    void SetHide();
    // The list of the member in `selCnum` (-1) or of the roster character k.
    void UpdateUSkillsView(int k);
    // Use button k: picks an ally, acts on the party, or hands the skill to battle; while an
    // ally is being picked the same button ("やめる") goes back to the list.
    void SetSelNum(int k);
    // The hub picked the ally (`SelTargetNum`) for a skill on one ally.
    void SetTargetNum();
    void SetActSkillOnes(int target);
    void ActivatePartySkill();
    // Bound to controls of the scene: MAIN, where it stands.
    void SetCloseWindow();
    void SetShutDownWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    PlayerState* Player() const;
    void SetState(USkillWindowState s) { core.state = static_cast<int>(s); }
};
