// The holdings summary: read from the player state, worn by the resume penalty, written and
// read back as one line, and compared place by place.
#include "tools/soak/Holdings.h"

#include <algorithm>
#include <sstream>

#include "core/player/CellKind.h"
#include "core/player/ItemInstance.h"
#include "core/player/PlayerState.h"

namespace {

// Turns a player state into plain slot lists and counters that can be carried as text and
// compared. Of reads a live state and NewGame builds an empty one; Line and FromLine carry a
// summary through one line of text, and Differences names what changed. Line, FromLine and
// Differences walk the same container table, so a place has the same letter and index in each. The
// text leaves out the wears flag, so WithResumePenalty has to be applied to a summary made by Of,
// before it becomes a line.
Holdings::Slot SlotOf(const ItemInstance& item) {
    if (item.IsEmpty()) return {};
    const ItemCategory category = item.GetCategory();
    return {item.GetId(), item.GetStack(), item.GetDurability(),
            category == ItemCategory::WEAPON || category == ItemCategory::ARMOR};
}

// One step of wear, held in range at both ends: 5 becomes 4, 1 becomes 0 and 0 stays 0.
int Worn(int durability) { return std::clamp(durability - 1, 0, ItemInstance::kMaxDurability); }

std::string Describe(const Holdings::Slot& slot) {
    if (slot.id.empty()) return "empty";
    return slot.id + " x" + std::to_string(slot.stack) + " (durability " + std::to_string(slot.durability) + ")";
}

// The containers in line order, with the letter that opens their entries.
struct Container {
    // FromLine finds the container by this letter alone, so the letters must differ from each
    // other, and writer and reader must agree on them.
    char letter;
    const char* name;
    // A pointer to member, so that one table serves a const summary in Line and Differences and
    // the one being filled in FromLine.
    std::vector<Holdings::Slot> Holdings::*slots;
};
constexpr Container kContainers[] = {
    {'B', "bag", &Holdings::bag}, {'W', "warehouse", &Holdings::warehouse}, {'E', "equipment", &Holdings::equipment}};

}  // namespace

Holdings Holdings::Of(const PlayerState& state) {
    Holdings h;
    for (const ItemInstance& item : state.GetBag()) h.bag.push_back(SlotOf(item));
    for (const ItemInstance& item : state.GetWareHouse()) h.warehouse.push_back(SlotOf(item));
    // The members' slots are laid end to end. With 3 slots each, index 4 is slot 1 of member 1 (1
    // * 3 + 1).
    for (const PartyMember& member : state.GetCd())
        for (const ItemInstance& item : member.GetEquip()) h.equipment.push_back(SlotOf(item));
    h.money = state.GetMoney();
    h.bank = state.GetBankMoney();
    h.floor = state.GetNowFloor();
    // The home base is built from its plan and a pending fresh floor is made anew: neither
    // grid is read back from a save.
    if (!state.IsHome() && !state.IsFreshFloorPending())
        for (const auto& row : state.GetMapdata())
            for (const MapCell& cell : row)
                if (cell.kind == CellKind::ITEM || cell.kind == CellKind::BOX || cell.kind == CellKind::SHOP ||
                    !cell.item.IsEmpty())
                    ++h.floorPickups;
    return h;
}

// Money, bank, floor and pickups keep their defaults (0, 0, -1, 0); only the slot lists need their
// sizes set.
Holdings Holdings::NewGame() {
    Holdings h;
    h.bag.resize(PlayerState::kBagSlots);
    h.warehouse.resize(PlayerState::kWarehouseSlots);
    h.equipment.resize(static_cast<std::size_t>(PlayerState::kPartySize) * 3);
    return h;
}

Holdings Holdings::WithResumePenalty() const {
    Holdings h = *this;
    h.floorPickups = 0;
    for (Slot& slot : h.equipment)
        if (!slot.id.empty()) slot.durability = Worn(slot.durability);
    // Equipment wears whatever its category, while in the bag the flag decides. The warehouse is
    // left as it was.
    for (Slot& slot : h.bag)
        if (!slot.id.empty() && slot.wears) slot.durability = Worn(slot.durability);
    return h;
}

std::string Holdings::Line() const {
    std::ostringstream out;
    // The sizes come before the entries because FromLine must size its lists before it can place
    // anything. Empty slots are left out: a bag of 20 with one item in slot 3 gives "sizes 20 ..."
    // and a single entry "B3 <id> <stack> <durability>". Fields are split at whitespace, so an id
    // must not contain any.
    out << "money " << money << " bank " << bank << " floor " << floor << " pickups " << floorPickups << " sizes "
        << bag.size() << " " << warehouse.size() << " " << equipment.size();
    for (const Container& c : kContainers) {
        const std::vector<Slot>& slots = this->*c.slots;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].id.empty())
                out << " " << c.letter << i << " " << slots[i].id << " " << slots[i].stack << " " << slots[i].durability;
    }
    return out.str();
}

std::optional<Holdings> Holdings::FromLine(const std::string& line) {
    std::istringstream in(line);
    Holdings h;
    std::string word;
    std::size_t sizes[3] = {};
    in >> word >> h.money >> word >> h.bank >> word >> h.floor >> word >> h.floorPickups >> word >> sizes[0] >>
        sizes[1] >> sizes[2];
    // A short or garbled head gives no summary. The bound of 1000 is tested before the resizes, so
    // that a damaged number cannot ask for a huge list.
    if (!in || sizes[0] > 1000 || sizes[1] > 1000 || sizes[2] > 1000) return std::nullopt;
    h.bag.resize(sizes[0]);
    h.warehouse.resize(sizes[1]);
    h.equipment.resize(sizes[2]);
    std::string place;
    while (in >> place) {
        Slot slot;
        // An entry is four words. One cut short, or a place with a letter but no index, rejects
        // the whole line rather than giving a partial summary.
        if (!(in >> slot.id >> slot.stack >> slot.durability) || place.size() < 2) return std::nullopt;
        const auto c = std::find_if(std::begin(kContainers), std::end(kContainers),
                                    [&](const Container& k) { return k.letter == place[0]; });
        if (c == std::end(kContainers)) return std::nullopt;
        std::vector<Slot>& slots = h.*(c->slots);
        const std::size_t index = std::stoul(place.substr(1));
        if (index >= slots.size()) return std::nullopt;
        slots[index] = slot;
    }
    return h;
}

std::vector<std::string> Holdings::Differences(const Holdings& was, const Holdings& now) {
    std::vector<std::string> out;
    auto number = [&](const char* what, int a, int b) {
        if (a != b) out.push_back(std::string(what) + ": " + std::to_string(a) + " / " + std::to_string(b));
    };
    number("money", was.money, now.money);
    number("bank", was.bank, now.bank);
    number("floor", was.floor, now.floor);
    number("floor cells to pick up", was.floorPickups, now.floorPickups);
    for (const Container& c : kContainers) {
        const std::vector<Slot>& a = was.*(c.slots);
        const std::vector<Slot>& b = now.*(c.slots);
        // Runs to the longer list, and a slot past the end of the shorter one counts as empty. So
        // 20 slots against 25 whose last 5 are empty is no difference.
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const Slot none;
            const Slot& x = i < a.size() ? a[i] : none;
            const Slot& y = i < b.size() ? b[i] : none;
            // Slot equality ignores the wears flag, so a summary read from text can equal one
            // taken from a state.
            if (!(x == y)) out.push_back(std::string(c.name) + " " + std::to_string(i) + ": " + Describe(x) + " / " + Describe(y));
        }
    }
    return out;
}
