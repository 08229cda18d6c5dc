/*
 * Keeps bundle files on disk and a map from bundle name to the hash of the build stored there.
 * Init fills the map from the folder once the manifest is known, WriteToCache and Discard keep it
 * in step, and IsCached answers from the map alone. Files are handled under m_fileLock and the map
 * under m_lock; where both are held, m_fileLock is taken first, and the opposite order could
 * deadlock. m_writes has no lock, so the methods that use it belong on one thread.
 */
#include "content/bundles/CacheManager.h"
#include "core/storage/FileSystem.h"
#include "core/logging/ZRLog.h"
#include "engine/platform/Files.h"
#include <filesystem>

namespace ZR::AssetBundles {

namespace {
std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    // Goes on behind the inserted text, so matches are taken from left to right without overlap:
    // "a___b" with "__" turned into "/" gives "a/_b".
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

// The workers use this object's map and mutexes, so they must end before it does.
CacheManager::~CacheManager() { WaitForWrites(); }

std::string CacheManager::CacheFolder() { return FileSystem::root() + "/WWWCache/"; }

// Names the first form cannot tell apart ("a/b" and "a__b" are both "a__b") are written
// "__" + the name with "%" and "/" escaped; no name of the first form begins with "__",
// since no bundle name begins with "/" and one beginning with "__" is of the second form.
namespace {
constexpr std::string_view kEscapedMark = "__";

std::string Escape(std::string_view name)
{
    std::string out;
    for (char c : name) {
        // "%" is escaped as well, or a name holding the text "%2F" would read back with a slash.
        if (c == '%')
            out += "%25";
        else if (c == '/')
            out += "%2F";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Near the end substr gives fewer than three characters, which match neither code, so a
        // cut "%2" is refused.
        auto code = text.substr(i, 3);
        if (code == "%25")
            out += '%';
        else if (code == "%2F")
            out += '/';
        else
            return std::nullopt;
        i += 2;
    }
    return out;
}
}

std::string CacheManager::FileName(const std::string& bundleName, const std::string& hash)
{
    // Reading back is tried out, because a search for "__" in the name would miss cases: "a_/b"
    // becomes "a___b", which reads back as "a/_b", so it is written "__a_%2Fb". "ui/icon" reads
    // back unchanged and stays "ui__icon".
    std::string plain = Replace(bundleName, "/", "__");
    if (Replace(plain, "__", "/") == bundleName && !plain.starts_with(kEscapedMark))
        return hash + std::string(SEPARATOR) + plain;
    return hash + std::string(SEPARATOR) + std::string(kEscapedMark) + Escape(bundleName);
}

std::optional<std::pair<std::string, std::string>> CacheManager::ParseFileName(std::string_view fileName)
{
    // The hash has no "-"; the name may.
    auto at = fileName.find(SEPARATOR);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string hash(fileName.substr(0, at));
    std::string_view rest = fileName.substr(at + SEPARATOR.size());
    if (!BundleVO::IsSafeHash(hash) || rest.empty())
        return std::nullopt;
    // The mark decides the reading. "__a%2Fb" unescapes to "a/b", but that name is written "a__b",
    // so the comparison below refuses the file.
    std::optional<std::string> name;
    if (rest.starts_with(kEscapedMark))
        name = Unescape(rest.substr(kEscapedMark.size()));
    else
        name = Replace(std::string(rest), "__", "/");
    // Only the one file name a build is written under stands for it.
    if (!name || FileName(*name, hash) != fileName)
        return std::nullopt;
    return std::pair { std::move(*name), std::move(hash) };
}

void CacheManager::Init(const std::optional<BundleVO>& record)
{
    if (!record)
        return;
    // Held for the whole scan, so no worker writes a file between its listing and its length
    // check.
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
    // try_emplace keeps an existing entry, so of two bundles with one name the first in the
    // manifest counts.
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
        // A file whose length cannot be read gives nullopt, which equals no number, so it is
        // deleted like a short one.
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
    // The destructor of a future from std::async blocks until its task ends, so only finished ones
    // are erased here; the caller is not held up.
    std::erase_if(m_writes, [](std::future<void>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    States state { CacheFolder() + FileName(bundleName, hash), bundleName, hash, std::move(bytes) };
    // Without launch::async the task could be deferred until someone waits for it, and the check
    // above would never find it ready.
    m_writes.push_back(std::async(std::launch::async, [this, state = std::move(state)]() mutable { Write(std::move(state)); }));
}

void CacheManager::Write(States state)
{
    std::lock_guard files(m_fileLock);
    engine::Files::CreateDirectory(CacheFolder());
    // Whole or not at all: a kill during the write leaves no cut bundle under its name.
    const bool ok = engine::Files::WriteAllBytes(state.filePath, state.bytes);
    if (!ok) {
        ZRLog::PrintfError("[Bundle cache] cannot write " + state.filePath);
        engine::Files::DeleteFile(state.filePath);
        return;
    }
    // Entered only after the file is complete, so a build is not reported as cached while its file
    // is still being written.
    std::lock_guard lock(m_lock);
    m_cacheMap[state.bundleName] = state.hash;
}

void CacheManager::Discard(const std::string& bundleName, const std::string& hash)
{
    {
        // A different hash in the map means another build has taken this one's place; its entry
        // and file are left alone. This lock ends before m_fileLock is taken, which keeps to the
        // lock order.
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
    // Waits before taking a lock, since a worker needs both to finish. Without the wait a late
    // write could create the folder again after its deletion.
    WaitForWrites();
    {
        std::lock_guard lock(m_lock);
        m_cacheMap.clear();
    }
    std::lock_guard files(m_fileLock);
    const std::string folder = CacheFolder();
    // A folder that does not exist counts as cleaned.
    return !engine::Files::DirectoryExists(folder) || engine::Files::DeleteDirectory(folder);
}

void CacheManager::WaitForWrites()
{
    for (auto& write : m_writes)
        if (write.valid())
            write.wait();
    m_writes.clear();
}

// The files stay on disk, where a later Init can find them.
void CacheManager::ResetForTests()
{
    WaitForWrites();
    std::lock_guard lock(m_lock);
    m_cacheMap.clear();
}

}
