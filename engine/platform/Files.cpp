/*
 * Wraps std::filesystem and file streams so that failures become false, an empty list or nullopt.
 * Reads load a file whole into a string or a byte vector. Writes go through AtomicFile in two
 * parts, one of which may be empty, so a text can follow its byte-order mark without first being
 * joined to it.
 */
#include "engine/platform/Files.h"
#include "engine/platform/AtomicFile.h"
#include <algorithm>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

// The type tests follow symbolic links, so a link to a file is listed as a file, and a dangling
// link is in neither list.
std::vector<std::string> List(const fs::path& dir, bool directories)
{
    std::vector<std::string> out;
    try {
        std::error_code ec;
        fs::directory_iterator it(dir, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            // Kept apart from ec, so an entry whose type cannot be read is skipped without ending
            // the walk.
            std::error_code typeEc;
            bool isDir = it->is_directory(typeEc);
            bool isFile = it->is_regular_file(typeEc);
            if (directories ? isDir : isFile)
                out.push_back(it->path().string());
        }
        // An error midway drops what was gathered, so a partial list is not taken for a full one.
        if (ec)
            out.clear();
    } catch (const std::exception&) {
        out.clear();
    }
    // Directory iteration has no defined order.
    std::sort(out.begin(), out.end());
    return out;
}

template <typename Container>
std::optional<Container> ReadAll(const fs::path& file)
{
    try {
        std::error_code ec;
        // Checked before opening, because a folder has no content to read and opening a pipe could
        // block.
        if (!fs::is_regular_file(file, ec))
            return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return std::nullopt;
        Container out;
        char buffer[64 * 1024];
        while (in) {
            in.read(buffer, sizeof buffer);
            // The last read usually falls short and sets the fail bit, yet gcount still tells how
            // many bytes arrived: 100000 bytes come as 65536 and then 34464.
            out.insert(out.end(), buffer, buffer + in.gcount());
        }
        // Only bad() tells of a real read error here, since a normal end of file sets the fail bit
        // too.
        if (in.bad())
            return std::nullopt;
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whole or not at all: a crash while a file is written must not leave it cut.
bool WriteAll(const fs::path& file, std::string_view first, std::string_view second)
{
    return AtomicFile::Write(file, first, second);
}

}

bool Files::CreateDirectory(const Path& dir)
{
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

bool Files::DeleteDirectory(const Path& dir)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return false;
    fs::remove_all(dir, ec);
    return !ec;
}

bool Files::DirectoryExists(const Path& dir)
{
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

bool Files::FileExists(const Path& file)
{
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

std::vector<std::string> Files::ListFiles(const Path& dir) { return List(dir, false); }
std::vector<std::string> Files::ListDirectories(const Path& dir) { return List(dir, true); }

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const Path& file) { return ReadAll<std::vector<uint8_t>>(file); }

bool Files::WriteAllBytes(const Path& file, std::span<const uint8_t> bytes)
{
    return WriteAll(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), {});
}

std::optional<std::string> Files::ReadAllText(const Path& file)
{
    auto text = ReadAll<std::string>(file);
    if (text && text->starts_with(Utf8Bom))
        text->erase(0, Utf8Bom.size());
    return text;
}

bool Files::WriteAllText(const Path& file, std::string_view text, bool withBom)
{
    return WriteAll(file, withBom ? Utf8Bom : std::string_view {}, text);
}

bool Files::DeleteFile(const Path& file)
{
    std::error_code ec;
    // Looks at a link itself rather than its target, so a dangling link is still removed, and a
    // link to a folder goes without touching the folder.
    auto status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found)
        return true;
    if (ec || fs::is_directory(status))
        return false;
    fs::remove(file, ec);
    return !ec;
}

}
