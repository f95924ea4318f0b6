// The bank's objects under the hub and their bindings: the title at the top, the balances in a
// band under it, the dial's five panels in the middle and the page's buttons at the foot.
#include "menus/facility/BankWindowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/facility/BankWindowManager.h"
#include "menus/facility/FacilityFrontLayout.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowSkin.h"

namespace {

// The balances side by side in a dark band.
constexpr float kBalanceY = 57.0f;
constexpr glm::vec2 kBandSize{620.0f, 42.0f};
constexpr float kBalanceX = 150.0f;
constexpr glm::vec2 kBalanceSize{280.0f, 36.0f};

// The dial: five panels of a digit box between an up and a down button.
constexpr float kDialY = -38.0f;
constexpr float kPanelGap = 96.0f;
constexpr glm::vec2 kPanelSize{80.0f, 144.0f};
constexpr glm::vec2 kDigitSize{64.0f, 48.0f};
constexpr glm::vec2 kArrowSize{64.0f, 36.0f};
constexpr float kArrowY = 46.0f;
constexpr glm::vec2 kYenSize{48.0f, 48.0f};

// The foot: three buttons on the main page, two on the dial page.
constexpr float kMainGap = 240.0f;
constexpr float kDialGap = 130.0f;

}  // namespace

BankWindowManager& BankWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::Text& title = FacilityFrontLayout::Frame(hub, name, kTitle);
    engine::SceneObject& frame = *title.Object().Parent();
    title.text = BankWindowManager::kTitleHome;

    WindowSkin::Frame(frame, "Balances", {0.0f, kBalanceY}, kBandSize, true);
    engine::Text& purse = WindowSkin::Label(frame, kPurse, "", {-kBalanceX, kBalanceY}, kBalanceSize,
                                            WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);
    engine::Text& account = WindowSkin::Label(frame, kAccount, "", {kBalanceX, kBalanceY}, kBalanceSize,
                                              WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);

    // Added before its objects: a scene builds in one batch, and the window takes its digit
    // texts from the panels only when the batch closes.
    auto& bank = frame.AddComponent<BankWindowManager>();
    for (int k = 0; k < BankWindowManager::kDigits; ++k) {
        const float x = kPanelGap * static_cast<float>(k - BankWindowManager::kDigits / 2);
        engine::SceneObject& panel = WindowSkin::Element(frame, kPanels[k], {x, kDialY}, kPanelSize);
        // The digit comes first among the panel's texts: the window takes the first as it.
        engine::SceneObject& box = WindowSkin::Frame(panel, "Digit", {0.0f, 0.0f}, kDigitSize, true).Object();
        WindowSkin::Label(box, "Text", "0", {0.0f, 0.0f}, kDigitSize, WindowSkin::kTitleSize,
                          engine::TextAnchor::MiddleCenter);
        WindowSkin::Bind(WindowSkin::Button(panel, kUps[k], "▲", {0.0f, kArrowY}, kArrowSize), bank,
                         [k](BankWindowManager& b) { b.MoneyUp(k); });
        WindowSkin::Bind(WindowSkin::Button(panel, kDowns[k], "▼", {0.0f, -kArrowY}, kArrowSize), bank,
                         [k](BankWindowManager& b) { b.MoneyDown(k); });
        bank.go_bankpanel[static_cast<std::size_t>(k)] = &panel;
    }
    // The unit after the last digit, shown and put away with its panel.
    WindowSkin::Label(*bank.go_bankpanel.back(), "Yen", "円", {kPanelGap * 0.75f, 0.0f}, kYenSize,
                      WindowSkin::kTextSize, engine::TextAnchor::MiddleCenter);

    const float foot = FacilityFrontLayout::kBottomRowY;
    bank.bt_main_deposit = &WindowSkin::Button(frame, kDeposit, "預ける", {-kMainGap, foot});
    bank.bt_main_withdraw = &WindowSkin::Button(frame, kWithdraw, "引き出す", {0.0f, foot});
    bank.bt_main_cancel = &WindowSkin::Button(frame, kCancel, "閉じる", {kMainGap, foot});
    bank.bt_dw_ok = &WindowSkin::Button(frame, kOk, "決定", {-kDialGap, foot});
    bank.bt_dw_cancel = &WindowSkin::Button(frame, kDialCancel, "やめる", {kDialGap, foot});
    bank.text_bank_main = &title;
    bank.text_bank_now = &purse;
    bank.text_bank_keep = &account;

    WindowSkin::Bind(*bank.bt_main_deposit, bank, [](BankWindowManager& b) { b.Open_Dw(true); });
    WindowSkin::Bind(*bank.bt_main_withdraw, bank, [](BankWindowManager& b) { b.Open_Dw(false); });
    WindowSkin::Bind(*bank.bt_main_cancel, hub, [](MenusManager& m) { m.Close_Bank(); });
    WindowSkin::Bind(*bank.bt_dw_ok, bank, [](BankWindowManager& b) { b.ActDepositWithDraw(); });
    WindowSkin::Bind(*bank.bt_dw_cancel, bank, [](BankWindowManager& b) { b.Close_Dw(); });
    return bank;
}
