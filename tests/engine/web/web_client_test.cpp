#include "engine/web/web_client.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/files/data_files.h"
#include "tests/engine/web/local_server.h"

namespace engine {
namespace {

using testing_web::LocalServer;
using testing_web::StepUntil;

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
    bool Wait() {
        return StepUntil(world, [this] { return reply.has_value(); });
    }
};

TEST_F(WebClientTest, GetReportsCodeHeadersAndBodyOnTheMainThread) {
    struct Case {
        const char* path;
        int64_t code;
        bool success;
        const char* body;
    };
    for (const Case& c :
         {Case{"/ok", 200, true, "hello"}, Case{"/missing", 404, false, "nope"}, Case{"/broken", 500, false, "oops"}}) {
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

TEST_F(WebClientTest, ASlowServerDoesNotHoldUpTheFrames) {
    const int64_t sent = world.time.frameCount;
    web.Get(server.Url("/slowish"), Keep(), 10);
    web.Get(server.Url("/ok"), [](const WebResponse&) {});
    ASSERT_TRUE(Wait());
    EXPECT_EQ(reply->Text(), "worth the wait");
    EXPECT_GT(world.time.frameCount - sent, 10) << "frames kept running while the reply was on its way";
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
    uint64_t slow = web.Get(
        server.Url("/slow"), [&](const WebResponse&) { called = true; }, 10);
    web.Get(server.Url("/ok"), Keep());
    web.Cancel(slow);
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(StepUntil(world, [&] { return web.InFlight() == 0; }));
    EXPECT_FALSE(called);
}

TEST(WebClient, RedactsQueriesAndCredentialsFromLoggedAddresses) {
    EXPECT_EQ(WebClient::Redact("https://user:pw@host.test/a?key=secret"), "https://…@host.test/a?…");
    EXPECT_EQ(WebClient::Redact("http://127.0.0.1/a"), "http://127.0.0.1/a");
    struct Case {
        const char* url;
        const char* shown;
    };
    const Case cases[] = {
        {"https://user:pw@host.test", "https://…@host.test"},
        {"user:pw@host.test/a", "…@host.test/a"},  // no scheme: libcurl guesses one
        {"//user:pw@host.test/a", "//…@host.test/a"},
        {"https://user:p@ss@host.test/a", "https://…@host.test/a"},
        {"https://user:p?ss@host.test/a", "https://…@host.test/a"},
        {"https://user:p#ss@host.test/", "https://…@host.test/"},
        {"https://host.test/a@b", "https://host.test/a@b"},  // an "@" in the path is no user
        {"https://host.test/a#part", "https://host.test/a?…"},
    };
    for (const Case& c : cases) EXPECT_EQ(WebClient::Redact(c.url), c.shown) << c.url;
}

TEST_F(WebClientTest, NulsAndHeaderNamesThatAreNoTokensAreRefusedBeforeSending) {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        std::string url;
        Headers headers;
    };
    const std::string ok = server.Url("/ok");
    const Case cases[] = {
        {"NUL in the address", ok + std::string("\0/elsewhere", 11), {}},
        {"NUL in a header value", ok, {{"X-Token", std::string("abc\0def", 7)}}},
        {"NUL in a header name", ok, {{std::string("X\0Y", 3), "1"}}},
        {"space in a header name", ok, {{"X Token", "1"}}},
        {"colon in a header name", ok, {{"X-Token: a", "1"}}},
        {"empty header name", ok, {{"", "1"}}},
        {"separator in a header name", ok, {{"X(Token)", "1"}}},
        {"byte past ASCII in a header name", ok, {{"X-T\xc3\xa9", "1"}}},
        {"line break in a header name", ok, {{"X-Token\r\nHost", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply.reset();
        WebRequest request;
        request.url = c.url;
        request.headers = c.headers;
        web.Send(request, Keep());
        ASSERT_TRUE(Wait());
        EXPECT_FALSE(reply->Done());
        EXPECT_NE(reply->error.find("refused"), std::string::npos) << reply->error;
    }
    // Every token character is allowed in a name, and a refusal logs the address without its user.
    reply.reset();
    WebRequest request;
    request.url = server.Url("/echo");
    request.method = WebMethod::Post;
    request.headers = {{"X-Token", "a b:c"}, {"!#$%&'*+-.^_`|~09az", "1"}};
    web.Send(request, Keep());
    ASSERT_TRUE(Wait());
    EXPECT_EQ(reply->Text(), "a b:c|application/x-www-form-urlencoded|");

    LogCapture capture;
    reply.reset();
    request.url = "http://player:hunter2@127.0.0.1:1/none";
    request.headers = {{"Bad Name", "1"}};
    web.Send(request, Keep());
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "http://…@127.0.0.1:1/none"));
    EXPECT_FALSE(capture.Contains("hunter2"));
}

}  // namespace
}  // namespace engine
