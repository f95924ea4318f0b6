// The mechanic's rules apart from his window: whether the supply lottery can be drawn and what
// its sheet says, the draw itself, the warehouse extension's offer and purchase, the play
// record's text and the address of the share post.
#pragma once
#include <array>
#include <string>
#include <vector>

class ItemInstance;
class PlayerState;
class RecordClass;
namespace engine {
class Random;
}

class VekkelRules {
public:
    // The lottery's prizes, equally likely.
    static constexpr std::array<const char*, 4> kPrizes = {"returncode", "ticketcode", "upgrade", "lostrepair"};
    static constexpr const char* kLotteryLead =
        "ダンジョン探索や装備アイテムに便利なアイテムを\n1探索につき1つ支給できます。\n";
    static constexpr const char* kLotteryOpen = "デモ版では無償でご利用いただけます。";
    static constexpr const char* kLotteryAfterTrip = "一度ダンジョンに出向くと再び利用できます。";
    static constexpr const char* kLotteryBagFull = "手持ちアイテムがいっぱいです。";
    static constexpr const char* kGotSuffix = "を手に入れた。";

    static constexpr int kExtendPriceUnit = 1000;
    static constexpr int kFullWarehouse = 80;
    static constexpr const char* kWarehouseAtMost = "倉庫の容量は最大です。\nこれ以上拡張することができません。";
    static constexpr const char* kExtended = "倉庫の容量が8増えた。";

    static constexpr const char* kHashtag = "トルミナズ";
    // The line breaks of the post text, already in their address form.
    static constexpr const char* kBreak = "%0a";

    // What a sheet offers: its text and whether its button can be pressed.
    struct Offer {
        bool enabled = false;
        std::string text;
    };

    // Open once per trip into the dungeon and while the bag has room; a full bag's text
    // wins over the one asking for a trip.
    static Offer Lottery(bool visitedDungeon, bool bagFull);
    static Offer Lottery(const PlayerState& player);
    // One prize drawn from the source, put into the bag as a new item without upgrade, and the
    // lottery closed until the next trip. Returns the prize as it went into the bag.
    static ItemInstance Draw(PlayerState& player, engine::Random& random);

    // 1000 yen for the first 8 slots, 1000 more for each later extension.
    static int ExtendPrice(int extensions) { return kExtendPriceUnit * (extensions + 1); }
    // The offer at that many extensions, warehouse size and purse: none at 80 slots, else the
    // size, the price and the purse, payable when the purse holds the price.
    static Offer Extension(int extensions, int maxWarehouse, int money);
    static Offer Extension(const PlayerState& player);
    // The price paid (counted as spent) and 8 slots more.
    static void Extend(PlayerState& player);

    // "H時間M分S秒" of a play time in frames (60 a second).
    static std::string PlayTime(int frames);
    // The thirteen lines of the play record, the last without a line break.
    static std::string RecordText(const RecordClass& record);

    // "「full name」" of each party member standing (present and not down), in slot order.
    static std::vector<std::string> ActiveNames(const PlayerState& player);
    // The post page with the text and the hashtag as its query: each text part percent-encoded,
    // the line breaks between them kept as they are.
    static std::string ShareAddress(const std::string& postAddress, const std::string& linkAddress,
                                    const std::vector<std::string>& names, int deepestFloor);
};
