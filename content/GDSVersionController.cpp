/*
 * Decides for each static data table whether its text is built in, already in the cache folder or
 * still to be downloaded. CheckRemoteVersion asks the game server for the current versions and
 * FillGDStatus sorts the listed tables, while FillBuildinGDStatus does the same from the built-in
 * list alone. GDSManager reads the resulting statuses and hands finished downloads to WriteCache.
 * Each cache file has a second file recording its length, which lets a later start recognise a cut
 * file. All of this state belongs to one instance, which Clear drops.
 */
#include "content/GDSVersionController.h"
#include "content/GDSLanguage.h"
#include "content/GDSVersionVO.h"
#include "core/mvc/Facade.h"
#include "core/storage/FileSystem.h"
#include "core/json/JsonUtil.h"
#include "core/logging/ZRLog.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/platform/Files.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRNet.h"
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

namespace {

// The slot holds a pointer so that Clear can destroy the instance and the next Instance() call can
// build a fresh one.
std::unique_ptr<GDSVersionController>& Slot()
{
    static std::unique_ptr<GDSVersionController> instance;
    return instance;
}

// Names become part of resource paths, file names and URLs, so separators and dots are refused:
// "../x" fails here, and so does an empty name.
bool IsTableName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Outside text in a log line: printable ASCII only, and not too long.
std::string Shown(std::string_view text)
{
    std::string out;
    for (char c : text.substr(0, 64))
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (text.size() > 64)
        out += "...";
    return out;
}

// A number outside the 32-bit range gives nothing instead of wrapping, for example 2147483648.
// Strings and fractions are refused too, as is 3.0, which JSON parsing yields as a double.
std::optional<int32_t> Version(const boost::json::value& v)
{
    if (v.is_int64()) {
        const int64_t n = v.get_int64();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(n);
    } else if (v.is_uint64() && v.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        return static_cast<int32_t>(v.get_uint64());
    }
    return std::nullopt;
}

// The entries of a version list that can be used, in order; the others are logged.
std::vector<std::pair<std::string, int32_t>> Entries(const boost::json::value& gds, std::string_view source)
{
    std::vector<std::pair<std::string, int32_t>> out;
    if (!gds.is_object()) {
        ZRLog::PrintfWarning("GDS: " + std::string(source) + " holds no table list");
        return out;
    }
    for (const auto& entry : gds.get_object()) {
        const std::string_view name(entry.key().data(), entry.key().size());
        if (!IsTableName(name)) {
            ZRLog::PrintfWarning("GDS: " + std::string(source) + " names a table \"" + Shown(name) + "\" that is not [A-Za-z0-9_]+, skipped");
            continue;
        }
        auto version = Version(entry.value());
        if (!version) {
            ZRLog::PrintfWarning("GDS: " + std::string(source) + " gives " + std::string(name) + " a version that is no 32-bit integer, skipped");
            continue;
        }
        out.emplace_back(std::string(name), *version);
    }
    return out;
}

}

// The table versions shipped with the application. A missing or unreadable list counts as empty,
// so no table matches it and all of them go to the cache or to a download.
struct GDSVersionController::BuildinVersions {
    std::vector<std::pair<std::string, int32_t>> list;

    static BuildinVersions Read()
    {
        BuildinVersions out;
        const std::string path(VERSION_RESOURCE);
        auto text = engine::Resources::LoadText(path);
        if (!text) {
            ZRLog::PrintfWarning("GDS: no built-in version list " + path);
            return out;
        }
        if (auto list = JsonUtil::ToObject<GDSVersionVO>(*text, path))
            out.list = Entries(*list->gds, path);
        return out;
    }
    std::optional<int32_t> Find(std::string_view name) const
    {
        for (const auto& [n, v] : list)
            if (n == name)
                return v;
        return std::nullopt;
    }
};

GDSVersionController::GDSVersionController(Token) : m_filter(FILTER_LIST.begin(), FILTER_LIST.end()) { }

GDSVersionController& GDSVersionController::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<GDSVersionController>(Token {});
    return *slot;
}

// References from Instance() and pointers from Status() or Digest() are invalid after this. The
// next instance starts without statuses.
void GDSVersionController::Clear()
{
    Slot().reset();
}

// Null means the table has no status; the pointer refers to the entry inside m_status and is not a
// copy.
const GDStatusVO* GDSVersionController::Status(std::string_view gdsName) const
{
    return m_status.Find(std::string(gdsName));
}

bool GDSVersionController::IsFiltered(std::string_view gdsName) const
{
    return std::find(m_filter.begin(), m_filter.end(), gdsName) != m_filter.end();
}

// The first status of a name stays; a second one is refused and logged, which keeps a table from
// being counted twice as a download.
bool GDSVersionController::Add(const std::string& name, GDStatusVO status)
{
    if (!m_status.TryAdd(name, status)) {
        ZRLog::PrintfError("GDS: " + name + " has a status already");
        return false;
    }
    return true;
}

bool GDSVersionController::AddBuildinGDStatus(const std::string& name, int32_t ver)
{
    return Add(name, { false, false, ver });
}

