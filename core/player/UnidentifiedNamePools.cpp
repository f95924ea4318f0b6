/*
 * Turns three constant tables of Japanese aliases into randomly ordered lists of strings that the
 * caller owns. DataNames, DiscNames and CardNames each pass their own table to Shuffled, which
 * works on a copy, so the tables keep their order from one call to the next. The only state that
 * changes is the random source passed in, which makes the result depend on its position in the
 * stream as well as on the table's order and length.
 */
#include "core/player/UnidentifiedNamePools.h"

#include <utility>

#include "engine/core/Random.h"

const std::vector<std::string_view>& UnidentifiedNamePools::DataList() {
    // Built once, on the first call. The views point at string literals, which live as long as the
    // program, so no text is copied here.
    static const std::vector<std::string_view> list{
        "おいしそうなデータ", "固そうなデータ",   "香ばしいデータ",   "甘そうなデータ",   "辛そうなデータ",
        "苦そうなデータ",     "まるっこいデータ", "腐ってそうなデータ", "高級そうなデータ", "油っぽいデータ",
        "ふわふわのデータ",   "カチカチのデータ", "湿ってるデータ",   "焼き立てのデータ", "あつあつのデータ",
        "ひやっこいデータ",   "燻製的データ",     "まずそうなデータ", "冷凍のデータ",     "温かいデータ",
        "酒臭いデータ",       "なんか臭うデータ", "うまそうなデータ", "いい匂いのデータ", "毒々しいデータ",
        "泡立つデータ",       "袋詰めのデータ",   "期限切れのデータ", "やわらかいデータ", "えぐみのあるデータ",
        "殻のあるデータ",     "パック状のデータ", "焦げ臭いデータ",   "アチアチのデータ", "揚げたてのデータ",
        "冷めたデータ",
    };
    return list;
}

const std::vector<std::string_view>& UnidentifiedNamePools::DiscList() {
    static const std::vector<std::string_view> list{
        "汚れたディスク",     "傷付いたディスク",   "ピカピカのディスク", "ひびの入ったディスク", "新品のディスク",
        "カラフルなディスク", "古びたディスク",     "年代物のディスク",   "無地のディスク",       "変形したディスク",
        "文字入りのディスク", "青っぽいディスク",   "真っ黒なディスク",   "薄いディスク",         "大きめのディスク",
        "つやつやのディスク", "ぼろぼろのディスク", "汚いディスク",       "輝くディスク",         "安っぽいディスク",
        "キラキラなディスク", "派手なディスク",     "小さなディスク",     "中古っぽいディスク",   "廃盤的ディスク",
        "限定品のディスク",   "傷だらけのディスク", "コピー防止ディスク", "古臭いディスク",       "懐かしいディスク",
        "鋭利なディスク",     "頑丈なディスク",     "泥の付いたディスク", "最先端のディスク",     "近未来的ディスク",
        "手作り感のディスク", "欠けてるディスク",   "すり傷のディスク",   "指紋付きのディスク",   "よく回るディスク",
        "穴が小さいディスク", "レコード的ディスク", "弾力あるディスク",
    };
    return list;
}

const std::vector<std::string_view>& UnidentifiedNamePools::CardList() {
    static const std::vector<std::string_view> list{
        "キラキラのカード",   "薄汚れたカード",     "レアそうなカード", "つるつるのカード",   "欠けてるカード",
        "安そうなカード",     "泥だらけのカード",   "白っぽいカード",   "折れ目付きのカード", "角ばったカード",
        "落書きされたカード", "かすれたカード",     "薄いカード",       "鋭利なカード",       "トレカ的カード",
        "くすんだカード",     "まぶしいカード",     "くたくたなカード", "強そうなカード",     "ふやけたカード",
        "プレミア的カード",   "弱そうなカード",     "しわしわのカード", "スリーブ入りカード", "印の付いたカード",
        "サイン入りカード",   "金色のカード",       "まがまがしいカード", "真っ白なカード",   "トランプ的カード",
        "丸まったカード",     "使い古しのカード",   "新品っぽいカード", "カラフルなカード",   "穴あきカード",
        "半透明のカード",     "スペカ的カード",
    };
    return list;
}

std::vector<std::string> UnidentifiedNamePools::Shuffled(const std::vector<std::string_view>& list,
                                                         engine::Random& random) {
    // Copies the text into owned strings, leaving the shared table untouched by the swaps.
    std::vector<std::string> names(list.begin(), list.end());
    const int n = static_cast<int>(names.size());
    for (int round = 0; round < n; ++round) {
        // Each round takes two draws, even when a equals b and the swap changes nothing: the 36
        // data names use 72. Separate statements fix the draw order, which function arguments
        // would not. Both indexes must stay below n.
        const int a = random.Range(0, n);
        const int b = random.Range(0, n);
        std::swap(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]);
    }
    // Swapping only moves entries, so each name comes back exactly as often as the table lists it.
    return names;
}

std::vector<std::string> UnidentifiedNamePools::DataNames(engine::Random& random) { return Shuffled(DataList(), random); }

std::vector<std::string> UnidentifiedNamePools::DiscNames(engine::Random& random) { return Shuffled(DiscList(), random); }

std::vector<std::string> UnidentifiedNamePools::CardNames(engine::Random& random) { return Shuffled(CardList(), random); }
