// A real HTTP server on 127.0.0.1, on a free port, for the title's two requests: each path
// plays a list of answers in turn (the last one again once the list is used up) and counts
// the requests it got. An answer can be late (beyond a client's time-out) or drip one byte a
// second; the server never keeps a test waiting long when it stops.
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TitleTestServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        int lateMs = 0;      // waits this long before answering
        bool drip = false;   // sends the body one byte a second
    };

    TitleTestServer() {
        for (const char* path : {"/version", "/info"}) {
            server_.Get(path, [this, path](const httplib::Request&, httplib::Response& res) { Serve(path, res); });
        }
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && port_ > 0 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TitleTestServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Play(const std::string& path, std::vector<Answer> answers) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = std::move(answers);
    }
    int Requests(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_[path];
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    bool Ready() const { return port_ > 0; }

private:
    void Serve(const std::string& path, httplib::Response& res) {
        Answer answer;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const std::vector<Answer>& list = answers_[path];
            const int n = count_[path]++;
            if (!list.empty()) answer = list[std::min<std::size_t>(static_cast<std::size_t>(n), list.size() - 1)];
        }
        Sleep(answer.lateMs);
        res.status = answer.status;
        if (!answer.drip) {
            res.set_content(answer.body, "text/plain; charset=utf-8");
            return;
        }
        res.set_content_provider(answer.body.size(), "text/plain",
                                 [this, body = answer.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     Sleep(1000);
                                     return !stopping_ && sink.write(body.data() + offset, 1);
                                 });
    }
    // Waits in short slices, so that stopping the server is never held up for long.
    void Sleep(int ms) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, std::vector<Answer>> answers_;
    std::map<std::string, int> count_;
};
