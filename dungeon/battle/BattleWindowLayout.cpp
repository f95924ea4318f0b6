#include "dungeon/battle/BattleWindowLayout.h"

#include <functional>
#include <string>

#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"

namespace {

using Battle = engine::Ref<BattleManager>;

constexpr glm::vec2 kCanvasSize{engine::Canvas::kWidth, engine::Canvas::kHeight};
constexpr glm::vec2 kBackPanelAt{0.0f, 105.0f};
constexpr glm::vec2 kBackPanelSize{900.0f, 330.0f};
constexpr glm::vec2 kSlotSize{216.0f, 216.0f};
constexpr glm::vec2 kBarAt{0.0f, -100.0f};
constexpr glm::vec2 kBarBackSize{160.0f, 16.0f};
constexpr glm::vec2 kBarFillSize{156.0f, 12.0f};
constexpr float kIconSize = 32.0f;
constexpr float kIconFirstX = -48.0f;
constexpr float kIconY = 124.0f;
// The sheet holds the commands in two rows over the acting member's panel.
constexpr glm::vec2 kCommandSize{80.0f, 40.0f};
constexpr glm::vec2 kCommandAt[] = {{-84.0f, 44.0f}, {0.0f, 44.0f}, {84.0f, 44.0f}, {-42.0f, 0.0f}, {42.0f, 0.0f}};
constexpr glm::vec2 kSmallPanelSize{264.0f, 104.0f};
constexpr glm::vec2 kBigPanelSize{384.0f, 132.0f};
constexpr glm::vec2 kCancelAt{385.0f, -100.0f};
constexpr glm::vec2 kCancelSize{160.0f, 52.0f};
constexpr glm::vec2 kResultAt{0.0f, 40.0f};
constexpr glm::vec2 kResultSize{600.0f, 300.0f};

void OnClick(engine::SceneObject& object, std::function<void()> call) {
    auto* button = object.GetComponent<engine::Button>();
    if (!button) button = &object.AddComponent<engine::Button>();
    button->AddListener(std::move(call));
}

engine::Image& Picture(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const char* sprite) {
    auto& image = WindowSkin::Element(parent, name, at, size).AddComponent<engine::Image>();
    if (sprite) image.sprite = engine::Sprites::Load(sprite);
    image.raycastTarget = false;
    return image;
}

EnemyClass& BuildSlot(engine::SceneObject& window, BattleManager& battle, int k) {
    std::string name = BattleWindowLayout::kSlotPrefix;
    name += std::to_string(k);
    engine::SceneObject& slot = WindowSkin::Element(window, name, BattleWindowLayout::kSlotAt[k], kSlotSize);
    auto& enemy = slot.AddComponent<EnemyClass>();
    enemy.btm = &battle;
    enemy.rectTransform = slot.GetComponent<engine::RectTransform>();

    std::string picture = BattleWindowLayout::kPicturePrefix;
    picture += std::to_string(k);
    engine::Image& image = Picture(slot, picture, {0.0f, 0.0f}, kSlotSize, nullptr);
    image.raycastTarget = true;
    image.SetEnabled(false);
    const Battle ref(battle);
    OnClick(image.Object(), [ref, k] {
        if (ref) ref->SelEnemy(k);
    });
    enemy.img_enemy = &image;
    enemy.animator = &image.Object().AddComponent<engine::Animator>();

    engine::SceneObject& bar = WindowSkin::Element(slot, "HPBar", kBarAt, kBarFillSize);
    Picture(bar, "Back", {0.0f, 0.0f}, kBarBackSize, "image/ui/hpbar_back");
    engine::Image& fill = Picture(bar, "Fill", {0.0f, 0.0f}, kBarFillSize, "image/ui/hpbar_fill_enemy");
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFill(fill.Object().GetComponent<engine::RectTransform>());
    enemy.hpbar = &slider;
    bar.SetActive(false);

    for (int i = 0; i < static_cast<int>(enemy.img_badst.size()); ++i) {
        std::string icon = "Badst";
        icon += std::to_string(i);
        engine::Image& place =
            Picture(slot, icon, {kIconFirstX + kIconSize * static_cast<float>(i), kIconY}, {kIconSize, kIconSize}, nullptr);
        place.SetEnabled(false);
        enemy.img_badst[static_cast<std::size_t>(i)] = &place;
    }
    return enemy;
}

void BuildSheet(engine::SceneObject& window, BattleManager& battle) {
    engine::SceneObject& sheet = WindowSkin::Element(window, BattleWindowLayout::kSheet, BattleManager::kSheetAway,
                                                     kSmallPanelSize);
    battle.rt_shCommand = sheet.GetComponent<engine::RectTransform>();
    engine::Image& small = WindowSkin::Frame(sheet, BattleWindowLayout::kPanelSmall, BattleManager::kSmallParked,
                                             kSmallPanelSize, true);
    small.raycastTarget = false;
    battle.panel_shcom = small.Object().GetComponent<engine::RectTransform>();
    engine::Image& big = WindowSkin::Frame(sheet, BattleWindowLayout::kPanelBig, BattleManager::kBigParked,
                                           kBigPanelSize, true);
    big.raycastTarget = false;
    battle.panel_shcom_big = big.Object().GetComponent<engine::RectTransform>();

    const Battle ref(battle);
    const std::function<void(BattleManager&)> commands[] = {
        [](BattleManager& b) { b.BtACT_Attack(); }, [](BattleManager& b) { b.BtACT_Guard(); },
        [](BattleManager& b) { b.BtACT_Item(); },   [](BattleManager& b) { b.BtACT_Status(); },
        [](BattleManager& b) { b.BtACT_Escape(); }};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        Bt_default& button = WindowSkin::Button(sheet, BattleWindowLayout::kCommands[i], BattleWindowLayout::kCaptions[i],
                                                kCommandAt[i], kCommandSize);
        OnClick(button.Object(), [ref, call = commands[i]] {
            if (ref) call(*ref);
        });
    }
}

}  // namespace

