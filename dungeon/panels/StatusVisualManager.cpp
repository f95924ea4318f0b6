/*
 * Shows one party slot on its panel: face, HP text and bar, ailment icons, highlight and talk
 * balloon. OnCreate finds the parts and the slot's member, and OnStart sets the opening state;
 * after that callers use UpdateAll or UpdateFace when the member's data changes, and the Animation
 * methods to fire clips. The panel's animator also gets a down flag from TellDown, which decides
 * whether a fallen panel may rise. Pictures are cached until End.
 */
#include "dungeon/panels/StatusVisualManager.h"

#include <algorithm>

#include "core/data/CharaDef.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

PlayerState* StatusVisualManager::State() const { return MasterPlayerData::StateOr(player); }

engine::Color StatusVisualManager::HpColor(int hp, int maxHp) {
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
    // A maximum of 0 counts as a ratio of 0.
    if (maxHp <= 0) return kRed;
    // Compares fifths in whole numbers, widened so that the product cannot overflow. With a
    // maximum of 100, 19 is red, 20 to 40 are yellow and 41 is white.
    const long long fifths = 5LL * hp;
    if (fifths < maxHp) return kRed;
    if (fifths <= 2LL * maxHp) return kYellow;
    return engine::Color::White();
}

std::shared_ptr<engine::Sprite> StatusVisualManager::GetFaceSprite(const std::string& key) {
    if (auto it = faceSprites.find(key); it != faceSprites.end()) return it->second;
    std::string path = kFacePrefix;
    path += key;
    // A missing picture is kept too (it draws as nothing), so it is looked for once.
    auto sprite = engine::Sprites::Load(path);
    faceSprites.emplace(key, sprite);
    return sprite;
}

void StatusVisualManager::OnCreate() {
    text_hp = Object().GetComponentInChildren<engine::Text>(true);
    hpbar = Object().GetComponentInChildren<engine::Slider>(true);
    rectTransform = GetComponent<engine::RectTransform>();
    animator = GetComponent<engine::Animator>();
    // Points at the player state's own entry, so later updates read current HP and ailments
    // without fetching it again.
    if (PlayerState* state = State()) member = &state->GetCd(mynum);

    UpdateFace();

    if (!iconsLoaded) {
        iconsLoaded = true;
        const auto sheet = engine::Sprites::LoadAll(kAilmentSheet);
        // A shorter sheet fills only the first kinds; a kind left without a picture shows an empty
        // place.
        const std::size_t n = std::min(sheet.size(), ailmentIcons.size());
        for (std::size_t k = 0; k < n; ++k) ailmentIcons[k] = sheet[k];
    }

    am_balloon = sp_balloon ? sp_balloon->Object().GetComponent<engine::Animator>() : nullptr;
}

void StatusVisualManager::OnStart() {
    if (img_highlight) {
        img_highlight->SetEnabled(false);
        highlightAnimator = img_highlight->Object().GetComponent<engine::Animator>();
    }
    if (sp_balloon) sp_balloon->SetEnabled(false);
    if (text_talk) text_talk->SetEnabled(false);
    TellDown();
    // A member already down when the panel appears takes the sunk pose at once, without the
    // sinking clip.
    if (member && member->IsPresent() && member->GetHp() == 0 && animator) animator->SetTrigger(kTriggerDeading);
}

void StatusVisualManager::TellDown() {
    // An empty slot counts as standing, whatever its HP reads.
    if (animator && member) animator->SetBool(kParamDown, member->IsPresent() && member->GetHp() == 0);
}

void StatusVisualManager::UpdateAll() {
    if (!member) return;
    const int hp = member->GetHp();
    const int maxHp = member->GetMaxHp();
    if (text_hp) {
        std::string shown = std::to_string(hp);
        shown += '/';
        shown += std::to_string(maxHp);
        text_hp->text = std::move(shown);
        text_hp->color = HpColor(hp, maxHp);
    }
    if (hpbar) hpbar->SetValue(member->GetHpRatio());
    // Needed after healing: a fallen panel obeys the stay trigger only once this has lowered the
    // flag.
    TellDown();

    PackAilmentIcons(img_badst, member->ailments.GetCounts(), ailmentIcons);
}

void StatusVisualManager::PackAilmentIcons(
    const std::array<engine::Image*, AilmentTable::KindCount()>& places, const AilmentState::Counts& counts,
    const std::array<std::shared_ptr<engine::Sprite>, AilmentTable::KindCount()>& icons) {
    for (engine::Image* place : places)
        if (place) place->SetEnabled(false);
    std::size_t next = 0;
    for (std::size_t k = 0; k < counts.size() && next < places.size(); ++k) {
        // Inactive kinds use up no place: counts of 0, 2, 0, 1 put icon 1 in place 0 and icon 3 in
        // place 1, and the other two stay off.
        if (counts[k] <= 0) continue;
        engine::Image* place = places[next++];
        if (!place) continue;
        place->sprite = icons[k];
        place->SetEnabled(place->sprite != nullptr);  // without the sheet the place stays empty
    }
}

void StatusVisualManager::UpdateFace() {
    if (!member) return;
    // A number of -1 marks an empty slot, which shows the empty face and hides the HP text and the
    // whole bar.
    const bool present = member->GetCnum() != -1;
    const CharaDef* chara = present ? member->GetCharaDef() : nullptr;
    if (image_cface) {
        image_cface->sprite = nullptr;
        image_cface->sprite = GetFaceSprite(chara ? chara->id : std::string(kEmptyFace));
    }
    if (text_hp) text_hp->SetEnabled(present);
    if (hpbar) hpbar->Object().SetActive(present);
}

void StatusVisualManager::SetHighLight(bool on) {
    if (img_highlight) img_highlight->SetEnabled(on);
    if (on && highlightAnimator) highlightAnimator->SetTrigger(kTriggerReset);
}

void StatusVisualManager::Animation_dmg() {
    if (animator) animator->SetTrigger(kTriggerDmg);
}

void StatusVisualManager::Animation_stay() {
    if (animator) animator->SetTrigger(kTriggerStay);
}

void StatusVisualManager::Animation_dead() {
    if (animator) animator->SetTrigger(kTriggerDead);
}

void StatusVisualManager::ShowTalkText(const std::string& text) {
    const PlayerState* state = State();
    // With the voice setting off nothing is shown, and a balloon already up is left to finish.
    if (!state || !state->mpd_systems.GetVoice()) return;
    if (text_talk) {
        text_talk->text = text;
        text_talk->SetEnabled(true);
    }
    // The balloon's clip shows it and, at its end, switches it off again.
    if (sp_balloon) sp_balloon->SetEnabled(true);
    if (am_balloon) am_balloon->SetTrigger(kTriggerMove);
}

void StatusVisualManager::ActTalk(TalkKind kind) {
    if (!member) return;
    // Drawn whatever the setting, so that the flavour stream moves on alike either way.
    ShowTalkText(member->GetFaceText(kind));
}

glm::vec2 StatusVisualManager::GetPos() const {
    // The clips move Body, not this rectangle, so the result holds steady during a shake or a
    // fall.
    if (rectTransform) return rectTransform->LocalPosition();
    const glm::vec3 p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void StatusVisualManager::End() {
    faceSprites.clear();
    for (auto& icon : ailmentIcons) icon.reset();
    // Lowered together with the icons; left raised, it would make a later OnCreate skip the
    // loading and leave the ailment places empty.
    iconsLoaded = false;
}
