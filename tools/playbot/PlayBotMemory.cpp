// The bot's memories: which ones are worth carrying and setting, and the presses that set one
// into a worn piece through the status window's customise button, the memory slot and the bag's
// "セット".
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"
#include "core/player/PlayerState.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/party/CustomEquipManager.h"
#include "tools/gamedriver/GameSession.h"
#include "tools/playbot/PlayBot.h"

namespace {
// N in "prefixN" for the stat families (1..20), else 0.
int FamilyValue(const std::string& id, const char* prefix) {
    const std::string p(prefix);
    if (id.size() <= p.size() || id.compare(0, p.size(), p) != 0) return 0;
    const std::string rest = id.substr(p.size());
    if (rest.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(rest.c_str());
}
}  // namespace

// In the same unit as EquipWorth: ten for a point of attack or defence, three for a point of
// HP, one for a point of hit or evasion. Memories that cost a stat (or halve the attack) are
// worth nothing to the bot.
int PlayBot::MemoryWorth(const std::string& id) {
    if (const int n = FamilyValue(id, "atkp")) return 10 * n;
    if (const int n = FamilyValue(id, "defp")) return 10 * n;
    if (const int n = FamilyValue(id, "hpp")) return 3 * n;
    if (const int n = FamilyValue(id, "hitp")) return n;
    if (const int n = FamilyValue(id, "avdp")) return n;
    if (id == "sozaihane") return 92;
    if (id == "kinzokubody") return 95;
    if (id == "putiregene") return 30;
    if (id == "protarmor") return 20;
    if (id == "singan") return 10;
    return 0;
}

int PlayBot::MemoriesWorth(const ItemInstance& item) {
    int worth = 0;
    const int slots = std::clamp(item.memoryMax, 0, ItemInstance::kMemorySlotLength);
    for (int s = 0; s < slots; ++s) worth += MemoryWorth(item.GetMemorySlots()[static_cast<std::size_t>(s)]);
    return worth;
}

bool PlayBot::QueueMemoryIfNeeded(SCmng_dungeon& d, PlayerState& p) {
    if (session_.Frames() - lastMemoryFrame_ < 120) return false;
    const GameDataLookup& data = GameDataLookup::Current();
    // The best memory in the bag that has a free slot on a worn piece it fits.
    int bestSlot = -1, bestWorth = 0, member = -1, equipSlot = -1, memorySlot = -1;
    for (int i = 0; i < p.GetMax_bag(); ++i) {
        const ItemInstance& item = p.GetBag()[static_cast<std::size_t>(i)];
        if (item.IsEmpty() || item.GetCategory() != ItemCategory::MEMORY) continue;
        const int worth = MemoryWorth(item.GetId());
        const MemoryDef* def = data.GetSbd(item.GetId());
        if (worth <= bestWorth || !def) continue;
        for (int m = 0; m < 3; ++m) {
            const PartyMember& pm = p.GetCd()[static_cast<std::size_t>(m)];
            if (!pm.IsActive()) continue;
            if (!def->GetFlag() && pm.HasSkill(item.GetId())) continue;
            for (int k = 0; k < 3; ++k) {
                const ItemInstance& worn = pm.GetEquip()[static_cast<std::size_t>(k)];
                if (worn.IsEmpty() || worn.GetDurability() <= 0 || !def->FitsSlot(k)) continue;
                const int slots = std::clamp(worn.memoryMax, 0, ItemInstance::kMemorySlotLength);
                // A free slot, else the slot whose memory is worth the least, when this one is
                // worth more (setting a memory over another replaces it).
                int free = -1, freeWorth = worth;
                for (int s = 0; s < slots; ++s) {
                    const std::string& there = worn.GetMemorySlots()[static_cast<std::size_t>(s)];
                    const int w = there.empty() ? -1 : MemoryWorth(there);
                    if (w < freeWorth) {
                        freeWorth = w;
                        free = s;
                    }
                }
                if (free < 0) continue;
                const std::string key = item.GetId() + "@" + std::to_string(m) + std::to_string(k) + std::to_string(free);
                if (std::find(memoryTried_.begin(), memoryTried_.end(), key) != memoryTried_.end()) continue;
                bestSlot = i;
                bestWorth = worth;
                member = m;
                equipSlot = k;
                memorySlot = free;
                break;
            }
            if (bestSlot == i) break;
        }
    }
    if (bestSlot < 0) return false;
    const std::string id = p.GetBag()[static_cast<std::size_t>(bestSlot)].GetId();
    memoryTried_.push_back(id + "@" + std::to_string(member) + std::to_string(equipSlot) + std::to_string(memorySlot));
    lastMemoryFrame_ = session_.Frames();
    Say("memory: setting " + id + " into member " + std::to_string(member) + " equipment " +
        std::to_string(equipSlot) + " slot " + std::to_string(memorySlot));
    OpenMenu(d);
    QueuePress("bt_status");
    Queue("status of member " + std::to_string(member), [this, member] {
        const MenusManager* hub = Menus();
        if (hub && hub->SelCharaNum == member) return true;
        if (Press("svm" + std::to_string(member))) Pause(3);
        return false;
    }, 60);
    QueuePress("bt_eqcustom" + std::to_string(equipSlot));
    Queue("memory slot " + std::to_string(memorySlot), [this, memorySlot] {
        const CustomEquipManager* custom = scenes_.FindObjectOfType<CustomEquipManager>();
        if (!custom || custom->GetState() != CustomEquipManager::CustomEquipWindowState::MAIN) return false;
        engine::SceneObject* slot = custom->go_slots[static_cast<std::size_t>(memorySlot)];
        if (!slot || !TapObject(*slot)) return false;
        Pause(6);
        return true;
    }, 60);
    Queue("row of the memory", [this, bestSlot] {
        const MenusManager* hub = Menus();
        if (!hub || hub->iwtype != ItemWindowMode::SET_MEMORY) return false;
        return TapBagRow(bestSlot);
    }, 60);
    QueuePress("セット", 60);
    // Back out: the custom window, then the status window.
    Queue("close the custom window", [this] {
        const CustomEquipManager* custom = scenes_.FindObjectOfType<CustomEquipManager>();
        if (!custom || custom->GetState() != CustomEquipManager::CustomEquipWindowState::MAIN) return false;
        if (Press("閉じる")) Pause(6);
        return true;
    }, 60);
    Queue("close the status window", [this] {
        const MenusManager* hub = Menus();
        if (!hub || hub->state != MenuWindowKind::STATUS) return true;
        if (Press("bt_close")) Pause(6);
        return false;
    }, 60, true);
    return true;
}
