// A player of the whole game, run in the hook before each step of a GameSession. It looks at
// the screen, the player state, the dungeon controller and the battle window, and acts only
// through Hands: presses of shown buttons, taps and the walking keys. It goes through the
// title, the opening and the tutorial, gets ready at the home base (battle speed, food,
// equipment, the bank), sets out, walks to the stairs over the floor grid picking up what lies
// near the way, fights with the commands, skills and items, escapes when a fight goes badly
// and goes home when the party is weak. Its choices depend only on what it reads, so a seed
// plays the same game every time.
//
// The parts: PlayBot.cpp (the frame's dispatch, questions, chores, the stuck watch),
// PlayBotWalk.cpp (walking on a floor and at home), PlayBotBattle.cpp (battles and their log),
// PlayBotHome.cpp (menus, items, the facilities).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/gamedriver/Hands.h"
#include "tools/playbot/BotOptions.h"
#include "tools/playbot/RunLog.h"
#include "tools/playbot/WayFinder.h"

namespace engine {
class SceneManager;
class SceneObject;
}  // namespace engine
class BattleManager;
class GameSession;
class ItemInstance;
class ItemWindowManager;
class MenusManager;
class PlayerState;
class SCmng_dungeon;

class PlayBot {
public:
    PlayBot(GameSession& session, const BotOptions& options, RunLog& log);

    // Looks and acts once; called before every step.
    void Act();
    // Plays from the session's next frame until the bot is done, the frame limit is reached
    // (told with what is on screen) or the game quits.
    void Play();
    bool Done() const { return !why_.empty(); }
    const std::string& Why() const { return why_; }
    // Ends the run with a reason (the first one given stays).
    void Stop(const std::string& why);
    // What is on screen now, in one line.
    std::string Screen() const;

private:
    // A chore: a short sequence of presses run one step per frame; a step answers true when
    // done, and gives up (with the whole chore) after `patience` frames.
    struct Step {
        std::string what;
        std::function<bool()> run;
        int patience = 240;
        bool optional = false;  // on running out of patience the chore goes on without it
    };

    // ---- PlayBot.cpp ----
    SCmng_dungeon* Dungeon() const;
    PlayerState* Player() const;
    void ActOutside();
    void ActInDungeon(SCmng_dungeon& d);
    void Answer(SCmng_dungeon& d);
    bool RunChore();
    void Queue(std::string what, std::function<bool()> run, int patience = 240, bool optional = false);
    void QueuePress(std::string_view name, int patience = 240);
    bool Press(std::string_view name);
    bool TapObject(const engine::SceneObject& element);
    void TapMiddle();
    void Pause(int frames) { wait_ = frames; }
    void WatchProgress(SCmng_dungeon* d);
    void Say(const std::string& line) const;
    std::string PartyHp() const;
    // Each member's maximum HP, attack and defence with its gear (upgrade values and memories).
    std::string PartyStrength() const;

    // ---- PlayBotWalk.cpp ----
    void ActWalking(SCmng_dungeon& d);
    void WalkOnFloor(SCmng_dungeon& d, PlayerState& p);
    void WalkAtHome(SCmng_dungeon& d, PlayerState& p);
    // One key towards the next cell of the way; false when there is no way.
    bool StepAlong(SCmng_dungeon& d, PlayerState& p, const std::vector<WayFinder::Cell>& way);
    bool Weak(const PlayerState& p) const;
    // A return code in the bag or an exit the walk can reach on this floor.
    bool WayHome(const PlayerState& p) const;

    // ---- PlayBotBattle.cpp ----
    void ActBattle(SCmng_dungeon& d);
    void PlayerTurn(SCmng_dungeon& d, BattleManager& b, PlayerState& p);
    void TrackBattle(SCmng_dungeon& d, PlayerState& p);
    int PickTarget(const BattleManager& b) const;
    bool BattleEat(BattleManager& b, PlayerState& p, bool boss);
    bool BattleSkill(SCmng_dungeon& d, BattleManager& b, PlayerState& p, int living, int enemyHp);
    // Counts what came into the bag since the last look, outside the shop.
    void WatchFinds(PlayerState& p);

