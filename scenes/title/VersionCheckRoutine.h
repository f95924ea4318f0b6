// The title's version check: asks the version address for the newest published version and
// hands the title the verdict. A network or HTTP error and a body that is empty or no
// version are failed tries; after five the title may still be played.
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "scenes/title/RetriedGet.h"

class TitleSceneManager;

class VersionCheckRoutine : public RetriedGet {
public:
    static constexpr const char* kFailText = "通信エラーが発生しました。";

    VersionCheckRoutine(TitleSceneManager& title, AddressSource address, float timeoutSeconds, std::string appVersion);

protected:
    bool Take(const engine::HttpGet& answer, std::string& reason) override;
    void GiveUp(const std::string& reason) override;

private:
    engine::Ref<TitleSceneManager> title_;
    std::string appVersion_;
};
