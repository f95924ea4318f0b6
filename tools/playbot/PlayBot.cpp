// The play bot's frame: what scene and state the game is in, the answers to questions, the
// chores of presses, and the watch for a run that no longer moves.
#include "tools/playbot/PlayBot.h"

#include <cstdio>
#include <map>

#include "core/data/CharaDef.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/script/ScreenReader.h"
#include "menus/hub/MenusManager.h"
#include "tools/gamedriver/GameSession.h"

namespace {
// Frames without any change on screen or in the state before the run counts as stuck, and
// frames without a new floor (at home or on one floor) before it counts as going nowhere.
constexpr std::int64_t kStuckFrames = 3600;
constexpr std::int64_t kNoFloorFrames = 120000;
constexpr glm::vec2 kMiddle{480.0f, 270.0f};
}  // namespace

PlayBot::PlayBot(GameSession& session, const BotOptions& options, RunLog& log)
    : session_(session), scenes_(session.Scenes()), hands_(session.Scenes()), options_(options), log_(log) {}

void PlayBot::Stop(const std::string& why) {
    if (why_.empty()) why_ = why;
}

std::string PlayBot::Screen() const { return engine::ScreenReader(scenes_).Summary(); }

void PlayBot::Say(const std::string& line) const {
    if (!options_.verbose) return;
    std::string text = "[";
    text += std::to_string(session_.Frames());
    text += "] ";
    text += line;
    log_.Note(text);
}

SCmng_dungeon* PlayBot::Dungeon() const { return scenes_.FindObjectOfType<SCmng_dungeon>(); }

PlayerState* PlayBot::Player() const {
    MasterPlayerData* master = scenes_.FindObjectOfType<MasterPlayerData>();
    return master && master->HasState() ? &master->State() : nullptr;
}

std::string PlayBot::PartyHp() const {
    const PlayerState* p = Player();
    if (!p) return "-";
    std::string s;
    for (const PartyMember& m : p->GetCd()) {
        if (!m.IsPresent()) continue;
        if (!s.empty()) s += ' ';
        s += std::to_string(m.GetHp()) + "/" + std::to_string(m.GetMaxHp());
    }
    return s;
}

std::string PlayBot::PartyStrength() const {
    const PlayerState* p = Player();
    if (!p) return "-";
    std::string s;
    for (const PartyMember& m : p->GetCd()) {
        if (!m.IsPresent()) continue;
        const CharaDef* chara = m.GetCharaDef();
        if (!s.empty()) s += " | ";
        s += chara ? chara->GetId() : "?";
        s += " HP";
        s += std::to_string(m.GetMaxHp());
        s += " 攻";
        s += std::to_string(m.GetAttack());
        s += " 防";
        s += std::to_string(m.GetDefence());
        for (const ItemInstance& e : m.GetEquip()) {
            if (e.IsEmpty()) continue;
            s += ' ';
            s += e.GetId();
            if (e.GetUpgrade() != 0) {
                s += e.GetUpgrade() > 0 ? "+" : "";
                s += std::to_string(e.GetUpgrade());
            }
            // The memories by id, so that the arena can dress a party in this very gear.
            std::string memories;
            for (const std::string& m : e.GetMemorySlots()) {
                if (m.empty()) continue;
                if (!memories.empty()) memories += ',';
                memories += m;
            }
            if (!memories.empty()) {
                s += '[';
                s += memories;
                s += ']';
            }
        }
    }
    return s;
}

void PlayBot::Act() {
    if (Done()) return;
    SCmng_dungeon* d = Dungeon();
    WatchProgress(d);
    if (Done()) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (d && d->Object().ActiveInHierarchy()) {
        if (PlayerState* p = Player()) {
            TrackBattle(*d, *p);
            WatchFinds(*p);
        }
    }
    if (RunChore()) return;
    // The scene controller takes its records when the scene has started on its floor.
    if (d && d->Object().ActiveInHierarchy() && d->record) ActInDungeon(*d);
    else if (d && d->Object().ActiveInHierarchy()) return;
    else ActOutside();
}

