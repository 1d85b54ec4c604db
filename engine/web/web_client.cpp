/*
 * Carries web requests from the main thread to worker threads and back. Send and its shorthands
 * end in Enqueue, which files the callback under a new id and queues a job. A worker takes the
 * job, runs it through libcurl in Perform and posts the result, and Deliver then runs the callback
 * on the main thread. The mutex guards the job queue and the list of cancelled ids, while the
 * callback map has no lock because only the main thread touches it. A cancelled request loses its
 * callback at once, and its transfer is stopped from libcurl's progress callback.
 */
#include "engine/web/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/files/data_files.h"
#include "engine/threading/main_thread_dispatcher.h"

namespace engine {

namespace {

// A reply larger than this is cut off: no game asset comes near it.
constexpr size_t kMaxBodyBytes = 64u * 1024u * 1024u;

// What the three libcurl callbacks share about one request, passed as their user pointer. It lives
// on Perform's stack, so it is valid only while the transfer runs.
struct Transfer {
    WebResponse* response;
    std::function<bool()> aborted;
    bool tooLarge = false;
};

// Appends one piece of the body; libcurl calls it many times per reply. Returning fewer bytes than
// were offered makes libcurl fail the transfer with a write error, and tooLarge lets Perform give
// the real reason.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t n = size * count;
    auto& body = transfer->response->body;
    // Checked before the insert, so the body never grows past the limit; a body of exactly
    // 67108864 bytes still passes.
    if (body.size() + n > kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    body.insert(body.end(), data, data + n);
    return n;
}

std::string Trim(std::string s) {
    // Takes an unsigned char because std::isspace is undefined for negative values, which bytes
    // above 127 may be as plain char.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() of the reverse iterator points just after the last character kept. A blank string is
    // already empty here, so nothing is erased.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// Called once per header line, line break included. It returns n even for a line it ignores, since
// any other count would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after a redirect or a 100 Continue): only the last reply's headers count.
        transfer->response->headers.clear();
        return n;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos) return n;
    std::string name = Trim(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    transfer->response->headers.emplace_back(std::move(name), Trim(line.substr(colon + 1)));
    return n;
}

// libcurl calls this repeatedly during a transfer, and a non-zero return ends it with
// CURLE_ABORTED_BY_CALLBACK. This is how Cancel and the destructor reach a running request.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->aborted() ? 1 : 0;
}

// CR, LF or NUL: a line break would add headers of its own, a NUL would cut the text short where
// libcurl reads it as a C string.
bool HasBreakOrNul(const std::string& s) {
    // The length 3 is given because a plain literal would end at its NUL and leave that character
    // out of the search.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

// A header name must be an HTTP token: no space, colon, separator or control character.
bool IsToken(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        // "X-Id" passes, while "X Id" and "X:Id" are refused for the space and the colon.
        if (!std::isalnum(c) &&
            std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    }
    return true;
}

}  // namespace

WebClient::WebClient(World& world)
    : world_(world), mainQueue_(world.Module<MainThreadDispatcher>().Queue()), alive_(std::make_shared<bool>(true)) {
    // curl_global_init sets up process-wide state, so it runs once however many clients are made,
    // and before a worker can call curl_easy_init.
    static std::once_flag curlInit;
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Running transfers see stopping_ through Cancelled and abort; jobs still queued are dropped. The
// joins must finish before the members go, because the workers use them.
WebClient::~WebClient() {
    stopping_ = true;
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

uint64_t WebClient::Send(WebRequest request, Callback callback) {
    return Enqueue(std::move(request), Entry{std::move(callback), nullptr}, false);
}

uint64_t WebClient::Get(std::string url, Callback callback, double timeoutSeconds) {
    WebRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(callback));
}

uint64_t WebClient::Post(std::string url, std::string body, std::string contentType, Callback callback,
                         double timeoutSeconds) {
    WebRequest request;
    request.url = std::move(url);
    request.method = WebMethod::Post;
    request.body = std::move(body);
    // With no content type given, libcurl sends its own default for a POST,
    // application/x-www-form-urlencoded.
    if (!contentType.empty()) request.headers.emplace_back("Content-Type", std::move(contentType));
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(callback));
}

// The whole body is gathered in memory before it is written, so kMaxBodyBytes limits downloads
// too.
uint64_t WebClient::Download(std::string url, std::string fileName, Callback callback, double timeoutSeconds) {
    WebRequest request;
    request.url = std::move(url);
    request.downloadTo = std::move(fileName);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(callback));
}

