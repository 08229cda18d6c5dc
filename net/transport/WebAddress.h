#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ZR::Net {

// An http or https address taken apart as far as the rule of where the client's texts and
// downloads may go in clear needs it: the scheme and the host it really reaches.
struct WebAddress {
    bool tls { false };
    std::string host; // lower case; an IPv6 literal without its brackets
};

// None for anything but http(s)://host[:port] with an optional path, query or fragment:
// user info ("a@b", which puts another host after the one it seems to name), a host
// character outside letters, digits, ".", "-" and "_" (or an unbracketed IPv6 literal),
// a port that is no number from 1 to 65535, spaces or control characters.
std::optional<WebAddress> ParseWebAddress(std::string_view text);

// "localhost", an IPv4 address of 127.0.0.0/8, or ::1.
bool IsThisMachine(std::string_view host);

// https to any host; plain http only to this machine.
bool SecureOrThisMachine(std::string_view address);

}
