/*
 * Answers questions about the device from one locked set of facts, which starts from the machine
 * and fixed defaults and can be overwritten by setters. Read and Write reach a single fact through
 * a member pointer, while the language, the id and the safe area have their own getters because
 * they are worked out when asked for. The id comes from a file in the persistent folder, or is
 * made and written there, and is then cached together with that folder's name. Warnings are logged
 * while the lock is not held.
 */
#include "engine/platform/Device.h"
#include "engine/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// ISO 639-1 codes (and a few old ones still seen in locales) to enumeration names.
constexpr LanguageCode kLanguages[] = {
    { "af", "Afrikaans" }, { "ar", "Arabic" }, { "eu", "Basque" }, { "be", "Belarusian" },
    { "bg", "Bulgarian" }, { "ca", "Catalan" }, { "zh", "Chinese" }, { "cs", "Czech" },
    { "da", "Danish" }, { "nl", "Dutch" }, { "en", "English" }, { "et", "Estonian" },
    { "fo", "Faroese" }, { "fi", "Finnish" }, { "fr", "French" }, { "de", "German" },
    { "el", "Greek" }, { "he", "Hebrew" }, { "iw", "Hebrew" }, { "hi", "Hindi" },
    { "hu", "Hungarian" }, { "is", "Icelandic" }, { "id", "Indonesian" }, { "in", "Indonesian" },
    { "it", "Italian" }, { "ja", "Japanese" }, { "ko", "Korean" }, { "lv", "Latvian" },
    { "lt", "Lithuanian" }, { "nb", "Norwegian" }, { "nn", "Norwegian" }, { "no", "Norwegian" },
    { "pl", "Polish" }, { "pt", "Portuguese" }, { "ro", "Romanian" }, { "ru", "Russian" },
    { "sr", "SerboCroatian" }, { "hr", "SerboCroatian" }, { "bs", "SerboCroatian" }, { "sh", "SerboCroatian" },
    { "sk", "Slovak" }, { "sl", "Slovenian" }, { "es", "Spanish" }, { "sv", "Swedish" },
    { "th", "Thai" }, { "tr", "Turkish" }, { "uk", "Ukrainian" }, { "vi", "Vietnamese" },
};

// Chinese is told apart by script or region: zh_Hant, zh_TW, zh-Hans-SG, ...
constexpr LanguageCode kChineseVariants[] = {
    { "hans", "ChineseSimplified" }, { "cn", "ChineseSimplified" }, { "sg", "ChineseSimplified" },
    { "hant", "ChineseTraditional" }, { "tw", "ChineseTraditional" }, { "hk", "ChineseTraditional" },
    { "mo", "ChineseTraditional" },
};

std::string Lower(std::string_view s)
{
    std::string out(s);
    // Only A to Z change, so the result does not depend on the process locale.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

// Matches exactly, so the code must already be in lower case. N is deduced from the array, which
// lets one function search both tables.
template <size_t N>
std::optional<std::string_view> Find(const LanguageCode (&table)[N], std::string_view code)
{
    for (const auto& entry : table)
        if (entry.code == code)
            return entry.name;
    return std::nullopt;
}

std::string EnvLocale()
{
    // The order is the precedence POSIX gives these variables; one that is set but empty counts as
    // unset.
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* v = std::getenv(name);
        if (v && *v)
            return v;
    }
    return {};
}

std::string UnameText()
{
    utsname u {};
    if (::uname(&u) != 0)
        return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

int MachineMemory()
{
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Widened before multiplying, so the byte count fits even where long has 32 bits. 2097152
    // pages of 4096 bytes give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// The member initialisers are the defaults, so assigning a fresh Facts resets everything and asks
// uname and sysconf again.
struct Facts {
    // The folder the cached id belongs to; an id cached for another folder is not used.
    std::string idFolder;
    std::string id;
    // Empty until the language is first asked for or set.
    std::optional<std::string> language;
    std::string model { "Headless" };
    std::string os { UnameText() };
    std::string platform { "LinuxPlayer" };
    int memory { MachineMemory() };
    int width { 1280 };
    int height { 720 };
    float dpi { 160 };
    // While empty, the safe area follows later changes of the screen size.
    std::optional<Rect> safeArea;
};

struct State {
    std::mutex mutex;
    Facts facts;
};

// Built on first use, so it is ready even for a call made during static initialisation.
State& S()
{
    static State s;
    return s;
}

// Returns a copy made under the lock, so the caller holds no reference into the shared facts.
template <typename T>
T Read(T Facts::*member)
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.facts.*member;
}

template <typename T>
void Write(T Facts::*member, T value)
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.facts.*member = std::move(value);
}

// Ids we did not write ourselves are still kept when they look like an id.
bool PlausibleId(const std::string& id)
{
    // The character is taken as unsigned because isalnum is undefined for negative values other
    // than EOF.
    return !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    });
}

