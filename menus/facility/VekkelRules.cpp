/*
 * Decides what the workshop offers, carries it out on the player and builds the texts for the
 * record and the share post. Lottery and Extension come in two forms: the one on plain values
 * holds the rule, and the one on PlayerState reads those values and passes them on. Draw and
 * Extend do not ask whether their offer stands, so a caller must check it first. Nothing is kept
 * here between calls; all lasting change goes into the player.
 */
#include "menus/facility/VekkelRules.h"

#include "core/data/CharaDef.h"
#include "core/player/ItemInstance.h"
#include "core/player/PlayerState.h"
#include "core/player/RecordClass.h"
#include "engine/core/Random.h"
#include "engine/platform/UrlOpener.h"

namespace {

// "<label><n><unit>" with the number in plain decimal.
std::string Counted(const char* label, int n, const char* unit) {
    std::string line = label;
    line.append(std::to_string(n)).append(unit);
    return line;
}

}  // namespace

VekkelRules::Offer VekkelRules::Lottery(bool visitedDungeon, bool bagFull) {
    Offer offer;
    // A full bag closes the lottery but leaves the visit flag alone, so after making room the same
    // trip still gives its draw.
    offer.enabled = visitedDungeon && !bagFull;
    offer.text = kLotteryLead;
    offer.text.append(bagFull ? kLotteryBagFull : visitedDungeon ? kLotteryOpen : kLotteryAfterTrip);
    return offer;
}

VekkelRules::Offer VekkelRules::Lottery(const PlayerState& player) {
    return Lottery(player.isVisitDungeon(), player.IsFullBag());
}

ItemInstance VekkelRules::Draw(PlayerState& player, engine::Random& random) {
    // The pick is used directly as an index, which relies on Range leaving out its upper bound:
    // with four prizes it must give 0 to 3.
    const int pick = random.Range(0, static_cast<int>(kPrizes.size()));
    ItemInstance prize(kPrizes[static_cast<std::size_t>(pick)], 0);
    // Copied before PlusItem receives the item, so the returned prize does not depend on what that
    // call does to its argument.
    const ItemInstance drawn = prize;
    player.PlusItem(prize, false);
    // Saved at once: the lottery stays closed across a reload until the next departure.
    player.SetVisitDungeon(false);
    return drawn;
}

VekkelRules::Offer VekkelRules::Extension(int extensions, int maxWarehouse, int money) {
    Offer offer;
    if (maxWarehouse >= kFullWarehouse) {
        offer.text = kWarehouseAtMost;
        // Returns with enabled still false, its default, so at 80 slots or more no price is shown
        // and no purse is large enough.
        return offer;
    }
    const int price = ExtendPrice(extensions);
    offer.text = "倉庫に預けられる最大アイテム数を拡張できます。\n現在の倉庫最大容量：";
    offer.text.append(std::to_string(maxWarehouse))
        .append("\n\n8拡張するのに必要な金額：")
        .append(std::to_string(price))
        .append("円\n所持金：")
        .append(std::to_string(money))
        .append("円");
    // The exact price is enough: after two extensions the price is 3000, so 3000 yen can pay and
    // 2999 cannot.
    offer.enabled = money >= price;
    return offer;
}

VekkelRules::Offer VekkelRules::Extension(const PlayerState& player) {
    return Extension(player.GetCount_wareHouseExtend(), player.GetMax_wareHouse(), player.GetMoney());
}

void VekkelRules::Extend(PlayerState& player) {
    // The price must be read before the count goes up. The first extension costs 1000 at count 0;
    // with the two lines swapped it would cost 2000.
    player.MinusMoney(ExtendPrice(player.GetCount_wareHouseExtend()), true);
    player.PlusCount_wareHouseExtend();
}

// Whole units only, the rest of a second dropped and no zeros padded. For 230000 frames: 230000 /
// 216000 gives 1 hour, 63 full minutes less 60 leave 3, and 3833 full seconds less 60 * 63 leave
// 53, so the text is "1時間3分53秒".
std::string VekkelRules::PlayTime(int frames) {
    const int hours = frames / 216000;
    const int minutes = frames / 3600 - 60 * hours;
    const int seconds = frames / 60 - 60 * (frames / 3600);
    std::string text = std::to_string(hours);
    text.append("時間").append(std::to_string(minutes)).append("分").append(std::to_string(seconds)).append("秒");
    return text;
}

std::string VekkelRules::RecordText(const RecordClass& record) {
    std::string text = "【ゲームプレイの記録】\n";
    text.append("プレイ時間：").append(PlayTime(record.PlayTime())).append("\n");
    // The unit carries the line break, here and in the lines below; the last line's unit has none.
    text.append(Counted("戦闘回数：", record.Count_Battle(), "回\n"));
    text.append(Counted("戦闘勝利回数：", record.Count_BattleWin(), "回\n"));
    text.append(Counted("戦闘逃走回数：", record.Count_BattleEscape(), "回\n"));
    text.append(Counted("ダンジョン挑戦回数：", record.VisitDungeon(), "回\n"));
    text.append(Counted("最大到達階層：", record.ReachMaxFloor(), "F\n"));
    text.append(Counted("総合移動歩数：", record.Count_Walk(), "歩\n"));
    text.append(Counted("合成回数：", record.TryForge(), "回\n"));
    text.append(Counted("宝箱獲得成功回数：", record.OpenBox(), "回\n"));
    text.append(Counted("総合獲得金額：", record.EarnMoney(), "円\n"));
    text.append(Counted("総合消費金額：", record.UseMoney(), "円\n"));
    text.append(Counted("アイテム捨てた回数：", record.ThrowItem(), "回"));
    return text;
}

std::vector<std::string> VekkelRules::ActiveNames(const PlayerState& player) {
    std::vector<std::string> names;
    for (const PartyMember& member : player.GetCd()) {
        if (!member.IsActive()) continue;
        const CharaDef* chara = member.GetCharaDef();
        std::string name = "「";
        // A member without a character definition still gets an entry, with nothing between the
        // brackets.
        name.append(chara ? chara->GetFullName() : std::string()).append("」");
        names.push_back(std::move(name));
    }
    return names;
}

std::string VekkelRules::ShareAddress(const std::string& postAddress, const std::string& linkAddress,
                                      const std::vector<std::string>& names, int deepestFloor) {
    using engine::UrlOpener;
    std::string party;
    // Joined without a separator, as each name already brings its own brackets.
    for (const std::string& name : names) party += name;
    party.append("でパーティを組んでいます。");
    std::string floor = "最深到達階は";
    floor.append(std::to_string(deepestFloor)).append("Fです。");
    std::string link = linkAddress;
    link.append(" ");

    std::string address = postAddress;
    // The query is opened here, so the post address must come without one.
    address.append("?text=")
        .append(UrlOpener::PercentEncode(party))
        .append(kBreak)
        .append(UrlOpener::PercentEncode(floor))
        .append(kBreak)
        .append(UrlOpener::PercentEncode(link))
        .append(kBreak)
        .append("&hashtags=")
        .append(UrlOpener::PercentEncode(kHashtag));
    return address;
}
