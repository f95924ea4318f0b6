#include "dungeon/panels/HPTexManager.h"

#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "dungeon/panels/DamageTextScript.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Templates.h"
#include "engine/ui/Text.h"

void HPTexManager::OnCreate() {
    for (int i = 0; i < kPoolSize; ++i) {
        engine::SceneObject* copy =
            engine::Templates::Current().InstantiateLocal(go_DamageText, Object(), {0.0f, 600.0f, 0.0f});
        if (!copy) return;  // no such template: logged once, and the pool stays empty
        // The template is the look only; each copy gets its number behaviour here.
        DamageTextScript* number = copy->GetComponent<DamageTextScript>();
        if (!number) number = &copy->AddComponent<DamageTextScript>();
        pool.push_back(number);
    }
}

void HPTexManager::SetHPText(const std::string& text, glm::vec2 position, engine::Color color, bool crit) {
    for (DamageTextScript* number : pool) {
        if (number->Acted) continue;
        number->Set(text, position, color, crit);
        const PlayerState* state = MasterPlayerData::StateOr(player);
        const bool fixed = state && state->mpd_systems.DmgTextFix();
        if (number->text) number->text->fontSize = fixed ? kFontSizeFixed : kFontSizeLarge;
        return;
    }
    // All showing: the number is dropped.
}
