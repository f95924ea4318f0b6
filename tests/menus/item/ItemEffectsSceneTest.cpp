// Items used through the bag window of the whole dungeon scene on the first floor: the way-home
// code takes the party home after the window has closed with its message, the code already
// gone from the bag the scene saves; the enemy call closes the window and its banner leads into
// a battle; eaten food shows its number over the member's panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/save/SaveData.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/panels/DamageTextScript.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/res/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Window_info.h"
#include "support/HeadlessDriver.h"

namespace {

// The dungeon scene as its builder makes it, on a freshly made first floor, the tutorial and
// the first battle already seen.
class FloorSceneWorld {
public:
    FloorSceneWorld() : services(driver, {"pi", "cancel", "eat", "disc", "return", "encount"}) {
        DungeonScene::RegisterTemplates(engine::Templates::Current());
        state->evpr.f_tutorial = true;
        state->evpr.f_firstbattle = true;
        state->GetDataPD().SetNowFloor(0);
        services.data.DungeonCreateFlag = true;
        driver.OpenBuilt(DungeonScene::kName, [this](engine::Scene& scene) {
            scene.CreateObject("SoundManager").AddComponent<SoundManager>();
            DungeonScene::Build(scene, state.get(), &services.data);
        });
        driver.RunFrames(1);
        scm = driver.Scenes().FindObjectOfType<SCmng_dungeon>();
    }
    ~FloorSceneWorld() { BlockTemplates::SetMaterials(nullptr, nullptr); }

    // Opens the bag through the menu with that item alone in it and selects it.
    ItemWindowManager& OpenBagWith(const char* id) {
        for (ItemInstance& slot : state->GetBag()) slot.Clear();
        state->GetBag()[0] = ItemInstance(id, 0);
        EXPECT_TRUE(driver.Press("Canvas/MenuSheet/bt_menu"));
        EXPECT_TRUE(driver.Press("Canvas/MenuSheet/bt_item"));
        driver.RunFrames(1);
        EXPECT_EQ(scm->state, DungeonState::INMENUS);
        ItemWindowManager& window = *scm->iwm;
        window.SetSelNum(0);
        return window;
    }
    // The use button, and once more for the question's yes.
    void UseAndConfirm(ItemWindowManager& window) {
        window.ItemAct_Use();
        window.ItemAct_Use();
    }
    std::string Message() const {
        const Window_info* info = scm->window_info;
        return info->IsOpen() && info->text ? info->text->text : std::string();
    }
    bool Heard(const char* effect) {
        const std::vector<std::string> heard = services.Heard();
        return std::find(heard.begin(), heard.end(), effect) != heard.end();
    }

    HeadlessDriver driver;
    GameServicesFixture services;
    std::unique_ptr<PlayerState>& state = services.state;
    SCmng_dungeon* scm = nullptr;
};

}  // namespace

TEST(ItemEffectsInTheScene, TheWayHomeCodeClosesTheWindowThenTakesThePartyHomeWithoutTheCode) {
    FloorSceneWorld world;
    ItemWindowManager& window = world.OpenBagWith("returncode");
    world.UseAndConfirm(window);

    EXPECT_EQ(world.Message(), "帰還コードを使った。\n拠点に帰還！");
    EXPECT_EQ(world.scm->mem->state, MenuWindowKind::NONE);
    EXPECT_EQ(world.scm->state, DungeonState::MOVING);
    EXPECT_TRUE(world.state->IsHome());
    EXPECT_TRUE(world.state->GetBag()[0].IsEmpty());
    EXPECT_TRUE(world.Heard("return"));

    // The fade ends and the scene makes its full save before it reloads.
    world.services.data.DungeonCreateFlag = false;
    world.driver.RunFrames(60);
    EXPECT_TRUE(world.services.data.DungeonCreateFlag);
    EXPECT_EQ(world.Message(), "帰還コードを使った。\n拠点に帰還！") << "the message outlives the fade";
    const ItemInstance stored = SaveData::Store().GetClass(PlayerSaveKeys::Bag(0), ItemInstance());
    EXPECT_TRUE(stored.IsEmpty()) << stored.GetId();
}

TEST(ItemEffectsInTheScene, TheEnemyCallClosesTheWindowAndItsBannerLeadsIntoABattle) {
    FloorSceneWorld world;
    ItemWindowManager& window = world.OpenBagWith("enemycall");
    world.UseAndConfirm(window);

    EXPECT_EQ(world.Message(), "エネミーコールを使った。\n敵が現れた！");
    EXPECT_EQ(world.scm->mem->state, MenuWindowKind::NONE);
    EXPECT_EQ(world.scm->state, DungeonState::ENCOUNTING);
    EXPECT_TRUE(world.state->GetBag()[0].IsEmpty());
    EXPECT_TRUE(world.Heard("encount"));

    int frames = 0;
    while (world.scm->state == DungeonState::ENCOUNTING && frames < 300) {
        world.driver.RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(world.scm->state, DungeonState::BATTLE);
    EXPECT_TRUE(world.state->IsOnBattle());
}

TEST(ItemEffectsInTheScene, EatenFoodShowsItsNumberOverTheMembersPanel) {
    FloorSceneWorld world;
    world.state->GetCd(1).SetHp(1);
    ItemWindowManager& window = world.OpenBagWith("cake");
    window.ItemAct_Use();  // who eats?
    ASSERT_TRUE(world.driver.Press("Canvas/svm1"));

    EXPECT_EQ(world.state->GetCd(1).GetHp(), 40);
    EXPECT_TRUE(world.Heard("eat"));
    ASSERT_NE(window.hpTex, nullptr);
    const auto shown = std::find_if(window.hpTex->pool.begin(), window.hpTex->pool.end(),
                                    [](const DamageTextScript* number) { return number->Acted; });
    ASSERT_NE(shown, window.hpTex->pool.end());
    EXPECT_EQ((*shown)->text->text, "60");
    EXPECT_EQ((*shown)->text->color, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ((*shown)->rectTransform->LocalPosition(), world.scm->mem->svm[1]->GetPos());
    EXPECT_NE(world.scm->mem->svm[1]->GetPos(), world.scm->mem->svm[0]->GetPos());
}