// The title, the warning, the opening story and the loading screen.
void PlayBot::ActOutside() {
    if (Press("OK") || Press("はじめる")) {
        Pause(10);
        return;
    }
    const engine::ScreenReader screen(scenes_);
    if (screen.FindText("ロード中")) return;
    if (!screen.Texts().empty()) {
        TapMiddle();
        Pause(6);
    }
}

void PlayBot::ActInDungeon(SCmng_dungeon& d) {
    // A new scene: a new floor or the home base.
    const int sceneFloor = d.GetMapMng() ? d.GetMapMng()->floorIndex : -1;
    if (&d != lastDungeon_ || sceneFloor != lastFloor_) {
        lastDungeon_ = &d;
        chore_.clear();
        skipped_.clear();
        memoryTried_.clear();
        PlayerState* p = Player();
        const int floor = sceneFloor;
        if (floor != lastFloor_) lastFloorChange_ = session_.Frames();
        lastFloor_ = floor;
        if (floor >= 0) {
            goingHome_ = false;
            log_.FloorReached(floor + 1, session_.Frames(), PartyHp(), p ? p->GetMoney() : 0);
            Say("party: " + PartyStrength());
            if (floor + 1 >= options_.floors && options_.floors < 15) {
                Stop("floor " + std::to_string(options_.floors) + " reached");
                return;
            }
        } else {
            homeDone_ = false;
            ++homeVisits_;
            Say("home, visit " + std::to_string(homeVisits_) + ", money " + std::to_string(p ? p->GetMoney() : 0));
        }
    }
    switch (d.state) {
        case DungeonState::EVENT:
            TapMiddle();
            Pause(4);
            break;
        case DungeonState::MAIN: ActWalking(d); break;
        case DungeonState::BATTLE: ActBattle(d); break;
        case DungeonState::INMENUS: ActInMenus(d); break;
        case DungeonState::STEPCHECK:
        case DungeonState::EXITCHECK:
        case DungeonState::GOTODUNGEON:
        case DungeonState::TELEPORTERCHECK:
        case DungeonState::ENDCHECK:
        case DungeonState::TRESUREBOX:
        case DungeonState::REVIEW: Answer(d); break;
        default: break;  // the banner, a floor change: nothing to do
    }
}

// The questions of the message box, the box window and the review prompt.
void PlayBot::Answer(SCmng_dungeon& d) {
    PlayerState* p = Player();
    bool done = false;
    switch (d.state) {
        // The walk steps on the stairs and an exit only when it means to take them.
        case DungeonState::STEPCHECK: done = Press("降りる"); break;
        case DungeonState::EXITCHECK: done = Press("拠点に戻る"); break;
        case DungeonState::GOTODUNGEON: done = Press("出発"); break;
        case DungeonState::TELEPORTERCHECK:
            if (p && p->GetNowFloor() + 1 >= 15) {
                bossBeaten15_ = true;
                Stop("the boss of floor 15 beaten");
                return;
            }
            done = Press(goingHome_ ? "拠点に戻る" : "下に降りる");
            break;
        case DungeonState::ENDCHECK: done = Press("いいえ"); break;
        case DungeonState::REVIEW: done = Press("bt_cancel"); break;
        case DungeonState::TRESUREBOX: {
            // A locked box: the mechanic's cracking skill, then a crack code, then the lock
            // itself when the odds are good; else it is left for good.
            const MapCell* cell = p && p->StandsOnGrid() ? &p->GetNowMapData() : nullptr;
            done = Press("bt_skill") || Press("bt_code") || (cell && cell->unlockRate >= 50 && Press("bt_open")) ||
                   Press("bt_cancel");
            // One try per box: whatever happened, the way does not come back for it.
            if (done && p) skipped_.push_back({p->GetDataPD().GetPy(), p->GetDataPD().GetPx()});
            break;
        }
        default: break;
    }
    if (done) Pause(8);
}

