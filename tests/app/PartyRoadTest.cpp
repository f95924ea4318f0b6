// The real program in the party windows. At the home base: the status of each member, the
// passive skills paged, a memory set through the custom equipment, and a member changed at the
// member change. On floor 1: a healing unique skill used from the status outside battle, and
// another in a called battle, which a card then wins. The saves must hold what those left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameRunner.h"
#include "core/data/CharaIds.h"
#include "core/player/ItemInstance.h"

using namespace gamerun;

namespace {

using Cell = std::pair<int, int>;

// A piece of equipment with that upgrade, that many memory slots and those memories ("" for an
// empty slot), identified, not cursed.
ItemInstance Piece(const char* id, int upgrade, int slots, std::initializer_list<const char*> memories) {
    ItemInstance item(id, upgrade);
    item.Upgrade(upgrade - item.GetUpgrade());
    item.SetCursed(false);
    item.SetIdentified(true);
    item.memoryMax = slots;
    item.GetMemorySlots().fill("");
    std::size_t k = 0;
    for (const char* memory : memories) item.GetMemorySlots()[k++] = memory;
    return item;
}

// The first battle's story, tapped away.
const std::string kStory = Taps(40);

}  // namespace

TEST(PartyRoad, StatusSkillsMemoryAndAMemberChangeAtHome) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-party-home");
    const fs::path run = root / "run";
    ASSERT_TRUE(NewGameAtHome(run)) << "see " << (run / "run.log");
    ASSERT_TRUE(reader.Change(run, [](PlayerState& state) {
        for (ItemInstance& item : state.GetBag()) item.Clear();
        state.GetBag()[0] = ItemInstance("hpp1", 0);
        // Seven memories over the leader's three pieces: two pages of passive skills, and an
        // empty third slot on the weapon for the new memory.
        auto& equip = state.GetCd(0).GetEquip();
        equip[0] = Piece("shokuninnoyari", 4, 6, {"atkp3", "ittenshuchu", "", "wideattack", "singan"});
        equip[1] = Piece("kengogohu", 1, 3, {"hpp5", "kinzokubody"});
        equip[2] = Piece("tairyokugohu", 0, 1, {"chokin"});
    }));
    KeepForReplay(run, "party-home");

    std::string s = Enter();
    // The status of each member in turn, the leader's last.
    s += "press メニュー\npress ステータス\nwaitfor bt_pskill 60\nwait 10\nshot party-road-status.png\n";
    s += "press svm1\nwait 10\nexpect ドルンべっける\npress svm2\nwait 10\nexpect 剛鬼ゼルブラ\n";
    s += "press svm0\nwait 10\nexpect 厄神ルメちゃん\n";
    // Two pages of passive skills, a skill's detail on each.
    s += "press bt_pskill\nwaitfor 発動中スキル 60\npress panel_pskill1\nwait 5\nexpect 1/2\n";
    s += "press bt_pagenext\nwait 5\nexpect 2/2\nshot party-road-pskill.png\npress bt_close\nwaitfor bt_pskill 60\n";
    // The weapon's empty third slot gets the bag's memory.
    s += "press bt_eqcustom0\nwaitfor のカスタム 60\nshot party-road-custom.png\npress go_slots2\nwaitfor 所持 60\n";
    s += "click 245 492\nwait 5\nexpect HP＋1\npress bt_act0\nwaitfor のカスタム 60\nwait 10\nexpect HP＋1\n";
    s += "shot party-road-memory.png\npress bt_close\nwaitfor bt_pskill 60\npress bt_close\n" + std::string(kWalking);
    // The member change: the third slot's member swapped for the fourth character.
    s += Walk({{8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}, {4, 1}, {4, 0}}, 1) + "waitfor bt_main_cancel 120\nwait 20\n";
    s += "press svm2\nwait 5\npress bt_main_change\nwaitfor bt_mcs_cancel 60\npress bt_pagenext\nwait 5\n";
    s += "expect 豊穣神タルヴェッサ\nshot party-road-roster.png\npress bt_release0\nwaitfor bt_main_cancel 60\nwait 20\n";
    s += "shot party-road-joined.png\npress bt_main_cancel\n" + std::string(kWalking) + QuitFromSettings(true);
    ASSERT_TRUE(PlaysCleanly(run, root, "party-home.txt", s));

    ASSERT_TRUE(reader.Look(run, [](const PlayerState& state) {
        EXPECT_EQ(state.GetCd()[2].GetCnum(), CharaIds::IndexOf("tarvessa"));
        EXPECT_EQ(state.GetCd()[0].GetEquip()[0].GetMemorySlots()[2], "hpp1");
        const auto& bag = state.GetBag();
        EXPECT_TRUE(std::all_of(bag.begin(), bag.end(), [](const ItemInstance& i) { return i.IsEmpty(); }))
            << "the memory left the bag";
    }));
    fs::remove_all(root);
}