    // ---- PlayBotMemory.cpp ----
    // What a memory is worth to the bot, in EquipWorth's unit (0: not worth setting).
    static int MemoryWorth(const std::string& id);
    // The worth of the memories set into a piece.
    static int MemoriesWorth(const ItemInstance& item);
    // Queues setting the best bag memory into a free slot of a worn piece it fits.
    bool QueueMemoryIfNeeded(SCmng_dungeon& d, PlayerState& p);

    // ---- PlayBotHome.cpp ----
    static int EquipWorth(const ItemInstance& item);
    ItemWindowManager* ItemWindow() const;
    MenusManager* Menus() const;
    void OpenMenu(SCmng_dungeon& d);
    void QueueBattleSpeed();
    // Queues the use of the bag item in slot `slot` from the open bag: its row, then the action
    // `action`, then (when asked) the party panel of `member` or the confirmation.
    void QueueItemAct(int slot, std::string action, int member);
    bool TapBagRow(int slot);
    bool QueueFieldCareIfNeeded(SCmng_dungeon& d, PlayerState& p);
    bool QueueCareBeforeBoss(SCmng_dungeon& d, PlayerState& p);
    // Food for the party when a member stands below `below` of its HP (the all-party kind when
    // two do); false when none is needed or there is none.
    bool QueueCare(SCmng_dungeon& d, PlayerState& p, float below);
    // Whether the bot would sell this bag item: spare equipment, discs, cards, memories, bad food.
    bool Junk(const PlayerState& p, const ItemInstance& item) const;
    void SellStep(PlayerState& p, ItemWindowManager& w);
    void PressOnRow(ItemWindowManager& w, int want, const char* action);
    bool QueueEquipIfNeeded(SCmng_dungeon& d, PlayerState& p);
    int FoodSlot(const PlayerState& p, bool forAll) const;
    int SlotOf(const PlayerState& p, std::string_view id) const;
    void PlanHome(PlayerState& p);
    void ActInMenus(SCmng_dungeon& d);
    void ShopStep(PlayerState& p, ItemWindowManager& w);
    void QueueBank(PlayerState& p, bool deposit);

    GameSession& session_;
    engine::SceneManager& scenes_;
    Hands hands_;
    BotOptions options_;
    RunLog& log_;
    std::string why_;

    int wait_ = 0;
    std::deque<Step> chore_;
    int stepFrames_ = 0;

    // Progress: what changed last, for the stuck watch.
    std::string lastSignature_;
    std::int64_t lastChange_ = 0;
    std::int64_t lastFloorChange_ = 0;
    const SCmng_dungeon* lastDungeon_ = nullptr;
    int lastFloor_ = -2;

    // The plan of the current floor or home visit.
    bool speedSet_ = false;
    bool goingHome_ = false;
    bool homeDone_ = false;       // the home chores of this visit are queued
    int homeVisits_ = 0;
    std::vector<WayFinder::Cell> skipped_;  // goals given up on this floor
    std::int64_t lastCareFrame_ = -100000;
    std::int64_t lastEquipFrame_ = -100000;
    std::vector<std::string> equipTried_;  // equip attempts of this visit or floor
    std::int64_t lastMemoryFrame_ = -100000;
    std::vector<std::string> memoryTried_;  // memory settings tried on this visit or floor
    std::vector<WayFinder::Cell> homeGoals_;      // facility cells still to visit at home
    bool shopDone_ = false;
    bool sellDone_ = false;
    bool bankDone_ = false;
    bool wantEscape_ = false;
    std::map<std::string, int> bagSeen_;  // the bag's ids and counts at the last look

    // The battle being fought, for its log row.
    bool inBattle_ = false;
    RunLog::Battle battle_;
    int battleHp_[3] = {0, 0, 0};
    int lastPhase_ = -1;
    int lastActor_ = -1;
    int battleTurnFrame_ = -1;
    bool bossBeaten15_ = false;
};