bool PlayBot::RunChore() {
    if (chore_.empty()) return false;
    Step& step = chore_.front();
    if (step.run()) {
        chore_.pop_front();
        stepFrames_ = 0;
        return true;
    }
    if (++stepFrames_ > step.patience) {
        stepFrames_ = 0;
        if (step.optional) {
            chore_.pop_front();
            return true;
        }
        Say("gave up on: " + step.what + " | " + Screen());
        chore_.clear();
        stepFrames_ = 0;
        return false;
    }
    return true;
}

void PlayBot::Queue(std::string what, std::function<bool()> run, int patience, bool optional) {
    chore_.push_back({std::move(what), std::move(run), patience, optional});
}

void PlayBot::QueuePress(std::string_view name, int patience) {
    std::string n(name);
    Queue("press " + n, [this, n] {
        if (!Press(n)) return false;
        Pause(6);
        return true;
    }, patience);
}

bool PlayBot::Press(std::string_view name) { return hands_.Press(name); }

bool PlayBot::TapObject(const engine::SceneObject& element) {
    glm::vec2 point{0.0f};
    if (!engine::ScreenReader::PressProblem(scenes_, element, &point).empty()) return false;
    Hands::Tap(point);
    return true;
}

void PlayBot::TapMiddle() { Hands::Tap(kMiddle); }

void PlayBot::WatchFinds(PlayerState& p) {
    std::map<std::string, int> now;
    for (int i = 0; i < p.GetMax_bag(); ++i) {
        const ItemInstance& item = p.GetBag()[static_cast<std::size_t>(i)];
        if (!item.IsEmpty()) ++now[item.GetId()];
    }
    // Only what arrives while no window is open was found: picked up, out of a box, a drop.
    const MenusManager* hub = Menus();
    if (hub && hub->state == MenuWindowKind::NONE) {
        for (const auto& [id, n] : now) {
            const auto before = bagSeen_.find(id);
            for (int k = before == bagSeen_.end() ? 0 : before->second; k < n; ++k) log_.ItemFound(id);
        }
    }
    bagSeen_ = std::move(now);
}

// Stops the run when nothing has changed for a long time, with what was on screen.
void PlayBot::WatchProgress(SCmng_dungeon* d) {
    const std::int64_t now = session_.Frames();
    if (now % 30 != 0) return;
    std::string sig = Screen();
    auto add = [&sig](char sep, const std::string& part) {
        sig += sep;
        sig += part;
    };
    if (d) {
        add('|', std::to_string(static_cast<int>(d->state)));
        if (d->btm) add('|', std::to_string(static_cast<int>(d->btm->phase)));
    }
    if (const PlayerState* p = Player()) {
        add('|', std::to_string(p->GetNowFloor()));
        add(',', std::to_string(p->GetDataPD().GetPy()));
        add(',', std::to_string(p->GetDataPD().GetPx()));
        add(',', std::to_string(p->GetDataPD().GetDirection()));
        add('|', PartyHp());
        add('|', std::to_string(p->GetMoney()));
    }
    if (sig != lastSignature_) {
        lastSignature_ = std::move(sig);
        lastChange_ = now;
    }
    if (now - lastChange_ > kStuckFrames) Stop("stuck: nothing changed for " + std::to_string(kStuckFrames) +
                                               " frames; on screen: " + Screen());
    if (now - lastFloorChange_ > kNoFloorFrames)
        Stop("stuck: no floor change for " + std::to_string(kNoFloorFrames) + " frames; on screen: " + Screen());
}

void PlayBot::Play() {
    session_.BeforeEachStep([this] { Act(); });
    while (!Done()) {
        if (session_.Frames() >= options_.maxFrames) {
            Stop("frame limit; on screen: " + Screen());
            return;
        }
        if (!session_.Step()) {
            Stop("the game quit (exit code " + std::to_string(GameSession::ExitCode()) + ")");
            return;
        }
    }
}
