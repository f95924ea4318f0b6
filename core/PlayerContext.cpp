#include "core/PlayerContext.h"

namespace {
// Away from home, every kind known under its own name.
class NoPlayer final : public PlayerContext {
public:
    bool IsHome() const override { return false; }
    std::string UnidentifiedAlias(std::string_view) const override { return {}; }
};

const NoPlayer kNoPlayer;
const PlayerContext* current = nullptr;
}  // namespace

const PlayerContext& PlayerContext::Current() { return current ? *current : kNoPlayer; }

// Takes no ownership; handing the returned pointer back to Install restores the earlier context.
const PlayerContext* PlayerContext::Install(const PlayerContext* context) {
    const PlayerContext* previous = current;
    current = context;
    return previous;
}
