// A download root or web address as a server or a setting gives it: taken apart without a
// crash, and a host judged to be this machine is one an address could name in clear only
// when nothing stands before it but the scheme.
#include "fuzz/FuzzTarget.h"
#include "net/transport/WebAddress.h"
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const auto address = ZR::Net::ParseWebAddress(text);
    if (address) {
        fuzz::Check(!address->host.empty(), "a parsed address names a host");
        fuzz::Check(address->host.find_first_of("@/\\?#% ") == std::string::npos, "the host holds no separator");
        const size_t schemeEnd = text.find("://");
        fuzz::Check(schemeEnd != std::string_view::npos, "a parsed address has a scheme");
        const std::string_view authority = text.substr(schemeEnd + 3, text.substr(schemeEnd + 3).find_first_of("/?#"));
        fuzz::Check(authority.find('@') == std::string_view::npos, "no user info stands before the host");
    }
    const bool allowed = ZR::Net::SecureOrThisMachine(text);
    fuzz::Check(!allowed || (address && (address->tls || ZR::Net::IsThisMachine(address->host))), "only https or this machine carries texts");
    return 0;
}
