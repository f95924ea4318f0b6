// One party panel (one per party slot): the member's face, HP as text and bar with its colour
// by the HP ratio, the icons of the ailments in effect packed from the left, a highlight
// frame, a talk balloon, and the panel's animations ("dmg", "stay", "dead", "deading"). The
// face cache and the ailment icons are shared by the panels of a scene until End: the first
// panel after End (or at start-up) fills them, the others of its scene reuse them.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "core/data/TalkKind.h"
#include "core/player/AilmentState.h"
#include "core/player/AilmentTable.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace engine
class PartyMember;
class PlayerState;

class StatusVisualManager : public engine::Component {
public:
    static constexpr const char* kFacePrefix = "image/faces/cst_";
    static constexpr const char* kEmptyFace = "empty";
    static constexpr const char* kAilmentSheet = "image/faces/sp_badst";
    // Triggers of the panel's, the highlight's and the balloon's animation controllers.
    static constexpr const char* kTriggerDmg = "dmg";
    static constexpr const char* kTriggerStay = "stay";
    static constexpr const char* kTriggerDead = "dead";
    static constexpr const char* kTriggerDeading = "deading";
    static constexpr const char* kTriggerReset = "reset";
    static constexpr const char* kTriggerMove = "move";
    // The panel's animation parameter that says the member is down (present, HP 0), kept by
    // the panel's start and by UpdateAll, so that a fallen panel rises only once healed.
    static constexpr const char* kParamDown = "down";

    static inline std::array<std::shared_ptr<engine::Sprite>, AilmentTable::KindCount()> ailmentIcons{};
    static inline bool iconsLoaded = false;

    int mynum = 0;
    // The player state whose party slot `mynum` the panel shows; set by the scene before the
    // panel is created (the master player data's when left unset).
    PlayerState* player = nullptr;
    PartyMember* member = nullptr;
    engine::Image* image_cface = nullptr;
    engine::Text* text_hp = nullptr;
    engine::Slider* hpbar = nullptr;
    std::array<engine::Image*, AilmentTable::KindCount()> img_badst{};
    engine::Image* img_highlight = nullptr;
    engine::Animator* highlightAnimator = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::Animator* animator = nullptr;
    engine::Animator* am_balloon = nullptr;
    engine::Image* sp_balloon = nullptr;
    engine::Text* text_talk = nullptr;

    void UpdateAll();
    void UpdateFace();
    void SetHighLight(bool on);
    void Animation_dmg();
    void Animation_stay();
    void Animation_dead();
    void ShowTalkText(const std::string& text);
    void ActTalk(TalkKind kind);
    glm::vec2 GetPos() const;
    static const std::array<std::shared_ptr<engine::Sprite>, AilmentTable::KindCount()>& GetSpBadst() { return ailmentIcons; }
    // Shows the icons of the ailments in effect in the places, packed from the left in kind
    // order; the other places are switched off, and so is a place whose icon is missing.
    static void PackAilmentIcons(const std::array<engine::Image*, AilmentTable::KindCount()>& places,
                                 const AilmentState::Counts& counts,
                                 const std::array<std::shared_ptr<engine::Sprite>, AilmentTable::KindCount()>& icons);
    void End();

    // The colour of the HP text for that HP of that maximum: red below a fifth, yellow up to
    // two fifths, white above (compared as integer products, so the boundaries are exact).
    static engine::Color HpColor(int hp, int maxHp);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // The player state shown: `player`, else the master player data's (none, logged, without it).
    PlayerState* State() const;
    // Sets kParamDown from the member's HP.
    void TellDown();
    static std::shared_ptr<engine::Sprite> GetFaceSprite(const std::string& key);
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> faceSprites{};
};
