// The traps of a failed lock on a new game's party over the shipped tables (ルメちゃん,
// べっける, ゼルブラ in slots 0 to 2), every member at 300 HP with 2 points in each unique
// skill and a weapon, armour and amulet at full durability. Every trap of every band is one
// row: the victim and trap draws, the ailment rolls and the worn-item pick, the message after
// the headline, and per member what it lost and how its panel reacts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "dungeon/treasure/TreasureTraps.h"
#include "engine/core/Random.h"
#include "support/HeadlessDriver.h"
#include "support/ScriptedDraws.h"

namespace {

// Higher than the 200 damage of the deepest trap, so a hit shows its full amount unless a row
// lowers the HP itself.
constexpr int kHp = 300;
// One point can be lost without reaching 0, so the floor at 0 is met just in the row that sets a
// skill to 0 beforehand.
constexpr int kPoints = 2;
constexpr int kDurability = ItemInstance::kMaxDurability;
// Differs from the three ailment numbers below, so a Hit that keeps this value demands that none
// of them is present.
constexpr int kNone = -1;
constexpr int POISON = static_cast<int>(AilmentKind::POISON);
constexpr int MAHI = static_cast<int>(AilmentKind::MAHI);
constexpr int FUIN = static_cast<int>(AilmentKind::FUIN);

// What one member lost and how its panel reacted.
struct Hit {
    // Differences are taken as before minus after, so a loss is a positive number. A default Hit
    // therefore states that nothing changed and the panel stayed still.
    int hpLost = 0;
    // The one ailment the member should have out of poison, paralysis and seal; the test also
    // checks that the other two are absent.
    int ailment = kNone;
    std::array<int, 3> pointsLost{};
    // Durability lost per equipment slot: weapon, armour, amulet.
    std::array<int, 3> wear{};
    // Kept apart from talk and from the losses, because a protected member can still shake, and
    // one trap shakes a member twice.
    int shakes = 0;
    bool talk = false;
};
constexpr Hit kNothing{};
// Takes the hit by value and returns the changed copy, so the same base can be reused. One shake
// together with a talk line is the usual reaction.
constexpr Hit Shaken(Hit hit) {
    hit.shakes = 1;
    hit.talk = true;
    return hit;
}

struct Case {
    const char* name;
    int floor;
    int trapCount;
    // The upper end, itself excluded, of the range from which the trap number is drawn. It belongs
    // to the floor's band: 4, 8, 8 or 6.
    int trap;
    std::vector<ScriptedDraws::Draw> rolls;  // after the victim's and the trap's draws
    std::string message;                     // after the headline
    std::array<Hit, 3> hits;
    // Runs before the active members are listed and before the snapshot, so what it changes
    // affects the victim draw but is not counted as a loss.
    std::function<void(PlayerState&)> setup = {};
    // A party slot, not a position among the active members. It must name a member who is still
    // active after setup.
    int victim = 1;
};

// The lowest draw out of 100, on which the ailment takes hold.
const ScriptedDraws::Draw kTakes{0, 100, 0};
const ScriptedDraws::Draw kResists{0, 100, 90};  // over the chance one protection memory leaves

// Builds a fresh party for each row, so no damage carries over from one trap to the next.
class Party {
public:
    Party() {
        // The items are rolled from a stream of their own, so building the party uses up none of
        // the scripted draws.
        engine::Random own(3);
        for (int slot = 0; slot < PlayerState::kPartySize; ++slot) {
            PartyMember& member = p.GetCd(slot);
            const char* worn[] = {"kinobou", "nunonofuku", "omamori"};
            for (int k = 0; k < PartyMember::kEquipSlots; ++k) {
                ItemInstance item;
                item.Init(worn[k], 0, own);
                // Init may draw from its stream, so the curse is settled here and the equipment is
                // the same for each member.
                item.SetCursed(false);
                member.Equip(k, item, true);
            }
            member.hp = kHp;
            member.GetSkillPoints().fill(kPoints);
        }
    }

