#include "net/transport/WebAddress.h"
#include <gtest/gtest.h>

namespace {

using ZR::Net::ParseWebAddress;

TEST(WebAddress, TheHostIsTheOneTheAddressReachesAndOnlyHttpsOrThisMachineMayCarryTexts)
{
    struct Case {
        const char* address;
        const char* host; // nullptr: no address
        bool secureOrLocal;
    };
    const Case cases[] = {
        { "https://translate.example", "translate.example", true },
        { "https://CDN.Example.org:8443/Download/?v=1#x", "cdn.example.org", true },
        { "HTTPS://cdn.example.org", "cdn.example.org", true },
        { "http://cdn.example.org/Download/", "cdn.example.org", false },
        { "http://127.0.0.1", "127.0.0.1", true },
        { "http://127.0.0.1:8080/gds/", "127.0.0.1", true },
        { "http://127.10.20.30", "127.10.20.30", true },
        { "http://LOCALHOST:80", "localhost", true },
        { "http://[::1]:8080/", "::1", true },
        { "http://[::2]:8080/", "::2", false },
        // User info: the host comes after the "@".
        { "http://127.0.0.1:1@other-host:9000", nullptr, false },
        { "http://localhost@other-host/", nullptr, false },
        { "https://user:secret@translate.example", nullptr, false },
        // Names that only start like this machine.
        { "http://127.example.org/", "127.example.org", false },
        { "http://127.0.0.1.example.org/", "127.0.0.1.example.org", false },
        { "http://localhost.example.org/", "localhost.example.org", false },
        { "http://127.0.0.256/", "127.0.0.256", false },
        { "http://1270.0.0.1/", "1270.0.0.1", false },
        // Not an address the rule can judge.
        { "http://127.0.0.1\\@other-host/", nullptr, false },
        { "http://127.0.0.1%2f@other-host/", nullptr, false },
        { "http://127.0.0.1:0/", nullptr, false },
        { "http://127.0.0.1:65536/", nullptr, false },
        { "http://127.0.0.1:/", nullptr, false },
        { "http://127.0.0.1:80x/", nullptr, false },
        { "http://[::1/", nullptr, false },
        { "http://::1/", nullptr, false },
        { "http:// 127.0.0.1/", nullptr, false },
        { "http:///Download/", nullptr, false },
        { "ftp://127.0.0.1/", nullptr, false },
        { "127.0.0.1", nullptr, false },
        { "", nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto parsed = ParseWebAddress(c.address);
        ASSERT_EQ(parsed.has_value(), c.host != nullptr);
        if (parsed) {
            EXPECT_EQ(parsed->host, c.host);
        }
        EXPECT_EQ(ZR::Net::SecureOrThisMachine(c.address), c.secureOrLocal);
    }
}

}
