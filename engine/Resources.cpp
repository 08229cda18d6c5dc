/*
 * Keeps one process-wide registry of templates, typed assets and loaders, and reads text and byte
 * files below the root folder. A typed load looks in the asset map first, then runs the loader for
 * that type and stores what it made. Files are looked up and read afresh on each text or byte
 * load. The registry's mutex is not recursive, so code holding it must not call back into another
 * Resources method.
 */
#include "engine/Resources.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::filesystem::path root { ZR_DEFAULT_ASSETS_DIR };
    std::map<std::string, std::shared_ptr<Template>> templates;
    // The type is part of the key, so assets of different types can share a path. It also makes
    // the cast back from void in Load valid.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    int unloads { 0 };
};

Registry& R()
{
    static Registry r;
    return r;
}

// Resource paths come from game data at times; they must stay inside the assets folder.
bool SafeRelative(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    // Only a whole part equal to ".." is refused: "a/../b" fails, while "a..b" passes.
    for (auto& part : std::filesystem::path(path))
        if (part == "..")
            return false;
    return true;
}

std::optional<std::filesystem::path> FindFile(const std::string& path)
{
    if (!SafeRelative(path))
        return std::nullopt;
    auto base = Resources::Root() / path;
    // With an error code, a file system error counts as not found instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec))
        return base;
    for (const char* ext : { ".txt", ".json", ".csv", ".bytes", ".xml" }) {
        auto p = base;
        // Appends to the full name and keeps an existing extension, so "data.v2" becomes
        // "data.v2.txt". The list order decides when several files match.
        p += ext;
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    }
    return std::nullopt;
}
}

void Resources::SetRoot(std::filesystem::path root)
{
    std::lock_guard lock(R().mutex);
    R().root = std::move(root);
}

std::filesystem::path Resources::Root()
{
    std::lock_guard lock(R().mutex);
    return R().root;
}

void Resources::RegisterTemplate(const std::string& path, Builder build)
{
    // The template is named after the last part of the path: "props/crate" gives "crate".
    auto name = std::filesystem::path(path).filename().string();
    std::lock_guard lock(R().mutex);
    // Registering a path again replaces the map entry; whoever holds the earlier template keeps it
    // alive.
    R().templates[path] = std::make_shared<Template>(Template { name, std::move(build) });
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path)
{
    std::lock_guard lock(R().mutex);
    auto it = R().templates.find(path);
    return it == R().templates.end() ? nullptr : it->second;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path)
{
    auto file = FindFile(path);
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file gives an empty vector, which is distinct from the nullopt of a missing one.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> Resources::LoadText(const std::string& path)
{
    auto bytes = LoadBytes(path);
    if (!bytes)
        return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Drops a UTF-8 byte order mark, which would otherwise become the first characters of the
    // text.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

void Resources::RegisterAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset)
{
    std::lock_guard lock(R().mutex);
    R().assets[{ type, path }] = std::move(asset);
}

void Resources::RegisterLoaderAny(std::type_index type, std::function<std::shared_ptr<void>(const std::string&)> loader)
{
    std::lock_guard lock(R().mutex);
    R().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& path)
{
    std::function<std::shared_ptr<void>(const std::string&)> loader;
    {
        std::lock_guard lock(R().mutex);
        auto it = R().assets.find({ type, path });
        if (it != R().assets.end())
            return it->second;
        auto l = R().loaders.find(type);
        if (l == R().loaders.end() || !SafeRelative(path))
            return nullptr;
        // The loader is copied out and run after the lock is released, because it may call
        // LoadText or Root, which take the same mutex and would deadlock.
        loader = l->second;
    }
    auto asset = loader(path);
    // A null result is not stored, so the next load of this path asks the loader again.
    if (asset) {
        std::lock_guard lock(R().mutex);
        R().assets[{ type, path }] = asset;
    }
    return asset;
}

void Resources::UnloadUnusedAssets()
{
    std::lock_guard lock(R().mutex);
    // Counts calls, not dropped assets.
    ++R().unloads;
    // Loaded assets nobody holds any more are dropped; registered ones are kept by their owners.
    std::erase_if(R().assets, [](auto& kv) { return kv.second.use_count() == 1 && R().loaders.count(kv.first.first); });
}

int Resources::UnloadCount()
{
    std::lock_guard lock(R().mutex);
    return R().unloads;
}

void Resources::Clear()
{
    // The root folder survives; only registrations, stored assets and the unload count are reset.
    std::lock_guard lock(R().mutex);
    R().templates.clear();
    R().assets.clear();
    R().loaders.clear();
    R().unloads = 0;
}

}