    // The order of these members matters: the services are built on the driver and p refers into
    // the services, so each must be declared after what it uses.
    HeadlessDriver driver;
    GameServicesFixture services{driver, {}};
    PlayerState& p = *services.state;
    engine::ScriptedRandom random;
};

// Puts a different item into one equipment slot of an already equipped member, again from a
// separate stream.
void Wear(PlayerState& p, int slot, int k, const char* id) {
    ItemInstance item;
    engine::Random own(5);
    item.Init(id, 0, own);
    p.GetCd(slot).Equip(k, item, true);
}

const std::vector<Case>& Cases() {
    const Hit hp10 = Shaken({.hpLost = 10});
    const Hit poisoned = Shaken({.ailment = POISON});
    const Hit sealed = Shaken({.ailment = FUIN});
    const Hit paralysed = Shaken({.ailment = MAHI});
    const Hit pointsLost = Shaken({.pointsLost = {1, 1, 1}});
    const Hit shaken = Shaken({});
    // The list is captured by value, because the returned function is kept in the static table
    // long after this call has ended.
    auto down = [](std::vector<int> slots) {
        return [slots](PlayerState& p) {
            for (int s : slots) p.GetCd(s).SetDown(true);
        };
    };
    // With this amulet the rows expect no ailment roll for the wearer. That is why the party
    // poison on floor 10 queues two rolls for three members.
    auto noPoisonAmulet = [](PlayerState& p) { Wear(p, 1, 2, "koukinnogohu"); };
    // Unlike the amulet, this skill still rolls: its rows queue kResists, and the draw of 90 is
    // what keeps the seal away.
    auto sealProtection = [](PlayerState& p) { p.GetCd(1).GetSkills().push_back("protarmor"); };
    // Hits are listed by party slot. For the worn-item trap the pick runs over the occupied slots:
    // with all three worn, {0, 3, 1} hits the armour, but once the weapon is taken off, {0, 2, 1}
    // hits the amulet. Traps on the whole party pass over fallen members, and a protected member
    // still shakes there.
    static const std::vector<Case> cases = {
        // Floors 0 to 6.
        {"shallow damage", 0, 4, 0, {}, "べっけるは10ダメージを受けた。", {kNothing, hp10, kNothing}},
        {"shallow damage on the second active", 0, 4, 0, {}, "ゼルブラは10ダメージを受けた。",
         {kNothing, kNothing, hp10}, down({0}), 2},
        {"shallow damage leaves 1 HP", 0, 4, 0, {}, "べっけるは10ダメージを受けた。",
         {kNothing, Shaken({.hpLost = 4}), kNothing}, [](PlayerState& p) { p.GetCd(1).hp = 5; }},
        {"shallow poison", 0, 4, 1, {kTakes}, "べっけるは毒状態になった。", {kNothing, poisoned, kNothing}},
        {"shallow poison resisted", 0, 4, 1, {}, "べっけるは毒状態を防いだ。", {kNothing, kNothing, kNothing},
         noPoisonAmulet},
        {"shallow seal", 0, 4, 2, {kTakes}, "べっけるは封印状態になった。", {kNothing, sealed, kNothing}},
        {"shallow seal resisted", 0, 4, 2, {kResists}, "べっけるは封印状態を防いだ。", {kNothing, kNothing, kNothing},
         sealProtection},
        {"shallow party damage", 0, 4, 3, {}, "全員が10ダメージを受けた。", {hp10, hp10, hp10}},
        {"shallow party damage skips the fallen", 0, 4, 3, {}, "全員が10ダメージを受けた。",
         {kNothing, hp10, hp10}, down({0})},
        // Floors 7 to 14.
        {"middle damage", 10, 8, 0, {}, "べっけるは30ダメージを受けた。",
         {kNothing, Shaken({.hpLost = 30}), kNothing}},
        {"middle poison", 10, 8, 1, {kTakes}, "べっけるは毒状態になった。", {kNothing, poisoned, kNothing}},
        {"middle seal resisted", 10, 8, 2, {kResists}, "べっけるは封印状態を防いだ。", {kNothing, kNothing, kNothing},
         sealProtection},
        {"middle party damage", 10, 8, 3, {}, "全員が30ダメージを受けた。",
         {Shaken({.hpLost = 30}), Shaken({.hpLost = 30}), Shaken({.hpLost = 30})}},
        {"middle party poison, one protected", 10, 8, 4, {kTakes, kTakes}, "全員が毒状態になった。",
         {poisoned, shaken, poisoned}, noPoisonAmulet},
        {"middle party seal", 10, 8, 5, {kTakes, kTakes, kTakes}, "全員が封印状態になった。", {sealed, sealed, sealed}},
        {"middle skill points", 10, 8, 6, {}, "べっけるの固有スキルポイントが減ってしまった。",
         {kNothing, pointsLost, kNothing}},
        {"middle skill points never below 0", 10, 8, 6, {}, "べっけるの固有スキルポイントが減ってしまった。",
         {kNothing, Shaken({.pointsLost = {0, 1, 1}}), kNothing},
         [](PlayerState& p) { p.GetCd(1).GetSkillPoints()[0] = 0; }},
        {"middle one worn item", 10, 8, 7, {{0, 3, 1}}, "べっけるの装備アイテムの\n耐久値が減ってしまった。",
         {kNothing, Shaken({.wear = {0, 1, 0}}), kNothing}},
        {"middle one of the worn items", 10, 8, 7, {{0, 2, 1}}, "べっけるの装備アイテムの\n耐久値が減ってしまった。",
         {kNothing, Shaken({.wear = {0, 0, 1}}), kNothing}, [](PlayerState& p) { p.GetCd(1).Unequip(0); }},
        {"middle nothing worn", 10, 8, 7, {}, "べっけるの装備アイテムの\n耐久値が減ってしまった。",
         {kNothing, shaken, kNothing},
         [](PlayerState& p) {
             // With nothing worn there is nothing to pick from, so the row queues no draw, yet it
             // still expects the message and the panel's reaction.
             for (int k = 0; k < 3; ++k) p.GetCd(1).Unequip(k);
         }},
        // Floors 15 to 22.
        {"deep damage", 18, 8, 0, {}, "べっけるは100ダメージを受けた。", {kNothing, Shaken({.hpLost = 100}), kNothing}},
        {"deep party poison", 18, 8, 1, {kTakes, kTakes, kTakes}, "全員が毒状態になった。",
         {poisoned, poisoned, poisoned}},
        {"deep party seal, one protected", 18, 8, 2, {kTakes, kResists, kTakes}, "全員が封印状態になった。",
         {sealed, shaken, sealed}, sealProtection},
        {"deep party damage", 18, 8, 3, {}, "全員が60ダメージを受けた。",
         {Shaken({.hpLost = 60}), Shaken({.hpLost = 60}), Shaken({.hpLost = 60})}},
        {"deep headline alone", 18, 8, 4, {}, "", {kNothing, kNothing, kNothing}},
        {"deep paralysis", 18, 8, 5, {kTakes}, "べっけるは麻痺状態になった。", {kNothing, paralysed, kNothing}},
        {"deep paralysis resisted still reads as taken", 18, 8, 5, {}, "べっけるは麻痺状態になった。",
         {kNothing, shaken, kNothing}, [](PlayerState& p) { Wear(p, 1, 1, "mahisirazu"); }},
        {"deep skill points", 18, 8, 6, {}, "べっけるの固有スキルポイントが減ってしまった。",
         {kNothing, pointsLost, kNothing}},
        {"deep every worn item", 18, 8, 7, {}, "べっけるの装備アイテムの\n耐久値が減ってしまった。",
         {kNothing, Shaken({.wear = {1, 1, 1}}), kNothing}},
        // Floors 23 and deeper.
        {"deepest party poison", 30, 6, 0, {kTakes, kTakes, kTakes}, "全員が毒状態になった。",
         {poisoned, poisoned, poisoned}},
        {"deepest party seal", 30, 6, 1, {kTakes, kTakes, kTakes}, "全員が封印状態になった。", {sealed, sealed, sealed}},
        {"deepest party paralysis", 30, 6, 2, {kTakes, kTakes, kTakes}, "全員が麻痺状態になった。",
         {paralysed, paralysed, paralysed}},
        {"deepest party damage", 30, 6, 3, {}, "全員が200ダメージを受けた。",
         {Shaken({.hpLost = 200}), Shaken({.hpLost = 200}), Shaken({.hpLost = 200})}},
        {"deepest skill points by slot", 30, 6, 4, {}, "全員の固有スキルポイントが減ってしまった。",
         {Shaken({.pointsLost = {1, 0, 0}}), Shaken({.pointsLost = {0, 1, 0}}), Shaken({.pointsLost = {0, 0, 1}})}},
        {"deepest skill points with only slot 1 active", 30, 6, 4, {}, "全員の固有スキルポイントが減ってしまった。",
         {kNothing, Shaken({.pointsLost = {0, 1, 0}}), kNothing}, down({0, 2})},
        {"deepest equipment by slot", 30, 6, 5, {}, "全員の装備アイテムの\n耐久値が減ってしまった。",
         {Shaken({.wear = {1, 0, 0}}), Hit{.wear = {0, 1, 0}, .shakes = 2, .talk = true}, Shaken({.wear = {0, 0, 1}})}},
    };
    return cases;
}

}  // namespace

