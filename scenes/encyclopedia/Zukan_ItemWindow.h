// The item list of the encyclopedia: every item kind, memories included, with the names of
// kinds never found hidden; a found kind's detail shows what its category has to tell, and
// the header counts the kinds found.
#pragma once
#include "scenes/encyclopedia/ZukanListSheet.h"

class Zukan_ItemWindow : public ZukanListSheet {
public:
    engine::Text* text_ItemDetail = nullptr;
    // The collection header.
    engine::Text* text_main = nullptr;

    void DrawDetail() override;

protected:
    int Count() const override;
    std::string CaptionAt(int index) const override;
    bool UnlockedAt(int index) const override;
    // The list's opening, then the header.
    void OnCall() override;
};
