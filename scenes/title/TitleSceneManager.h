// The title screen's controller: at start it checks the published version (and blocks play
// while the app is older), then fetches and shows the information text; from the title menu
// the start goes through the warning panel, marks the game as running, saves and opens the
// opening (first start) or the dungeon. A hidden extra-options panel offers the audio fix.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "scenes/title/RetriedGet.h"
#include "scenes/title/TitleState.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class Bt_default;

class TitleSceneManager : public engine::Component {
public:
    static constexpr float kRequestTimeout = 5.0f;
    static constexpr float kMusicFade = 1.5f;
    static constexpr float kMusicFadeOut = 0.5f;
    static constexpr float kChangeFadeSeconds = 1.0f;
    static constexpr int kLatencyBufferSamples = 1024;
    // How long the note of a failed save stays on the black screen before the scene changes.
    static constexpr float kSaveFailSeconds = 3.0f;
    static constexpr const char* kConnectingText = "通信中";
    static constexpr const char* kStoreCaption = "ストアにGO";
    static constexpr const char* kOkCaption = "OK";
    static constexpr const char* kSaveFailText =
        "セーブできませんでした。\n保存先に書き込めるか確かめてください。\n\nゲームはこのまま始まります。";
    static constexpr const char* kUnreadableLead =
        "前のセーブデータが読み込めなかったため、新しく始めます。\n元のファイルは次の場所に残してあります：\n";

    // Where the two requests go and how long each may take.
    struct Requests {
        RetriedGet::AddressSource versionAddress;
        RetriedGet::AddressSource infoAddress;
        float timeoutSeconds = kRequestTimeout;
        // The game's own: the hidden settings "versionAddressBlock" and "infoAddressBlock".
        static Requests FromSettings();
    };

    TitleState state = TitleState::NONE;
    engine::Text* text_version = nullptr;
    engine::SceneObject* sheet_info = nullptr;
    engine::SceneObject* sheet_warn = nullptr;
    engine::Text* text_info = nullptr;
    Bt_default* bt_info = nullptr;
    bool infoFetchRequested = false;
    Bt_default* bt_start = nullptr;
    engine::SceneObject* sheet_ExSystem = nullptr;
    engine::SceneObject* sheet_ExOption = nullptr;

    // The note that an unreadable save was kept aside, shown with the information panel.
    engine::SceneObject* sheet_notice = nullptr;
    engine::Text* text_notice = nullptr;
    // The note of a failed save, above the fade's cover.
    engine::Text* text_savefail = nullptr;
    Requests requests = Requests::FromSettings();

    // ---- buttons ----
    void BtAct_info();
    void BTAct_Start();
    void BTAct_warn();
    void Open_ExOption();
    void ActLatencyCorrect();
    void ActExOptionCancel();
    // End of the fade to black: the game counts as running, the whole state is written, and
    // the opening (first start) or the dungeon follows. A failed save is told on the black
    // screen for a moment; the scene changes anyway.
    void GotoMain();

    // ---- answers of the two requests ----
    void VersionCurrent();
    void VersionNewer(std::string_view publishedVersion);
    void InfoReceived(std::string_view body);
    // Five failed tries of either request: the title may be played after the message.
    void CheckFailed(const std::string& message, const std::string& reason);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetState(TitleState next, std::string_view detail = {});
    void ShowInfoButton(const std::string& caption);
    void ShowMenu();
    static void Place(engine::SceneObject* sheet, bool shown);
    void LoadNext();

    std::string nextScene_;
};