TEST(TreasureTraps, EveryTrapOfEveryBand) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Party party;
        PlayerState& p = party.p;
        if (c.setup) c.setup(p);
        // Listed after setup, since the victim is drawn among the members still standing.
        std::vector<int> active;
        for (int i = 0; i < 3; ++i)
            if (p.GetCd(i).IsActive()) active.push_back(i);
        // Turns the victim's slot into its position in that list. With slot 0 down the list is {1,
        // 2}, so victim 2 becomes position 1 of a range of 2.
        int victimIndex = 0;
        while (active[static_cast<std::size_t>(victimIndex)] != c.victim) ++victimIndex;
        // The victim is drawn first and the trap second, even for traps that strike the whole
        // party.
        party.random.Expect(0, static_cast<int>(active.size()), victimIndex).Expect(0, c.trapCount, c.trap);
        ScriptedDraws::Queue(party.random, c.rolls);
        // Taken after setup and before the trap, so the differences below come from the trap
        // alone.
        const PlayerState::Party before = p.GetCd();

        TreasureTraps::Outcome outcome;
        {
            // The same stream serves as the rules' stream and as the argument of Spring, so one
            // queue fixes the order of both kinds of draw.
            engine::ScopedRules rules(party.random);  // the ailment rolls come from the rules' stream
            outcome = TreasureTraps::Spring(p, c.floor, party.random);
        }

        // Catches a trap that rolled less often than its row says, for instance one that passed
        // over a member.
        EXPECT_EQ(party.random.Remaining(), 0u);
        EXPECT_EQ(outcome.message, TreasureTraps::kHeadline + c.message);
        EXPECT_EQ(outcome.victim, c.victim);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const Hit& hit = c.hits[static_cast<std::size_t>(slot)];
            const PartyMember& was = before[static_cast<std::size_t>(slot)];
            const PartyMember& is = p.GetCd(slot);
            EXPECT_EQ(was.GetHp() - is.GetHp(), hit.hpLost);
            for (int kind : {POISON, MAHI, FUIN})
                EXPECT_EQ(is.ailments.Has(static_cast<AilmentKind>(kind)), kind == hit.ailment) << "ailment " << kind;
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(was.GetSkillPoints()[k] - is.GetSkillPoints()[k], hit.pointsLost[k]) << "skill " << k;
                EXPECT_EQ(was.GetEquip()[k].GetDurability() - is.GetEquip()[k].GetDurability(), hit.wear[k])
                    << "equipment " << k;
            }
            // The outcome carries the panel reactions as data, so they can be checked without a
            // scene.
            EXPECT_EQ(outcome.damageAnimations[static_cast<std::size_t>(slot)], hit.shakes);
            EXPECT_EQ(outcome.talks[static_cast<std::size_t>(slot)], hit.talk);
        }
    }
}

