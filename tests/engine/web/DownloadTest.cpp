/*
 * Runs WebDownload against loopback servers and a temporary file. Building a download from a URL
 * starts it, and a test then waits in PumpUntil until IsDone turns true before it reads the
 * outcome. Error is an empty string after a success and also after Dispose, so it tells failures
 * apart and not cancellations.
 */
#include "engine/MainThread.h"
#include "engine/web/WebDownload.h"
#include "tests/support/TestServers.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine;
using webtest::LoopbackServer;
using webtest::PumpUntil;

TEST(WebDownload, HttpUrlGivesBytesTextAndHeaders)
{
    LoopbackServer web { LoopbackServer::Kind::Http };
    web.Route("/data.txt", 200, "line one\nline two", "text/plain; charset=utf-8");
    WebDownload download(web.Url("http", "/data.txt"));
    // No pump has run since the constructor, so the download must not show as done, however fast
    // the server answered.
    EXPECT_FALSE(download.IsDone());
    ASSERT_TRUE(PumpUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Error(), "");
    EXPECT_EQ(download.Text(), "line one\nline two");
    // 8 characters, one newline and 8 more make 17 bytes, the same count the content-length header
    // gives as text.
    EXPECT_EQ(download.Bytes().size(), 17u);
    EXPECT_EQ(download.ResponseHeaders().at("content-type"), "text/plain; charset=utf-8");
    EXPECT_EQ(download.ResponseHeaders().at("content-length"), "17");
}

TEST(WebDownload, HttpErrorStatusIsAnError)
{
    LoopbackServer web { LoopbackServer::Kind::Http };
    WebDownload download(web.Url("http", "/gone"));
    ASSERT_TRUE(PumpUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Error(), "404 Not Found");
}

TEST(WebDownload, FilePathIsRead)
{
    const auto path = std::filesystem::temp_directory_path() / ("zr_web_download_" + std::to_string(getpid()) + ".bin");
    // The zero byte and 0xff would be lost or changed if the content were handled as a C string or
    // as text.
    const std::string content { 'a', '\0', 'b', '\xff' };
    std::ofstream(path, std::ios::binary) << content;
    WebDownload download("file://" + path.string());
    ASSERT_TRUE(PumpUntil([&] { return download.IsDone(); }));
    std::filesystem::remove(path);
    EXPECT_EQ(download.Error(), "");
    EXPECT_EQ(download.Bytes(), std::vector<uint8_t>(content.begin(), content.end()));

    // The file was removed above, so the same path now stands for a missing one.
    WebDownload missing("file://" + path.string());
    ASSERT_TRUE(PumpUntil([&] { return missing.IsDone(); }));
    EXPECT_NE(missing.Error(), "");
    EXPECT_TRUE(missing.Bytes().empty());
}

TEST(WebDownload, DisposeCancelsAndLaterResultsChangeNothing)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    WebDownload download(silent.Url("http"));
    ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() == 1; }));
    download.Dispose();
    EXPECT_TRUE(download.IsDone());
    ASSERT_TRUE(PumpUntil([&] { return silent.Ended() == 1; }));
    // A later download's result arrives after whatever the cancelled one posted.
    LoopbackServer web { LoopbackServer::Kind::Http };
    WebDownload barrier(web.Url("http"));
    ASSERT_TRUE(PumpUntil([&] { return barrier.IsDone(); }));
    EXPECT_EQ(download.Error(), "");
    EXPECT_TRUE(download.Bytes().empty());
    // Disposing a second time, after the end, is allowed.
    download.Dispose();
}
