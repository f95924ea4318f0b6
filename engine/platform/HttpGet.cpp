/*
 * Drives one libcurl transfer through the multi interface, so that each Poll does what work is
 * ready and returns. The constructor sets up the request, Poll advances it, and libcurl hands
 * arriving data to Collect, which fills the owner's body. Set-up failures end in the NetworkError
 * state instead of an exception, so callers check the state in one place.
 */
#include "engine/platform/HttpGet.h"

#include <algorithm>

#include "engine/platform/CurlLibrary.h"

namespace engine {

struct HttpGet::Transfer {
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::string* body = nullptr;
    std::size_t maxBody = 0;
    bool cut = false;  // the body reached its limit and the transfer was ended there

    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // The inner min keeps the unsigned subtraction from wrapping. With a limit of 10 and 8
        // bytes held, a chunk of 5 adds 2 and ends the transfer; a chunk of 2 fits exactly and is
        // not a cut.
        const std::size_t room = t->maxBody - std::min(t->maxBody, t->body->size());
        t->body->append(data, std::min(n, room));
        if (n <= room) return n;
        // Returning less than was given ends the transfer: the rest is never fetched.
        t->cut = true;
        return 0;
    }
    // The easy handle must leave the multi handle before either is cleaned up. Without the library
    // both handles are null, so curl is not dereferenced.
    ~Transfer() {
        if (multi && easy) curl->multi_remove_handle(multi, easy);
        if (easy) curl->easy_cleanup(easy);
        if (multi) curl->multi_cleanup(multi);
    }
};

HttpGet::HttpGet(const std::string& url, float timeoutSeconds, std::size_t maxBodyBytes)
    : transfer_(std::make_unique<Transfer>()) {
    // Transfer points into this object, which therefore must stay where it is; copying is deleted.
    transfer_->body = &body_;
    transfer_->maxBody = maxBodyBytes;
    const CurlLibrary* curl = transfer_->curl = CurlLibrary::Get();
    if (!curl) {
        state_ = State::NetworkError;
        error_ = "no web library (libcurl) to make the request with: " + CurlLibrary::Failure();
        return;
    }
    transfer_->multi = curl->multi_init();
    transfer_->easy = curl->easy_init();
    if (!transfer_->multi || !transfer_->easy) {
        state_ = State::NetworkError;
        error_ = "cannot start a transfer";
        return;
    }
    CURL* e = transfer_->easy;
    // 2.5 seconds become 2500 ms. Zero or a negative value gives 0, which libcurl takes as no time
    // limit.
    const long timeoutMs = timeoutSeconds > 0.0f ? static_cast<long>(timeoutSeconds * 1000.0f) : 0L;
    curl->easy_setopt(e, CURLOPT_URL, url.c_str());
    curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Applies the same limit to redirects, so a server cannot send the request on to another
    // scheme such as file.
    curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for time-outs, which do not mix well with threads.
    curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, Transfer::Collect);
    curl->easy_setopt(e, CURLOPT_WRITEDATA, transfer_.get());
    if (curl->multi_add_handle(transfer_->multi, e) != CURLM_OK) {
        state_ = State::NetworkError;
        error_ = "cannot start a transfer";
    }
}

// Defined here because unique_ptr needs the complete Transfer to delete it.
HttpGet::~HttpGet() = default;

void HttpGet::GetReady() { CurlLibrary::OpenAhead(); }

bool HttpGet::Poll() {
    // Also covers a failed constructor, where the library pointer or the handles may be null and
    // must not be used below.
    if (IsDone()) return true;
    const CurlLibrary* curl = transfer_->curl;
    int running = 0;
    if (curl->multi_perform(transfer_->multi, &running) != CURLM_OK) {
        state_ = State::NetworkError;
        error_ = "transfer failed";
        return true;
    }
    int left = 0;
    while (CURLMsg* msg = curl->multi_info_read(transfer_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode result = msg->data.result;
        // Collect's deliberate stop reaches libcurl as a write error. With cut set it is treated
        // as a finished response, and the status code decides the state.
        if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && transfer_->cut)) {
            state_ = State::NetworkError;
            error_ = curl->easy_strerror(result);
        } else {
            curl->easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status_);
            state_ = status_ >= 400 ? State::HttpError : State::Success;
            if (state_ == State::HttpError) error_ = "HTTP " + std::to_string(status_);
        }
    }
    return IsDone();
}

}  // namespace engine
