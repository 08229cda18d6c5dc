/*
 * Turns notification requests into lists of text arguments for a native plug-in. The short
 * overloads fill in defaults and end in the full SendNotification; it and the other public calls
 * pass through CallStatic, which records the call unless pluginClass is false. Arguments are
 * positional, so their order here is the contract with the receiver. The recorded calls and the
 * running flag are static and shared by all users of the class.
 */
#include "platform/notify/AndroidLocalNotification.h"
#include "core/logging/ZRLog.h"
#include "platform/facade/ZRPlatformConsts.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
std::string Flag(bool on) { return on ? "1" : "0"; }
// Seconds as 64-bit milliseconds, held at the bounds instead of overflowing.
std::string Millis(int64_t seconds)
{
    // 5 gives "5000"; INT64_MAX is first cut to 9223372036854775, so the product still fits 64
    // bits. Negative delays keep their sign.
    constexpr int64_t LIMIT = INT64_MAX / 1000;
    return std::to_string(std::clamp(seconds, -LIMIT, LIMIT) * 1000);
}
constexpr engine::Color32 WHITE { 255, 255, 255, 255 };
}

void AndroidLocalNotification::CallStatic(std::string_view method, std::vector<std::string> arguments)
{
    if (!pluginClass)
        return;
    // The list holds at most 512 calls: the oldest goes before the new one is added.
    if (s_calls.size() >= MAX_RECORDED)
        s_calls.erase(s_calls.begin());
    std::string name = std::string(PLUGIN_NAME) + std::string(method);
    ZRLog::Printf("native call: " + name);
    s_calls.push_back({ std::move(name), std::move(arguments) });
}

void AndroidLocalNotification::SendNotification(int32_t id, int64_t delay, const std::string& title, const std::string& message)
{
    SendNotification(id, delay, title, message, WHITE, true, false, true, std::string(ZRPlatformConsts::ANDROID_NOTIFICATION_ICON),
        NotificationExecuteMode::Inexact);
}

void AndroidLocalNotification::SendNotification(int32_t id, std::chrono::duration<double> delay, const std::string& title, const std::string& message)
{
    // Held inside the 64-bit range before the conversion; Millis bounds it further.
    const double seconds = std::clamp(std::trunc(delay.count()), -9.0e15, 9.0e15);
    // A NaN passes through trunc and clamp unchanged, and casting it to an integer is undefined,
    // so it becomes 0. A delay of 2.9 s becomes 2.
    const int64_t whole = std::isnan(seconds) ? 0 : static_cast<int64_t>(seconds);
    SendNotification(id, whole, title, message, WHITE, true, false, true, "", NotificationExecuteMode::Inexact);
}

void AndroidLocalNotification::SendNotification(int32_t id, int64_t delay, const std::string& title, const std::string& message, engine::Color32 bgColor,
    bool sound, bool vibrate, bool lights, const std::string& bigIcon, NotificationExecuteMode executeMode)
{
    // The message goes in twice, as the fourth and fifth arguments. White is sent as 16777215;
    // ToInt leaves alpha out.
    CallStatic("SetNotification",
        { std::to_string(id), Millis(delay), title, message, message, Flag(sound), Flag(vibrate), Flag(lights), bigIcon,
            std::string(SMALL_ICON), std::to_string(ToInt(bgColor)), std::to_string(static_cast<int32_t>(executeMode)) });
}

void AndroidLocalNotification::SendRepeatingNotification(int32_t id, int64_t delay, int64_t timeout, const std::string& title, const std::string& message,
    engine::Color32 bgColor, bool sound, bool vibrate, bool lights, const std::string& bigIcon)
{
    // Unlike SetNotification, the timeout stands after the second message, shifting the later
    // arguments by one, and no execute mode follows the colour.
    CallStatic("SetRepeatingNotification",
        { std::to_string(id), Millis(delay), title, message, message, Millis(timeout), Flag(sound), Flag(vibrate),
            Flag(lights), bigIcon, std::string(SMALL_ICON), std::to_string(ToInt(bgColor)) });
}

void AndroidLocalNotification::CancelNotification(int32_t id) { CallStatic("CancelNotification", { std::to_string(id) }); }

void AndroidLocalNotification::ClearShowedInBar() { CallStatic("CancelAll", {}); }

void AndroidLocalNotification::SetAppRunning(bool running)
{
    // Set before the call, so AppRunning changes even when pluginClass is false and nothing is
    // recorded.
    s_running = running;
    CallStatic("SetAppRunning", { Flag(running) });
}

void AndroidLocalNotification::ResetForTests()
{
    pluginClass = true;
    s_running = true;
    s_calls.clear();
}