std::string Trimmed(std::string s)
{
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // The backward search stops at the last non-blank character and base() points just behind it,
    // so only the trailing blanks go.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

// Four 32-bit words, each written from its top four bits down, give the 32 digits; the word
// 0x1A2B3C4D becomes 1a2b3c4d.
std::string NewId()
{
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        uint32_t word = random();
        for (int shift = 28; shift >= 0; shift -= 4)
            id.push_back(digits[(word >> shift) & 0xF]);
    }
    return id;
}

}

std::string_view Device::LanguageForLocale(std::string_view locale)
{
    // language[_Script][_REGION][.codeset][@modifier], with '-' as in BCP 47 also accepted
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= allows a pass at the very end, so an empty locale still gives one empty part and
    // front() is valid. For "zh_TW" the parts end at 2 and 5, and start becomes 6, which stops the
    // loop.
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos)
            end = locale.size();
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    const std::string& language = parts.front();
    // EnvLocale gives an empty text when no variable is set, which counts as English just like the
    // C locale.
    if (language.empty() || language == "c" || language == "posix")
        return "English";
    if (language == "zh") {
        // Parts are tried from left to right, so a script wins over the region after it:
        // zh-Hans-HK is ChineseSimplified. When no part is known, the search below gives plain
        // "Chinese".
        for (size_t i = 1; i < parts.size(); ++i)
            if (auto name = Find(kChineseVariants, parts[i]))
                return *name;
    }
    return Find(kLanguages, language).value_or("Unknown");
}

std::string Device::UniqueIdentifier()
{
    std::string warning;
    // Asked before the lock is taken: this call may log, and a log listener that asks for a device
    // fact would wait for the same mutex.
    const std::string folder = Paths::PersistentDataPath();
    std::string id;
    {
        auto& s = S();
        // Held across the file access too, so two threads asking for the first time cannot each
        // make an id.
        std::lock_guard lock(s.mutex);
        auto& f = s.facts;
        if (f.idFolder == folder && !f.id.empty())
            return f.id;
        const auto file = std::filesystem::path(folder) / IdFileName;
        auto stored = Files::ReadAllText(file);
        if (stored && PlausibleId(Trimmed(*stored))) {
            id = Trimmed(*stored);
        } else {
            // The id itself is never logged: it identifies the player's device.
            if (stored)
                warning = "Device: " + file.string() + " holds no usable id; a new one replaces it";
            id = NewId();
            std::string error;
            if (!AtomicFile::Write(file, id + "\n", &error))
                warning = "Device: cannot keep the device id in " + file.string() + ": " + error;
        }
        // Cached even when the file could not be written, so later calls in this run get the same
        // id while the folder stays the same.
        f.idFolder = folder;
        f.id = id;
    }
    if (!warning.empty())
        Log::Warning(warning);
    return id;
}

std::string Device::SystemLanguage()
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Worked out once and kept, so a later change of the environment has no effect until a reset.
    if (!s.facts.language)
        s.facts.language = std::string(LanguageForLocale(EnvLocale()));
    return *s.facts.language;
}

void Device::SetSystemLanguage(const std::string& name) { Write(&Facts::language, std::optional<std::string>(name)); }

std::string Device::Model() { return Read(&Facts::model); }
void Device::SetModel(const std::string& model) { Write(&Facts::model, model); }
std::string Device::OperatingSystem() { return Read(&Facts::os); }
void Device::SetOperatingSystem(const std::string& text) { Write(&Facts::os, text); }
std::string Device::Platform() { return Read(&Facts::platform); }
void Device::SetPlatform(const std::string& name) { Write(&Facts::platform, name); }
int Device::SystemMemorySize() { return Read(&Facts::memory); }
// A negative size is stored as 0, the value MachineMemory also gives when the size is unknown.
void Device::SetSystemMemorySize(int mebibytes) { Write(&Facts::memory, std::max(0, mebibytes)); }
int Device::ScreenWidth() { return Read(&Facts::width); }
int Device::ScreenHeight() { return Read(&Facts::height); }
float Device::Dpi() { return Read(&Facts::dpi); }

void Device::SetScreenSize(int width, int height)
{
    if (width < 1 || height < 1) {
        Log::Warning("Device: screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    // Both sides change under one lock, so SafeArea never combines an old width with a new height.
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.facts.width = width;
    s.facts.height = height;
}

void Device::SetDpi(float dpi)
{
    // NaN, infinity, zero and negative values are ignored silently and the old value stays.
    if (std::isfinite(dpi) && dpi > 0)
        Write(&Facts::dpi, dpi);
}

Rect Device::SafeArea()
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    const auto& f = s.facts;
    return f.safeArea.value_or(Rect { 0, 0, static_cast<float>(f.width), static_cast<float>(f.height) });
}

void Device::SetSafeArea(Rect area) { Write(&Facts::safeArea, std::optional<Rect>(area)); }

void Device::ResetForTests()
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Clears the cached id as well, but leaves its file alone.
    s.facts = Facts {};
}

}
