#include "scenes/title/RetriedGet.h"

#include <utility>

#include "scenes/title/VersionGate.h"

RetriedGet::RetriedGet(AddressSource address, float timeoutSeconds)
    : address_(std::move(address)), timeoutSeconds_(timeoutSeconds) {}

RetriedGet::~RetriedGet() = default;

bool RetriedGet::Send(std::string& reason) {
    std::optional<std::string> url = address_ ? address_() : std::nullopt;
    if (!url || url->empty()) {
        reason = "no address to ask";
        return false;
    }
    // Nothing longer is ever shown: the rest of a longer body is not fetched.
    request = std::make_unique<engine::HttpGet>(*url, timeoutSeconds_, VersionGate::kMaxInfoBytes);
    return true;
}

bool RetriedGet::Step() {
    std::string reason;
    while (true) {
        if (request || Send(reason)) {
            if (!request->Poll()) return true;  // still on its way: looked at again next frame
            const bool taken = Take(*request, reason);
            request.reset();
            if (taken) return false;
        }
        // A failed try; the next one starts at once.
        if (++tries >= kMaxTries) {
            GiveUp(reason);
            return false;
        }
    }
}
