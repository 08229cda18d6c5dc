#pragma once
#include <optional>
#include <string>
#include <string_view>

// A ws: or wss: address taken apart, and the time limits as the I/O thread reads them.
namespace engine::web {

struct WsUrl {
    bool tls { false };
    std::string host;
    std::string port;
    std::string target;
    std::string hostHeader;
};

// None, with the reason in error, for an address the sessions cannot use.
std::optional<WsUrl> ParseWsUrl(std::string_view text, std::string& error);
// Seconds as whole milliseconds, at least 1 and at most a day; 0 for none, negative or not finite.
long WsMillis(double seconds);

}
