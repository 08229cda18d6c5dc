/*
 * Splits a ws: or wss: address from the front: scheme first, then the cut of fragment and path,
 * then host and port. The first check that fails sets the error text and returns nothing; on
 * success error is left as it was. The header's host text is built last, because it depends on the
 * scheme, the brackets and the port. A separate helper turns time limits from seconds into
 * milliseconds.
 */
#include "engine/web/WsUrl.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::web {

std::optional<WsUrl> ParseWsUrl(std::string_view text, std::string& error)
{
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; })) {
        error = "the URL holds spaces or control characters";
        return std::nullopt;
    }
    const size_t schemeEnd = text.find("://");
    // Without "://" the scheme comes out empty and is refused below, so schemeEnd + 3 is only
    // reached with a real position.
    std::string scheme(text.substr(0, schemeEnd == std::string_view::npos ? 0 : schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "ws" && scheme != "wss") {
        error = "not a ws: or wss: URL";
        return std::nullopt;
    }
    WsUrl url;
    url.tls = scheme == "wss";
    std::string_view rest = text.substr(schemeEnd + 3);
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos)
        rest = rest.substr(0, hash);
    const size_t pathAt = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathAt);
    std::string_view path = pathAt == std::string_view::npos ? std::string_view() : rest.substr(pathAt);
    url.target = path.empty() ? "/" : path.front() == '?' ? "/" + std::string(path) : std::string(path);
    if (authority.find('@') != std::string_view::npos) {
        error = "credentials in the URL are not supported";
        return std::nullopt;
    }
    std::string_view port;
    bool bracketed = false;
    if (authority.starts_with("[")) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "unclosed [ in the host";
            return std::nullopt;
        }
        url.host = std::string(authority.substr(1, close - 1));
        bracketed = true;
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') {
            error = "text after the host";
            return std::nullopt;
        }
        port = after.empty() ? after : after.substr(1);
    } else {
        const size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        port = colon == std::string_view::npos ? std::string_view() : authority.substr(colon + 1);
    }
    if (url.host.empty()) {
        error = "no host in the URL";
        return std::nullopt;
    }
    const bool hasPort = !port.empty();
    if (hasPort) {
        unsigned value = 0;
        for (char c : port) {
            // The bound is tested at each digit, so a long run of digits stops before value can
            // overflow.
            if (!std::isdigit(static_cast<unsigned char>(c)) || (value = value * 10 + static_cast<unsigned>(c - '0')) > 65535) {
                error = "bad port in the URL";
                return std::nullopt;
            }
        }
        if (value == 0) {
            error = "bad port in the URL";
            return std::nullopt;
        }
        // Written back from the number, so "0080" becomes "80" and compares equal to the default
        // port below.
        url.port = std::to_string(value);
    } else {
        url.port = url.tls ? "443" : "80";
    }
    url.hostHeader = bracketed ? "[" + url.host + "]" : url.host;
    if (hasPort && url.port != (url.tls ? "443" : "80"))
        url.hostHeader += ":" + url.port;
    return url;
}

long WsMillis(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    // The clamp keeps 0.0004 s at 1 instead of 0, and brings huge values into range before the
    // cast.
    return static_cast<long>(std::clamp(seconds * 1000.0, 1.0, 86'400'000.0));
}

}
