/*
 * Turns a finished request into title text or a failed try, and the last failure into a notice.
 */
#include "scenes/title/InfoFetchRoutine.h"

#include <utility>

#include "scenes/title/TitleSceneManager.h"

InfoFetchRoutine::InfoFetchRoutine(TitleSceneManager& title, AddressSource address, float timeoutSeconds)
    : RetriedGet(std::move(address), timeoutSeconds), title_(title) {}

bool InfoFetchRoutine::Take(const engine::HttpGet& answer, std::string& reason) {
    if (answer.GetState() != engine::HttpGet::State::Success) {
        reason = answer.Error();
        return false;
    }
    // If the title is gone, the answer is dropped but still counts as taken, so no retry follows.
    if (title_) title_->InfoReceived(answer.Body());
    return true;
}

void InfoFetchRoutine::GiveUp(const std::string& reason) {
    if (title_) title_->CheckFailed(kFailText, reason);
}
