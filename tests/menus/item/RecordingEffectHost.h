// A host for the effects of items and unique skills that writes down every request, one line
// each ("talk 0 SKILL_A", "number 20 1 green", "minimap open"...), in place of the screen and
// the scene.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "menus/item/ItemEffectHost.h"

// Turns each request an effect makes into one short line of text and appends it to a list in call
// order, so a test can compare a whole sequence with plain strings. The overrides share that list
// and build their lines with the static helpers, which join words and name kinds and colors. Take
// hands the list over and empties it, so a second look holds just what came after the first.
class RecordingEffectHost final : public ItemEffectHost {
public:
    void Talk(int slot, TalkKind kind) override { calls.push_back(Line({"talk", std::to_string(slot), KindName(kind)})); }
    void FloatingNumber(const std::string& text, int slot, engine::Color color) override {
        calls.push_back(Line({"number", text, std::to_string(slot), ColorName(color)}));
    }
    void DamageAnimation(int slot) override { calls.push_back(Line({"dmg", std::to_string(slot)})); }
    void RefreshPanel(int slot) override { calls.push_back(Line({"refresh", std::to_string(slot)})); }
    void Sound(const std::string& name) override { calls.push_back(Line({"sound", name})); }
    void OpenMiniMap(bool open) override { calls.push_back(open ? "minimap open" : "minimap closed"); }
    void PutItemsOnMap(int count, bool show) override {
        calls.push_back(Line({"items", std::to_string(count), show ? "shown" : "hidden"}));
    }
    void UpdateMap() override { calls.push_back("update map"); }
    void StartEncounter(bool boss) override { calls.push_back(boss ? "encounter boss" : "encounter"); }
    void WarpToStair() override { calls.push_back("warp stair"); }
    void WarpToRandom() override { calls.push_back("warp random"); }
    void BackToHome(bool talk) override { calls.push_back(talk ? "home talking" : "home"); }

    // The requests since the last look.
    std::vector<std::string> Take() {
        std::vector<std::string> taken = std::move(calls);
        // Makes the next look start from an empty list without leaning on what the move leaves
        // behind.
        calls.clear();
        return taken;
    }

    static std::string Line(std::initializer_list<std::string> parts) {
        std::string line;
        for (const std::string& part : parts) {
            // The space goes in front of a part once the line has text, so {"dmg", "2"} gives "dmg
            // 2" with nothing at either end. An empty later part still adds its space: Sound("")
            // records "sound ".
            if (!line.empty()) line += ' ';
            line += part;
        }
        return line;
    }

    // The talk kinds the effects use by name, the others by number.
    static std::string KindName(TalkKind kind) {
        switch (kind) {
            case TalkKind::EAT_PLUS: return "EAT_PLUS";
            case TalkKind::EAT_MINUS: return "EAT_MINUS";
            case TalkKind::EAT_EVEN: return "EAT_EVEN";
            case TalkKind::DISC_USE: return "DISC_USE";
            case TalkKind::SKILL_A: return "SKILL_A";
            case TalkKind::SKILL_B: return "SKILL_B";
            case TalkKind::SKILL_C: return "SKILL_C";
            case TalkKind::RECEIVE_HEAL: return "RECEIVE_HEAL";
            // The number is the enumerator's value, so expectations written with it change when
            // the enum is reordered.
            default: return std::to_string(static_cast<int>(kind));
        }
    }

    static std::string ColorName(engine::Color color) {
        if (color == engine::Color{0.0f, 1.0f, 0.0f, 1.0f}) return "green";
        if (color == engine::Color{1.0f, 0.0f, 0.0f, 1.0f}) return "red";
        // Colors that match neither constant share this word, so the record cannot tell them
        // apart.
        return "other";
    }

private:
    std::vector<std::string> calls;
};
