/*
 * Splits an address into scheme and host by strict character checks, then decides whether it may
 * be used without TLS. SecureOrThisMachine relies on ParseWebAddress for a lower-case host and
 * passes it to IsThisMachine, which compares names and numbers only and looks nothing up. Text
 * that does not fit the expected form gives no address, and so a refusal.
 */
#include "net/transport/WebAddress.h"
#include <algorithm>
#include <cctype>
#include <charconv>

namespace ZR::Net {

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool HostNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool Ipv6Char(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

bool GoodPort(std::string_view port)
{
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The end check refuses trailing text such as "80x", and the unsigned type refuses a minus
    // sign. 65536 parses but fails the range.
    return !port.empty() && ec == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

// Four decimal parts of 0 to 255, each written without a sign.
std::optional<int> FirstIpv4Part(std::string_view host)
{
    int first = -1;
    for (int part = 0; part < 4; ++part) {
        const size_t dot = host.find('.');
        // The last part takes all that remains, so a fifth part leaves a dot among the digits and
        // fails: "1.2.3.4.5" ends with "4.5".
        const std::string_view digits = part < 3 ? host.substr(0, dot) : host;
        if ((part < 3 && dot == std::string_view::npos) || digits.empty() || digits.size() > 3
            || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        int value = 0;
        // At most three digits get this far, so the conversion cannot overflow and its result
        // needs no check.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (value > 255)
            return std::nullopt;
        if (part == 0)
            first = value;
        host = part < 3 ? host.substr(dot + 1) : std::string_view();
    }
    return first;
}

}

std::optional<WebAddress> ParseWebAddress(std::string_view text)
{
    // The cast keeps bytes from 0x80 up from comparing as negative, which would reject them here
    // where char is signed.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return std::nullopt;
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos)
        return std::nullopt;
    const std::string scheme = Lower(text.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    const std::string_view rest = text.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    WebAddress address;
    address.tls = scheme == "https";
    std::string_view host, afterHost;
    // Brackets come first because an IPv6 literal contains colons, which the other branch would
    // take for the start of a port.
    if (authority.starts_with("[")) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = authority.substr(1, close - 1);
        afterHost = authority.substr(close + 1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), Ipv6Char))
            return std::nullopt;
    } else {
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        afterHost = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
        // "@" is not a host character, so "a@b" fails here; "a:b@c" passes with host "a" but fails
        // the port check below.
        if (host.empty() || !std::all_of(host.begin(), host.end(), HostNameChar))
            return std::nullopt;
    }
    // Whatever follows the host must be a colon and a valid port; a bare trailing colon is
    // refused.
    if (!afterHost.empty() && (afterHost.front() != ':' || !GoodPort(afterHost.substr(1))))
        return std::nullopt;
    address.host = Lower(host);
    return address;
}

bool IsThisMachine(std::string_view host)
{
    const std::string name = Lower(host);
    if (name == "localhost" || name == "::1")
        return true;
    const auto first = FirstIpv4Part(name);
    return first && *first == 127;
}

bool SecureOrThisMachine(std::string_view address)
{
    const auto parsed = ParseWebAddress(address);
    return parsed && (parsed->tls || IsThisMachine(parsed->host));
}

}