// Goes straight to Enqueue because Send takes only a plain callback. The decoding happens on the
// worker, which spares the main thread.
uint64_t WebClient::DownloadImage(std::string url, ImageCallback callback, double timeoutSeconds) {
    WebRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return Enqueue(std::move(request), Entry{nullptr, std::move(callback)}, true);
}

// Main thread only. Every request gets an id, a refused one too, and its callback runs later
// through the queue, never inside this call. Ids start at 1, so 0 is never given out.
uint64_t WebClient::Enqueue(WebRequest request, Entry entry, bool decodeImage) {
    uint64_t id = ++nextId_;
    Job job{id, std::move(request), {}, decodeImage};
    std::string refusal;
    if (!job.request.downloadTo.empty()) {
        auto path = world_.Module<DataFiles>().Resolve(job.request.downloadTo);
        if (path)
            job.savePath = path->string();
        else
            refusal = "download file name refused";
    }
    // Perform passes the address as a C string, which would end at a NUL and ask for a different
    // address from the one given.
    if (job.request.url.find('\0') != std::string::npos) refusal = "address refused";
    for (const auto& [name, value] : job.request.headers) {
        if (!IsToken(name) || HasBreakOrNul(value)) refusal = "header refused";
    }
    // Registered before the refusal is handled, since Deliver treats an id without an entry as
    // cancelled.
    callbacks_.emplace(id, std::move(entry));
    if (!refusal.empty()) {
        Log::Warningf("web request to {}: {}", Redact(job.request.url), refusal);
        Result result;
        result.response.error = refusal;
        PostResult(id, std::move(result));
        return id;
    }
    StartWorkers();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return id;
}

// Erasing the callback alone keeps it from running, even when the result is already on its way.
// The rest saves work: a queued job is removed, and otherwise the id is noted for Cancelled to
// find.
void WebClient::Cancel(uint64_t id) {
    callbacks_.erase(id);
    std::lock_guard lock(mutex_);
    auto queued = std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& j) { return j.id == id; });
    if (queued != jobs_.end())
        jobs_.erase(queued);
    else
        cancelled_.push_back(id);
}

void WebClient::SetWorkerCount(int count) {
    // Ignored once the workers have started; a count below 1 becomes 1, as jobs would otherwise
    // wait for ever.
    if (workers_.empty()) workerCount_ = std::max(1, count);
}

std::string WebClient::Redact(const std::string& url) {
    // The user information is everything before the last "@" ahead of the path, whether or not
    // the address names a scheme (libcurl guesses one); a "?" or "#" in a password must not let
    // part of it through, so only "/" ends the part searched.
    size_t scheme = url.find("://");
    size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    if (scheme == std::string::npos && url.rfind("//", 0) == 0) start = 2;
    size_t slash = url.find('/', start);
    // Without a "/" slash is npos, and rfind then searches the whole address.
    size_t at = url.rfind('@', slash);
    std::string shown = url;
    if (at != std::string::npos && at >= start) shown = url.substr(0, start) + "…@" + url.substr(at + 1);
    size_t cut = shown.find_first_of(std::string_view("?#\0", 3));
    if (cut != std::string::npos) shown = shown.substr(0, cut) + (shown[cut] == '\0' ? "…" : "?…");
    return shown;
}

WebClient& WebClient::Current() {
    return World::Current().Module<WebClient>();
}

