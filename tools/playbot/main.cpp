// The play bot's program: plays one game from a fresh data folder (or the one given) with a
// seed, headless, and prints a line per floor and the summary of the run.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/player/MasterPlayerData.h"
#include "engine/core/SceneManager.h"
#include "tools/gamedriver/GameSession.h"
#include "tools/playbot/Arena.h"
#include "tools/playbot/BotOptions.h"
#include "tools/playbot/PlayBot.h"
#include "tools/playbot/RunLog.h"

// Parses the options, then either hands over to the arena or starts a game session, lets the bot
// play it to its end and prints the summary. The log is opened before the session starts, so a bad
// log path ends the program before any play. The exit code tells the caller the result: 0 when the
// target was met, 1 when it was not, 2 when the run could not start.
int main(int argc, char** argv) {
    BotOptions options;
    const std::string error = options.Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!error.empty()) {
        std::fprintf(stderr, "playbot: %s\n%s\n", error.c_str(), BotOptions::Usage());
        return 2;
    }
    // The arena's own result becomes the exit code, and no data folder is made here for it.
    if (options.arenaFloor > 0) return Arena(options).Run();
    namespace fs = std::filesystem;
    bool ownFolder = false;
    if (options.dataDir.empty()) {
        options.dataDir = (fs::temp_directory_path() /
                           ("playbot-" + std::to_string(getpid()) + "-" + std::to_string(options.seed)))
                              .string();
        // Clears what an earlier process with the same id and seed may have left, so the game
        // starts without old data.
        fs::remove_all(options.dataDir);
        ownFolder = true;
    }
    fs::create_directories(options.dataDir);

    RunLog log(options.seed, options.battleLog);
    if (!log.BattleLogOpen()) {
        std::fprintf(stderr, "playbot: cannot write %s\n", options.battleLog.c_str());
        return 2;
    }
    GameSession::Options game;
    game.dataDir = options.dataDir;
    game.seed = options.seed;
    GameSession session(game);
    if (const std::string why = session.Start(); !why.empty()) {
        std::fprintf(stderr, "playbot: %s\n", why.c_str());
        return 2;
    }
    std::printf("playbot: seed %llu, data in %s\n", static_cast<unsigned long long>(options.seed),
                options.dataDir.c_str());
    PlayBot bot(session, options, log);
    bot.Play();
    int money = 0, bank = 0;
    // Without a player state both sums stay 0 and the summary is still printed.
    if (MasterPlayerData* master = session.Scenes().FindObjectOfType<MasterPlayerData>(); master && master->HasState()) {
        money = master->State().GetMoney();
        bank = master->State().GetBankMoney();
    }
    log.Finish(session.Frames(), money, bank, bot.Why());
    // Only a folder named here is deleted; one given in the options is kept.
    if (ownFolder) fs::remove_all(options.dataDir);
    const bool reached = log.DeepestFloor() >= options.floors;
    // Compares the whole text, so this wording must stay identical to the reason the bot gives.
    const bool won = bot.Why() == "the boss of floor 15 beaten";
    // Below 15 floors depth alone counts: a target of 10 is met once floor 10 is reached. From 15
    // on the boss must be beaten.
    return (options.floors < 15 ? reached : won) ? 0 : 1;
}
