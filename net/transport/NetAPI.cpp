/*
 * Holds the live server addresses as mutable static strings and builds them from the host
 * settings, the ports and the URL_WS scheme. SetPort writes hosts, ports and download roots for a
 * named environment, then joins them through SocketAddress, which asks WS_PORT for the port that
 * fits the scheme. The parts and the finished addresses are separate strings, so changing a host,
 * a port or URL_WS alone leaves LINE_SERVER and GAME_SERVER as they were until they are rebuilt.
 */
#include "net/transport/NetAPI.h"
#include "net/transport/WebAddress.h"
#include <array>
#include <charconv>
#include <cstdint>

namespace {
NetAPI::Hosts& MutableHosts()
{
    // A function-local static is constructed on first use, so the address definitions below can
    // already read it during static initialisation.
    static NetAPI::Hosts hosts;
    return hosts;
}

// The #name operator turns each row's identifier into its text, so the names here match the
// constants that the header expands from the same list.
constexpr auto kCodes = std::to_array<NetAPI::Code>({
#define ZR_NET_SEND_ROW(name, code) { #name, code, false },
#define ZR_NET_RECEIVE_ROW(name, code) { #name, code, true },
    ZR_NET_CODES(ZR_NET_SEND_ROW, ZR_NET_RECEIVE_ROW)
#undef ZR_NET_SEND_ROW
#undef ZR_NET_RECEIVE_ROW
});

// Under a wss line the bundle manifest, which carries the bundles' digests, must not come in
// clear: a built-in root is https, plain http only to this machine (the development host).
std::string HttpRoot(const std::string& host, std::string_view folder)
{
    // The prefix serves the parse alone and is not part of the result; a host that does not parse
    // counts as remote and gets https.
    const auto address = ZR::Net::ParseWebAddress("http://" + host);
    const bool local = address && ZR::Net::IsThisMachine(address->host);
    return (local ? "http://" : "https://") + host + "/" + std::string(folder) + "/";
}
}

// Defined in this order: each address is built from the fields above it.
std::string NetAPI::URL_WS = "wss://";
std::string NetAPI::LINE_SERVER_IP = MutableHosts().production;
std::string NetAPI::GAME_SERVER_IP = MutableHosts().production;
std::string NetAPI::GDS_SERVER = HttpRoot(MutableHosts().download, "Download");
std::string NetAPI::VERSION_SERVER = HttpRoot(MutableHosts().download, "AssetDownload");
std::string NetAPI::BUNDLE_SERVER = NetAPI::VERSION_SERVER;
std::string NetAPI::UPGRADE_SERVER;
std::string NetAPI::LINE_PORT = "8800";
std::string NetAPI::GAME_PORT = "8801";
std::string NetAPI::LINE_TEST_SERVER = NetAPI::SocketAddress(NetAPI::LINE_SERVER_IP, NetAPI::LINE_PORT);
std::string NetAPI::LINE_SERVER = NetAPI::SocketAddress(NetAPI::LINE_SERVER_IP, NetAPI::LINE_PORT);
std::string NetAPI::GAME_SERVER = NetAPI::SocketAddress(NetAPI::GAME_SERVER_IP, NetAPI::GAME_PORT);

const NetAPI::Hosts& NetAPI::HostSettings() { return MutableHosts(); }
void NetAPI::SetHostSettings(Hosts hosts) { MutableHosts() = std::move(hosts); }

bool NetAPI::IS_WSS() { return URL_WS.find("wss:") != std::string::npos; }

std::string NetAPI::WS_PORT(std::string_view port)
{
    if (!IS_WSS())
        return std::string(port);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // Text left after the digits, as in "88a", or a value above 2147473647, where adding 10000
    // would overflow, returns the input unchanged; "8800" goes on to become "18800".
    if (ec != std::errc() || end != port.data() + port.size() || value > INT32_MAX - 10000)
        return std::string(port);
    return std::to_string(value + 10000);
}

std::string NetAPI::SocketAddress(std::string_view host, std::string_view port)
{
    return URL_WS + std::string(host) + ":" + WS_PORT(port) + "/websocket";
}

bool NetAPI::IsProd()
{
    const Hosts& hosts = HostSettings();
    // An empty name is ruled out first, because find with an empty string matches at 0 and would
    // make any host count as production.
    auto holds = [](const std::string& name) { return !name.empty() && GAME_SERVER_IP.find(name) != std::string::npos; };
    return (holds(hosts.production) || holds(hosts.regionalProduction)) && GAME_SERVER_IP.find("stage") == std::string::npos;
}

void NetAPI::SetPort(std::string_view environment)
{
    const Hosts& hosts = HostSettings();
    auto set = [](const std::string& host, const char* linePort, const char* gamePort, std::string gds, std::string version) {
        LINE_SERVER_IP = host;
        GAME_SERVER_IP = host;
        LINE_PORT = linePort;
        GAME_PORT = gamePort;
        GDS_SERVER = std::move(gds);
        // Copied here and moved on the next line; swapping the two would fill VERSION_SERVER from
        // a moved-from string.
        VERSION_SERVER = version;
        BUNDLE_SERVER = std::move(version);
    };
    if (environment == "dev")
        set(hosts.development, "7800", "7801", HttpRoot(hosts.development, "Download"), HttpRoot(hosts.development, "Download"));
    else if (environment == "beta")
        set(hosts.beta, "18800", "18801", HttpRoot(hosts.beta, "Download"), HttpRoot(hosts.beta, "Download"));
    else if (environment == "stage")
        set(hosts.staging, "8800", "8801", HttpRoot(hosts.download, "Download"), HttpRoot(hosts.download, "AssetDownload"));
    else if (environment == "prod")
        set(hosts.production, "8800", "8801", HttpRoot(hosts.download, "Download"), HttpRoot(hosts.download, "AssetDownload"));
    // For "beta" under wss the address carries port 28800, while LINE_PORT itself keeps "18800".
    LINE_TEST_SERVER = SocketAddress(LINE_SERVER_IP, LINE_PORT);
    LINE_SERVER = LINE_TEST_SERVER;
    GAME_SERVER = SocketAddress(GAME_SERVER_IP, GAME_PORT);
}

void NetAPI::Reset()
{
    // URL_WS is restored first since SetPort reads it for the scheme and the port; SetPort itself
    // changes neither it nor UPGRADE_SERVER.
    URL_WS = "wss://";
    UPGRADE_SERVER.clear();
    SetPort("prod");
}

std::span<const NetAPI::Code> NetAPI::Codes() { return kCodes; }

