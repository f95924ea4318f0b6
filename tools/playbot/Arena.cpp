// The arena's save, its games in child processes and its figures.
#include "tools/playbot/Arena.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "core/data/CharaIds.h"
#include "core/data/ItemDef.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveDataBase.h"
#include "engine/platform/Settings.h"
#include "tools/gamedriver/GameSession.h"
#include "tools/playbot/PlayBot.h"
#include "tools/playbot/RunLog.h"

namespace fs = std::filesystem;

namespace {
// The lunches for the whole party a careful player takes down to a boss besides the cakes.
constexpr int kLunches = 2;

// The balance table's party of each band: the band's shop weapon and armour without upgrade,
// with the memories that make the table's HP, attack and defence.
std::vector<Arena::Piece> ReadmeGear(int floor) {
    // The bounds are inclusive: floors up to 5 get the first set, 6 to 10 the second and anything
    // higher the third, so the arena's 5, 10 and 15 land in three different bands.
    if (floor <= 5) return {{"tetsunoken", 0, {}}, {"kawanomuneate", 0, {}}};
    if (floor <= 10) return {{"haganenoken", 0, {"atkp2", "hpp5"}}, {"haganenoyoroi", 0, {"defp2"}}};
    return {{"wazamononokatana", 0, {"atkp4", "hpp15"}}, {"juusouyoroi", 0, {"defp4"}}};
}

// Empty parts in the middle are kept, but an empty text gives no parts and a separator at the end
// adds none: "a,,b" gives three parts, "a,b," two.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) parts.push_back(part);
    return parts;
}

// The early return for a blank text keeps npos out of substr; only spaces are cut, not tabs.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool StartsWith(const std::string& s, std::string_view head) { return s.compare(0, head.size(), head) == 0; }
}  // namespace

// Cuts the line at '|' into members and each member at spaces into words: first the character's
// id, then figures, which are skipped, then gear. The party is emptied first and filled as members
// are read, so after an error it may hold the members before the bad one.
std::string Arena::ParseGear(const std::string& text, int floor, std::vector<Member>& party) {
    party.clear();
    if (text == "README") {
        for (int i = 0; i < PlayerState::kPartySize; ++i) party.push_back({{}, ReadmeGear(floor)});
        return {};
    }
    std::string line = text;
    // Lets a whole log line be pasted in: "[120] party: lume HP47 ..., hp 30/47" loses everything
    // up to and including "party: ", which is 7 characters, and the next line drops the tail from
    // ", hp " on.
    if (const auto at = line.find("party: "); at != std::string::npos) line = line.substr(at + 7);
    if (const auto at = line.find(", hp "); at != std::string::npos) line.resize(at);
    for (const std::string& part : Split(line, '|')) {
        Member member;
        const std::vector<std::string> words = Split(Trim(part), ' ');
        for (std::size_t w = 0; w < words.size(); ++w) {
            const std::string& word = words[w];
            if (word.empty()) continue;
            // Trim has removed leading spaces, so word 0 is the character. A blank part has no
            // words at all and still adds a member, with an empty chara that leaves the new game's
            // member in that place.
            if (w == 0) {
                if (CharaIds::IndexOf(word) < 0) return "no character " + word;
                member.chara = word;
                continue;
            }
            if (StartsWith(word, "HP") || StartsWith(word, "攻") || StartsWith(word, "防")) continue;
            Piece piece;
            std::string rest = word;
            // The memories are cut off before the sign is looked for, so a '+' or '-' inside the
            // brackets is not taken for the upgrade. "haganenoken+2[atkp2,hpp5]" leaves
            // "haganenoken+2" and two memories.
            if (const auto open = rest.find('['); open != std::string::npos) {
                if (rest.back() != ']') return "bad memories in " + word;
                piece.memories = Split(rest.substr(open + 1, rest.size() - open - 2), ',');
                rest.resize(open);
            }
            if (const auto sign = rest.find_first_of("+-"); sign != std::string::npos) {
                // The sign is passed along with the digits, so "+2" gives 2 and "-1" gives -1;
                // without a sign the upgrade stays 0.
                piece.upgrade = std::stoi(rest.substr(sign));
                rest.resize(sign);
            }
            piece.id = rest;
            member.gear.push_back(std::move(piece));
        }
        party.push_back(std::move(member));
    }
    // WriteSave uses a member's position here as its index into the state's party, so the size
    // must not pass kPartySize.
    if (party.empty() || static_cast<int>(party.size()) > PlayerState::kPartySize) return "a party of 1 to 3 members";
    return {};
}

