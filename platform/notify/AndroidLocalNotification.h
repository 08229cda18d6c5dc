#pragma once
#include "engine/render/Texture.h"
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bridge to the native local-notification plug-in. There is no plug-in here: a
// recording stand-in takes the class's place; each call is recorded and its name logged,
// never its arguments. Without the class every call does nothing.
class AndroidLocalNotification final {
public:
    enum class NotificationExecuteMode : int32_t { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

    static constexpr std::string_view PLUGIN_PACKAGE = "com.brelvo.hlv.androidnotification";
    static constexpr std::string_view SMALL_ICON = "notify_icon_small";
    // The recorded calls' prefix.
    static constexpr std::string_view PLUGIN_NAME = "AndroidNotification.";

    // Whole seconds of delay, the big icon of the platform settings.
    static void SendNotification(int32_t id, int64_t delay, const std::string& title, const std::string& message);
    // A time span of delay, no big icon.
    static void SendNotification(int32_t id, std::chrono::duration<double> delay, const std::string& title, const std::string& message);
    static void SendNotification(int32_t id, int64_t delay, const std::string& title, const std::string& message, engine::Color32 bgColor,
        bool sound, bool vibrate, bool lights, const std::string& bigIcon, NotificationExecuteMode executeMode);
    static void SendRepeatingNotification(int32_t id, int64_t delay, int64_t timeout, const std::string& title, const std::string& message,
        engine::Color32 bgColor, bool sound, bool vibrate, bool lights, const std::string& bigIcon);
    static void CancelNotification(int32_t id);
    static void ClearShowedInBar();

    static void SetAppRunning(bool running);
    static bool AppRunning() { return s_running; }

    // The plug-in's colour argument: red * 65536 + green * 256 + blue.
    static int32_t ToInt(engine::Color32 color) { return color.r * 65536 + color.g * 256 + color.b; }

    // The stand-in plug-in's calls, in order.
    struct Call {
        std::string method;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };
    static const std::vector<Call>& Calls() { return s_calls; }
    // Tests: whether the plug-in class is found (looked up once on a device).
    inline static bool pluginClass { true };
    static void ResetForTests();

private:
    static void CallStatic(std::string_view method, std::vector<std::string> arguments);
    static constexpr size_t MAX_RECORDED = 512;
    inline static bool s_running { true };
    inline static std::vector<Call> s_calls;
};
