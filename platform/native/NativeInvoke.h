#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The bridge to the game's own Android library: the general library object (its methods
// take the running activity first) and the WeChat library class (static methods without
// arguments). There is no Android library here: each call is recorded (the latest
// MAX_RECORDED) and its name logged, never its arguments, as some are account ids; a
// call answers "" or 0 unless a test stands in for the device. A failing call never
// throws out of the bridge: it is logged by name and answers the same.
class NativeInvoke final {
public:
    static constexpr std::string_view ANDROID_NATIVE_LIB = "com.brelvo.hlv.AndroidNativeLib";
    static constexpr std::string_view WX_NATIVE_LIB = "com.brelvo.hlv.WXNativeLib";
    // The first argument of every call on the general library object.
    static constexpr std::string_view CURRENT_ACTIVITY = "currentActivity";
    static constexpr std::string_view MEMINFO_PATH = "/proc/meminfo";

    struct Toast {
        std::string text;
        int duration;
    };
    struct Call {
        // "AndroidNativeLib.showToast", "WXNativeLib.WXLogin", or another bridge's call.
        std::string method;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };
    static constexpr size_t MAX_RECORDED = 256;

    static std::string GetGameVersion();
    static std::string GetGameVersionCode();
    static void showToast(const std::string& str, int32_t duration);
    static void NativeShowToast(const std::string& str, int32_t duration);
    static void CopyTextToClipboard(const std::string& text);
    static void addShortcut(const std::string& name, const std::string& icon);
    // The home-screen shortcut with the game's name and the notification icon.
    static void addAndroidShortcut();
    static int32_t GetAndroidAvailMemory();
    static int32_t GetAvailMemory();
    static std::string GetGoogleAdvertisingId();
    static std::string GetAdvertisingId();
    static void StartBazaarIntents();
    static void StartMyketIntents();
    static void showTransTempActivity();
    static void showTempActivity();
    static void WXRegisterApp();
    static void NativeWXRegisterApp();
    static void WXLogin();
    static void NativeWXLogin();
    // WeChat pay is off in this edition.
    static void WXPay(const std::string& prepayId, const std::string& attach) { }
    static void NativeWXPay(const std::string& prepayId, const std::string& attach) { }

    // Megabytes: the engine's system memory size, read once.
    static int32_t GetTotalMemory();
    // Megabytes from the first line of the meminfo file (kB / 1000); the engine's size
    // when that line gives no total.
    static int32_t GetAndroidTotalMemory();
    // The total in kB of a first meminfo line, or -1 (outside data: never throws).
    static int64_t MemTotalKilobytes(std::string_view firstLine);
    // Where GetAndroidTotalMemory reads (tests point it elsewhere).
    inline static std::string meminfoPath { MEMINFO_PATH };

    // What the device shows and holds.
    static const std::vector<Toast>& ShownToasts();
    static const std::string& ClipboardText();

    // Any bridge's call to the native side, recorded the same way.
    static void Record(const std::string& method, std::vector<std::string> arguments = {});
    static const std::vector<Call>& Calls();

    // A stand-in for a device that has the library: answers a call (the text of its
    // result), or throws as a failing Android call would. Unset: no library.
    inline static std::function<std::string(const Call&)> device;

    static void ResetForTests();

private:
    // A call on the general library object, with the running activity first.
    static std::string CallLib(const char* method, std::vector<std::string> arguments = {});
    // A static call on the WeChat library class.
    static void CallWX(const char* method);
    inline static int32_t totalMemory { 0 };
};
