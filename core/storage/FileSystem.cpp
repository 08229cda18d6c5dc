/*
 * Builds the folder paths for static data, cache and mail databases, and wraps the engine's file
 * calls. The roots are derived from the persistent path on first use and kept until ResetForTests.
 * Kingdom and player folders are put together on every call, so they follow the current ids.
 */
#include "core/storage/FileSystem.h"
#include "core/records/ZRGameVO.h"
#include "core/logging/ZRLog.h"
#include "core/services/IPlayerProxy.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include <filesystem>
#include <mutex>

namespace {
struct Roots {
    std::string root, gds, cache, sqlite;
};

std::mutex g_lock;
std::optional<Roots> g_roots;

// The reference is read after the lock is released, so ResetForTests must not run while a caller
// still holds one.
const Roots& Get()
{
    std::lock_guard lock(g_lock);
    if (!g_roots) {
        std::string p = engine::Paths::PersistentDataPath();
        // Trimming turns "/data/" into "/data", which gives "/data/GDS/" without a double slash; a
        // lone "/" is kept.
        while (p.size() > 1 && p.back() == '/')
            p.pop_back();
        g_roots = Roots { p, p + "/GDS/", p + "/Cache/", p + "/" };
    }
    return *g_roots;
}

// A folder that does not exist counts as deleted, so false means the engine's delete failed.
bool DeleteTree(const std::string& dir)
{
    if (!engine::Files::DirectoryExists(dir))
        return true;
    return engine::Files::DeleteDirectory(dir);
}

int32_t PlayerId()
{
    auto player = IPlayerProxy::Instance();
    // Until the player's proxy is registered the id is 0, and mail paths point to player_0.
    return player ? player->playerId() : 0;
}
}

const std::string& FileSystem::root() { return Get().root; }
const std::string& FileSystem::root_gds() { return Get().gds; }
const std::string& FileSystem::root_cache() { return Get().cache; }
const std::string& FileSystem::root_sqlite() { return Get().sqlite; }

std::string FileSystem::sub_root_gds()
{
    return root_gds() + "kingdom_" + std::to_string(ZRGameVO::write_kid()) + "/";
}

std::string FileSystem::sub_root_bundle_version()
{
    return root_cache() + "bundle_version/";
}

std::string FileSystem::sub_sqlite_msg()
{
    // For kingdom 12 and player 345 under "/data" this gives "/data/kingdom_12/player_345/".
    return root_sqlite() + "kingdom_" + std::to_string(ZRGameVO::write_kid()) + "/player_" + std::to_string(PlayerId()) + "/";
}

std::string FileSystem::file_sqlite_msg()
{
    return sub_sqlite_msg() + std::string(dbVersion) + std::string(dbName);
}

// Returns the path even when creation fails, so the result does not tell whether the folder
// exists.
std::string FileSystem::CreateCacheDir(const std::string& dirPath)
{
    if (!engine::Files::DirectoryExists(dirPath) && !engine::Files::CreateDirectory(dirPath))
        ZRLog::PrintfWarning("cannot create folder " + dirPath);
    return dirPath;
}

bool FileSystem::IsExistDirectory(const std::string& dirPath) { return engine::Files::DirectoryExists(dirPath); }
bool FileSystem::IsFileExists(const std::string& filePath) { return engine::Files::FileExists(filePath); }

bool FileSystem::WriteToCacheFile(const std::string& filePath, std::string_view fileContent)
{
    if (engine::Files::WriteAllText(filePath, fileContent, true))
        return true;
    ZRLog::PrintfError("cannot write file " + filePath);
    return false;
}

bool FileSystem::WriteToCacheFile(const std::string& filePath, std::span<const uint8_t> fileContent)
{
    if (engine::Files::WriteAllBytes(filePath, fileContent))
        return true;
    ZRLog::PrintfError("cannot write file " + filePath);
    return false;
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& filePath)
{
    return engine::Files::ReadAllText(filePath);
}

// Removes the whole cache root, not just its bundle_version subfolder.
bool FileSystem::DeleteBundleVersionCacheDir() { return DeleteTree(root_cache()); }
bool FileSystem::DeleteGDSDir() { return DeleteTree(root_gds()); }
// Covers only the current player in the current kingdom; DeleteAllSqliteDir takes the kingdom
// folders with all players in them.
bool FileSystem::DeletePlayerSqliteDir() { return DeleteTree(sub_sqlite_msg()); }

void FileSystem::DeleteAllSqliteDir()
{
    // By the folder's own name: the persistent folder's path may itself hold "kingdom_".
    for (const auto& dir : engine::Files::ListDirectories(root())) {
        const std::string name = std::filesystem::path(dir).filename().string();
        // A folder that cannot be deleted is logged and the loop goes on to the rest.
        if (name.find("kingdom_") != std::string::npos && !engine::Files::DeleteDirectory(dir))
            ZRLog::PrintfWarning("cannot delete folder " + dir);
    }
}

void FileSystem::ResetForTests()
{
    std::lock_guard lock(g_lock);
    g_roots.reset();
}
