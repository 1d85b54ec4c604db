#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "engine/threading/dispatch_queue.h"
#include "engine/web/texture_data.h"
#include "engine/web/web_request.h"

namespace engine {

// Asynchronous web requests on libcurl. Requests run on worker threads; every callback runs
// on the main thread at the start of a later frame (through the main-thread dispatcher), and
// never after the World is gone. HTTPS keeps certificate and host checks on; only http and
// https are spoken, redirects included. Addresses are logged without their query, which may
// carry keys.
class WebClient : public WorldModule {
public:
    using Callback = std::function<void(const WebResponse&)>;
    using ImageCallback = std::function<void(const std::optional<TextureData>&, const WebResponse&)>;

    explicit WebClient(World& world);
    ~WebClient() override;

    // Sends a request; the callback hears the response. Returns an id for Cancel.
    uint64_t Send(WebRequest request, Callback callback);
    uint64_t Get(std::string url, Callback callback, double timeoutSeconds = 30);
    uint64_t Post(std::string url, std::string body, std::string contentType, Callback callback,
                  double timeoutSeconds = 30);
    // Saves the body as a data-folder file (only on a 2xx reply; the old file stays otherwise).
    uint64_t Download(std::string url, std::string fileName, Callback callback, double timeoutSeconds = 60);
    // Fetches and decodes an image; the texture is nullopt when the reply failed or is no image.
    uint64_t DownloadImage(std::string url, ImageCallback callback, double timeoutSeconds = 60);

    // Stops a request; its callback never runs.
    void Cancel(uint64_t id);
    // Requests sent whose callbacks have not run yet.
    size_t InFlight() const { return callbacks_.size(); }

    // How many requests run at once (default 4); set before the first request.
    void SetWorkerCount(int count);

    // An address with its query and fragment cut off, for logs.
    static std::string Redact(const std::string& url);

    static WebClient& Current();

private:
    struct Job {
        uint64_t id;
        WebRequest request;
        std::string savePath;  // resolved on the main thread
        bool decodeImage;
    };
    struct Result {
        WebResponse response;
        std::optional<TextureData> texture;
    };
    struct Entry {
        Callback callback;
        ImageCallback imageCallback;
    };

    uint64_t Enqueue(WebRequest request, Entry entry, bool decodeImage);
    void StartWorkers();
    void WorkerLoop();
    Result Perform(const Job& job);
    // Hands a result to the main thread (any thread).
    void PostResult(uint64_t id, Result result);
    void Deliver(uint64_t id, Result result);
    bool Cancelled(uint64_t id);

    World& world_;
    std::shared_ptr<DispatchQueue> mainQueue_;
    // Main thread only.
    std::map<uint64_t, Entry> callbacks_;
    uint64_t nextId_ = 0;
    int workerCount_ = 4;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<uint64_t> cancelled_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
    // Lets a reply that arrives after the client is gone find out (checked on the main thread).
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
