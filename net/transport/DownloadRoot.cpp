#include "net/transport/DownloadRoot.h"
#include "net/transport/NetAPI.h"
#include <algorithm>

namespace ZR::Net {

bool KeepsTransport(std::string_view root)
{
    constexpr std::string_view https = "https://", http = "http://";
    if (root.starts_with(https) || !NetAPI::IS_WSS())
        return true;
    if (!root.starts_with(http))
        return false;
    const std::string_view rest = root.substr(http.size());
    if (rest.starts_with("[::1]"))
        return true;
    const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
    const bool ipv4 = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    return host == "localhost" || (ipv4 && host.starts_with("127."));
}

}
