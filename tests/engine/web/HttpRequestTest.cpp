/*
 * Drives HttpRequest against loopback servers, from plain GET and form POST to time-outs, aborts,
 * destruction in mid-flight, certificate checks and redirects. A transfer runs on another thread
 * and posts its result to the main queue, so OnFinished runs only when the main thread pumps that
 * queue, through PumpUntil, RunPending or Application::Step. Several tests depend on exactly when
 * that pumping happens. The fixture collects each delivered response in one vector, so a duplicate
 * or a stray delivery shows up as a wrong count.
 */
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/web/HttpRequest.h"
#include "tests/support/TestServers.h"
#include <gtest/gtest.h>
#include <thread>

using namespace engine;
using webtest::LoopbackServer;
using webtest::PumpUntil;

namespace {

// Shared by the plain http tests. The callbacks made here capture the fixture, which outlives the
// requests because the tests hold those as locals.
struct HttpTest : ::testing::Test {
    LoopbackServer web { LoopbackServer::Kind::Http };
    std::vector<HttpResponse> results;
    bool offMainThread { false };

    std::unique_ptr<HttpRequest> Make(const std::string& url, HttpRequest::Method method = HttpRequest::Method::Get)
    {
        auto request = std::make_unique<HttpRequest>(url, method);
        request->OnFinished = [this](const HttpResponse& r) {
            // Or-ing keeps a single off-thread call on record until the test checks the flag at
            // its end.
            offMainThread |= !IsMainThread();
            results.push_back(r);
        };
        return request;
    }
    // Sends and waits for the one result.
    HttpResponse Fetch(HttpRequest& request)
    {
        // Expects rather than asserts, because a fatal assertion can only be used in a function
        // that returns void. That is also why an empty result list is handled at the return.
        EXPECT_TRUE(request.Send());
        // The results must be empty on entry: an older one would end this wait at once and be
        // returned as the new one.
        EXPECT_TRUE(PumpUntil([&] { return !results.empty(); }));
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? HttpResponse {} : results.back();
    }
};

}

