// The menu hub: the one component through which the dungeon scene and the battle open and
// close every menu and facility window. It sits on the parent of the twelve windows, knows
// which window is in front, what the item window is open for and what was picked in the
// windows, plays the opening and closing sounds, leaves a closing message in the scene's
// message box, and posts the one-shot notice its readers clear. It does nothing per frame.
#pragma once
#include <array>
#include <string>

#include "core/player/ItemInstance.h"
#include "engine/core/Component.h"
#include "menus/hub/MenuWindowKind.h"

class Window_info;
class MasterDataTables;
class BattleManager;
class SCmng_dungeon;
class StatusVisualManager;
class PlayerState;
class ItemWindowManager;
class CustomEquipManager;
class StatusWindowManager;
class PSkillWindowManager;
class USkillWindowManager;
class SystemWindowManger;
class BankWindowManager;
class WarehouseWindowManager;
class MemberChangeWindowManager;
class ForgeWindowManager;
class ShopWindowManager;
class VekkelConnectWindowManager;

class MenusManager : public engine::Component {
public:
    MenuWindowKind state = MenuWindowKind::NONE;
    Window_info* wim = nullptr;
    SCmng_dungeon* scm = nullptr;
    MenuNotice notif = MenuNotice::NONE;
    int SelCharaNum = 0;
    int SelTargetNum = 0;
    int SelSkillNum = 0;
    ItemWindowMode iwtype = ItemWindowMode::BAG;
    // The item being used or thrown, and the equipment opened for customising: the slots
    // themselves (in the bag, the warehouse or a member's equipment), none when unset.
    ItemInstance* TmpItemData = nullptr;
    ItemInstance* CustomEquipKeep = nullptr;
    int CustomSlotNumKeep = -1;
    ItemWindowManager* iwm = nullptr;
    CustomEquipManager* cem = nullptr;
    StatusWindowManager* stwm = nullptr;
    PSkillWindowManager* pswm = nullptr;
    USkillWindowManager* uswm = nullptr;
    SystemWindowManger* sywm = nullptr;
    BankWindowManager* bwm = nullptr;
    WarehouseWindowManager* whwm = nullptr;
    MemberChangeWindowManager* mcwm = nullptr;
    ForgeWindowManager* fwm = nullptr;
    ShopWindowManager* shwm = nullptr;
    VekkelConnectWindowManager* vcwm = nullptr;
    std::array<StatusVisualManager*, 3> svm{};
    bool comingStatus = false;
    // The player state the windows act on; set by the scene (the master player data's when
    // left unset).
    PlayerState* player = nullptr;

    // ---- openers ----
    void Open_ItemWindow_BAG();
    void Open_ItemWindow_WareHouse();
    void Open_ItemWindow_BagToWare();
    void Open_ItemWindowToForge_Base();
    void Open_ItemWindowToForge_Material();
    void Open_ItemWindowForBuy();
    void Open_ItemWindowForSell();
    void Open_StatusWindow();
    void Open_System();
    void Open_PSkillWindow();
    void Open_USkillWindow();
    void Open_UskillInMemberChange(int rosterIndex);
    void Open_CustomEquipWindow();
    void Open_CustomEquipWindowInStatus();
    void Open_Bank();
    void Open_Warehouse();
    void Open_MemberChange();
    void Open_ForgeWindow();
    void Open_ShopWindow();
    void Open_Vekkel();

    // ---- closers: each acts only while its window is in front, unless noted ----
    void Close_ItemWindow();
    void Close_ItemWindow(const std::string& text, int seconds);
    void Close_ItemWindow_BATTLEUSE(const std::string& text, int seconds);
    void CloseItemToCardAlls();
    void CloseItemToCardOnes();   // no test of the window in front
    void CloseItemToDataThrow();  // no test of the window in front
    void CloseItemToDiscThrow();  // no test of the window in front
    void Close_StatusWindow();
    void Close_StatusWindow(const std::string& text, int seconds);
    void Close_PSkillWindow();
    void Close_USkillWindow();
    void Close_USkillWindow_ToAttack();
    void Close_USkillWindow_ToEnemySelect();
    void Close_USkillWindow_BattleAllyOne(const std::string& text);
    void Close_USkillWindow_ShutDown(const std::string& text, int seconds);
    void Close_CustomEquipWindow();
    void Close_CustomEquipWindowToItemWindowSetMemory();
    void Close_Bank();
    void Close_Bank(const std::string& text);
    void Close_Warehouse(const std::string& text);
    void Close_ShopWindow(const std::string& text);
    void Close_Vekkel(const std::string& text);
    void Close_ForgeWindow();
    void Close_ForgeWindow(const std::string& text);
    void Close_MemberChange();
    void Close_System();
    void Close_System_gameend();

    // ---- portrait taps and small operations ----
    void SetSelCharaNum(int slot);
    void DeleteHLsvm();
    // Whether that party slot holds a character (false for a slot outside the party).
    bool SlotHoldsCharacter(int slot) const;
    // The party panel of that slot; none for an unset panel or a slot outside the party.
    StatusVisualManager* PanelAt(int slot) const;
    // Highlights the party panel of that slot and no other (none for a slot outside the party).
    void HighlightOnly(int slot);
    void UpdateSVM();
    SCmng_dungeon* GetScm() const { return scm; }
    ForgeWindowManager* GetFwm() const { return fwm; }

    // The player state in use (the scene's, else the master player data's).
    PlayerState& Player() const;
    // The data tables in use: the hub's scene's, else the master game data's, else the
    // installed lookup's when it is a full set of tables; none without any. The hub may be none.
    static const MasterDataTables* TablesFor(const MenusManager* hub);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // The battle of the scene, when the scene has one.
    BattleManager* Battle() const;
    // A closing message in the scene's message box, closing itself after that many seconds.
    void Message(const std::string& text, int seconds);
    void ClearCustomKeep();
    // Every item-window opener: the mode, the keep fields cleared or kept, the window of the
    // mode parked, the item window shown, START and "pi".
    void OpenItemWindow(ItemWindowMode mode, bool clearKeep);
};
