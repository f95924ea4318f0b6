// What item names and equipment changes need to know of the player state, as a narrow
// interface: the player state installs itself as the current context, tests install their
// own.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/ServiceSlot.h"

class PlayerContext {
public:
    virtual ~PlayerContext() = default;

    // Whether the party stands in the home base.
    virtual bool IsHome() const = 0;
    // The alias under which an item kind is listed while it is unidentified; the empty text
    // once the kind is identified, and for kinds that have no alias.
    virtual std::string UnidentifiedAlias(std::string_view id) const = 0;

    // The context in use. With none installed: away from home and no aliases.
    static const PlayerContext& Current();
    // Installs a context (none restores the default) and returns the one it replaces.
    static const PlayerContext* Install(const PlayerContext* context);

    // Installs a context for the lifetime of a scope and puts the previous one back.
    using Scoped = engine::ScopedInstall<const PlayerContext, &PlayerContext::Install>;
};
