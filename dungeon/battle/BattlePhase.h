// The phases of the battle window; their value order is fixed. MAIN and EVENT are declared and
// never entered.
#pragma once

enum class BattlePhase : int {
    WAIT = 0,
    MAIN,
    HIDE,
    TURN_PLAYER,
    TURN_ENEMY,
    ATTACK_SELECT,
    ATTACKING_PLAYER,
    ATTACKING_ENEMY,
    STANDBY,
    ITEM,
    STATUS,
    ESCAPE_CHECK,
    ESCAPE_SUCCUESS,
    USKILL_SELECT,
    CHECKDEAD,
    DEAD_PLAYER,
    DEAD_ENEMY,
    WIN,
    LOSE,
    RESULT_WIN,
    RESULT_LOSE,
    RESULT_ESCAPE,
    DATA_ENEMYSELECT,
    DISC_ENEMYSELECT,
    CARD_ENEMYSELECT,
    ENEMYBADSTWAIT,
    ENEMYMAHIWAIT,
    EVENT,
};