TEST(PartyRoad, HealingSkillsOutsideAndInsideABattle) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-party-floor");
    const fs::path run = root / "run";
    ASSERT_TRUE(SetOutToFloorOne(run)) << "see " << (run / "run.log");
    const int doctor = CharaIds::IndexOf("morqetta");
    ASSERT_TRUE(reader.Change(run, [&](PlayerState& state) {
        // The doctor leads (the first to act in battle), wounded; the mechanic carries the
        // sweet potato.
        PartyMember& lead = state.GetCd(0);
        lead.SetCnum(doctor);
        lead.FullRecover();
        lead.SetHp(10);
        state.GetCd(1).FullRecover();
        state.GetCd(2).SetHp(20);
        for (ItemInstance& item : state.GetBag()) item.Clear();
        state.GetBag()[0] = ItemInstance("enemycall", 0);
        state.GetBag()[1] = ItemInstance("kaitengiri", 0);
        state.Release_NAname("enemycall");
        state.Release_NAname("kaitengiri");
        state.GetWalkPoint().SetNoEnc(40);
    }));
    KeepForReplay(run, "party-floor");

    std::string s = Enter();
    // Outside battle: the mechanic's sweet potato for the doctor, through the status.
    s += "press メニュー\npress ステータス\nwaitfor bt_uskill 60\npress svm1\nwait 5\npress bt_uskill\n";
    s += "waitfor 焼き芋差し入れ 60\nwait 5\nshot party-road-uskill.png\npress bt_uskill_use0\nwait 5\n";
    s += "shot party-road-allypick.png\npress svm0\nwaitfor 焼き芋差し入れを発動した 60\nwait 10\n";
    s += "shot party-road-healed.png\n" + std::string(kWalking);
    // A called battle: the doctor's round of visits heals everyone; the card wins.
    s += "press アイテム\nwaitfor 所持 60\nclick 245 492\nwait 5\nexpect エネミーコール\npress 使う\n";
    s += "waitfor このアイテムを使いますか 60\npress 使う\nwaitfor bt_attack 900\n" + kStory;
    s += "waitfor bt_attack 900\npress bt_status\nwaitfor bt_uskill 60\npress bt_uskill\nwaitfor 総回診 60\n";
    s += "press bt_uskill_use0\nwaitfor 総回診を発動した 60\nwait 10\nshot party-road-battle-heal.png\n";
    s += "waitfor bt_attack 900\npress bt_item\nwaitfor 所持 60\nclick 245 492\nwait 5\nexpect 回転斬り\n";
    s += "press 使う\nwaitfor このアイテムを使いますか 60\npress 使う\nwaitfor Result 900\npress Result\n";
    s += std::string(kWalking) + QuitFromSettings(true);
    ASSERT_TRUE(PlaysCleanly(run, root, "party-floor.txt", s));

    ASSERT_TRUE(reader.Look(run, [&](const PlayerState& state) {
        const PartyMember& lead = state.GetCd()[0];
        EXPECT_EQ(lead.GetCnum(), doctor);
        EXPECT_EQ(lead.GetSkillPoints()[0], 2) << "one of the three rounds of visits";
        EXPECT_EQ(state.GetCd()[1].GetSkillPoints()[0], 0) << "the sweet potato was eaten";
    }));
    fs::remove_all(root);
}
