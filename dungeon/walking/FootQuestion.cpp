/*
 * Pairs each asking cell with its waiting state, text and answers, for the controller to show.
 */
#include "dungeon/walking/FootQuestion.h"

std::optional<FootQuestion> FootQuestion::Of(CellKind kind) {
    switch (kind) {
        case CellKind::STEP:
            return FootQuestion{DungeonState::STEPCHECK, "階段がある。\n下の階に降りる？", {"降りる", "やめとく", ""}};
        case CellKind::GOTODUNGEON:
            return FootQuestion{DungeonState::GOTODUNGEON, "ダンジョンに出発します。\nよろしいですか？",
                                {"出発", "まだ行かない", ""}};
        case CellKind::EXIT:
            return FootQuestion{DungeonState::EXITCHECK, "非常口がある。ここから拠点に戻れそうです。\nどうしますか？",
                                {"拠点に戻る", "戻らない", ""}};
        default:
            // No question here does not mean an empty cell: boxes, items and shops are handled by
            // the controller itself.
            return std::nullopt;
    }
}

FootQuestion FootQuestion::Teleporter(bool canGoDown) {
    if (canGoDown)
        return {DungeonState::TELEPORTERCHECK, "テレポーターが起動している。\nどうする？",
                {"下に降りる", "拠点に戻る", "使わない"}};
    // The first label stays empty instead of moving the others up, so going home keeps the second
    // place in both forms.
    return {DungeonState::TELEPORTERCHECK, "テレポーターが起動している。\n今はこれ以上先に進めないようだ。\nどうする？",
            {"", "拠点に戻る", "使わない"}};
}
