/*
 * Drives CoroutineSystem one frame at a time against a loopback HTTP server and files in a
 * temporary folder. The fixture puts the component on a scene object and records log messages;
 * Download starts a request and runs frames until its callback has been called. Outcomes are
 * judged by the response and by the recorded lines, so tests that make several downloads clear
 * those lines in between. The other tests count frames to pin when notifications, init steps and
 * destruction take effect.
 */
#include "tests/support/CoreTempFolder.h"
#include "tests/support/TestServers.h"
#include "tests/support/MvcFixture.h"
#include "core/download/CoroutineSystem.h"
#include "core/mvc/DefaultNotication.h"
#include "core/services/IGDSManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include <chrono>
#include <fstream>

namespace mvctest {

namespace {
struct Line {
    std::string text;
    engine::LogType type;
};

class CoroutineSystemTest : public MvcTest {
protected:
    void SetUp() override
    {
        MvcTest::SetUp();
        // The hook is set before the component is created, so messages from its start are recorded
        // too. The id is kept because the lambda holds this and has to be removed in TearDown.
        logId = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType t) { lines.push_back({ m, t }); });
        host = engine::SceneObject::Create("CoroutineSystem");
        system = host->AddComponent<CoroutineSystem>();
        app.Step(); // the first frame has no length
    }
    void TearDown() override
    {
        // Removed first, so that nothing logged during the rest of the teardown is written into a
        // fixture on its way out.
        engine::Log::Remove(logId);
        MvcTest::TearDown();
    }
    // Runs frames until done or a real-time limit: the server answers on its own thread.
    bool PumpUntil(const std::function<bool()>& done)
    {
        // The limit uses real time because the app's clock is manual and says nothing about how
        // long the server takes. A steady clock is not moved by changes to the system time.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            app.Step();
        }
        return true;
    }
    // Gives an empty result if no callback came within the limit, so callers assert it before
    // reading. A failed download still counts as an answer: its callback runs with result 0.
    std::optional<DownLoadResponse> Download(const std::string& url, DownLoadType type, bool useWWW = false)
    {
        std::optional<DownLoadResponse> got;
        DownLoadRequest request;
        // The response has to carry this tag and the type back, which lets a caller tell its
        // downloads apart.
        request.tag = "building";
        request.Type = type;
        CoroutineSystem::Instance().SyncDownload(url, [&](const DownLoadResponse& r) { got = r; }, request, useWWW);
        EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
        return got;
    }
    std::vector<std::string> Texts(engine::LogType type) const
    {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.type == type)
                out.push_back(l.text);
        return out;
    }

    // Members are destroyed in reverse order, so the component and its object go before the app,
    // and the folder goes last, when nothing uses its files any more.
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    engine::Log::Id logId {};
    std::vector<Line> lines;
    std::shared_ptr<engine::SceneObject> host;
    std::shared_ptr<CoroutineSystem> system;
};

// Notes the frame in which each init method is called; -1 means that it has not been called.
struct FakeGds final : Proxy, IGDSManager {
    FakeGds() : Proxy(IGDSManager::NAME) { }
    void InitWordFilter() override { wordFilterFrame = engine::Time::FrameCount(); }
    void InitI18n() override { i18nFrame = engine::Time::FrameCount(); }
    int64_t wordFilterFrame { -1 }, i18nFrame { -1 };
};
}

// Uses no fixture, so no component exists when the instance is asked for.
TEST(CoroutineSystemInstance, MissingInstanceIsAnError)
{
    // The message is part of what is checked, so the exception is caught by hand; EXPECT_THROW
    // would test only its type.
    try {
        CoroutineSystem::Instance();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "you should put it on gameobject in scene!");
    }
}

TEST_F(CoroutineSystemTest, SecondInstanceDestroysItsOwnObject)
{
    EXPECT_EQ(&CoroutineSystem::Instance(), system.get());
    auto second = engine::SceneObject::Create("again");
    // The newcomer gives way: its object is destroyed, and the first component stays the instance.
    // An object that carries anything else must therefore not be given a second CoroutineSystem.
    second->AddComponent<CoroutineSystem>();
    app.Step();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(host->IsDestroyed());
    EXPECT_EQ(&CoroutineSystem::Instance(), system.get());
}

