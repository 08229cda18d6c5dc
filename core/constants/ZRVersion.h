#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#ifndef ZR_DEV_BUILD
#define ZR_DEV_BUILD 0
#endif

// Names the build.
class ZRVersion final {
public:
    // Sent as the version of every request and compared with the server's minimum.
    static std::string_view GAME_VERSION() { return "3.2.1"; }
    static std::string_view BUILD_VERSION() { return "202"; }
    static constexpr std::string_view GAME_BUILD = "342";
    // The version folder of the content-bundle paths.
    static constexpr std::string_view BUNDLE_VERSION = "v1.0";
    // A development build (every preset but release): the development login panel and
    // the other aids gated on this are on.
    static constexpr bool IsDev() { return ZR_DEV_BUILD != 0; }
    // Whether the build environment is production: NetAPI.IsProd of the server
    // connection layer, which installs it here (core cannot look up).
    static bool IsProdEnv() { return s_prodEnv ? s_prodEnv() : false; }
    static void SetProdEnvSource(std::function<bool()> source) { s_prodEnv = std::move(source); }

    // Replaced by the player-initialisation reply; names the cached bundle manifest.
    inline static int32_t bundle_version_cachebreaker = 1;

private:
    inline static std::function<bool()> s_prodEnv;
};
