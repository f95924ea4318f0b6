/*
 * Checks how a party member derives skills and statistics from equipment, memories, ailments and
 * battle boosts, and how hp and skill points stay within their ranges. The fixture fills a world
 * with definitions, Gear builds identified pieces carrying chosen memories, and members equip
 * them. Equipping and unequipping change the skill list, from which the statistics follow, and hp
 * is then adjusted to the new maximum depending on the call and on whether the party is at home.
 * The remaining tests cover copying, moving and storing a member, where the ailment state must
 * point back at the object that holds it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ItemInstanceTestWorld.h"
#include "core/player/PartyMember.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::ScriptedRandom;

namespace {
class PartyMemberTest : public ::testing::Test {
protected:
    PartyMemberTest() : scope_(random) {
        // Characters are numbered in the order they are added, so lume is 0 and vekkel is 1. The
        // three numbers are the skill points a member starts with, which are also their upper
        // limits.
        world.AddChara("lume", {5, 3, 1});
        world.AddChara("vekkel", {2, 2, 2});
        world.AddChara("zelbra", {1, 1, 1}, 1.5f);
        world.AddChara("pinkzelbra", {1, 1, 1}, 1.0f, 7);

        // The order of these rows is the order in which skills are listed, so moving one changes
        // the lists expected below. After the id come whether every copy counts, the equipment
        // slot it works in (-1 for any) and its two parameters.
        world.AddMemory("hpp1");
        world.AddMemory("hpp3");
        world.AddMemory("hpp20");
        world.AddMemory("atkp2");
        world.AddMemory("atkp5");
        world.AddMemory("hitp5");
        world.AddMemory("avdp3");
        world.AddMemory("sozaihane", true, -1, 5);
        world.AddMemory("kinzokubody", true, -1, 20, 3);
        world.AddMemory("perumotsubasa", true, -1, 4, 6);
        world.AddMemory("ittenshuchu", true, -1, 3, 15);
        world.AddMemory("wideattack");
        world.AddMemory("singan");
        world.AddMemory("kengogohu", false, -1, 30);
        world.AddMemory("defp4", false, 1);  // armour only, counted once
        world.AddMemory("defp1", true, 1);   // armour only, every copy counts
        world.AddMemory("oddslot", true, 3); // names no slot that exists

        world.AddItem("sword", ItemCategory::WEAPON, 100, 12, 95);
        world.AddItem("plate", ItemCategory::ARMOR, 100, 8, 20);
        world.AddItem("kengogohu", ItemCategory::ARMOR, 100, 3, 5);
        world.AddItem("tairyokugohu", ItemCategory::AMULET, 100, 25);
        world.AddItem("kenkogohu", ItemCategory::AMULET, 100, 15);
        world.AddItem("kinnikugohu", ItemCategory::AMULET, 100, 6);
        world.AddItem("kamegohu", ItemCategory::AMULET, 100, 9);
    }

    // Makes an identified piece whose usable slot count equals the number of memories given, since
    // memoryMax serves as the write index and grows by one with each. The index is not checked, so
    // the list must not be longer than the item's slot array.
    static ItemInstance Gear(const std::string& id, std::initializer_list<const char*> memories = {}) {
        ItemInstance item;
        item.ID = id;
        item.found = true;
        for (const char* m : memories) item.GetMemorySlots()[static_cast<std::size_t>(item.memoryMax++)] = m;
        return item;
    }

    ItemInstanceTestWorld world;
    ScriptedRandom random;

private:
    engine::ScopedRules scope_;
};

// The defaulted comparison lets a test check all six statistics in one expectation.
struct Stats {
    int maxHp, attack, defence, hit, evasion, critical;
    bool operator==(const Stats&) const = default;
};

// GoogleTest finds this by argument type, so it has to sit in the same namespace as Stats. A
// failed comparison then prints the six numbers instead of raw bytes.
void PrintTo(const Stats& s, std::ostream* os) {
    *os << "{" << s.maxHp << ", " << s.attack << ", " << s.defence << ", " << s.hit << ", " << s.evasion << ", "
        << s.critical << "}";
}

// The values are matched to the fields by position, so this order must follow the declaration of
// Stats.
Stats StatsOf(const PartyMember& m) {
    return {m.GetMaxHp(), m.GetAttack(), m.GetDefence(), m.GetHitRate(), m.GetEvasion(), m.GetCriticalRate()};
}
}  // namespace

TEST_F(PartyMemberTest, NewMembers) {
    const PartyMember member;
    EXPECT_EQ(member.GetCnum(), 0);
    ASSERT_NE(member.GetCharaDef(), nullptr);
    EXPECT_EQ(member.GetCharaDef()->GetId(), "lume");
    EXPECT_EQ(member.GetHp(), 40);
    EXPECT_EQ(member.GetSkillPoints(), (std::array<int, 3>{5, 3, 1}));
    EXPECT_EQ(StatsOf(member), (Stats{40, 10, 10, 90, 0, 5}));
    EXPECT_TRUE(member.IsActive());
    EXPECT_EQ(member.GetFaceText(TalkKind::WIN), "lume says");

    // The number -1 stands for an empty place in the party: it is accepted, unlike an unknown
    // number, and gives a member without skill points.
    const PartyMember empty(-1);
    EXPECT_FALSE(empty.IsPresent());
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.GetSkillPoints(), (std::array<int, 3>{0, 0, 0}));

    PartyMember refused(42);  // no such character: refused, the member keeps number 0
    EXPECT_EQ(refused.GetCnum(), 0);
    // The fixture has characters 0 to 3, so 10 is refused and the current number stays.
    refused.SetCnum(10);
    EXPECT_EQ(refused.GetCnum(), 0);
    refused.SetCnum(1);
    EXPECT_EQ(refused.GetCnum(), 1);
}

TEST_F(PartyMemberTest, SkillListFollowsSlotsFlagsAndRowOrder) {
    PartyMember member;
    // On a weapon, defp4 and defp1 give nothing because they belong to slot 1, and oddslot matches
    // no slot at all. That leaves singan, hpp3 and one hpp1 from the sword.
    ItemInstance sword = Gear("sword", {"singan", "hpp3", "hpp1", "defp4", "defp1", "oddslot", "hpp1"});
    sword.memoryMax = 6;  // the last hpp1 lies beyond the usable slots
    member.Equip(0, sword, false);
    member.Equip(1, Gear("plate", {"defp4", "defp4", "defp1", "defp1", "hpp1"}), false);
    EXPECT_EQ(member.GetSkills(),
              (std::vector<std::string>{"hpp1", "hpp1", "hpp3", "singan", "defp4", "defp1", "defp1"}));
    EXPECT_EQ(member.CountSkill("hpp1"), 2);
    // The number in a memory's id is its bonus: 40 + 3 from hpp3 + 1 + 1 from the two hpp1 = 45.
    EXPECT_EQ(member.GetMaxHp(), 45);
    // Base 10, 8 from the plate, 4 from defp4 counted once although worn twice, and 1 for each of
    // the two defp1.
    EXPECT_EQ(member.GetDefence(), 10 + 8 + 4 + 2);

    member.Unequip(1);
    EXPECT_EQ(member.GetSkills(), (std::vector<std::string>{"hpp1", "hpp3", "singan"}));

    // Putting the worn item back into its own slot keeps it.
    member.Equip(0, member.GetEquip()[0], false);
    EXPECT_EQ(member.GetEquip()[0].GetId(), "sword");
    EXPECT_EQ(member.GetSkills(), (std::vector<std::string>{"hpp1", "hpp3", "singan"}));
}

TEST_F(PartyMemberTest, ABrokenPieceGivesNoneOfItsMemoriesSkills) {
    PartyMember member;
    ItemInstance broken = Gear("sword", {"hpp3"});
    // A new piece has durability 3, so this breaks it completely.
    broken.DamageDurability(3);
    member.Equip(0, broken, false);
    member.Equip(1, Gear("plate", {"hpp1"}), false);
    EXPECT_EQ(member.GetSkills(), (std::vector<std::string>{"hpp1"}));
    EXPECT_EQ(member.GetMaxHp(), 41);
    EXPECT_EQ(member.GetAttack(), 10 + 12) << "the piece's own power stays";

    // The repair goes straight to the worn item and not through Equip, so the list has to be
    // rebuilt by hand. hpp3 then counts again and the maximum rises from 41 to 44.
    member.GetEquip()[0].RepairDurability(1);
    member.RebuildSkills();
    EXPECT_EQ(member.GetSkills(), (std::vector<std::string>{"hpp1", "hpp3"}));
    EXPECT_EQ(member.GetMaxHp(), 44);
}

TEST_F(PartyMemberTest, StatisticsFromMemoriesAmuletsAilmentsAndBoosts) {
    struct Case {
        const char* what;
        ItemInstance weapon, armour, amulet;
        bool unlucky, maxHpBoost, attackBoost;
        Stats expected;
    };
    const ItemInstance none;
    // Flat bonuses are added first, then factors are applied and fractions cut. The numbered
    // families give 40 + 20 + 1 = 61 hp and 10 + 12 + 2 + 2 = 26 attack. With wideattack, 10 + 6 +
    // 5 = 21 halves to 10. Misfortune takes a quarter from attack and hit rate, so 22 becomes 16
    // and 95 becomes 71. The hp boost is half as much again: 43 becomes 64. A kengogohu armour
    // sets the critical rate to 30 outright, whatever singan adds.
    const std::vector<Case> cases = {
        {"weapon", Gear("sword"), none, none, false, false, false, {40, 22, 10, 95, 0, 5}},
        {"weapon and armour", Gear("sword"), Gear("plate"), none, false, false, false, {40, 22, 18, 95, 20, 5}},
        {"numbered families", Gear("sword", {"atkp2", "atkp2", "hitp5", "hpp20", "hpp1"}), Gear("plate", {"avdp3"}),
         none, false, false, false, {61, 26, 18, 100, 23, 5}},
        {"sozaihane counts once", Gear("sword", {"sozaihane", "sozaihane"}), none, none, false, false, false,
         {45, 27, 15, 95, 0, 5}},
        {"kinzokubody", none, Gear("plate", {"kinzokubody"}), none, false, false, false, {60, 10, 21, 90, 20, 5}},
        {"perumotsubasa", Gear("sword", {"perumotsubasa"}), none, none, false, false, false,
         {40, 28, 6, 95, 0, 9}},
        {"ittenshuchu", none, none, Gear("kamegohu", {"ittenshuchu"}), false, false, false,
         {40, 7, 19, 105, 0, 5}},
        {"singan and perumotsubasa", Gear("sword", {"singan", "perumotsubasa"}), none, none, false, false, false,
         {40, 28, 6, 95, 0, 14}},
        {"kengogohu armour replaces critical", Gear("sword", {"singan"}), Gear("kengogohu"), none, false, false,
         false, {40, 22, 13, 95, 5, 30}},
        {"hp amulet", none, none, Gear("tairyokugohu"), false, false, false, {65, 10, 10, 90, 0, 5}},
        {"other hp amulet", none, none, Gear("kenkogohu"), false, false, false, {55, 10, 10, 90, 0, 5}},
        {"attack amulet", none, none, Gear("kinnikugohu"), false, false, false, {40, 16, 10, 90, 0, 5}},
        {"wideattack halves", none, none, Gear("kinnikugohu", {"atkp5", "wideattack"}), false, false, false,
         {40, 10, 10, 90, 0, 5}},
        {"wideattack on 15", none, none, Gear("kamegohu", {"atkp5", "wideattack"}), false, false, false,
         {40, 7, 19, 90, 0, 5}},
        {"wideattack with a weapon", Gear("sword", {"wideattack"}), none, none, false, false, false,
         {40, 11, 10, 95, 0, 5}},
        {"misfortune", Gear("sword"), Gear("plate"), none, true, false, false, {40, 16, 18, 71, 20, 5}},
        {"misfortune after wideattack", none, none, Gear("kamegohu", {"atkp5", "wideattack"}), true, false, false,
         {40, 5, 19, 67, 0, 5}},
        {"max hp boost", none, none, Gear("kamegohu", {"hpp3"}), false, true, false, {64, 10, 19, 90, 0, 5}},
        {"attack boost", none, none, none, false, false, true, {40, 17, 10, 90, 0, 5}},
        {"attack boost before wideattack", none, none, Gear("kamegohu", {"wideattack"}), false, false, true,
         {40, 8, 19, 90, 0, 5}},
    };
    for (const Case& c : cases) {
        PartyMember member;
        member.Equip(0, c.weapon, false);
        member.Equip(1, c.armour, false);
        member.Equip(2, c.amulet, false);
        // The count is written directly and not through TryInflict, which could refuse or need a
        // scripted draw. A count of 1 is already enough for the penalty.
        if (c.unlucky) member.ailments.count[static_cast<std::size_t>(AilmentKind::YAKU)] = 1;
        member.maxHpBoost = c.maxHpBoost;
        member.attackBoost = c.attackBoost;
        EXPECT_EQ(StatsOf(member), c.expected) << c.what;
    }
}

TEST_F(PartyMemberTest, StatisticsHaveFloors) {
    // The parameters are made extreme so that each sum goes below zero: attack 10 + 12 - 30,
    // defence 10 - 50 and hit rate 95 - 200. All three must come out as 1.
    for (MemoryDef& m : world.memories) {
        if (m.id == "ittenshuchu") m.params = {30, -200};
        if (m.id == "perumotsubasa") m.params = {50, 0};
    }
    PartyMember member;
    member.Equip(0, Gear("sword", {"ittenshuchu", "perumotsubasa"}), false);
    member.ailments.count[static_cast<std::size_t>(AilmentKind::YAKU)] = 4;
    EXPECT_EQ(member.GetAttack(), 1);
    EXPECT_EQ(member.GetDefence(), 1);
    EXPECT_EQ(member.GetHitRate(), 1);

    for (MemoryDef& m : world.memories) {
        if (m.id == "ittenshuchu") m.params = {4, 0};
    }
    world.AddMemory("atkp3");
    // The sword is removed so that the amulet's memories act on the bare base: 10 - 4 + 3 = 9. A
    // misfortune count of 4 still costs a quarter, the same as a count of 1.
    member.Unequip(0);
    member.Equip(2, Gear("kamegohu", {"ittenshuchu", "atkp3"}), false);
    EXPECT_EQ(member.GetAttack(), 6);  // 9 under misfortune: 6.75 truncated
}

TEST_F(PartyMemberTest, HpAndSkillPointsStayInTheirRanges) {
    PartyMember member;
    member.SetHp(20);
    member.DamageNonLethal(50);
    // Non-lethal damage stops at 1, where plain Damage goes on to 0.
    EXPECT_EQ(member.GetHp(), 1);
    member.SetHp(20);
    member.Damage(50);
    EXPECT_EQ(member.GetHp(), 0);
    member.DamageNonLethal(5);  // never lifts a fallen member back to 1
    EXPECT_EQ(member.GetHp(), 0);
    member.Damage(-30);  // damage never heals
    EXPECT_EQ(member.GetHp(), 0);
    member.Heal(15);
    EXPECT_EQ(member.GetHp(), 15);
    member.Heal(500);
    EXPECT_EQ(member.GetHp(), 40);
    member.SetHp(-3);
    EXPECT_EQ(member.GetHp(), 0);
    member.SetHp(10);
    EXPECT_FLOAT_EQ(member.GetHpRatio(), 0.25f);

    member.UseSkillPoint(0, 9);
    EXPECT_EQ(member.GetSkillPoints()[0], 0);
    member.AddSkillPoint(0, 3);
    EXPECT_EQ(member.GetSkillPoints()[0], 3);
    // Points refill only up to lume's starting value of 5, so 3 + 30 gives 5. Adding a negative
    // amount stops at 0.
    member.AddSkillPoint(0, 30);
    EXPECT_EQ(member.GetSkillPoints()[0], 5);
    member.AddSkillPoint(1, -10);
    EXPECT_EQ(member.GetSkillPoints()[1], 0);
}

TEST_F(PartyMemberTest, EquipmentChangesAndHp) {
    PartyMember member;
    member.Equip(2, Gear("tairyokugohu"), false);
    // The amulet raises the maximum from 40 to 65, so this is full hp.
    member.SetHp(65);
    member.Equip(2, Gear("kenkogohu"), true);  // keeps hp above the new max away from home
    EXPECT_EQ(member.GetHp(), 65);
    member.Heal(5);  // a heal never lowers it
    EXPECT_EQ(member.GetHp(), 65);
    // Wearing the same amulet again with false trims the surplus, 65 down to the maximum of 40 +
    // 15 = 55. The third argument alone decides this.
    member.Equip(2, Gear("kenkogohu"), false);
    EXPECT_EQ(member.GetHp(), 55);
    member.Unequip(2);
    EXPECT_EQ(member.GetHp(), 40);

    // At home a change of equipment fills hp to the new maximum, in both directions: 3 becomes 65
    // on equipping and 40 on unequipping.
    world.home = true;
    member.SetHp(3);
    member.Equip(2, Gear("tairyokugohu"), false);
    EXPECT_EQ(member.GetHp(), 65);
    member.SetHp(3);
    member.Unequip(2);
    EXPECT_EQ(member.GetHp(), 40);

    // Declared outside the block because the sink writes to it by reference and the text is read
    // after the sink is gone.
    std::string logged;
    {
        // Each message overwrites the one before, so what remains comes from the last call,
        // Unequip. Slots 3 and -1 do not exist, and both calls must leave the equipment untouched.
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view text) { logged = text; });
        member.Equip(3, Gear("sword"), false);
        member.Unequip(-1);
    }
    EXPECT_NE(logged.find("Unequip"), std::string::npos);
    for (const ItemInstance& item : member.GetEquip()) EXPECT_TRUE(item.IsEmpty());

    ItemInstance cursed = Gear("plate");
    cursed.SetCursed(true);
    EXPECT_FALSE(member.HasCursedEquip());
    member.Equip(1, cursed, false);
    EXPECT_TRUE(member.HasCursedEquip());
}

TEST_F(PartyMemberTest, BattleFlagsRecoveryAndReset) {
    PartyMember member;
    member.Equip(0, Gear("sword", {"hpp3"}), false);
    member.maxHpBoost = true;
    member.SetHp(60);  // boosted max is 64
    member.counter = member.battleMarkA = member.battleMarkB = member.attackBoost = member.decoy = true;
    member.SetGuarding(true);
    member.SetActed(true);
    member.SetDown(true);
    member.nextAttackRate = 2.5f;
    // Ending the boost drops the maximum from 64 to 40 + 3 = 43, and hp of 60 is cut to fit. Being
    // down is not a battle flag and survives.
    member.ClearBattleFlags();
    EXPECT_EQ(member.GetHp(), 43);
    EXPECT_FALSE(member.maxHpBoost || member.counter || member.battleMarkA || member.battleMarkB ||
                 member.attackBoost || member.decoy || member.IsGuarding() || member.HasActed());
    EXPECT_FLOAT_EQ(member.nextAttackRate, 1.0f);
    EXPECT_TRUE(member.IsDown());

    member.Equip(0, Gear("sword"), true);  // hp 43 kept above the max of 40
    member.ClearBattleFlags();              // without a boost hp is left alone
    EXPECT_EQ(member.GetHp(), 43);

    member.maxHpBoost = true;
    member.ailments.count = {5, 6, 7, 8};
    member.UseSkillPoint(0, 5);
    // Recovery lifts the member up, ends the boost, clears the ailments and refills hp and skill
    // points, but leaves the equipment on. The sword now carries no memory, so full hp is 40.
    member.FullRecover();
    EXPECT_FALSE(member.IsDown() || member.maxHpBoost);
    EXPECT_EQ(member.GetHp(), 40);
    EXPECT_EQ(member.ailments.GetCounts(), (AilmentState::Counts{0, 0, 0, 0}));
    EXPECT_EQ(member.GetSkillPoints()[0], 5);
    EXPECT_EQ(member.GetEquip()[0].GetId(), "sword");

    member.SetDown(true);
    // Unlike FullRecover, a reset also takes off the equipment, and with it the skills.
    member.Reset();
    EXPECT_FALSE(member.IsDown());
    EXPECT_TRUE(member.GetEquip()[0].IsEmpty());
    EXPECT_TRUE(member.GetSkills().empty());
}

// The ailment state keeps a pointer to its member. A copy or move that took the pointer over
// unchanged would consult another member, or one that no longer exists, so each of them must set
// it to the new object.
TEST_F(PartyMemberTest, CopiesAndMovesOwnTheirAilments) {
    PartyMember original(1);
    original.Equip(0, Gear("sword", {"hpp3"}), false);
    original.ailments.count[0] = 25;

    PartyMember copy(original);
    EXPECT_EQ(copy.ailments.GetOwner(), &copy);
    EXPECT_EQ(copy.ailments.GetCounts()[0], 25);
    EXPECT_EQ(copy.GetCnum(), 1);
    // The skills came along with the equipment: hpp3 still gives 40 + 3.
    EXPECT_EQ(copy.GetMaxHp(), 43);

    PartyMember assigned;
    assigned = original;
    EXPECT_EQ(assigned.ailments.GetOwner(), &assigned);

    PartyMember moved(std::move(copy));
    EXPECT_EQ(moved.ailments.GetOwner(), &moved);
    PartyMember moveAssigned;
    moveAssigned = std::move(moved);
    EXPECT_EQ(moveAssigned.ailments.GetOwner(), &moveAssigned);
    EXPECT_EQ(moveAssigned.GetSkills(), (std::vector<std::string>{"hpp3"}));

    std::vector<PartyMember> party(1);
    // When the vector outgrows its storage the members already in it move to new addresses, so
    // their owner pointers have to be renewed each time.
    for (int i = 0; i < 8; ++i) party.emplace_back(original);  // grows and relocates
    for (const PartyMember& m : party) EXPECT_EQ(m.ailments.GetOwner(), &m);

    // The copy's own guard decides, not the original's: a guarding copy refuses without a draw.
    PartyMember guard(original);
    guard.SetGuarding(true);
    EXPECT_FALSE(guard.ailments.TryInflict(AilmentKind::MAHI, 100));
}

TEST_F(PartyMemberTest, StoredFieldsInOrder) {
    PartyMember member(1);
    member.SetHp(17);
    member.decoy = true;
    // 1.5 has an exact binary form, so it prints as 1.5 and the text comparison holds.
    member.nextAttackRate = 1.5f;
    const JsonRecord::Json json = member;
    // Equipment, skills and ailment counts are not part of this text, so a member read back from
    // it alone does not bring them along.
    EXPECT_EQ(json.dump(),
              R"({"cnum":1,"hp":17,"skillPoint":[2,2,2],"battleMarkA":false,"decoy":true,"maxHpBoost":false,)"
              R"("counter":false,"battleMarkB":false,"attackBoost":false,"nextAttackRate":1.5})");
    const auto back = JsonRecord::FromText<PartyMember>(json.dump());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(JsonRecord::Json(*back).dump(), json.dump());
    // The member now lives inside the optional, and its ailments must point there rather than at
    // an object used while reading.
    EXPECT_EQ(back->ailments.GetOwner(), &*back);
}