// Loads a state from the store in this folder, changes it and saves it back. The floor is counted
// from 1 here and from 0 in the state, so floor 5 is stored as 4.
void Arena::WriteSave(const fs::path& folder, const MasterDataTables& tables, const std::string& company, int floor,
                      const std::vector<Member>& party, int cakes) {
    GameDataLookup::Scoped lookup(tables);
    SaveDataBase store(folder.string() + "/", company);
    PlayerState state(store, PlayerState::Definitions::Of(tables));
    state.Load();
    // The story so far: the opening, the tutorial, the first set-out and battle are behind.
    state.evpr.f_opening = state.evpr.f_tutorial = state.evpr.f_getreturncode = state.evpr.f_firstbattle = true;
    state.SetVisitDungeon(true);
    state.SetMoney(1000);
    for (std::size_t i = 0; i < party.size(); ++i) {
        PartyMember& member = state.GetCd(static_cast<int>(i));
        if (!party[i].chara.empty()) member.SetCnum(CharaIds::IndexOf(party[i].chara));
        for (const Piece& piece : party[i].gear) {
            ItemInstance item(piece.id, 0);
            const ItemDef* def = item.GetDef();
            // An id without a definition, or an item that is not equipment, is passed over without
            // an error, and nothing is equipped for it.
            if (!def || !ItemDef::IsEquipment(def->GetCategory())) continue;
            item.cval = piece.upgrade;
            item.Cursed = false;
            item.found = true;
            // Raises the item's memory limit when the gear asks for more, and never lowers it: two
            // memories on a piece with a limit of 1 make it 2. The loop below also stops at the
            // end of memorySlot.
            item.memoryMax = std::max(item.memoryMax, static_cast<int>(piece.memories.size()));
            for (std::size_t m = 0; m < piece.memories.size() && m < item.memorySlot.size(); ++m)
                item.memorySlot[m] = piece.memories[m];
            member.Equip(ItemDef::EquipSlot(def->GetCategory()), item, false);
        }
        member.RebuildSkills();
        // Recovery comes after the gear and the skills, so that HP is filled up to the maximum
        // they give.
        member.FullRecover();
    }
    for (int k = 0; k < kLunches; ++k) {
        ItemInstance item("obentou", 0);
        state.PlusItem(item, false);
    }
    // Counted after the lunches went in, so they and whatever else the bag holds take up room: 20
    // slots with 3 items held leave room for 16 cakes and one free slot.
    const int room = state.GetMax_bag() - 1 - state.GetHaveItemsNum_Bag();
    for (int k = 0; k < (cakes < 0 ? room : cakes); ++k) {
        ItemInstance item("cake", 0);
        state.PlusItem(item, false);
    }
    // As on setting out: new aliases, then what the bag holds is known.
    state.SetNoIdfItems();
    state.AnalyzeHaving(false);
    // On the boss floor, a fresh floor to be made as the game resumes.
    state.GetDataPD().SetNowFloor(floor - 1);
    state.SetFreshFloorPending(true);
    state.SetOnGame(false);
    state.StoreAll();
    store.Save();
    for (const PartyMember& m : state.GetCd())
        if (m.IsPresent())
            std::printf("member %d: HP%d 攻%d 防%d\n", m.GetCnum(), m.GetMaxHp(), m.GetAttack(), m.GetDefence());
}

// Runs in a forked child, since it turns the whole process's stdout into run.txt. The folder is
// emptied and given its own copy of the save, so a game cannot change the save the others start
// from.
void Arena::Fight(const fs::path& base, const fs::path& folder, std::uint64_t seed) const {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const fs::directory_entry& e : fs::directory_iterator(base))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
    if (!std::freopen((folder / "run.txt").c_str(), "w", stdout)) return;
    BotOptions options = options_;
    options.seed = seed;
    options.dataDir = folder.string();
    RunLog log(seed, (folder / "battles.csv").string());
    GameSession::Options game;
    game.dataDir = options.dataDir;
    game.seed = seed;
    GameSession session(game);
    // Run looks for the "stopped: " prefix in run.txt to tell why a seed had no boss fight, so the
    // two must stay alike.
    if (const std::string why = session.Start(); !why.empty()) {
        std::printf("stopped: %s\n", why.c_str());
        return;
    }
    PlayBot bot(session, options, log);
    bot.Play();
    log.Finish(session.Frames(), 0, 0, bot.Why());
}