bool GDSVersionController::AddLocalCacheGDStatus(const std::string& name, int32_t ver)
{
    return Add(name, { false, true, ver });
}

// Both flags are set: the table is fetched first and then read from its cache file, so its status
// needs no change once the download is done.
bool GDSVersionController::AddDownloadGDStatus(const std::string& name, int32_t ver)
{
    if (!Add(name, { true, true, ver }))
        return false;
    // Counted only after Add succeeds, so the number matches the statuses that ask for a download.
    ++m_downloadCount;
    return true;
}

// For example GDS_localization_zh_cn with version 7 gives GDS_localization_zh_cn_v7.csv. As the
// version is in the name, a new version never meets the file of an old one.
std::string GDSVersionController::GetGDSFullName(std::string_view gdsName, int32_t ver)
{
    return std::string(gdsName) + "_v" + std::to_string(ver) + ".csv";
}

std::string GDSVersionController::GetLocalCachePath(std::string_view gdsName, int32_t ver)
{
    // Plain concatenation: the folder must already end in a separator.
    return FileSystem::sub_root_gds() + GetGDSFullName(gdsName, ver);
}

std::string GDSVersionController::GetDownloadUrl(std::string_view gdsName, int32_t ver)
{
    return NetAPI::GDS_SERVER + GetGDSFullName(gdsName, ver);
}

std::string GDSVersionController::GetBuildinPath(std::string_view gdsName)
{
    return "GDS/" + std::string(gdsName);
}

namespace {
std::string LengthPath(const std::string& cachePath)
{
    return cachePath + ".length";
}

// The error_code form reports a missing file as nothing, where the other overload would throw.
std::optional<uint64_t> FileLength(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? std::nullopt : std::optional<uint64_t>(size);
}
}

// False tells OnComplete to keep the text in memory for this session. That happens when either the
// table or its length record cannot be written.
bool GDSVersionController::WriteCache(std::string_view gdsName, int32_t ver, std::string_view text)
{
    const std::string path = GetLocalCachePath(gdsName, ver);
    // The table first: a crash before its record leaves a table that is downloaded again.
    if (!FileSystem::WriteToCacheFile(path, text))
        return false;
    // The length is taken from the file on disk, not from text.size(), because IsCacheWhole
    // compares the record with the size on disk.
    const auto length = FileLength(path);
    if (length && engine::Files::WriteAllText(LengthPath(path), std::to_string(*length)))
        return true;
    ZRLog::PrintfError("GDS: cannot record the length of " + path);
    return false;
}

bool GDSVersionController::IsCacheWhole(const std::string& cachePath)
{
    const auto length = FileLength(cachePath);
    const auto record = FileSystem::ReadAllText(LengthPath(cachePath));
    if (!length || !record)
        return false;
    uint64_t recorded = 0;
    auto [end, ec] = std::from_chars(record->data(), record->data() + record->size(), recorded);
    // The whole record must be digits and equal the file's size. A record of "1200" beside a file
    // of 800 bytes fails, and so does "1200" followed by a line break.
    return ec == std::errc() && end == record->data() + record->size() && recorded == *length;
}

// Compares the paths by their text alone, without touching the disk, so it also works for a file
// that does not exist yet.
std::optional<std::string> GDSVersionController::CachePathInside(const std::string& name, int32_t ver) const
{
    namespace fs = std::filesystem;
    const std::string path = GetLocalCachePath(name, ver);
    fs::path folder = fs::path(FileSystem::sub_root_gds()).lexically_normal();
    // A normalised folder such as "cache/gds/" keeps its trailing separator and has no file name;
    // parent_path turns it into "cache/gds", the form file.parent_path() has below.
    if (!folder.has_filename())
        folder = folder.parent_path();
    const fs::path file = fs::path(path).lexically_normal();
    if (file.parent_path() != folder || file.filename() != GetGDSFullName(name, ver))
        return std::nullopt;
    return path;
}

const std::string* GDSVersionController::Digest(std::string_view gdsName) const
{
    auto it = m_digests.find(gdsName);
    return it == m_digests.end() ? nullptr : &it->second;
}

