#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old content or
// the new one: the bytes go to "<name>.tmp" in the same folder, are synced, renamed
// over the file, and the folder is synced.
class AtomicFile final {
public:
    // The points where a write can be cut short, in the order they happen.
    enum class Stage { Open, Write, SyncFile, Rename, SyncFolder };

    // False (and a reason in error, when given) if the new content may not be in place.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
    // The same for the two parts one after the other (a byte-order mark and a text), uncopied.
    static bool Write(const std::filesystem::path& path, std::string_view head, std::string_view body, std::string* error = nullptr);

    // Tests: the next write stops dead just before the stage, as a crash would; for
    // Stage::Write, after that many bytes of the content reached the temporary file.
    struct Crash {
        Stage stage { Stage::Open };
        size_t bytes { 0 };
    };
    static void CrashNextWriteForTests(std::optional<Crash> crash);
};

}
