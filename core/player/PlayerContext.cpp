#include "core/player/PlayerContext.h"

#include "engine/core/ServiceSlot.h"

namespace {
// Away from home, every kind known under its own name.
class NoPlayer final : public PlayerContext {
public:
    bool IsHome() const override { return false; }
    std::string UnidentifiedAlias(std::string_view) const override { return {}; }
};

engine::ServiceSlot<const PlayerContext, NoPlayer> slot;
}  // namespace

const PlayerContext& PlayerContext::Current() { return slot.Get(); }

const PlayerContext* PlayerContext::Install(const PlayerContext* context) { return slot.Install(context); }