namespace {
// Upper-case digits are refused: OnComplete compares digests as plain strings, where "AB" and "ab"
// differ.
bool IsSha256Hex(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
}

void GDSVersionController::FillGDStatus(const GDSVersionVO& reply)
{
    // Digests are optional: if the field is no JSON object, the step is passed over and Digest()
    // finds nothing new.
    if (const auto* digests = reply.sha256->if_object()) {
        for (const auto& entry : *digests) {
            const std::string_view name(entry.key().data(), entry.key().size());
            const auto* hex = entry.value().if_string();
            if (IsTableName(name) && hex && IsSha256Hex(std::string_view(hex->data(), hex->size())))
                m_digests.insert_or_assign(std::string(name), std::string(hex->data(), hex->size()));
            else
                ZRLog::PrintfWarning("GDS: the version reply gives \"" + Shown(name) + "\" a digest that is no SHA-256 in hex, skipped");
        }
    }
    std::optional<BuildinVersions> buildin;
    for (const auto& [name, ver] : Entries(*reply.gds, "the version reply")) {
        // Skipped tables get no status, so GetSharedGDS reports them as not found once the
        // versions are known.
        if (IsFiltered(name) || !GDS::isMatchLang(name))
            continue;
        // Read once, and only when some table is listed.
        if (!buildin)
            buildin = BuildinVersions::Read();
        // The built-in copy is preferred whenever its version is exactly the one listed. With 12
        // listed, a built-in 12 is used, while a built-in 11 or 13, or none at all, leads on to
        // the cache.
        if (buildin->Find(name) == ver) {
            AddBuildinGDStatus(name, ver);
            continue;
        }
        auto path = CachePathInside(name, ver);
        if (!path) {
            ZRLog::PrintfWarning("GDS: the cache file of " + name + " would lie outside the cache folder, skipped");
            continue;
        }
        if (!FileSystem::IsFileExists(*path)) {
            AddDownloadGDStatus(name, ver);
        } else if (IsCacheWhole(*path)) {
            AddLocalCacheGDStatus(name, ver);
        } else {
            // Cut by a crash while it was written (or by another build): never read it.
            ZRLog::PrintfWarning("GDS: the cache file of " + name + " is not whole (" + std::to_string(FileLength(*path).value_or(0))
                + " bytes, not the length recorded), deleted and downloaded again");
            engine::Files::DeleteFile(*path);
            // The record goes with its table, so no stale length is left for the file that
            // replaces it.
            engine::Files::DeleteFile(LengthPath(*path));
            AddDownloadGDStatus(name, ver);
        }
    }
    // From here on GetSharedGDS goes by the statuses and no longer falls back to built-in copies.
    // This holds for an empty list as well, so it must come after the loop.
    m_versionsKnown = true;
}

void GDSVersionController::FillBuildinGDStatus()
{
    for (const auto& [name, ver] : BuildinVersions::Read().list) {
        if (IsFiltered(name) || !GDS::isMatchLang(name))
            continue;
        AddBuildinGDStatus(name, ver);
    }
    m_versionsKnown = true;
}

namespace {
// Without the versions the load cannot go on: the loading screen offers the retry.
void VersionsFailed(const std::string& why)
{
    ZRLog::PrintfError("GDS: " + why + "; the load stops");
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::CONNECT_FAILED));
}
}

void GDSVersionController::CheckRemoteVersion(std::function<void()> completeCallback)
{
    std::weak_ptr<int> life = m_life;
    // The first of answer, error and time-out settles the request; the others are late.
    auto settled = std::make_shared<bool>(false);
    // Returns true at most once, and never after the instance is gone; whoever gets true handles
    // the outcome.
    auto first = [life, settled] {
        if (life.expired() || *settled)
            return false;
        *settled = true;
        return true;
    };
    ZR::Net::ZRNet::Instance().Send<GDSVersionVO>(NetAPI::GAME_SERVER, VERSION_REQUEST, {},
        [this, first, completeCallback = std::move(completeCallback)](const GDSVersionVO& reply) {
            if (!first())
                return;
            // The statuses must be filled before the callback, which reads them to start the
            // downloads.
            FillGDStatus(reply);
            if (completeCallback)
                completeCallback();
        },
        [first](const ZR::Net::ServerPacket::Error& error) {
            if (first())
                VersionsFailed("the version request " + std::to_string(VERSION_REQUEST) + " failed with error " + std::to_string(error.error_no));
        });
    // The time-out watches the frame clock on the heartbeat, and leaves it once settled.
    auto* app = engine::Application::Current();
    // Without an application there is no heartbeat, and only an answer or an error can settle the
    // request.
    if (!app)
        return;
    const float deadline = engine::Time::TimeSinceStart() + VERSION_TIME_OUT;
    // The handler needs its own id to unsubscribe, but the id is known only when Subscribe
    // returns; the shared box carries it into the handler.
    auto watch = std::make_shared<std::optional<engine::HeartbeatManager::Id>>();
    *watch = app->Heartbeat().Subscribe([life, settled, first, deadline, watch](float) {
        // A clock that falls a rounding error short of the deadline still counts as due, instead
        // of waiting for another beat.
        constexpr float tolerance = 1e-3f;
        const bool due = engine::Time::TimeSinceStart() + tolerance >= deadline;
        if (!life.expired() && !*settled && !due)
            return;
        // Reached when the request is settled, the instance is gone or the time is up. Only in the
        // last case does first() below return true and report the failure.
        if (auto* current = engine::Application::Current(); current && *watch)
            current->Heartbeat().Unsubscribe(**watch);
        if (first())
            VersionsFailed("no answer to the version request " + std::to_string(VERSION_REQUEST) + " in " + std::to_string(static_cast<int>(VERSION_TIME_OUT)) + " s");
    });
}

// Splits 40 evenly over the downloads plus the two staged steps, each of which sends the loading
// notification once. Six downloads give 40 / 8 = 5 each, none gives 20. The value is fixed at the
// first call, so the statuses must be filled before it.
float GDSVersionController::ProgressShare()
{
    if (!m_progressShare)
        m_progressShare = 40.0f / static_cast<float>(m_downloadCount + 2);
    return *m_progressShare;
}
