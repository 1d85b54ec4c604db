#pragma once

// A local web server for tests (127.0.0.1 only) and a bounded wait for its replies.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/world.h"

namespace engine::testing_web {

// A 2x1 24-bit BMP: a red pixel then a blue one.
inline std::string TinyBmp() {
    std::string bmp(62, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 62);
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 1);
    bmp[26] = 1;
    bmp[28] = 24;
    put32(34, 8);
    const unsigned char pixels[8] = {0, 0, 255, 255, 0, 0, 0, 0};  // BGR red, BGR blue, row padding
    for (int i = 0; i < 8; ++i) bmp[54 + i] = static_cast<char>(pixels[i]);
    return bmp;
}

// A local server on 127.0.0.1 with the replies the tests need; "/slow" holds its reply until
// the server is torn down.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Wed, 30 Dec 2026 06:00:00 GMT");
            res.set_header("X-Game", "brannic");
            res.set_content("hello", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(
                req.get_header_value("X-Token") + "|" + req.get_header_value("Content-Type") + "|" + req.body,
                "text/plain");
        });
        server_.Get("/image.bmp",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(TinyBmp(), "image/bmp"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        // Replies after a third of a second (unless the server is going away).
        server_.Get("/slowish", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::milliseconds(300), [this] { return release_; });
            res.set_content("worth the wait", "text/plain");
        });
        server_.Get("/config.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"cf_ads_enable": 1, "welcome": "hi"})", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LocalServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// Steps the world until done() holds, waiting for real local replies; false after 20 s.
inline bool StepUntil(World& world, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace engine::testing_web
