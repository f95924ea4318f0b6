// The situations in which a party member says a line. Values are fixed: a character
// table's talk line 4 + k belongs to situation k.
#pragma once

enum class TalkKind : int {
    LETSGO = 0,
    WALK,
    WALK_PINCH,
    ATTACK,
    DAMAGE,
    TURN,
    TURN_PINCH,
    DOWN,
    ITEM,
    TRAP,
    ESCAPE,
    WIN,
    WIN_PINCH,
    ITEMTHROW,
    SKILL_A,
    SKILL_B,
    SKILL_C,
    SUBSC,
    EQUIP,
    EAT_PLUS,
    EAT_MINUS,
    EAT_EVEN,
    DISC_USE,
    DISC_THROW,
    CANTMCHANGE,
    GUARD,
    RECEIVE_HEAL,
    CARD_USE,
    RETURNHOME,
};

inline constexpr int kTalkKindCount = 29;