TEST_F(CoroutineSystemTest, DelayedNotificationIsSentAtTheEndOfTheFrame)
{
    std::vector<std::string> heard;
    F().RegisterMediator(std::make_shared<TestMediator>("M", NotificationInterests { { "loadMapEnd", [&](auto& n) {
                                                                                    heard.push_back(n->Name());
                                                                                    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultNotication>(n));
                                                                                } } }));
    CoroutineSystem::Instance().DelaySendNotification("loadMapEnd");
    // Nothing may be heard during the call itself; the handler runs only once the frame has been
    // stepped.
    EXPECT_TRUE(heard.empty());
    app.Step();
    EXPECT_EQ(heard, std::vector<std::string> { "loadMapEnd" });
    // Two more frames show that the notification is not sent again.
    app.StepFrames(2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CoroutineSystemTest, StepwiseInitRunsOneStepAFrame)
{
    auto gds = std::make_shared<FakeGds>();
    // Registered before the call, because the first init step already runs inside it.
    F().RegisterProxy(gds);
    int64_t doneFrame = -1;
    const int64_t callFrame = engine::Time::FrameCount();
    // If the call is made in frame 10, the word filter is set up at once in frame 10, the texts in
    // frame 11, and the callback runs in frame 12. Spreading the steps keeps them from sharing one
    // frame. The three frames run below are one more than needed.
    CoroutineSystem::Instance().PollingInitGDS([&] { doneFrame = engine::Time::FrameCount(); });
    EXPECT_EQ(gds->wordFilterFrame, callFrame);
    EXPECT_EQ(doneFrame, -1);
    app.StepFrames(3);
    EXPECT_EQ(gds->i18nFrame, callFrame + 1);
    EXPECT_EQ(doneFrame, callFrame + 2);
}

TEST_F(CoroutineSystemTest, HttpDownloadsByKind)
{
    webtest::LoopbackServer server { webtest::LoopbackServer::Kind::Http };
    server.Route("/table.csv", 200, "id,name\n1,a");
    auto png = [] {
        // The sides differ, so a mix-up of width and height would show.
        engine::Texture2D t(2, 3);
        return t.EncodeToPNG();
    }();
    server.Route("/pic.png", 200, std::string(png.begin(), png.end()));

    struct Case {
        const char* path;
        DownLoadType type;
        std::function<void(const DownLoadResponse&)> check;
    };
    // The type held in data depends on the kind: a string for TXT, a byte vector for BINARY and a
    // shared texture for IMAGE. Casting to another type throws std::bad_any_cast. BUNDLE and AUDIO
    // finish here with result 1 and no data, so callers must not take result 1 as proof that data
    // is set.
    const Case cases[] = {
        { "/table.csv?v=3&text=secret+chat", DownLoadType::TXT, [](const DownLoadResponse& r) { EXPECT_EQ(std::any_cast<std::string>(r.data), "id,name\n1,a"); } },
        { "/table.csv", DownLoadType::BINARY, [](const DownLoadResponse& r) {
             auto bytes = std::any_cast<std::vector<uint8_t>>(r.data);
             EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "id,name\n1,a");
         } },
        { "/pic.png", DownLoadType::IMAGE, [](const DownLoadResponse& r) {
             auto texture = std::any_cast<std::shared_ptr<engine::Texture2D>>(r.data);
             ASSERT_TRUE(texture);
             EXPECT_EQ(texture->Width(), 2);
             EXPECT_EQ(texture->Height(), 3);
         } },
        { "/table.csv", DownLoadType::BUNDLE, [](const DownLoadResponse& r) { EXPECT_FALSE(r.data.has_value()); } },
        { "/table.csv", DownLoadType::AUDIO, [](const DownLoadResponse& r) { EXPECT_FALSE(r.data.has_value()); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The check at the end expects exactly one info line, so those of the case before have to
        // go.
        lines.clear();
        auto r = Download(server.Url("http", c.path), c.type);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, 1);
        EXPECT_EQ(r->tag, "building");
        EXPECT_EQ(r->Type, c.type);
        EXPECT_TRUE(r->headers.empty());
        c.check(*r);
        // The logged address ends before the question mark, since a query can carry private text
        // such as the chat line in the first case. Without a question mark, find returns npos and
        // substr keeps the whole path.
        const std::string url = server.Url("http", std::string(c.path).substr(0, std::string(c.path).find('?')));
        EXPECT_EQ(Texts(engine::LogType::Info), std::vector<std::string> { "download from=>" + url });
    }
}

