#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The layout of everything the client keeps under the persistent folder P:
// P/GDS/kingdom_<kid>/ static data, P/Cache/bundle_version/ the bundle manifest,
// P/kingdom_<kid>/player_<pid>/ver02_message.sqdb the mail database.
class FileSystem final {
public:
    // Fixed when first used (see ResetForTests).
    static const std::string& root();        // P
    static const std::string& root_gds();    // P + "/GDS/"
    static const std::string& root_cache();  // P + "/Cache/"
    static const std::string& root_sqlite(); // P + "/"
    static constexpr std::string_view dbVersion = "ver02_";
    static constexpr std::string_view dbName = "message.sqdb";

    // Computed on every read from the kingdom the player writes and the player id.
    static std::string sub_root_gds();
    static std::string sub_root_bundle_version();
    static std::string sub_sqlite_msg();
    static std::string file_sqlite_msg();

    // Creates the folder with missing parents; returns dirPath.
    static std::string CreateCacheDir(const std::string& dirPath);
    static bool IsExistDirectory(const std::string& dirPath);
    static bool IsFileExists(const std::string& filePath);

    // Replaces the file: text as UTF-8 with a byte-order mark, or the bytes. False
    // (with an error line) when it could not be written.
    static bool WriteToCacheFile(const std::string& filePath, std::string_view fileContent);
    static bool WriteToCacheFile(const std::string& filePath, std::span<const uint8_t> fileContent);
    // The whole file as UTF-8 without a byte-order mark; nothing when it is missing or
    // cannot be read.
    static std::optional<std::string> ReadAllText(const std::string& filePath);

    // Delete a folder with everything in it; a folder that is not there counts as done.
    static bool DeleteBundleVersionCacheDir();
    static bool DeleteGDSDir();
    static bool DeletePlayerSqliteDir();
    // Every folder directly under P whose own name contains "kingdom_": the mail
    // databases of all kingdoms and players.
    static void DeleteAllSqliteDir();

    // Tests: take the persistent folder again, as a new process would.
    static void ResetForTests();
};
