/*
 * Checks which download roots KeepsTransport accepts under each socket scheme. The scheme is the
 * global NetAPI::URL_WS, so each row sets it before asking.
 */
#include "net/transport/DownloadRoot.h"
#include "net/transport/NetAPI.h"
#include <gtest/gtest.h>

namespace {

TEST(DownloadRoot, AServerGivenRootNeverDropsTheLinesTls)
{
    struct Case {
        const char* scheme;
        const char* root;
        bool taken;
    };
    const Case cases[] = {
        { "wss://", "https://cdn.example.org/Download/", true },
        { "wss://", "http://cdn.example.org/Download/", false },
        { "wss://", "ftp://cdn.example.org/", false },
        { "wss://", "", false },
        { "wss://", "http://127.0.0.1:8080/gds/", true },
        { "wss://", "http://localhost/gds/", true },
        { "wss://", "http://[::1]:80/gds/", true },
        { "wss://", "http://127.example.org/", false },
        { "wss://", "http://localhost.example.org/", false },
        { "wss://", "http://127.0.0.1:1@cdn.example.org/Download/", false },
        { "wss://", "http://localhost@cdn.example.org/Download/", false },
        { "ws://", "http://cdn.example.org/Download/", true },
        { "ws://", "https://cdn.example.org/Download/", true },
    };
    for (const auto& c : cases) {
        NetAPI::URL_WS = c.scheme;
        EXPECT_EQ(ZR::Net::KeepsTransport(c.root), c.taken) << c.scheme << " " << c.root;
    }
    // URL_WS outlives the test, so it is put back.
    NetAPI::Reset();
}

}
