// A step-wise routine that asks a web address with GET and tries again at once when the
// answer will not do, up to five tries in all. Each step only polls the request in flight, so
// no frame waits for the network. The address is asked for when each request is made and is
// never logged.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/HttpGet.h"

class RetriedGet : public engine::Routine {
public:
    static constexpr int kMaxTries = 5;
    using AddressSource = std::function<std::optional<std::string>()>;

    RetriedGet(AddressSource address, float timeoutSeconds);
    ~RetriedGet() override;

    bool Step() override;

protected:
    // A finished request: true when its answer was taken and the routine ends; false, with
    // the reason, when it counts as a failed try.
    virtual bool Take(const engine::HttpGet& answer, std::string& reason) = 0;
    // The fifth failed try; `reason` says what went wrong with the last one.
    virtual void GiveUp(const std::string& reason) = 0;

private:
    // Starts the next request; false, with the reason, when there is no address to ask.
    bool Send(std::string& reason);

    AddressSource address_;
    float timeoutSeconds_;
    int tries = 0;
    std::unique_ptr<engine::HttpGet> request;
};
