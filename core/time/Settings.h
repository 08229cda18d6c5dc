#pragma once
#include "core/utils/Singleton.h"
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Process-wide session values: the server clock, the start-up flag, the push switches
// the server reported and a few preferences.
class Settings final : public Singleton<Settings> {
public:
    enum class Resolution { SD = 0, HD = 1 };

    // True once start-up let the main scene activate; false again after a soft restart.
    inline static bool InitDone = false;
    // The engine's steady seconds since start at the last ServerTime set (negative before
    // any), and the stored server seconds.
    inline static double localTime = -1;
    inline static int32_t serverTime = 0;
    // Push switches as the server last reported them (1 = on), in the order of
    // SNS_SWITCH_KEYS.
    inline static std::array<int32_t, 7> snsSwitch {};
    static constexpr std::array<std::string_view, 7> SNS_SWITCH_KEYS { "worldmap", "alliance", "alliance_war", "resource", "social", "event", "buff" };

    // The server clock in Unix seconds: the value last set plus one, advanced by the
    // engine's steady time since (whole seconds, halves to even); the device's local
    // wall-clock seconds before any set.
    static int32_t ServerTime();
    static void SetServerTime(int32_t value);

    // Stores each switch the server's reply holds at its index; the others stay.
    static void SeedSnsSwitch(const std::map<std::string, int32_t>& reply);

    // On exactly when "isTimeNotification" (default 1) is 1.
    static bool TimerNotificationOn();
    static void SetTimerNotificationOn(bool on);

    // Development identities; nothing when the preference is absent.
    static std::optional<std::string> testMobileId();
    static void SetTestMobileId(std::string_view id);
    static std::optional<std::string> testUserId();
    static void SetTestUserId(std::string_view id);

    // Instance() (from Singleton) carries only this.
    Resolution resolution { Resolution::HD };
};