BattleManager& BattleWindowLayout::Build(engine::SceneObject& canvas, const Parts& parts) {
    // The slots read their children when created: all of it is set before any creation step.
    engine::SceneManager::Batch batch(canvas.OwnerScene().Manager());
    engine::SceneObject& window = WindowSkin::Element(canvas, kRoot, BattleManager::kHiddenAt, kCanvasSize);
    auto& battle = window.AddComponent<BattleManager>();
    battle.scm = parts.scm;
    battle.svms = parts.svm;
    battle.hpTex = parts.hpTex;
    battle.wm = parts.messageBox;
    battle.rectTransform = window.GetComponent<engine::RectTransform>();

    engine::Image& back = WindowSkin::Frame(window, kBackPanel, kBackPanelAt, kBackPanelSize, true);
    back.raycastTarget = false;
    battle.backPanel = &back;

    for (int k = 0; k < BattleManager::kSlots; ++k) battle.enemy[static_cast<std::size_t>(k)] = &BuildSlot(window, battle, k);

    BuildSheet(window, battle);

    Bt_default& cancel = WindowSkin::Button(window, kCancel, kCancelCaption, kCancelAt, kCancelSize);
    const Battle ref(battle);
    OnClick(cancel.Object(), [ref] {
        if (ref) ref->BtCancel();
    });
    battle.bt_cancel = &cancel;

    engine::Image& result = WindowSkin::Frame(window, kResult, kResultAt, kResultSize);
    battle.text_result = &WindowSkin::Label(result.Object(), "Text", "", {0.0f, 0.0f}, kResultSize - glm::vec2(60.0f, 40.0f),
                                            WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    OnClick(result.Object(), [ref] {
        if (ref) ref->ResultEnd();
    });
    battle.go_result = &result.Object();
    result.Object().SetActive(false);
    return battle;
}
