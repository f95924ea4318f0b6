// The review prompt at the home base: asks the player to rate the game in the store, or to
// be asked again later. Its own states: HIDE 0, WAIT 1, MAIN 2.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}
class SCmng_dungeon;

enum class ReviewWindowState : int { HIDE = 0, WAIT = 1, MAIN = 2 };

class ReviewWindowClass : public engine::Component {
public:
    static constexpr const char* kPackageId = "qev.Lume.dungeon.zrk";
    static constexpr const char* kStorePageSetting = "storePageAddress";

    ReviewWindowState state = ReviewWindowState::HIDE;
    SCmng_dungeon* scm = nullptr;
    engine::RectTransform* rect = nullptr;
    int frameCount = 0;

    void Call();
    void Close();
    void ActBt_Store();
    void ActBt_Cancel();

    // The store's details page of the game: the setting "storePageAddress", else the page of
    // the package id.
    static std::string StorePageAddress();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Both answers: the counters start again, and the whole state is stored and written.
    void SaveAnswer(bool reviewed);
};
