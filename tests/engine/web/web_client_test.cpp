#include "engine/web/web_client.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/files/data_files.h"

namespace engine {
namespace {

// A 2x1 24-bit BMP: a red pixel then a blue one.
std::string TinyBmp() {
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
            res.set_content(req.get_header_value("X-Token") + "|" + req.get_header_value("Content-Type") + "|" + req.body,
                            "text/plain");
        });
        server_.Get("/image.bmp", [](const httplib::Request&, httplib::Response& res) { res.set_content(TinyBmp(), "image/bmp"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.set_content("late", "text/plain");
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
bool StepUntil(World& world, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class WebClientTest : public ::testing::Test {
protected:
    LocalServer server;
    std::optional<WebResponse> reply;
    std::thread::id replyThread;
    World world;
    WebClient& web = world.Module<WebClient>();

    WebClient::Callback Keep() {
        return [this](const WebResponse& r) {
            reply = r;
            replyThread = std::this_thread::get_id();
        };
    }
    bool Wait() { return StepUntil(world, [this] { return reply.has_value(); }); }
};

TEST_F(WebClientTest, GetReportsCodeHeadersAndBodyOnTheMainThread) {
    struct Case {
        const char* path;
        int64_t code;
        bool success;
        const char* body;
    };
    for (const Case& c : {Case{"/ok", 200, true, "hello"}, Case{"/missing", 404, false, "nope"}, Case{"/broken", 500, false, "oops"}}) {
        SCOPED_TRACE(c.path);
        reply.reset();
        web.Get(server.Url(c.path), Keep());
        ASSERT_TRUE(Wait());
        EXPECT_TRUE(reply->Done());
        EXPECT_EQ(reply->code, c.code);
        EXPECT_EQ(reply->Success(), c.success);
        EXPECT_EQ(reply->Text(), c.body);
        EXPECT_EQ(replyThread, std::this_thread::get_id());
    }
    reply.reset();
    web.Get(server.Url("/ok"), Keep());
    ASSERT_TRUE(Wait());
    EXPECT_EQ(reply->Header("date"), "Wed, 30 Dec 2026 06:00:00 GMT");
    EXPECT_EQ(reply->Header("X-GAME"), "brannic");
    EXPECT_EQ(web.InFlight(), 0u);
}

TEST_F(WebClientTest, PostSendsHeadersAndBody) {
    WebRequest request;
    request.url = server.Url("/echo");
    request.method = WebMethod::Post;
    request.headers = {{"X-Token", "abc"}, {"Content-Type", "application/json"}};
    request.body = R"({"score":3})";
    web.Send(request, Keep());
    ASSERT_TRUE(Wait());
    EXPECT_EQ(reply->Text(), R"(abc|application/json|{"score":3})");
}

TEST_F(WebClientTest, NoReplyWithinTheTimeOutIsReportedAsATimeOut) {
    web.Get(server.Url("/slow"), Keep(), 0.2);
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(reply->Done());
    EXPECT_TRUE(reply->timedOut);
    EXPECT_EQ(reply->code, 0);
}

TEST_F(WebClientTest, ARefusedConnectionAndABadHeaderAreFailuresNotReplies) {
    web.Get("http://127.0.0.1:1/none", Keep(), 5);
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(reply->Done());
    EXPECT_FALSE(reply->timedOut);

    reply.reset();
    WebRequest injected;
    injected.url = server.Url("/ok");
    injected.headers = {{"X-Evil", "a\r\nHost: elsewhere"}};
    web.Send(injected, Keep());
    EXPECT_FALSE(reply.has_value()) << "even a refusal answers on a later frame";
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(reply->Done());
}

TEST_F(WebClientTest, DownloadsSaveIntoTheDataFolderOnlyOnSuccess) {
    auto& files = world.Module<DataFiles>();
    web.Download(server.Url("/ok"), "caches/page.txt", Keep());
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(reply->Success());
    EXPECT_EQ(reply->savedTo, "caches/page.txt");
    EXPECT_EQ(files.ReadText("caches/page.txt"), "hello");

    reply.reset();
    web.Download(server.Url("/missing"), "caches/page.txt", Keep());
    ASSERT_TRUE(Wait());
    EXPECT_EQ(reply->code, 404);
    EXPECT_EQ(files.ReadText("caches/page.txt"), "hello") << "a failed download keeps the old file";

    reply.reset();
    web.Download(server.Url("/ok"), "../escape.txt", Keep());
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(reply->Done());
}

TEST_F(WebClientTest, ImagesAreDecodedIntoTextures) {
    std::optional<TextureData> texture;
    bool heard = false;
    auto keepImage = [&](const std::optional<TextureData>& t, const WebResponse&) {
        texture = t;
        heard = true;
    };
    web.DownloadImage(server.Url("/image.bmp"), keepImage);
    ASSERT_TRUE(StepUntil(world, [&] { return heard; }));
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 1);
    EXPECT_EQ(texture->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));

    heard = false;
    web.DownloadImage(server.Url("/ok"), keepImage);
    ASSERT_TRUE(StepUntil(world, [&] { return heard; }));
    EXPECT_FALSE(texture.has_value()) << "text is no image";
}

TEST_F(WebClientTest, ACancelledRequestNeverCallsBack) {
    bool called = false;
    uint64_t slow = web.Get(server.Url("/slow"), [&](const WebResponse&) { called = true; }, 10);
    web.Get(server.Url("/ok"), Keep());
    web.Cancel(slow);
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(StepUntil(world, [&] { return web.InFlight() == 0; }));
    EXPECT_FALSE(called);
}

TEST(WebClient, RedactsQueriesAndCredentialsFromLoggedAddresses) {
    EXPECT_EQ(WebClient::Redact("https://user:pw@host.test/a?key=secret"), "https://…@host.test/a?…");
    EXPECT_EQ(WebClient::Redact("http://127.0.0.1/a"), "http://127.0.0.1/a");
}

}  // namespace
}  // namespace engine
