/*
 * Drives the title screen as a state machine whose button handlers test the state first, so a tap
 * at the wrong moment does nothing. OnStart launches the version check, and answers come back
 * through VersionCurrent, VersionNewer, InfoReceived and CheckFailed, which move the state on.
 * Once the information or failure text is acknowledged, MAIN offers the menu. From there the
 * player visits the extra options and returns, or passes the warning to the fade, the save and the
 * next scene.
 */
#include "scenes/title/TitleSceneManager.h"

#include <memory>

#include "core/data/MasterDataTables.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveData.h"
#include "core/services/SceneExit.h"
#include "core/services/SoundManager.h"
#include "core/services/StateLog.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HttpGet.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/settings/ReviewWindowClass.h"
#include "scenes/title/InfoFetchRoutine.h"
#include "scenes/title/VersionCheckRoutine.h"
#include "scenes/title/VersionGate.h"

namespace {

constexpr glm::vec2 kShown{0.0f, 0.0f};
// A sheet 540 high and centred here has its top at -600 + 270 = -330, below the canvas edge at
// -270, so it is out of view while still active.
constexpr glm::vec2 kParked{0.0f, -600.0f};
constexpr const char* kMusic = "title";

// The address held hidden in a setting, decoded when a request is made; "^" are padding.
RetriedGet::AddressSource Hidden(const char* setting) {
    // The setting's name is captured as a bare pointer, so it must outlive the source. An empty
    // result makes RetriedGet count a failed try.
    return [setting]() -> std::optional<std::string> {
        std::optional<std::string> text = SaveCipherSetup::DecodeSetting(engine::Settings::Current(), setting);
        if (!text) return std::nullopt;
        return MasterDataTables::RemUes(*text);
    };
}

}  // namespace

TitleSceneManager::Requests TitleSceneManager::Requests::FromSettings() {
    Requests r;
    r.versionAddress = Hidden(SaveCipherSetup::kVersionAddressSetting);
    r.infoAddress = Hidden(SaveCipherSetup::kInfoAddressSetting);
    return r;
}

void TitleSceneManager::OnCreate() {
    state = TitleState::NONE;
    infoFetchRequested = false;
    // The version check's request is made when the scene starts; the web library gets ready
    // meanwhile, beside the scene's first frame.
    engine::HttpGet::GetReady();
}

void TitleSceneManager::OnStart() {
    if (text_version) text_version->text = "ver:" + engine::Platform::Version();
    if (sheet_info) sheet_info->SetActive(true);
    SetState(TitleState::VERSIONCHECK);
    if (text_info) text_info->text = kConnectingText;
    if (bt_info) bt_info->SetVisible(false);
    if (bt_start) bt_start->SetVisible(false);
    if (SoundManager* sound = SoundManager::Find()) sound->PlayBGM(kMusic, kMusicFade);
    Place(sheet_ExSystem, false);
    if (sheet_ExOption) sheet_ExOption->SetActive(false);
    if (text_savefail) text_savefail->Object().SetActive(false);

    // A save that could not be read was kept aside at start: told once, with where it is.
    std::optional<std::string> keptAs;
    // The notice is taken only when a player state exists; otherwise it is left untaken.
    if (const MasterPlayerData* master = MasterPlayerData::Find(); master && master->HasState())
        keptAs = SaveData::TakeUnreadableNotice();
    if (text_notice && keptAs) text_notice->text = kUnreadableLead + *keptAs;
    if (sheet_notice) sheet_notice->SetActive(keptAs.has_value());

    StartRoutine(std::make_unique<VersionCheckRoutine>(*this, requests.versionAddress, requests.timeoutSeconds,
                                                       engine::Platform::Version()));
}

void TitleSceneManager::OnUpdate() {
    // VersionCurrent merely raises this flag, so the second routine starts from the frame update
    // and not inside the call that delivers the version answer. Clearing it first makes one answer
    // start one fetch.
    if (!infoFetchRequested) return;
    infoFetchRequested = false;
    SetState(TitleState::INFOCONNECT);
    StartRoutine(std::make_unique<InfoFetchRoutine>(*this, requests.infoAddress, requests.timeoutSeconds));
}

// ---------------------------------------------------------------- answers

void TitleSceneManager::VersionCurrent() {
    SetState(TitleState::INFOCONNECT);
    infoFetchRequested = true;
}

// The published version goes to the state log as well as into the panel's text. No handler leads
// from NEEDUPDATE to the menu, so the start button stays hidden.
void TitleSceneManager::VersionNewer(std::string_view publishedVersion) {
    SetState(TitleState::NEEDUPDATE, publishedVersion);
    if (text_info) text_info->text = VersionGate::UpdateText(publishedVersion);
    ShowInfoButton(kStoreCaption);
}

void TitleSceneManager::InfoReceived(std::string_view body) {
    SetState(TitleState::INFO);
    if (text_info) text_info->text = VersionGate::InfoText(body);
    ShowInfoButton(kOkCaption);
}

// `message` is for the player and `reason` for the state log. The failure does not bar the game:
// OK leads to the menu just as after INFO.
void TitleSceneManager::CheckFailed(const std::string& message, const std::string& reason) {
    SetState(TitleState::CHECKFAIL, reason);
    if (text_info) text_info->text = message;
    ShowInfoButton(kOkCaption);
}

// ---------------------------------------------------------------- buttons

