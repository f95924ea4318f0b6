// The title's information fetch: asks the information address for the text to show on the
// title. Any answer without a network or HTTP error is shown, an empty one too; after five
// failed tries the title says so and may be played.
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "scenes/title/RetriedGet.h"

class TitleSceneManager;

class InfoFetchRoutine : public RetriedGet {
public:
    static constexpr const char* kFailText = "更新情報の取得に失敗しました。\nゲームはこのままプレイしていただけます。";

    InfoFetchRoutine(TitleSceneManager& title, AddressSource address, float timeoutSeconds);

protected:
    bool Take(const engine::HttpGet& answer, std::string& reason) override;
    void GiveUp(const std::string& reason) override;

private:
    engine::Ref<TitleSceneManager> title_;
};