TEST_F(HttpTest, GetDeliversStatusHeadersAndBodyAsTextAndBytes)
{
    const std::string bytes { '\0', '\x01', '\xfe', 'x' };
    web.Route("/text", 200, "hello world");
    web.Route("/bytes", 200, bytes, "application/octet-stream");
    auto text = Make(web.Url("http", "/text"));
    HttpResponse r = Fetch(*text);
    EXPECT_EQ(r.State, RequestState::Finished);
    EXPECT_TRUE(r.IsSuccess);
    EXPECT_EQ(r.StatusCode, 200);
    EXPECT_EQ(r.Message, "OK");
    EXPECT_EQ(r.DataAsText(), "hello world");
    EXPECT_EQ(r.Headers["content-type"], "text/plain");
    EXPECT_EQ(text->State(), RequestState::Finished);
    EXPECT_EQ(web.LastRequest()->cacheControl, "no-cache");

    // Without this the second Fetch would see the first response and not wait for its own.
    results.clear();
    auto binary = Make(web.Url("http", "/bytes"));
    r = Fetch(*binary);
    EXPECT_EQ(r.Data, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_FALSE(offMainThread);
}

TEST_F(HttpTest, NotFoundFinishesWithoutSuccess)
{
    auto request = Make(web.Url("http", "/missing"));
    const HttpResponse r = Fetch(*request);
    // Finished means that a complete answer arrived, whatever its status. The 404 shows only in
    // IsSuccess and StatusCode, and the body of the error page is still delivered.
    EXPECT_EQ(r.State, RequestState::Finished);
    EXPECT_FALSE(r.IsSuccess);
    EXPECT_EQ(r.StatusCode, 404);
    EXPECT_EQ(r.Message, "Not Found");
    EXPECT_EQ(r.DataAsText(), "no such page");
}

TEST_F(HttpTest, PostSendsAMultipartForm)
{
    web.Route("/upload", 200, "stored");
    auto request = Make(web.Url("http", "/upload"), HttpRequest::Method::Post);
    request->AddField("user", "42");
    request->AddBinaryData("picture", { 'P', 'N', 'G', 0 }, "me.png", "image/png");
    const HttpResponse r = Fetch(*request);
    EXPECT_TRUE(r.IsSuccess);
    const auto seen = web.LastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_TRUE(seen->contentType.starts_with("multipart/form-data; boundary=")) << seen->contentType;
    // The blank line ends the part's headers, and the line break after 42 belongs to the boundary
    // that follows.
    EXPECT_NE(seen->body.find("name=\"user\"\r\n\r\n42\r\n"), std::string::npos) << seen->body;
    // The zero byte is appended separately because a literal converted to a string would stop at
    // it, and the search would no longer prove that binary data goes through whole.
    EXPECT_NE(seen->body.find("name=\"picture\"; filename=\"me.png\"\r\nContent-Type: image/png\r\n\r\nPNG" + std::string(1, '\0')), std::string::npos);
}

TEST_F(HttpTest, FailuresEndInTheirState)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    webtest::UnacceptedPort unaccepted;
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(webtest::ClosedPort()) + "/";
    const std::string hangingUrl = "http://127.0.0.1:" + std::to_string(unaccepted.Port()) + "/";
    // One row for each way to fail: a refused connection, one that is never established, a server
    // that accepts but stays silent, and a scheme that is not allowed. The two time-outs end in
    // different states, so a caller can tell them apart.
    const struct {
        std::string url;
        RequestState state;
    } cases[] = {
        { refusedUrl, RequestState::Error },
        { hangingUrl, RequestState::ConnectionTimedOut },
        { silent.Url("http", "/slow"), RequestState::ProcessingTimedOut },
        // Game-supplied URLs never read local files.
        { "file:///etc/hostname", RequestState::Error },
    };
    for (const auto& c : cases) {
        results.clear();
        auto request = Make(c.url);
        // Both limits are set for all rows, but only the hanging and the silent one run into them.
        request->ConnectTimeout = 0.3;
        request->Timeout = 0.3;
        const HttpResponse r = Fetch(*request);
        EXPECT_EQ(r.State, c.state) << c.url << ": " << r.Error;
        EXPECT_FALSE(r.IsSuccess) << c.url;
        EXPECT_FALSE(r.Error.empty()) << c.url;
        EXPECT_TRUE(r.Data.empty()) << c.url;
    }
}

TEST_F(HttpTest, AbortDeliversOneAbortedResult)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    auto request = Make(silent.Url("http"));
    request->Send();
    ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() == 1; }));
    request->Abort();
    // The second call must not produce a second result.
    request->Abort();
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return silent.Ended() == 1; }));
    // Runs whatever is still queued before the count, so a late extra result would be seen.
    MainQueue().RunPending();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].State, RequestState::Aborted);
    EXPECT_EQ(request->State(), RequestState::Aborted);
}

TEST_F(HttpTest, AbortAfterTheResultWasPostedStillEndsAborted)
{
    web.Route("/", 200, "fast");
    auto request = Make(web.Url("http"));
    // Starts from an empty queue, so that the wait below ends on what this request posts and not
    // on something older.
    MainQueue().RunPending();
    request->Send();
    // WaitFor does not run the queue, unlike PumpUntil. The result is therefore posted but not yet
    // delivered when Abort is called, which is the moment this test is about.
    ASSERT_TRUE(webtest::WaitFor([] { return !MainQueue().Empty(); }));
    ASSERT_TRUE(results.empty());
    request->Abort();
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
    // The abort wins over the successful response that was already waiting in the queue.
    EXPECT_EQ(results[0].State, RequestState::Aborted);
    EXPECT_FALSE(results[0].IsSuccess);
}

