#include "content/bundles/CacheManager.h"
#include "core/storage/FileSystem.h"
#include "core/logging/ZRLog.h"
#include "engine/platform/Files.h"
#include <filesystem>
#include <fstream>

namespace ZR::AssetBundles {

namespace {
std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<int64_t> FileLength(const std::string& path)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return static_cast<int64_t>(size);
}
}

CacheManager::~CacheManager() { WaitForWrites(); }

std::string CacheManager::CacheFolder() { return FileSystem::root() + "/WWWCache/"; }

std::string CacheManager::FileName(const std::string& bundleName, const std::string& hash)
{
    return hash + std::string(SEPARATOR) + Replace(bundleName, "/", "__");
}

std::optional<std::pair<std::string, std::string>> CacheManager::ParseFileName(std::string_view fileName)
{
    auto at = fileName.find(SEPARATOR);
    if (at == std::string_view::npos || fileName.find(SEPARATOR, at + 1) != std::string_view::npos)
        return std::nullopt;
    return std::pair { Replace(std::string(fileName.substr(at + 1)), "__", "/"), std::string(fileName.substr(0, at)) };
}

void CacheManager::Init(const std::optional<BundleVO>& record)
{
    if (!record)
        return;
    std::lock_guard files(m_fileLock);
    {
        std::lock_guard lock(m_lock);
        m_cacheMap.clear();
    }
    const std::string folder = CacheFolder();
    if (!engine::Files::DirectoryExists(folder)) {
        engine::Files::CreateDirectory(folder);
        return;
    }
    struct Listed {
        std::string hash;
        int64_t size;
    };
    std::map<std::string, Listed> listed;
    for (const auto& bundle : record->bundles)
        listed.try_emplace(bundle.name, Listed { bundle.hash, bundle.size });

    // First pass: builds the manifest has replaced.
    for (const auto& path : engine::Files::ListFiles(folder)) {
        auto parts = ParseFileName(std::filesystem::path(path).filename().string());
        if (!parts)
            continue;
        auto it = listed.find(parts->first);
        if (it != listed.end() && it->second.hash != parts->second)
            engine::Files::DeleteFile(path);
    }
    // Second pass: complete files of the manifest's builds.
    for (const auto& path : engine::Files::ListFiles(folder)) {
        auto parts = ParseFileName(std::filesystem::path(path).filename().string());
        if (!parts)
            continue;
        auto it = listed.find(parts->first);
        if (it == listed.end() || it->second.hash != parts->second)
            continue;
        if (FileLength(path) != it->second.size) {
            ZRLog::PrintfWarning("[Bundle cache] incomplete file deleted: " + path);
            engine::Files::DeleteFile(path);
            continue;
        }
        std::lock_guard lock(m_lock);
        m_cacheMap[parts->first] = parts->second;
    }
}

bool CacheManager::IsCached(const std::string& bundleName, const std::string& hash) const
{
    std::lock_guard lock(m_lock);
    auto it = m_cacheMap.find(bundleName);
    return it != m_cacheMap.end() && it->second == hash;
}

std::string CacheManager::GetCachePath(const std::string& bundleName, const std::string& hash) const
{
    if (!IsCached(bundleName, hash))
        return {};
    return "file://" + CacheFolder() + FileName(bundleName, hash);
}

void CacheManager::WriteToCache(const std::string& bundleName, const std::string& hash, std::vector<uint8_t> bytes)
{
    // The file name must stay a plain name inside the folder.
    if (!BundleVO::IsSafeName(bundleName) || !BundleVO::IsSafeHash(hash)) {
        ZRLog::PrintfError("[Bundle cache] refused to write " + bundleName);
        return;
    }
    std::erase_if(m_writes, [](std::future<void>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    States state { CacheFolder() + FileName(bundleName, hash), bundleName, hash, std::move(bytes) };
    m_writes.push_back(std::async(std::launch::async, [this, state = std::move(state)]() mutable { Write(std::move(state)); }));
}

void CacheManager::Write(States state)
{
    std::lock_guard files(m_fileLock);
    engine::Files::CreateDirectory(CacheFolder());
    bool ok = false;
    {
        std::ofstream out(state.filePath, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(reinterpret_cast<const char*>(state.bytes.data()), static_cast<std::streamsize>(state.bytes.size()));
            out.close();
            ok = static_cast<bool>(out);
        }
    }
    if (!ok) {
        ZRLog::PrintfError("[Bundle cache] cannot write " + state.filePath);
        engine::Files::DeleteFile(state.filePath);
        return;
    }
    std::lock_guard lock(m_lock);
    m_cacheMap[state.bundleName] = state.hash;
}

void CacheManager::Discard(const std::string& bundleName, const std::string& hash)
{
    {
        std::lock_guard lock(m_lock);
        auto it = m_cacheMap.find(bundleName);
        if (it == m_cacheMap.end() || it->second != hash)
            return;
        m_cacheMap.erase(it);
    }
    std::lock_guard files(m_fileLock);
    engine::Files::DeleteFile(CacheFolder() + FileName(bundleName, hash));
}

bool CacheManager::CleanCache()
{
    WaitForWrites();
    {
        std::lock_guard lock(m_lock);
        m_cacheMap.clear();
    }
    std::lock_guard files(m_fileLock);
    const std::string folder = CacheFolder();
    return !engine::Files::DirectoryExists(folder) || engine::Files::DeleteDirectory(folder);
}

void CacheManager::WaitForWrites()
{
    for (auto& write : m_writes)
        if (write.valid())
            write.wait();
    m_writes.clear();
}

void CacheManager::ResetForTests()
{
    WaitForWrites();
    std::lock_guard lock(m_lock);
    m_cacheMap.clear();
}

}