TEST_F(CoroutineSystemTest, PicturesThatAreNoReadableImageFailWithoutATexture)
{
    webtest::LoopbackServer server { webtest::LoopbackServer::Kind::Http };
    struct Case {
        const char* what;
        std::string body;
    };
    // The bodies contain zero bytes, so each is given with its length; without it the string would
    // end at the first zero. The length has to be changed along with the literal. Some literals
    // are split because a hex escape would otherwise take in a following letter that is also a hex
    // digit.
    const Case cases[] = {
        // Once read past its buffer by the decoder.
        { "a 16-bit PGM", std::string("P5\n1 1\n510\n\0", 12) },
        // Once made the decoder ask for 1.9 GB.
        { "a PNG whose chunk declares 1.9 GB",
            std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x03\0\0\0\x01\x08\x02\0\0\0\x94\x82hash\0\x12IDATx\x9c"
                        "c``dbfaec\xe7\0\0\0\x82\0%^z\xba\xeb\0\0\xff\xff~\xfd\x7f\xed\xaa\x0b`\x82",
                75) },
        // Once copied to a null pointer: a paletted PNG with an empty IDAT.
        { "a paletted PNG with an empty IDAT",
            std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x02\x08\x03\0\0\0Eh\xfd\x16\0\0\0\x09PLTE\xff\0\0\0\xff\0\0\0\xff-J\xcd"
                        "\x8a\0\0\0\0IDAT5\xaf\x06\x1e\0\0\0\0IEND\xae" "B`\x82",
                78) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Route("/bad.png", 200, c.body);
        const auto file = folder.data / "bad.png";
        // Binary mode keeps newline bytes as they are. The stream is a temporary and closes at the
        // end of this statement, so the file is complete before it is downloaded.
        std::ofstream(file, std::ios::binary) << c.body;
        // The same body goes through both download paths: HTTP, and the engine's own path for the
        // file address.
        for (const std::string& url : { server.Url("http", "/bad.png"), "file://" + file.string() }) {
            lines.clear();
            auto r = Download(url, DownLoadType::IMAGE, url.starts_with("file:"));
            ASSERT_TRUE(r);
            // The transfer itself succeeds; it is the unreadable picture that makes the result 0.
            // A caller sees it like any other failed download, with no texture to use.
            EXPECT_EQ(r->result, 0);
            EXPECT_FALSE(r->data.has_value());
            EXPECT_EQ(Texts(engine::LogType::Error).size(), 1u);
            auto warnings = Texts(engine::LogType::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(warnings[0].starts_with("download from=>" + url + " is no readable image")) << warnings[0];
        }
    }
}

TEST_F(CoroutineSystemTest, FailedDownloadsReachTheCallbackWithAWarning)
{
    webtest::LoopbackServer server { webtest::LoopbackServer::Kind::Http };
    // No route is set, so the server answers with an HTTP error. The expected warning has the
    // address without its query.
    auto r = Download(server.Url("http", "/missing.csv?key=abc"), DownLoadType::TXT);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->result, 0);
    EXPECT_FALSE(r->data.has_value());
    auto warnings = Texts(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // Only the start is compared, because the elapsed time after it differs from run to run.
    EXPECT_TRUE(warnings[0].starts_with("download from=>" + server.Url("http", "/missing.csv") + " Error =>Not Found , time=")) << warnings[0];

    // Nobody listens on the port of a server that is gone: the request ends in error.
    std::string refused;
    {
        webtest::LoopbackServer gone { webtest::LoopbackServer::Kind::Http };
        refused = gone.Url("http", "/x.csv?q=1");
    }
    lines.clear();
    r = Download(refused, DownLoadType::TXT);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->result, 0);
    warnings = Texts(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("Request Finished with Error! ")) << warnings[0];
    // With no answer at all the warning has another form than for an HTTP error, but the address
    // is cut at the question mark here too.
    EXPECT_NE(warnings[0].find(" Url = " + refused.substr(0, refused.find('?')) + " , time="), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("q=1"), std::string::npos);
}

TEST_F(CoroutineSystemTest, EngineDownloadPath)
{
    const auto file = folder.data / "version.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // download starts.
    std::ofstream(file) << "{\"v\":1}";
    auto r = Download("file://" + file.string(), DownLoadType::TXT, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->result, 1);
    EXPECT_EQ(std::any_cast<std::string>(r->data), "{\"v\":1}");
    auto info = Texts(engine::LogType::Info);
    ASSERT_EQ(info.size(), 1u);
    // On this path the elapsed time follows the address directly, in the same line.
    EXPECT_TRUE(info[0].starts_with("download from=>file://" + file.string() + "costtime=>")) << info[0];

    lines.clear();
    // A missing file still reaches the callback, with result 0 and one logged error.
    r = Download("file://" + (folder.data / "absent.json").string(), DownLoadType::TXT, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->result, 0);
    EXPECT_EQ(Texts(engine::LogType::Error).size(), 1u);
}

TEST_F(CoroutineSystemTest, DestroyedHostCancelsItsDownloads)
{
    webtest::LoopbackServer server { webtest::LoopbackServer::Kind::Http };
    server.Route("/slow", 200, "x");
    bool called = false;
    CoroutineSystem::Instance().SyncDownload(server.Url("http", "/slow"), [&](const DownLoadResponse&) { called = true; }, DownLoadRequest {});
    // No frame has run since the request was started, so its callback cannot have been called yet.
    // DestroyImmediate removes the host at once instead of leaving that to a later frame.
    engine::SceneObject::DestroyImmediate(host);
    // These frames give a late answer the chance to arrive; it must not reach the callback, whose
    // owner may be gone along with the host.
    app.StepFrames(5);
    EXPECT_FALSE(called);
    // The fixture still holds the component through system, so it is the destruction of the host
    // that clears the instance, not the release of the last pointer.
    EXPECT_THROW(CoroutineSystem::Instance(), std::runtime_error);
}

}