TEST_F(HttpTest, DestroyedMidFlightDeliversNothing)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    {
        // The request dies at the end of this block, while the server still holds its connection.
        auto request = Make(silent.Url("http"));
        request->Send();
        ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() == 1; }));
    }
    ASSERT_TRUE(PumpUntil([&] { return silent.Ended() == 1; }));
    web.Route("/", 200, "fast");
    // Becomes 0 or 1, depending on whether the answer was delivered before the second request was
    // destroyed. The barrier then has to bring the total to exactly 1 or 2.
    size_t deliveredWhileAlive = 0;
    {
        auto request = Make(web.Url("http"));
        request->Send();
        ASSERT_TRUE(PumpUntil([&] { return web.LastRequest().has_value(); }));
        // The fast answer may already be in while the request still lives: that one counts.
        deliveredWhileAlive = results.size();
    }
    // The transfer thread posts in order, so once a later request's result is in,
    // whatever it posted for the destroyed ones has run and found them gone.
    auto barrier = Make(web.Url("http"));
    barrier->Send();
    ASSERT_TRUE(PumpUntil([&] { return results.size() > deliveredWhileAlive; }));
    // Catches a stray result queued behind the barrier's own.
    MainQueue().RunPending();
    ASSERT_EQ(results.size(), deliveredWhileAlive + 1);
    EXPECT_EQ(results.back().DataAsText(), "fast");
}

TEST_F(HttpTest, ACallbackMayDestroyItsRequest)
{
    auto request = Make(web.Url("http"));
    request->OnFinished = [&](const HttpResponse& r) {
        // Destroys the request, and with it the OnFinished member, while that callback is running.
        // The next line still uses the captures and the response, so both have to outlive the
        // request.
        request.reset();
        results.push_back(r);
    };
    request->Send();
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results[0].StatusCode, 404);
}

TEST_F(HttpTest, SentOnce)
{
    auto request = Make(web.Url("http"));
    EXPECT_TRUE(request->Send());
    // A request object is good for one transfer. The refused call returns false and delivers no
    // result of its own.
    EXPECT_FALSE(request->Send());
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
    MainQueue().RunPending();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HttpTest, ResultArrivesThroughTheFrameLoop)
{
    Application app { Clock::Mode::Manual };
    web.Route("/", 200, "framed");
    auto request = Make(web.Url("http"));
    request->Send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (results.empty() && std::chrono::steady_clock::now() < deadline) {
        // Nothing else pumps the queue here, so the result can arrive only if a step of the
        // application runs it. PumpUntil would hide a loop that does not.
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].DataAsText(), "framed");
    EXPECT_FALSE(offMainThread);
}

namespace {
// One row of the certificate test: which certificate the server shows, whether the request trusts
// the test CA, and whether the transfer should succeed.
struct HttpsCase {
    const char* name;
    LoopbackServer::Cert cert;
    bool trustTestCa;
    bool succeeds;
};
class HttpsTest : public ::testing::TestWithParam<HttpsCase> { };
}

TEST_P(HttpsTest, VerifiesTheChainAndHostName)
{
    const HttpsCase& c = GetParam();
    LoopbackServer server { LoopbackServer::Kind::Http, c.cert };
    server.Route("/", 200, "secure");
    std::optional<HttpResponse> result;
    // The host is written as a name, since the check compares it with the names in the
    // certificate.
    HttpRequest request("https://localhost:" + std::to_string(server.Port()) + "/");
    if (c.trustTestCa)
        request.Trust.CaPem = webtest::ReadFixture("web_test_ca.pem");
    request.OnFinished = [&](const HttpResponse& r) { result = r; };
    request.Send();
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->IsSuccess, c.succeeds) << result->Error;
    if (c.succeeds)
        EXPECT_EQ(result->DataAsText(), "secure");
    else
        EXPECT_EQ(result->State, RequestState::Error);
}

