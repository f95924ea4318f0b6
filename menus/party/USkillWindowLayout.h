// Builds the unique-skill window under the menu hub and binds its controls:
//
//   USkillWindow                  the window (USkillWindowManager), parked out of view until opened
//     frame                       its frame, drawn behind the controls
//     text_upper                  the heading, or what to do while an ally is picked
//     bt_close                    "閉じる": the hub's Close_USkillWindow()
//     text_uskill_detail0..2      one column per skill
//     bt_uskill_use0..2           under each column: "使う" ("やめる" while an ally is picked)
//
// The window stays clear of the party panels, which pick the ally.
#pragma once

class MenusManager;
class USkillWindowManager;

class USkillWindowLayout {
public:
    static constexpr const char* kUpper = "text_upper";
    static constexpr const char* kClose = "bt_close";
    static constexpr const char* kDetails[3] = {"text_uskill_detail0", "text_uskill_detail1", "text_uskill_detail2"};
    static constexpr const char* kUses[3] = {"bt_uskill_use0", "bt_uskill_use1", "bt_uskill_use2"};

    // The window `name` under the hub, with its controls bound.
    static USkillWindowManager& Build(MenusManager& hub, const char* name);
};
