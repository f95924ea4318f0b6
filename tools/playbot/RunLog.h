// What the play bot tells about its run: a line per floor reached, a CSV row per battle and
// the summary at the end (floor reached, battles, money, items found, frames, machine time
// and why it stopped).
#pragma once
#include <chrono>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>

class RunLog {
public:
    enum class Outcome { WON, ESCAPED, LOST };
    struct Battle {
        int floor = 0;          // 1 for the first floor
        bool boss = false;
        std::string enemies;    // ids joined by '+'
        Outcome outcome = Outcome::WON;
        int hpLost = 0;         // damage the party took
        int maxHp = 1;          // the party's whole maximum HP at the start
        int turns = 0;          // party turns taken
    };

    RunLog(std::uint64_t seed, const std::string& battleLogPath);

    bool BattleLogOpen() const { return !wantLog_ || csv_.is_open(); }
    void FloorReached(int floor, std::int64_t frame, const std::string& partyHp, int money);
    void BattleEnded(const Battle& battle);
    void ItemFound(const std::string& id) { found_.insert(id); ++pickups_; }
    void Note(const std::string& line) const;

    int DeepestFloor() const { return deepest_; }
    int Battles() const { return won_ + escaped_ + lost_; }
    // The summary, printed once the run stops.
    void Finish(std::int64_t frames, int money, int bank, const std::string& why) const;

private:
    std::uint64_t seed_;
    bool wantLog_;
    std::ofstream csv_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    int deepest_ = 0;
    int won_ = 0, escaped_ = 0, lost_ = 0;
    int pickups_ = 0;
    std::set<std::string> found_;
};
