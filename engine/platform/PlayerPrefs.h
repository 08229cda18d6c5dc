#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The preference store: int, float and string values under text keys, kept as one
// JSON object in "prefs.json" in the persistent folder (it follows Paths), read on
// first use. Every change is written at once through AtomicFile, so a crash loses
// nothing that was set before it; Save only retries a write that failed.
// A value keeps its type: GetInt of a string key gives the default.
// A file that cannot be read is logged once, copied aside as "prefs.json.corrupt"
// and what could be read of it is used.
class PlayerPrefs final {
public:
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    // Infinity and NaN are refused (JSON cannot hold them).
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // True when everything set so far is on disk.
    static bool Save();

    // While one lives, changes are kept in memory; the store is written once when the
    // last one ends (a seeding that sets a value per entry writes the file once, not once
    // an entry).
    class Batch final {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static constexpr std::string_view FileName { "prefs.json" };

    // Tests: forget what is in memory; the next use reads the file again, as a new
    // process would.
    static void ResetForTests();
};

}
