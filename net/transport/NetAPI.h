#pragma once
#include "net/transport/NetAPICodes.h"
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The one table of server endpoints and wire codes. Every socket address of the client is
// built here, so the rule that the secure scheme raises a port by 10000 lives nowhere else.
// It starts with the production values; the login chain replaces the game server and the
// download roots, and a development build may switch it to another environment by name.
class NetAPI final {
public:
    NetAPI() = delete;

    // Deployment values, not code: the hosts of each build environment, from the client's
    // settings (HostSettings). Only the development environment, this machine, is built in.
    struct Hosts {
        std::string production;
        std::string regionalProduction; // the regional edition's production host
        std::string staging;            // holds the production name: never production
        std::string beta;
        std::string development { "127.0.0.1" };
        std::string download; // static data and bundle downloads
    };
    static const Hosts& HostSettings();
    // Takes effect at the next SetPort; the current addresses stay.
    static void SetHostSettings(Hosts hosts);

    static std::string URL_WS;
    static std::string LINE_SERVER_IP;
    static std::string GAME_SERVER_IP;
    static std::string GDS_SERVER;
    static std::string VERSION_SERVER;
    static std::string BUNDLE_SERVER;
    static std::string UPGRADE_SERVER;
    static std::string LINE_PORT;
    static std::string GAME_PORT;
    static std::string LINE_TEST_SERVER;
    static std::string LINE_SERVER;
    static std::string GAME_SERVER;

    // True when URL_WS is a "wss:" scheme.
    static bool IS_WSS();
    // The port as sent by the servers, raised by 10000 under the secure scheme. A port
    // that is no decimal number stays as given (its connection then fails).
    static std::string WS_PORT(std::string_view port);
    // URL_WS + host + ":" + WS_PORT(port) + "/websocket".
    static std::string SocketAddress(std::string_view host, std::string_view port);
    // The game host is a production one (main or regional) and not the staging host.
    static bool IsProd();
    // "dev", "beta", "stage" or "prod": hosts, ports and roots of that environment; any
    // other name keeps them. The three socket addresses are rebuilt in every case.
    static void SetPort(std::string_view environment);
    // Back to the built-in production values (tests, and a fresh process).
    static void Reset();

    class SendAPI final {
    public:
#define ZR_NET_CONSTANT(name, code) static constexpr int32_t name = code;
#define ZR_NET_SKIP(name, code)
        ZR_NET_CODES(ZR_NET_CONSTANT, ZR_NET_SKIP)
    };
    class ReceiveAPI final {
    public:
        ZR_NET_CODES(ZR_NET_SKIP, ZR_NET_CONSTANT)
#undef ZR_NET_CONSTANT
#undef ZR_NET_SKIP
    };

    // Every name of both tables, in declaration order: requests first, then pushes.
    struct Code {
        std::string_view name;
        int32_t code;
        bool push;
    };
    static std::span<const Code> Codes();
};