// The band edges, told apart by their first trap and by the range the trap number is drawn
// from (a scripted draw asked for another range fails).
TEST(TreasureTraps, TheFloorChoosesTheBand) {
    struct Edge {
        int floor;
        int trapCount;
        const char* firstTrap;
    };
    // Pairs of neighbouring floors on either side of a border. Floors 14 and 15 both draw from 8
    // traps, so the draw range cannot separate them; the damage of 30 against 100 does.
    const Edge edges[] = {
        {6, 4, "べっけるは10ダメージを受けた。"},  {7, 8, "べっけるは30ダメージを受けた。"},
        {14, 8, "べっけるは30ダメージを受けた。"}, {15, 8, "べっけるは100ダメージを受けた。"},
        {22, 8, "べっけるは100ダメージを受けた。"}, {23, 6, "全員が毒状態になった。"},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.floor);
        Party party;
        party.random.Expect(0, 3, 1).Expect(0, e.trapCount, 0);
        // The first trap of the deepest band is poison for the whole party, which rolls once for
        // each of the three members. The other bands begin with plain damage and roll nothing.
        if (e.floor >= 23) ScriptedDraws::Queue(party.random, {kTakes, kTakes, kTakes});
        engine::ScopedRules rules(party.random);
        EXPECT_EQ(TreasureTraps::Spring(party.p, e.floor, party.random).message,
                  std::string(TreasureTraps::kHeadline) + e.firstTrap);
    }
}

// A worn item that breaks stops giving its memory's skill: the member's skills are rebuilt
// from the equipment as it now stands.
TEST(TreasureTraps, AnItemThatBreaksHasTheSkillsRebuilt) {
    Party party;
    PartyMember& member = party.p.GetCd(1);
    // Works on a copy, which takes effect when it is equipped again below.
    ItemInstance weapon = member.GetEquip()[0];
    weapon.memoryMax = 1;
    weapon.GetMemorySlots()[0] = "hpp1";
    // Leaves a durability of exactly 1, so the single point taken by the trap brings it to 0.
    weapon.DamageDurability(kDurability - 1);
    member.Equip(0, weapon, true);
    // Makes sure the weapon gave the skill to begin with; otherwise its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(member.HasSkill("hpp1"));
    // On floor 18, trap 7 wears down each item of the victim, so no further draw is needed to
    // reach the weapon.
    party.random.Expect(0, 3, 1).Expect(0, 8, 7);  // every worn item of the victim
    engine::ScopedRules rules(party.random);
    TreasureTraps::Spring(party.p, 18, party.random);

    ASSERT_EQ(member.GetEquip()[0].GetDurability(), 0);
    EXPECT_FALSE(member.HasSkill("hpp1"));
    // Rebuilding a copy once more must change nothing, which shows that the whole skill list, and
    // not just this one skill, matches the equipment.
    PartyMember rebuilt = member;
    rebuilt.RebuildSkills();
    EXPECT_EQ(member.GetSkills(), rebuilt.GetSkills());
}
