// The photo channel: the live component, pictures from Base64 under the untrusted-image
// rule, and the multipart upload against a loopback server.
#include "core/text/Digest.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "platform/native/UploadSystem.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServers.h"
#include <gtest/gtest.h>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace {

using webtest::LoopbackServer;

// Makes a real PNG of a known size by encoding a texture, so the decoder under test gets valid
// input and the test can check the dimensions that come out.
std::string PngBase64(int width, int height)
{
    engine::Texture2D picture(width, height);
    const auto png = picture.EncodeToPNG();
    return Utils::StringToBase64(std::string(png.begin(), png.end()));
}

class UploadSystemTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Runs while the application member still exists, so the components go before the engine
        // does. The upload address is static and must be cleared too, as another test relies on
        // there being none.
        for (auto& o : objects)
            engine::SceneObject::DestroyImmediate(o);
        UploadSystem::uploadUrlForTests.clear();
    }
    std::shared_ptr<UploadSystem> Create()
    {
        // The vector owns the scene object. Without that entry nothing in the fixture would keep
        // it until TearDown destroys it.
        return objects.emplace_back(engine::SceneObject::Create("UploadSystem"))->AddComponent<UploadSystem>();
    }
    // Frames until the log holds part, or five real seconds.
    bool FramesUntil(const LogCapture& log, const std::string& part)
    {
        // The deadline uses real time because the loopback server answers in real time, while the
        // application's clock is manual and moves only with Step.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (log.Count(part) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            app.Step();
        }
        return true;
    }

    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    std::vector<std::shared_ptr<engine::SceneObject>> objects;
};

TEST_F(UploadSystemTest, InstanceFailsBeforeAnyComponentAndALaterComponentReplacesTheLive)
{
    // Caught by hand so that the message can be compared. FAIL returns from the test and does not
    // throw, so the handler sees only what Instance threw.
    try {
        UploadSystem::Instance();
        FAIL() << "no component is live";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), UploadSystem::NO_COMPONENT);
    }
    auto first = Create();
    EXPECT_EQ(UploadSystem::Instance(), first);
    auto second = Create();
    // The first component still exists here, so the newest one wins even while an older one is
    // alive.
    EXPECT_EQ(UploadSystem::Instance(), second);
}

TEST_F(UploadSystemTest, APickedPictureReachesTheCallbackAtItsSizeAndWithoutOneIsDropped)
{
    auto upload = Create();
    LogCapture log;
    // No callback is set yet. True shows that the method was found by its name, and the picture is
    // dropped without an error.
    EXPECT_TRUE(upload->CallByName("PickImageCallBack_Base64", PngBase64(6, 3)));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    std::vector<std::pair<int, int>> got;
    upload->m_callback = [&](const std::shared_ptr<engine::Texture2D>& t) { got.emplace_back(t->Width(), t->Height()); };
    upload->CallByName("PickImageCallBack_Base64", PngBase64(6, 3));
    // Width and height differ, so swapping them would show. The single entry also proves that the
    // earlier picture was not kept and delivered late.
    EXPECT_EQ(got, (std::vector<std::pair<int, int>> { { 6, 3 } }));
}

TEST_F(UploadSystemTest, TextThatIsNoPictureYieldsTheUnloaded4x4TextureAndAnError)
{
    const char* cases[] = {
        "not base64!", // not Base64
        "aGVsbG8gd29ybGQ=", // Base64 of text, no PNG signature
        "iVBORw0KGgo=", // the PNG signature and nothing else
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        // The three inputs fail one step later each: at the Base64, at the signature, and at the
        // image data after it. All give a usable texture instead of null, with exactly one error
        // logged.
        auto tex = UploadSystem::Base64StringToTexture2D(text);
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->Width(), 4);
        EXPECT_EQ(tex->Height(), 4);
        EXPECT_EQ(tex->Format(), engine::TextureFormat::ARGB32);
        EXPECT_FALSE(tex->MipChain());
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    }
}

TEST_F(UploadSystemTest, TheUploadPostsTheMultipartFormAndLogsFinishOrTheError)
{
    LoopbackServer web { LoopbackServer::Kind::Http };
    web.Route("/upload", 200, "ok");
    auto upload = Create();
    auto tex = std::make_shared<engine::Texture2D>(2, 2);
    {
        LogCapture log;
        UploadSystem::uploadUrlForTests = web.Url("http", "/upload");
        // Starting the coroutine does not finish the upload; the frames stepped in FramesUntil
        // carry it on.
        upload->StartCoroutine(upload->UpLoadFile(tex));
        ASSERT_TRUE(FramesUntil(log, "Finish"));
        const auto request = web.LastRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->method, "POST");
        // rfind from position 0 is a "starts with" test, needed because the header goes on with a
        // boundary that is not known beforehand.
        EXPECT_EQ(request->contentType.rfind("multipart/form-data", 0), 0u);
        // The escape ends after 89, since P is no hexadecimal digit, so the last part looks for
        // the raw PNG signature in the body: the picture is sent as bytes, not as Base64.
        for (const char* part : { "name=\"enctype\"", "multipart/form-data", "name=\"fileUpload\"; filename=\"filename\"", "Content-Type: image/png", "\x89PNG" })
            EXPECT_NE(request->body.find(part), std::string::npos) << part;
    }
    {
        // A fresh capture, so lines from the first upload cannot satisfy this wait. The path has
        // no route, and the server's 404 must reach the log as an error.
        LogCapture log;
        UploadSystem::uploadUrlForTests = web.Url("http", "/missing");
        upload->StartCoroutine(upload->UpLoadFile(tex));
        ASSERT_TRUE(FramesUntil(log, "photo upload failed: "));
        EXPECT_TRUE(log.Has(engine::LogType::Error, "photo upload failed: 404"));
    }
}

TEST_F(UploadSystemTest, WithoutAHostNothingIsPostedAndOneLineSaysSo)
{
    LoopbackServer web { LoopbackServer::Kind::Http };
    auto upload = Create();
    LogCapture log;
    EXPECT_EQ(UploadSystem::UPLOAD_PHOTO_IP(), "");
    upload->StartCoroutine(upload->UpLoadFile(std::make_shared<engine::Texture2D>(2, 2)));
    app.Step();
    EXPECT_EQ(log.Count("photo upload: no upload host configured"), 1);
    // The server is running but its address was never handed over; zero connections show that the
    // upload stopped before the network, not that it failed there.
    EXPECT_EQ(web.Accepted(), 0);
}

}
