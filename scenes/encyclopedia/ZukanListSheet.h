// What the encyclopedia's two list sheets share: six rows a page over a list of entries,
// the page label, paging that wraps round at both ends, the chosen row and the way back to
// the main sheet. A page change keeps the chosen row and leaves the detail as it is, until
// another row is chosen.
#pragma once
#include <array>
#include <string>

#include "menus/kit/UISheetBaseClass.h"
#include "scenes/encyclopedia/ZukanTexts.h"

namespace engine {
class Text;
}
class Bt_default;
class ZukanSceneManager;

class ZukanListSheet : public UISheetBaseClass {
public:
    static constexpr int B = ZukanTexts::kRowsPerPage;
    // The caption of a locked row is drawn dimmer.
    static constexpr float kLockedAlpha = 0.6f;

    ZukanSceneManager* zcm = nullptr;
    int page = 0;
    engine::Text* text_page = nullptr;
    // The row chosen on the page, -1 for none.
    int selnum = -1;
    std::array<Bt_default*, B> bt_ones{};

    int LastPageIndex() const { return ZukanTexts::LastPageIndex(Count()); }
    void PlusPage();
    void MinusPage();
    void ActBt_Ones(int k);
    void ActBt_back();
    // Captions of the page's rows (rows past the end hidden) and the page label.
    void DrawPage();
    // The detail of the chosen entry; cleared when none is chosen.
    virtual void DrawDetail() = 0;

protected:
    // The number of entries, the caption of one and whether it is unlocked.
    virtual int Count() const = 0;
    virtual std::string CaptionAt(int index) const = 0;
    virtual bool UnlockedAt(int index) const = 0;
    // The list index of the chosen row on the current page; -1 when no row is chosen or the
    // row is past the end of the list.
    int ChosenIndex() const;

    void OnCall() override;
    void OnClose() override {}
    void Prepare() override;
    void UpdatePlus() override {}
};
