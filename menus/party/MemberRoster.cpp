/*
 * Turns the roster, the party and the play records into plain values for a window to draw, and
 * carries out the join and the release on a slot. Progress::Of takes a snapshot of the records;
 * RowOf finds the character's rule in the unlock table, tests the snapshot against it and sets the
 * row's text and flags from the answer. Apart from that constant table nothing is kept between
 * calls, so a result is only as fresh as the arguments. Join and Release test nothing themselves:
 * the curse and the duplicate check belong to the caller.
 */
#include "menus/party/MemberRoster.h"

#include <algorithm>

#include "core/data/CharaDef.h"
#include "core/data/ElementData.h"
#include "core/player/PartyMember.h"

MemberRoster::Progress MemberRoster::Progress::Of(const PlayerState& player) {
    Progress p;
    p.openBox = player.record.OpenBox();
    p.battleWins = player.record.Count_BattleWin();
    // A table without that enemy leaves no entry: no defeats, and the character stays locked.
    p.perumoDefeats = player.zc.GetDefeats(kPerumoEnemy);
    p.itemKinds = player.WhatNumCollectionItem();
    return p;
}

const std::array<MemberRoster::Unlock, 4>& MemberRoster::Unlocks() {
    static const std::array<Unlock, 4> table{{
        {"dravix", Record::OPEN_BOX, 40, "\n<color=#ffff00ff>【解禁済み】宝箱を無事に40回開ける</color>",
         "\n<color=#ffff00ff>【解禁条件】宝箱を無事に40回開ける</color>"},
        {"morqetta", Record::BATTLE_WIN, 50, "\n<color=#ffff00ff>【解禁済み】戦闘に50回勝利する</color>",
         "\n<color=#ffff00ff>【解禁条件】戦闘に50回勝利する</color>"},
        {"perumo", Record::PERUMO_DEFEATS, 30, "\n<color=#ffff00ff>【解禁済み】ドルンぺるもを30体倒す</color>",
         "\n<color=#ffff00ff>【解禁条件】???を30体倒す</color>"},
        {"pinkzelbra", Record::ITEM_KINDS, 90, "\n<color=#ffff00ff>【解禁済み】アイテムを90種類以上集める</color>",
         "\n<color=#ffff00ff>【解禁条件】アイテムを90種類以上集める</color>"},
    }};
    return table;
}

const MemberRoster::Unlock* MemberRoster::UnlockOf(std::string_view id) {
    for (const Unlock& u : Unlocks())
        if (u.id == id) return &u;
    return nullptr;
}

// An id without a rule counts as unlocked. The thresholds are inclusive: 40 opened boxes unlock
// "dravix", 39 do not.
bool MemberRoster::IsUnlocked(std::string_view id, const Progress& progress) {
    const Unlock* u = UnlockOf(id);
    if (!u) return true;
    switch (u->record) {
        case Record::OPEN_BOX: return progress.openBox >= u->threshold;
        case Record::BATTLE_WIN: return progress.battleWins >= u->threshold;
        case Record::PERUMO_DEFEATS: return progress.perumoDefeats >= u->threshold;
        case Record::ITEM_KINDS: return progress.itemKinds >= u->threshold;
    }
    return false;
}

std::string MemberRoster::RowText(const CharaDef& chara) {
    std::string text = "【";
    text += chara.GetFullName();
    text += "】：";
    text += ElementData::GetName(chara.GetElement());
    text += "属性\n";
    text += chara.GetDescription();
    return text;
}

MemberRoster::Row MemberRoster::RowOf(const std::vector<CharaDef>& roster, int n, const PlayerState::Party& party,
                                      int selNum, const Progress& progress) {
    Row row;
    if (n < 0 || n >= static_cast<int>(roster.size())) return row;
    const CharaDef& chara = roster[static_cast<std::size_t>(n)];
    row.on = true;
    row.text = RowText(chara);
    row.skill = true;
    // A character's number is its index in the roster, so n is compared with the slots directly.
    // Release leaves -1 in a slot, which cannot match because n is at least 0 here. The picked
    // slot's own member counts too, so it cannot replace itself.
    row.join = std::none_of(party.begin(), party.end(), [n](const PartyMember& m) { return m.GetCnum() == n; });
    // The range test must come before the indexing, since -1 for no slot would become a huge index
    // in the cast.
    const bool slotHeld = selNum >= 0 && selNum < PlayerState::kPartySize &&
                          party[static_cast<std::size_t>(selNum)].IsPresent();
    row.joinCaption = slotHeld ? kChange : kRowJoin;
    if (const Unlock* u = UnlockOf(chara.GetId())) {
        if (IsUnlocked(chara.GetId(), progress)) {
            row.text += u->unlockedNote;
        } else {
            // Assigned, not appended: this discards the name and description from RowText, which a
            // locked row must not show.
            row.text = kLockedName;
            row.text += u->lockedNote;
            row.skill = false;
            row.join = false;
        }
    }
    return row;
}

std::string MemberRoster::PageLine(int page, int count) {
    std::string line = "ページ：";
    // Pages count from 0 inside and from 1 on screen: with 7 characters the last page is 2, so
    // page 0 reads "1/3".
    line += std::to_string(page + 1);
    line += '/';
    line += std::to_string(LastPage(count) + 1);
    return line;
}

int MemberRoster::CountPresent(const PlayerState::Party& party) {
    return static_cast<int>(std::count_if(party.begin(), party.end(), [](const PartyMember& m) { return m.IsPresent(); }));
}

MemberRoster::MainButtons MemberRoster::MainSheet(const PlayerState::Party& party, int selNum) {
    MainButtons b;
    if (selNum < 0 || selNum >= PlayerState::kPartySize) return b;
    b.change = true;
    if (party[static_cast<std::size_t>(selNum)].IsPresent()) {
        // The last member present cannot be released, which keeps this button from emptying the
        // party.
        b.release = CountPresent(party) >= 2;
    } else {
        b.changeCaption = kJoin;
    }
    return b;
}

bool MemberRoster::IsHeldByCurse(const PartyMember& member) { return member.IsActive() && member.HasCursedEquip(); }

void MemberRoster::Join(PartyMember& slot, int cnum) {
    // The number goes in first, so that the recovery applies to the character who has just joined.
    slot.SetCnum(cnum);
    slot.FullRecover();
}

void MemberRoster::Release(PartyMember& slot) { slot.SetCnum(-1); }
