// The how-to scene's controller: the nine categories (caption and page), their pages read
// when the scene starts, the category chosen on the main sheet, and the two sheets, of which
// the main sheet is called first.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TextPair.h"
#include "engine/core/Component.h"

namespace engine {
struct TextAsset;
}
class HowtoCategory;
class HowtoMainSheet;

class HowtoSceneManager : public engine::Component {
public:
    struct Category {
        const char* caption;
        const char* page;  // resource path of the category's text asset
    };
    static constexpr std::size_t kCategoryCount = 9;
    static constexpr std::array<Category, kCategoryCount> kCategories{{
        {"ゲーム概要", "data/howto/howto_game"},
        {"操作方法/UI", "data/howto/howto_controll"},
        {"キャラクター", "data/howto/howto_chara"},
        {"拠点", "data/howto/howto_home"},
        {"スポット", "data/howto/howto_facility"},
        {"ダンジョン", "data/howto/howto_dungeon"},
        {"戦闘", "data/howto/howto_battle"},
        {"アイテム", "data/howto/howto_item"},
        {"装備品", "data/howto/howto_equip"},
    }};

    std::array<std::string, kCategoryCount> categoryNames;
    HowtoMainSheet* hms = nullptr;
    HowtoCategory* hct = nullptr;
    // The loaded pages in category order; none where a page is missing.
    std::array<std::shared_ptr<const engine::TextAsset>, kCategoryCount> howtoTexts;
    // The entries of each category, in category order.
    std::array<std::vector<TextPair>, kCategoryCount> details;
    int SelCategory = 0;

    HowtoSceneManager();

    // Loads the nine pages and reads each into its entries.
    void LoadHowtoTexts();
    const std::array<std::string, kCategoryCount>& GetCname() const { return categoryNames; }
    // The entries of a category; none for an index that names no category.
    const std::vector<TextPair>& Entries(int category) const;

protected:
    void OnStart() override;
};
