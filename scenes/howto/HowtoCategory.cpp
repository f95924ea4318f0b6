/*
 * Keeps category, scroll position and choice as plain numbers and redraws the whole sheet from
 * them after every change. Opening takes the category from the manager, so the main sheet has to
 * store it there before calling this one. The arithmetic of rows and scrolling is left to
 * HowtoCategoryView, and DrawUpdate only copies its result onto the widgets.
 */
#include "scenes/howto/HowtoCategory.h"

#include "core/services/SoundManager.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "scenes/howto/HowtoCategoryView.h"
#include "scenes/howto/HowtoMainSheet.h"
#include "scenes/howto/HowtoSceneManager.h"

void HowtoCategory::Prepare() {
    categoryState = HowtoCategoryState::WAIT;
    category = 0;
}

void HowtoCategory::OnCall() {
    categoryState = HowtoCategoryState::MAIN;
    category = hsm ? hsm->SelCategory : 0;
    if (text_category && hsm && category >= 0 && category < static_cast<int>(HowtoSceneManager::kCategoryCount))
        text_category->text = hsm->GetCname()[static_cast<std::size_t>(category)];
    selectedEntry = -1;
    scrollTop = 0;
    DrawUpdate();
}

void HowtoCategory::ActBt_Ones(int k) {
    // A hidden row stands past the last entry and chooses nothing.
    const int entry = scrollTop + k;
    // With scrollTop 3, row 2 chooses entry 5. A press that names no entry leaves the former
    // choice standing.
    if (hsm && k >= 0 && k < kRows && entry < static_cast<int>(hsm->Entries(category).size())) selectedEntry = entry;
    DrawUpdate();
    SoundManager::Effect("pi");
}

void HowtoCategory::ScrUP() {
    scrollTop = HowtoCategoryView::ScrolledUp(scrollTop);
    DrawUpdate();
    SoundManager::Effect("cur");
}

void HowtoCategory::ScrDown() {
    const int n = hsm ? static_cast<int>(hsm->Entries(category).size()) : 0;
    scrollTop = HowtoCategoryView::ScrolledDown(scrollTop, n, kRows);
    DrawUpdate();
    SoundManager::Effect("cur");
}

void HowtoCategory::ActBt_Back() {
    Close();
    if (hsm && hsm->hms) hsm->hms->Call();
    SoundManager::Effect("cancel");
}

void HowtoCategory::DrawUpdate() {
    // Static and of the same type as the manager's list, so the conditional below binds a
    // reference and copies no entries.
    static const std::vector<TextPair> none;
    const HowtoCategoryView view =
        HowtoCategoryView::Of(hsm ? hsm->Entries(category) : none, scrollTop, selectedEntry, kRows);
    for (std::size_t k = 0; k < bts.size() && k < view.rows.size(); ++k) {
        if (!bts[k]) continue;
        bts[k]->SetVisible(view.rows[k].shown);
        // A hidden row keeps its old caption until the pass that shows it again.
        if (view.rows[k].shown) bts[k]->SetText(view.rows[k].caption);
    }
    if (cur_u) cur_u->SetUsable(view.upAvailable);
    if (cur_d) cur_d->SetUsable(view.downAvailable);
    if (text_detail) text_detail->text = view.detail;
}
