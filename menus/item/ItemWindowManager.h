// The item window: the one list through which the player sees and handles items - the bag in
// the dungeon and in battle, the warehouse, the shop's goods, the pick of a forge base or
// material and of a memory for custom equipment - opened by the hub for the purpose in its
// `iwtype`. Eight rows a page, the detail of the selected item, three action buttons whose
// captions follow the mode and the item, a prompt box, a memo line and a blocker over the list
// while a party member is picked or a use is confirmed.
//
// The code is split by topic: ItemWindowManager.cpp (opening, the list, pages, rows, detail and
// buttons), ItemWindowActions.cpp (what the buttons and a picked member do: use, eat, equip,
// throw, drop, the storage moves, buying and selling, setting a memory, the forge picks).
// The rules without the screen are ItemListModel's, and ItemEffects' for what a used item does.
#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/player/ItemInstance.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "menus/item/ItemListModel.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class Bt_default;
class HPTexManager;
class MapManager;
class MasterDataTables;
class MenusManager;
class PlayerState;

class ItemWindowManager : public engine::Component {
public:
    enum class ItemWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        USESELECT_ONES,
        USESELECT_ITEM,
        USESELECT_CHECK,
        USECHECK_ITEM,
    };

    static constexpr int kRows = ItemListModel::kRowsPerPage;
    static constexpr float kRowTop = 170.0f;
    static constexpr float kRowPitch = 40.0f;
    static constexpr engine::Color kSelectedColor{0.0f, 0.50980395f, 1.0f, 1.0f};
    static constexpr engine::Color kTargetColor{1.0f, 0.0f, 0.5882353f, 0.7f};
    static constexpr engine::Color kNoHighlight{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr const char* kIconSheet = "image/icon_items";

    // One row's tap: selects row `slotIndex` of the page.
    class ItemSlotListener {
    public:
        int slotIndex = 0;
        ItemWindowManager* owner = nullptr;
        void OnPointerDown() const;
    };

    // The state lives in the common window part (WAIT, MAIN, HIDE and the four of this window).
    WindowCore core;
    bool onBattle = false;
    MenusManager* menus = nullptr;
    MapManager* mm = nullptr;  // may be unset
    HPTexManager* hpTex = nullptr;  // the scene's floating numbers; may be unset
    std::string go_itemone;    // the row template's path
    std::array<engine::Image*, kRows> slotFrames{};
    std::array<engine::Image*, kRows> slotIcons{};
    std::array<engine::Text*, kRows> slotNames{};
    std::array<engine::Text*, kRows> slotPrices{};
    std::vector<std::shared_ptr<engine::Sprite>> itemIcons;
    engine::SceneObject* window_bag = nullptr;
    int page = 0;
    engine::Text* text_page = nullptr;
    engine::Text* text_have = nullptr;
    int selSlot = -1;
    std::vector<int> listIndices;
    engine::Text* text_detail = nullptr;
    std::array<Bt_default*, 3> bt_acts{};
    Bt_default* bt_close = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::SceneObject* go_window_useCheck = nullptr;
    engine::Text* text_useCheck = nullptr;
    engine::SceneObject* jammer_window_bag = nullptr;
    std::span<ItemInstance> source;
    engine::SceneObject* window_setMemory = nullptr;
    engine::Text* memoText = nullptr;
    bool confirmPending = false;
    ItemListModel::ShopGoods shopGoods{};
    int targetIndex = -1;
    int usingIndex = -1;
    std::vector<ItemSlotListener> listeners;

    // ---- set by the scene ----
    // The player state and tables; the hub's (else the run's own) when unset.
    PlayerState* player = nullptr;
    const MasterDataTables* data = nullptr;

    ItemWindowState GetState() const { return static_cast<ItemWindowState>(core.state); }
    void SetState(ItemWindowState s) { core.state = static_cast<int>(s); }

    // ---- the list, pages and detail ----
    // Opens the window for the hub's `iwtype`.
    void SetAppear();
    void SetHide();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseBack();
    void SetBagItems();
    void UpdateItems();
    int GetLastPage() const;
    void PlusPage();
    void MinusPage();
    void SetSelNum(int row);
    // Called by the dungeon scene when it ends: drops the icons loaded for the scene.
    void End();

    // ---- what the buttons and a picked member do ----
    void ItemAct_Use();
    void ItemAct_Drop();
    void ItemAct_Custom();
    // The hub picked a party member (`menus->SelTargetNum`) for the item in use.
    void SetTargetAct();
    void AskUseConfirm();
    void UseConfirmedItem();

    // ---- the effects of food, discs and codes (ItemEffects over the scene): the result
    // sentence, possibly empty; the caller uses the item up ----
    std::string ApplyFoodEffect(ItemInstance& item, int slot);
    std::string ApplyDiscEffect(ItemInstance& disc, ItemInstance* target);
    std::string ApplyCodeEffect(ItemInstance& item);

    // ---- what the parts share ----
    PlayerState& PlayerData() const;
    const MasterDataTables& Data() const;
    // The list position of the selected row, -1 without a selection.
    int SelectedPosition() const;
    // The selected item (the source's own), none without a selection.
    ItemInstance* Selected();
    // Into USESELECT_ITEM, from the list or back from USECHECK_ITEM: no target, the pick's
    // prompt with its cancel button, the close button hidden.
    void BackToTargetPick();
    void ShowPrompt(const std::string& text);
    // A question in the prompt box: button 0 with `first`, button 1 with `second` (hidden when
    // none), button 2 hidden.
    void Ask(const std::string& text, const char* first, const char* second);
    void HidePrompt();
    void ShowMemo(const std::string& text);
    void HideMemo();
    void SetBlocker(bool on);
    void ShowClose(bool shown);
    // A button shown with a caption, or hidden.
    void ShowAct(int k, const std::string& caption);
    void HideAct(int k);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void BuildRows();
    // The window's player state, else the hub's, else the run's; none without any.
    PlayerState* FindPlayer() const;
};
