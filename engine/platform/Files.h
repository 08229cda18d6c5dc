#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File and folder access for game code. Nothing here throws: failures come back as
// false or an empty result.
class Files final {
public:
    using Path = std::filesystem::path;

    // Creates the folder and any missing parents; true when it is a folder afterwards.
    static bool CreateDirectory(const Path& dir);
    // Deletes the folder with everything in it; false when there was no such folder
    // or something could not be removed.
    static bool DeleteDirectory(const Path& dir);
    static bool DirectoryExists(const Path& dir);
    static bool FileExists(const Path& file);

    // Full paths of the regular files / sub-folders directly in dir, sorted; empty
    // when dir cannot be read.
    static std::vector<std::string> ListFiles(const Path& dir);
    static std::vector<std::string> ListDirectories(const Path& dir);

    static std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& file);
    // Replaces the file whole or not at all (AtomicFile); the folder must exist.
    static bool WriteAllBytes(const Path& file, std::span<const uint8_t> bytes);

    // UTF-8 text; a leading byte-order mark is dropped.
    static std::optional<std::string> ReadAllText(const Path& file);
    static bool WriteAllText(const Path& file, std::string_view text, bool withBom = false);

    // True when no file is left at the path (also when there was none); a folder
    // there is not deleted and gives false.
    static bool DeleteFile(const Path& file);

    static constexpr std::string_view Utf8Bom { "\xEF\xBB\xBF" };
};

}