void WebClient::StartWorkers() {
    // Threads start with the first accepted request, so a client that sends nothing costs none.
    if (!workers_.empty()) return;
    for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void WebClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The predicate is tested under the lock before each sleep, so spurious wake-ups and
            // jobs queued earlier are both handled.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so other workers can take jobs and the main thread can queue or
        // cancel meanwhile.
        Result result = Perform(job);
        {
            std::lock_guard lock(mutex_);
            // The transfer is over, so a cancel mark for this id has no more use.
            cancelled_.erase(std::remove(cancelled_.begin(), cancelled_.end(), job.id), cancelled_.end());
        }
        if (stopping_) return;
        PostResult(job.id, std::move(result));
    }
}

void WebClient::PostResult(uint64_t id, Result result) {
    std::weak_ptr<bool> alive = alive_;
    // The raw this is used only if the weak pointer still locks. The lambda is mutable so that the
    // result can be moved out of its capture.
    mainQueue_->Post([this, alive, id, result = std::move(result)]() mutable {
        if (alive.lock()) Deliver(id, std::move(result));
    });
}

bool WebClient::Cancelled(uint64_t id) {
    if (stopping_) return true;
    std::lock_guard lock(mutex_);
    return std::find(cancelled_.begin(), cancelled_.end(), id) != cancelled_.end();
}

// Runs one request from start to end on a worker, blocking it. It touches no main-thread state: it
// reads the job and returns the outcome, failures included, in the result.
WebClient::Result WebClient::Perform(const Job& job) {
    Result result;
    WebResponse& response = result.response;
    const WebRequest& request = job.request;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "web client unavailable";
        return result;
    }
    Transfer transfer{&response, [this, id = job.id] { return Cancelled(id); }};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // libcurl takes 0 as no time-out at all, so zero and negative values become 1 ms; 30 seconds
    // give 30000. The limit covers the whole transfer, redirects included.
    long timeoutMs = static_cast<long>(std::max(0.001, request.timeoutSeconds) * 1000.0);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // libcurl calls the progress callback only when this is switched off; without it a cancel
    // would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    switch (request.method) {
        case WebMethod::Get:
            break;
        case WebMethod::Head:
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            break;
        case WebMethod::Post:
        case WebMethod::Put:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // libcurl does not copy these bytes, so the job must outlive the transfer. The size is
            // set apart, so a body with NUL bytes is sent whole.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // Sends the body as a POST does and changes only the method's name.
            if (request.method == WebMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case WebMethod::Delete:
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (headers != nullptr) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // libcurl reads the list during the transfer, so it is freed only afterwards.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    if (code != CURLE_OK) {
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        // tooLarge comes first because libcurl reports that case only as a general write error.
        // Deliver compares against the text "cancelled", so the two must stay the same.
        response.error = transfer.tooLarge                   ? "reply too large"
                         : code == CURLE_ABORTED_BY_CALLBACK ? "cancelled"
                                                             : curl_easy_strerror(code);
        response.body.clear();
        return result;
    }
    response.code = status;
    // Any other reply, such as a 404, leaves the file alone and keeps its body in the response. A
    // failed save sets error, which makes Success() false from here on.
    if (!job.savePath.empty() && response.Success()) {
        if (DataFiles::WriteFileAtomically(job.savePath, reinterpret_cast<const char*>(response.body.data()),
                                           response.body.size())) {
            response.savedTo = request.downloadTo;
            response.body.clear();
        } else {
            response.error = "download cannot be saved";
        }
    }
    if (job.decodeImage && response.Success())
        result.texture = TextureData::Decode(response.body.data(), response.body.size());
    return result;
}

void WebClient::Deliver(uint64_t id, Result result) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return;  // cancelled
    // The entry is moved out and erased before the call, so the callback may send or cancel
    // requests freely and InFlight no longer counts this one.
    Entry entry = std::move(it->second);
    callbacks_.erase(it);
    if (!result.response.Done() && result.response.error != "cancelled") {
        Log::Warningf("web request failed: {}", result.response.error);
    }
    if (entry.imageCallback)
        entry.imageCallback(result.texture, result.response);
    else if (entry.callback)
        entry.callback(result.response);
}

}  // namespace engine
