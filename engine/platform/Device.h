#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Facts about the device the game asks for. Everything but the id is settable, so
// tests and the executable can play any phone.
class Device final {
public:
    // Generated once (32 random hex digits) and kept in "device_id" in the persistent
    // folder, so it survives restarts.
    static std::string UniqueIdentifier();
    static constexpr std::string_view IdFileName { "device_id" };

    // The name of the engine's language enumeration ("English", "ChineseSimplified",
    // "Unknown"); by default from LC_ALL, LC_MESSAGES or LANG.
    static std::string SystemLanguage();
    static void SetSystemLanguage(const std::string& name);
    // "zh_TW.UTF-8" -> "ChineseTraditional"; the C locale is "English"; unknown codes "Unknown".
    static std::string_view LanguageForLocale(std::string_view locale);

    static std::string Model();                // default "Headless"
    static void SetModel(const std::string& model);
    static std::string OperatingSystem();      // default from uname: "Linux 6.1.0 x86_64"
    static void SetOperatingSystem(const std::string& text);
    static std::string Platform();             // engine platform name, default "LinuxPlayer"
    static void SetPlatform(const std::string& name);
    static int SystemMemorySize();             // MiB; default the machine's
    static void SetSystemMemorySize(int mebibytes);

    // Screen in pixels, default 1280 x 720. Sizes below 1 are refused.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static float Dpi();                        // default 160
    static void SetDpi(float dpi);
    // The part of the screen clear of notches and rounded corners, in pixels; the
    // whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    // Tests: back to the defaults, the id read again from the folder.
    static void ResetForTests();
};

}
