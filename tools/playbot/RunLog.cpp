// The play bot's report lines and battle rows.
#include "tools/playbot/RunLog.h"

#include <cstdio>

// Keeps the running totals of a bot's run and writes them out as report lines on stdout and, when
// a path was given, as CSV rows. The constructor starts the CSV afresh with its header row, so an
// earlier log at that path is lost. FloorReached and BattleEnded feed the totals that Finish
// prints at the end. Output is flushed after each report and each row, so a run cut short still
// leaves what came before.
RunLog::RunLog(std::uint64_t seed, const std::string& battleLogPath) : seed_(seed), wantLog_(!battleLogPath.empty()) {
    if (!wantLog_) return;
    csv_.open(battleLogPath, std::ios::trunc);
    if (csv_) csv_ << "seed,floor,boss,enemies,outcome,hp_lost,hp_lost_pct,turns\n";
}

void RunLog::FloorReached(int floor, std::int64_t frame, const std::string& partyHp, int money) {
    // Only a deeper floor raises the mark: after floors 5 and 1 it stays 5.
    if (floor > deepest_) deepest_ = floor;
    std::printf("floor %2d  frame %8lld  hp %s  money %6d  battles %4d\n", floor, static_cast<long long>(frame),
                partyHp.c_str(), money, Battles());
    std::fflush(stdout);
}

void RunLog::BattleEnded(const Battle& b) {
    // Indexed by the Outcome value, so the order must match the enumerators.
    static const char* kOutcome[] = {"won", "escaped", "lost"};
    switch (b.outcome) {
        case Outcome::WON: ++won_; break;
        case Outcome::ESCAPED: ++escaped_; break;
        case Outcome::LOST: ++lost_; break;
    }
    // The totals are already counted here, so they hold without a CSV too.
    if (!csv_.is_open()) return;
    // A maximum of zero divides by 1 instead; 15 lost of 120 is written as 12.5.
    const double pct = 100.0 * b.hpLost / (b.maxHp > 0 ? b.maxHp : 1);
    char line[64];
    std::snprintf(line, sizeof line, "%.1f", pct);
    csv_ << seed_ << ',' << b.floor << ',' << (b.boss ? 1 : 0) << ',' << b.enemies << ','
         << kOutcome[static_cast<int>(b.outcome)] << ',' << b.hpLost << ',' << line << ',' << b.turns << '\n';
    csv_.flush();
}

void RunLog::Note(const std::string& line) const {
    std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

void RunLog::Finish(std::int64_t frames, int money, int bank, const std::string& why) const {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    std::printf("floor reached: %d\n", deepest_);
    std::printf("battles: %d (won %d, escaped %d, lost %d)\n", Battles(), won_, escaped_, lost_);
    std::printf("money: %d (bank %d)\n", money, bank);
    std::printf("items found: %d (%zu kinds)\n", pickups_, found_.size());
    std::printf("frames played: %lld\n", static_cast<long long>(frames));
    std::printf("machine time: %.1f s\n", seconds);
    std::printf("stopped: %s\n", why.c_str());
    std::fflush(stdout);
}
