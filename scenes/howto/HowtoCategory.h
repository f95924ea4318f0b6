// The how-to scene's category sheet: the category's caption as its heading, a list of entry
// titles in a fixed number of rows with a button above and below to scroll it by one entry,
// the chosen entry's text beside it, and the back button to the main sheet. It always opens
// at the top with nothing chosen; a choice stays while its row scrolls out of view.
#pragma once
#include <string_view>
#include <vector>

#include "menus/kit/UISheetBaseClass.h"

namespace engine {
class Text;
}
class Bt_default;
class HowtoSceneManager;

enum class HowtoCategoryState { WAIT = 0, MAIN = 1, MOVE = 2 };

inline std::string_view StateName(HowtoCategoryState s) {
    switch (s) {
        case HowtoCategoryState::WAIT: return "WAIT";
        case HowtoCategoryState::MAIN: return "MAIN";
        case HowtoCategoryState::MOVE: return "MOVE";
    }
    return "?";
}

class HowtoCategory : public UISheetBaseClass {
public:
    // Rows of entry titles shown at once.
    static constexpr int kRows = 8;

    // Named apart from the base's own state, which says whether the sheet is shown.
    HowtoCategoryState categoryState = HowtoCategoryState::WAIT;
    HowtoSceneManager* hsm = nullptr;
    engine::Text* text_category = nullptr;
    engine::Text* text_detail = nullptr;
    Bt_default* cur_u = nullptr;
    Bt_default* cur_d = nullptr;
    std::vector<Bt_default*> bts;
    int category = 0;
    int selectedEntry = -1;
    int scrollTop = 0;

    // Row k chosen: its entry's text is shown.
    void ActBt_Ones(int k);
    void ScrUP();
    void ScrDown();
    void ActBt_Back();
    // Rows, scroll buttons and the entry text as the category, scroll and choice say.
    void DrawUpdate();

protected:
    void OnCall() override;
    void OnClose() override {}
    void Prepare() override;
    void UpdatePlus() override {}
};
