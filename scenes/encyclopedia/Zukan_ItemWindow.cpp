/*
 * Shows the item entries, each unlocked once its item is found. The base sheet does the paging and
 * choosing; this one adds the collection header, refreshed on every call, and a detail that is
 * text only.
 */
#include "scenes/encyclopedia/Zukan_ItemWindow.h"

#include "core/data/ItemDef.h"
#include "engine/ui/Text.h"
#include "scenes/encyclopedia/ZukanSceneManager.h"

int Zukan_ItemWindow::Count() const { return zcm ? static_cast<int>(zcm->Items().size()) : 0; }

std::string Zukan_ItemWindow::CaptionAt(int index) const {
    return ZukanTexts::Caption(index, zcm->Items()[static_cast<std::size_t>(index)]->GetName(), UnlockedAt(index));
}

bool Zukan_ItemWindow::UnlockedAt(int index) const {
    const ItemDef& item = *zcm->Items()[static_cast<std::size_t>(index)];
    return zcm->Found(item);
}

void Zukan_ItemWindow::OnCall() {
    ZukanListSheet::OnCall();
    if (text_main) text_main->text = ZukanTexts::CollectionHeader(zcm ? zcm->FoundItemCount() : 0, Count());
}

void Zukan_ItemWindow::DrawDetail() {
    if (!text_ItemDetail) return;
    const int i = ChosenIndex();
    // An index of 0 or more implies a manager, since Count is 0 without one; the code below relies
    // on that.
    if (i < 0) {
        text_ItemDetail->text.clear();
        return;
    }
    const ItemDef& item = *zcm->Items()[static_cast<std::size_t>(i)];
    text_ItemDetail->text = ZukanTexts::ItemDetail(item, zcm->Found(item));
}
