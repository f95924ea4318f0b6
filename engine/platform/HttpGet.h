// An HTTP GET with a time-out that never blocks: start it, then Poll it once per frame until
// it is done. Network failures (no connection, time-out) and HTTP errors (status 400 and
// above) are told apart; the body is kept as text, up to a limit: a longer body is cut there
// and the rest is not fetched.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class HttpGet {
public:
    enum class State { Running, Success, NetworkError, HttpError };

    static constexpr std::size_t kDefaultMaxBody = 1 << 20;

    HttpGet(const std::string& url, float timeoutSeconds, std::size_t maxBodyBytes = kDefaultMaxBody);
    // Gets the web library ready on a thread of its own and returns at once: a request made
    // soon after finds it ready instead of loading it then (the first request of a run would
    // otherwise wait several milliseconds for it).
    static void GetReady();
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // Moves the transfer on without waiting; returns true once it is done.
    bool Poll();
    bool IsDone() const { return state_ != State::Running; }
    State GetState() const { return state_; }
    bool IsNetworkError() const { return state_ == State::NetworkError; }
    bool IsHttpError() const { return state_ == State::HttpError; }
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    const std::string& Error() const { return error_; }

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
    State state_ = State::Running;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

}  // namespace engine
