// The member change's rules apart from its window: which roster characters are locked behind a
// play record and the note each shows, a roster row's text and controls, the paging, which of
// the main sheet's controls can be pressed, and the join and the release on a party slot.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/PlayerState.h"
#include "menus/kit/PageCycle.h"

class CharaDef;
class PartyMember;

class MemberRoster {
public:
    static constexpr int kRows = 3;
    // The enemy whose defeats unlock "perumo".
    static constexpr const char* kPerumoEnemy = "dorunperumo";
    static constexpr const char* kChange = "交代する";
    static constexpr const char* kJoin = "加入させる";
    static constexpr const char* kRowJoin = "加入";
    static constexpr const char* kLockedName = "【？？？】\n";

    // The play records the unlocks read.
    struct Progress {
        int openBox = 0;
        int battleWins = 0;
        int perumoDefeats = 0;
        int itemKinds = 0;
        // From the player's records; no defeats when the encyclopedia has no such enemy.
        static Progress Of(const PlayerState& player);
    };

    enum class Record { OPEN_BOX, BATTLE_WIN, PERUMO_DEFEATS, ITEM_KINDS };
    struct Unlock {
        std::string_view id;
        Record record;
        int threshold;
        const char* unlockedNote;
        const char* lockedNote;
    };
    static const std::array<Unlock, 4>& Unlocks();
    // The unlock rule of that character id; none for a character always available.
    static const Unlock* UnlockOf(std::string_view id);
    // Whether the character of that id can be viewed and joined.
    static bool IsUnlocked(std::string_view id, const Progress& progress);

    // One roster row as the window shows it.
    struct Row {
        bool on = false;
        std::string text;
        bool skill = false;
        bool join = false;
        std::string joinCaption;
    };
    // Row of list entry n, for the party slot `selNum` (-1 none): off past the list's end;
    // a locked character's name, description and controls hidden behind its condition; the
    // join refused to a character already in the party.
    static Row RowOf(const std::vector<CharaDef>& roster, int n, const PlayerState::Party& party, int selNum,
                     const Progress& progress);
    // "【full name】：element属性\n" + description.
    static std::string RowText(const CharaDef& chara);

    // The last page of a roster of that length, three rows a page.
    static int LastPage(int count) { return PageCycle::LastPage(count, kRows); }
    // "ページ：<page + 1>/<last page + 1>".
    static std::string PageLine(int page, int count);

    // The main sheet's controls for the party slot `selNum` (-1 none).
    struct MainButtons {
        bool change = false;
        std::string changeCaption = kChange;
        bool release = false;
    };
    static MainButtons MainSheet(const PlayerState::Party& party, int selNum);
    static int CountPresent(const PlayerState::Party& party);

    // An active member in cursed equipment can be neither picked nor released; a down one can.
    static bool IsHeldByCurse(const PartyMember& member);
    // The character `cnum` takes the slot at full strength, in the equipment the slot holds.
    static void Join(PartyMember& slot, int cnum);
    // The slot is emptied; its equipment stays for the next to join.
    static void Release(PartyMember& slot);
};