void TitleSceneManager::BtAct_info() {
    switch (state) {
        case TitleState::INFO:
        case TitleState::CHECKFAIL:
            SetState(TitleState::MAIN);
            if (sheet_info) sheet_info->SetActive(false);
            if (sheet_notice) sheet_notice->SetActive(false);
            if (bt_start) bt_start->SetVisible(true);
            SoundManager::Effect("pi");
            Place(sheet_ExSystem, true);
            break;
        // The state is kept, so the button works again when the player comes back from the store
        // page. On other platforms it only plays the sound.
        case TitleState::NEEDUPDATE:
            SoundManager::Effect("pi");
            if (engine::Platform::IsAndroid())
                engine::UrlOpener::Open(ReviewWindowClass::StorePageAddress());
            break;
        default:
            break;
    }
}

void TitleSceneManager::BTAct_Start() {
    if (state != TitleState::MAIN) return;
    SetState(TitleState::WARN);
    if (sheet_warn) sheet_warn->SetActive(true);
    if (bt_start) bt_start->SetVisible(false);
    SoundManager::Effect("decide");
    Place(sheet_ExSystem, false);
}

void TitleSceneManager::BTAct_warn() {
    if (state != TitleState::WARN) return;
    // Leaving WARN before the fade begins makes a second tap fail the test above, so the exit is
    // started once.
    SetState(TitleState::MOVE);
    SceneExit::Begin(*this, &TitleSceneManager::GotoMain, kChangeFadeSeconds, kMusicFadeOut);
    SoundManager::Effect("pi");
}

void TitleSceneManager::Open_ExOption() {
    // Only from the title menu: the parked panel must do nothing while the gate runs.
    if (state != TitleState::MAIN) return;
    SetState(TitleState::EXOPTION);
    Place(sheet_ExSystem, false);
    // The sheet is built both inactive and parked, so it needs this call and the Place below.
    // ShowMenu only parks it again, leaving it active out of view.
    if (sheet_ExOption) sheet_ExOption->SetActive(true);
    Place(sheet_ExOption, true);
    if (bt_start) bt_start->SetVisible(false);
    SoundManager::Effect("pi");
}

void TitleSceneManager::ActLatencyCorrect() {
    if (state != TitleState::EXOPTION) return;
    // The output opens again with a larger buffer; the music starts over on it.
    engine::AudioDevice::Current().Reset(kLatencyBufferSamples);
    SoundManager* sound = SoundManager::Find();
    if (sound) sound->StopBGM();
    SoundManager::Effect("pi");
    // Returns to MAIN, so another tap on the parked button cannot reset the audio again.
    ShowMenu();
    if (sound) sound->PlayBGM(kMusic, kMusicFade);
}

void TitleSceneManager::ActExOptionCancel() {
    if (state != TitleState::EXOPTION) return;
    SoundManager::Effect("cancel");
    ShowMenu();
}

// Runs when the exit fade has ended. A failed save delays the scene change but does not prevent
// it.
void TitleSceneManager::GotoMain() {
    PlayerState* p = MasterPlayerData::StateOr(nullptr);
    bool saved = false;
    if (p) {
        // Set before StoreAll so that the saved file contains it.
        p->SetOnGame(true);
        // The whole state goes into the store first, so that the file never mixes moments.
        p->StoreAll();
        saved = SaveData::Save();
    }
    // With f_opening set the dungeon follows directly; with it unset, or with no player state, the
    // opening plays first.
    nextScene_ = p && p->evpr.f_opening ? "DungeonScene" : "OpeningScene";
    // Without a label there is no way to show the failure, so the change is not delayed.
    if (saved || !text_savefail) {
        LoadNext();
        return;
    }
    text_savefail->text = kSaveFailText;
    text_savefail->Object().SetActive(true);
    // The black screen holds the note for kSaveFailSeconds; the target waits in nextScene_
    // meanwhile.
    Invoke("LoadNext", kSaveFailSeconds, [this] { LoadNext(); });
}

// ---------------------------------------------------------------- helpers

void TitleSceneManager::LoadNext() {
    if (MasterGameData* data = MasterGameData::It()) data->LoadNextScene(nextScene_, true);
}

// The shared way back from the extra options, used by both the audio fix and cancel.
void TitleSceneManager::ShowMenu() {
    SetState(TitleState::MAIN);
    if (bt_start) bt_start->SetVisible(true);
    Place(sheet_ExSystem, true);
    Place(sheet_ExOption, false);
}

// StateLog::Set also assigns `state`, so changes made through here are logged with their detail.
void TitleSceneManager::SetState(TitleState next, std::string_view detail) {
    StateLog::Set("TitleSceneManager", state, next, detail);
}

// The caption only tells the player what a tap will do; BtAct_info decides by the state, so the
// two must be set to match.
void TitleSceneManager::ShowInfoButton(const std::string& caption) {
    if (!bt_info) return;
    bt_info->SetText(caption);
    bt_info->SetVisible(true);
}

// Moves the sheet without touching its active flag. A null sheet, or one without a RectTransform,
// is left as it is.
void TitleSceneManager::Place(engine::SceneObject* sheet, bool shown) {
    if (!sheet) return;
    if (auto* rect = sheet->GetComponent<engine::RectTransform>()) rect->SetLocalPosition(shown ? kShown : kParked);
}
