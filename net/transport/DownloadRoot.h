#pragma once
#include <string_view>

namespace ZR::Net {

// Whether a download root a server gave may replace a configured one: an https root
// always, any root while the line server itself speaks plain ws (URL_WS), and a loopback
// host (development); never an http root under a secure line, which would drop its TLS.
bool KeepsTransport(std::string_view root);

}
