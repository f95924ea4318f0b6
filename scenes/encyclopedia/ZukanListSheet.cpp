/*
 * Runs the paging and row choice that the list sheets share. The buttons change page or selnum and
 * redraw only the part concerned, while the derived sheet supplies the entries through Count,
 * CaptionAt and UnlockedAt and draws the detail itself. Both drawing paths turn a row into a list
 * index with page * B + row.
 */
#include "scenes/encyclopedia/ZukanListSheet.h"

#include "core/services/SoundManager.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/PageCycle.h"
#include "scenes/encyclopedia/ZukanMainWindow.h"
#include "scenes/encyclopedia/ZukanSceneManager.h"

void ZukanListSheet::Prepare() {
    page = 0;
    selnum = -1;
}

void ZukanListSheet::OnCall() {
    page = 0;
    DrawPage();
    // The choice is cleared before DrawDetail, so a sheet that is opened again starts without the
    // detail shown last time.
    selnum = -1;
    DrawDetail();
}

void ZukanListSheet::PlusPage() {
    page = PageCycle::Next(page, LastPageIndex());
    DrawPage();
    SoundManager::Effect("cur");
}

void ZukanListSheet::MinusPage() {
    page = PageCycle::Prev(page, LastPageIndex());
    DrawPage();
    SoundManager::Effect("cur");
}

void ZukanListSheet::ActBt_Ones(int k) {
    selnum = k;
    DrawDetail();
    SoundManager::Effect("pi");
}

void ZukanListSheet::ActBt_back() {
    Close();
    if (zcm && zcm->zmw) zcm->zmw->Call();
    SoundManager::Effect("cancel");
}

void ZukanListSheet::DrawPage() {
    const int count = Count();
    for (int k = 0; k < B; ++k) {
        Bt_default* row = bt_ones[static_cast<std::size_t>(k)];
        if (!row) continue;
        // On page 2, row 3 is entry 2 * 6 + 3 = 15. The test against count comes before CaptionAt
        // and UnlockedAt, which index the list unchecked.
        const int i = page * B + k;
        row->SetVisible(i < count);
        row->SetText(i < count ? CaptionAt(i) : std::string());
        if (row->caption) row->caption->color.a = i < count && !UnlockedAt(i) ? kLockedAlpha : 1.0f;
    }
    if (text_page) text_page->text = ZukanTexts::PageLabel(page, count);
}

int ZukanListSheet::ChosenIndex() const {
    if (selnum < 0 || selnum >= B) return -1;
    const int i = page * B + selnum;
    // The last page may be part full: with 9 entries, row 4 of page 1 gives 10, so the result is
    // -1.
    return i < Count() ? i : -1;
}