// Prepares one save, forks a child per seed, then reads the children's files for the figures.
// Returns 2 when the gear or the cipher fails, 1 when no boss fight was recorded and 0 otherwise,
// even if every fight was lost.
int Arena::Run() {
    std::vector<Member> party;
    if (const std::string error = ParseGear(options_.arenaGear, options_.arenaFloor, party); !error.empty()) {
        std::fprintf(stderr, "playbot: --arena-gear: %s\n", error.c_str());
        return 2;
    }
    // Must come before the company name is read and the save is written; the children inherit the
    // setup through fork.
    if (!engine::Settings::Current().LoadFile(TORMINAZ_CONFIG_DIR "/settings.json") ||
        !SaveCipherSetup::Run(engine::Settings::Current(), true)) {
        std::fprintf(stderr, "playbot: the save cipher could not be set up\n");
        return 2;
    }
    MasterDataTables tables;
    MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS);
    const std::string company = engine::Settings::Current().Get("companyName");
    const fs::path root = options_.dataDir.empty()
                              ? fs::temp_directory_path() / ("playbot-arena-" + std::to_string(getpid()))
                              : fs::path(options_.dataDir);
    // A temporary folder, named by the process id, is removed at the end; a folder given by the
    // user is kept with its logs.
    const bool ownFolder = options_.dataDir.empty();
    fs::remove_all(root / "save");
    fs::create_directories(root / "save");
    WriteSave(root / "save", tables, company, options_.arenaFloor, party, options_.arenaCakes);
    // Text still in the buffer would be copied into each child by fork and could be printed again
    // there.
    std::fflush(stdout);

    // The fights, a few at a time, each in a child with its own folder.
    int running = 0;
    for (int i = 0; i < options_.arenaRuns; ++i) {
        // With all places taken, waits for any one child to end before starting the next: with 4
        // jobs, the fifth game starts when one of the first four is done.
        if (running >= options_.jobs) {
            wait(nullptr);
            --running;
        }
        const std::uint64_t seed = options_.seed + static_cast<std::uint64_t>(i);
        const pid_t child = fork();
        if (child == 0) {
            Fight(root / "save", root / ("run-" + std::to_string(seed)), seed);
            // _exit does not flush stdio, so the log must be flushed by hand; it is used so that
            // the child does not run the exit handlers it took over from the parent.
            std::fflush(stdout);
            _exit(0);
        }
        // A failed fork returns -1 and is not counted, so the waits match the children that exist.
        if (child > 0) ++running;
    }
    while (running > 0 && wait(nullptr) > 0) --running;

    // The boss fights of every run: seed,floor,boss,enemies,outcome,hp_lost,hp_lost_pct,turns
    int fights = 0, won = 0, memberWorth = 0;
    double turns = 0, lost = 0, worst = 0, least = 1e9;
    std::string boss;
    std::vector<std::string> missing;
    for (int i = 0; i < options_.arenaRuns; ++i) {
        const std::string seed = std::to_string(options_.seed + static_cast<std::uint64_t>(i));
        std::ifstream csv(root / ("run-" + seed) / "battles.csv");
        std::string row;
        bool fought = false;
        while (std::getline(csv, row)) {
            const std::vector<std::string> cell = Split(row, ',');
            // Keeps only complete rows with the boss column set to 1; ordinary battles are left
            // out of the figures.
            if (cell.size() < 8 || cell[2] != "1") continue;
            fought = true;
            boss = cell[3];
            ++fights;
            won += cell[4] == "won";
            // A share of the whole party's HP: 34 counts as a member's worth below, as 3 * 34 is
            // 102, while 33 gives 99 and does not.
            const double pct = std::stod(cell[6]);
            lost += pct;
            worst = std::max(worst, pct);
            least = std::min(least, pct);
            // A member's worth: a third of the party's whole maximum HP.
            memberWorth += 3 * pct >= 100.0;
            turns += std::stod(cell[7]);
        }
        // A seed without a boss row is listed with the last "stopped: " line of its run.txt,
        // without the 9 characters of the prefix and cut to 160 bytes.
        if (!fought) {
            std::ifstream run(root / ("run-" + seed) / "run.txt");
            std::string why = "no log";
            while (std::getline(run, row))
                if (StartsWith(row, "stopped: ")) why = row.substr(9, 160);
            missing.push_back("seed " + seed + ": " + why);
        }
    }
    std::printf("arena: floor %d boss %s, gear %s\n", options_.arenaFloor, boss.c_str(), options_.arenaGear.c_str());
    // The win rate is taken over the boss fights, not the runs: 9 wins in 18 fights out of 20 runs
    // print 50.0%.
    std::printf("runs %d, boss fights %d, won %d (%.1f%%)\n", options_.arenaRuns, fights, won,
                fights ? 100.0 * won / fights : 0.0);
    if (fights)
        std::printf("turns mean %.1f; hp lost mean %.1f%%, least %.1f%%, worst %.1f%%; a member's worth or more in %.1f%%\n",
                    turns / fights, lost / fights, least, worst, 100.0 * memberWorth / fights);
    for (const std::string& m : missing) std::printf("no boss fight: %s\n", m.c_str());
    if (ownFolder) fs::remove_all(root);
    return fights > 0 ? 0 : 1;
}
