/*
 * Turns one answer of the version request into a verdict for the title. Take either tells the
 * title whether the published version is newer and returns true, or fills in a reason and returns
 * false; GiveUp hands such a reason to the title with the failure text.
 */
#include "scenes/title/VersionCheckRoutine.h"

#include <utility>

#include "scenes/title/TitleSceneManager.h"
#include "scenes/title/VersionGate.h"

VersionCheckRoutine::VersionCheckRoutine(TitleSceneManager& title, AddressSource address, float timeoutSeconds,
                                         std::string appVersion)
    : RetriedGet(std::move(address), timeoutSeconds), title_(title), appVersion_(std::move(appVersion)) {}

bool VersionCheckRoutine::Take(const engine::HttpGet& answer, std::string& reason) {
    if (answer.GetState() != engine::HttpGet::State::Success) {
        reason = answer.Error();
        return false;
    }
    const std::string_view body = VersionGate::Trim(answer.Body());
    if (body.empty()) {
        reason = "the version body is empty";
        return false;
    }
    const auto published = VersionGate::Parse(body);
    if (!published) {
        reason = "the version body is no version";
        return false;
    }
    // The app's own version goes through the same parser, so an unreadable one fails the try even
    // when the server's answer was good.
    const auto app = VersionGate::Parse(appVersion_);
    if (!app) {
        reason = "the app's own version is no version";
        return false;
    }
    if (title_) {
        if (VersionGate::IsNewer(*published, *app))
            title_->VersionNewer(body);
        else
            title_->VersionCurrent();
    }
    return true;
}

void VersionCheckRoutine::GiveUp(const std::string& reason) {
    if (title_) title_->CheckFailed(kFailText, reason);
}