// Trusting the test CA once must not make a later request without it trust it too.
INSTANTIATE_TEST_SUITE_P(Https, HttpsTest,
    ::testing::Values(HttpsCase { "TestCa", LoopbackServer::Cert::Localhost, true, true },
        HttpsCase { "NoTestCa", LoopbackServer::Cert::Localhost, false, false },
        HttpsCase { "WrongHostName", LoopbackServer::Cert::WrongHost, true, false },
        HttpsCase { "TestCaAgain", LoopbackServer::Cert::Localhost, true, true },
        HttpsCase { "NoTestCaAgain", LoopbackServer::Cert::Localhost, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpsFile, CaFileSettingIsUsed)
{
    LoopbackServer server { LoopbackServer::Kind::Http, LoopbackServer::Cert::Localhost };
    server.Route("/", 200, "secure");
    std::optional<HttpResponse> result;
    HttpRequest request(server.Url("https"));
    // Same trust as CaPem in the test above, but given as a path instead of the PEM text.
    request.Trust.CaFile = webtest::FixturePath("web_test_ca.pem");
    request.OnFinished = [&](const HttpResponse& r) { result = r; };
    request.Send();
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->IsSuccess) << result->Error;
}

namespace {
// One redirect target: its scheme, and whether a request that began on https may go there.
struct RedirectCase {
    const char* name;
    const char* scheme;
    bool followed;
};
class HttpsRedirectTest : public ::testing::TestWithParam<RedirectCase> { };
}

// The recording server behind the redirect sees nothing when the scheme would drop to http.
TEST_P(HttpsRedirectTest, AnHttpsRequestFollowsOnlyHttpsRedirects)
{
    const RedirectCase& c = GetParam();
    LoopbackServer secure { LoopbackServer::Kind::Http, LoopbackServer::Cert::Localhost };
    LoopbackServer plain { LoopbackServer::Kind::Http };
    // For https the redirect leads back to the same server, so the one trusted CA covers both
    // hops.
    LoopbackServer& sink = std::string_view(c.scheme) == "https" ? secure : plain;
    sink.Route("/sink", 200, "reached");
    const std::string sinkUrl = std::string(c.scheme) + "://localhost:" + std::to_string(sink.Port()) + "/sink";
    // A 307 repeats the POST with its form, so following it to http would send the field
    // unencrypted. A 302 is commonly followed with a GET. Both must be refused alike.
    for (const int status : { 302, 307 }) {
        SCOPED_TRACE(status);
        // For a redirect status the third argument is the target address, not a body.
        secure.Route("/moved", status, sinkUrl);
        std::optional<HttpResponse> result;
        HttpRequest request("https://localhost:" + std::to_string(secure.Port()) + "/moved", HttpRequest::Method::Post);
        request.Trust.CaPem = webtest::ReadFixture("web_test_ca.pem");
        request.AddField("text", "hello in secret");
        request.OnFinished = [&](const HttpResponse& r) { result = r; };
        request.Send();
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->IsSuccess, c.followed) << result->Error;
        if (c.followed) {
            EXPECT_EQ(result->DataAsText(), "reached");
        } else {
            EXPECT_EQ(result->State, RequestState::Error);
            EXPECT_EQ(result->Error, "refused a redirect from https to another scheme");
        }
    }
    if (!c.followed) {
        // Checked after both statuses. Not even a connection may be opened, which says more than
        // the error in the result.
        EXPECT_EQ(plain.Accepted(), 0) << "nothing reaches the http server";
    }
}

INSTANTIATE_TEST_SUITE_P(Redirects, HttpsRedirectTest,
    ::testing::Values(RedirectCase { "ToHttps", "https", true }, RedirectCase { "ToHttp", "http", false }),
    [](const auto& info) { return std::string(info.param.name); });

// A host that is http by configuration keeps its redirects between the two.
TEST_F(HttpTest, AnHttpRequestStillFollowsRedirects)
{
    LoopbackServer other { LoopbackServer::Kind::Http };
    other.Route("/data", 200, "table");
    web.Route("/moved", 302, other.Url("http", "/data"));
    auto request = Make(web.Url("http", "/moved"));
    const HttpResponse result = Fetch(*request);
    EXPECT_TRUE(result.IsSuccess) << result.Error;
    EXPECT_EQ(result.DataAsText(), "table");
}
