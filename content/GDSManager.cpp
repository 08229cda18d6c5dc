/*
 * Finds the text of each static data table and runs the load that makes those texts available.
 * Load first settles the table versions, then DownloadnCacheGDS starts the missing downloads, and
 * OnComplete stores each one until none is left. InitSpecialGDS then runs the staged steps and
 * finally the caller's callback. Reads go through GetSharedGDS, which depends on the statuses in
 * GDSVersionController, so a load must have filled these before downloaded tables can be found.
 * Callbacks that may arrive late hold a weak reference to m_life and do nothing once the store is
 * gone.
 */
#include "content/GDSManager.h"
#include "content/GDSLanguage.h"
#include "content/GDSVersionController.h"
#include "content/GameConfigGDS.h"
#include "content/I18n.h"
#include "content/WordFilterSystem.h"
#include "content/csv/IndexTableReader.h"
#include "content/tables/GDS.h"
#include "core/download/CoroutineSystem.h"
#include "core/mvc/DefaultNotication.h"
#include "core/storage/FileSystem.h"
#include "core/text/Digest.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "net/transport/NetErrorNotication.h"

namespace {

constexpr std::string_view LOADING_DYNAMIC = "loadingDynamicNotification";

std::string NotFind(std::string_view gds)
{
    return "GDS: " + std::string(gds) + " not find!";
}

// Both parameters are taken by value so that they live in the coroutine's frame during the wait; a
// reference could dangle by the time then() runs.
engine::Routine After(float seconds, std::function<void()> then)
{
    co_await engine::WaitSeconds(seconds);
    then();
}

// GDS_filter_char, by position.
struct WordFilterGDS : ZRClientVO {
    int32_t ID { 0 };
    std::string STR_CONTENT;
};
BOOST_DESCRIBE_STRUCT(WordFilterGDS, (), (ID, STR_CONTENT))

}

GDSManager::GDSManager() : Proxy(NAME) { }

std::shared_ptr<GDSManager> GDSManager::Instance()
{
    return FindRegistered<GDSManager>(NAME);
}

std::optional<std::string> GDSManager::GetGDS(std::string_view gds)
{
    if (auto text = GetSharedGDS(gds))
        return *text;
    return std::nullopt;
}

// Texts handed in win over every other source. Without a version list the built-in copy is tried;
// with one, the table's status decides and there is no fallback to another source. Text read here
// is not put into m_texts, so each call reads it again.
std::shared_ptr<const std::string> GDSManager::GetSharedGDS(std::string_view gds)
{
    auto shared = [](std::optional<std::string> text) { return text ? std::make_shared<const std::string>(std::move(*text)) : nullptr; };
    if (auto it = m_texts.find(gds); it != m_texts.end())
        return it->second;
    const auto& versions = GDSVersionController::Instance();
    if (!versions.VersionsKnown()) {
        // Filtered tables are not served from the built-in copies either, so they stay absent
        // before and after the version list arrives.
        if (!versions.IsFiltered(gds)) {
            if (auto text = engine::Resources::LoadText(GDSVersionController::GetBuildinPath(gds)))
                return shared(std::move(text));
        }
        ZRLog::Printf(NotFind(gds));
        return nullptr;
    }
    const GDStatusVO* status = versions.Status(gds);
    if (!status) {
        ZRLog::Printf(NotFind(gds));
        return nullptr;
    }
    if (!status->readFromLocalCache) {
        if (auto text = engine::Resources::LoadText(GDSVersionController::GetBuildinPath(gds)))
            return shared(std::move(text));
        ZRLog::PrintfError("GDS: " + std::string(gds) + " is listed as built in, but there is no built-in copy");
        return nullptr;
    }
    const std::string path = GDSVersionController::GetLocalCachePath(gds, status->latestVersion);
    if (auto text = FileSystem::ReadAllText(path))
        return shared(std::move(text));
    ZRLog::PrintfError("GDS: " + std::string(gds) + " cannot read its cache file " + path);
    return nullptr;
}

void GDSManager::SetGDSText(std::string_view gds, std::string text)
{
    // Replacing the pointer leaves the old text intact for callers that still hold it from
    // GetSharedGDS.
    m_texts.insert_or_assign(std::string(gds), std::make_shared<const std::string>(std::move(text)));
}

void GDSManager::Fail(std::string_view gds, const csv::Error& error)
{
    std::string message = "GDS: " + std::string(gds) + " " + error.Text();
    ZRLog::PrintfError(message);
    throw GDSError(message);
}

void GDSManager::Load(std::function<void()> callback)
{
    m_loadCallback = std::move(callback);
    FileSystem::CreateCacheDir(FileSystem::sub_root_gds());
    auto& versions = GDSVersionController::Instance();
    // Offline, the statuses name built-in tables only and add no downloads, so no server is asked
    // and the load goes on within this call.
    if (GDSVersionController::offlineGDS) {
        csv = BestCSVMap();
        versions.FillBuildinGDStatus();
        DownloadnCacheGDS();
        return;
    }
    std::weak_ptr<int> life = m_life;
    versions.CheckRemoteVersion([this, life] {
        if (!life.expired())
            DownloadnCacheGDS();
    });
    // The reply comes in a later frame at the earliest.
    csv = BestCSVMap();
}

void GDSManager::DownloadnCacheGDS()
{
    const auto& versions = GDSVersionController::Instance();
    // With nothing to fetch, OnComplete would never run, so the staged steps must be started from
    // here.
    if (versions.gds_download_count() == 0) {
        InitSpecialGDS();
        return;
    }
    // Copied first: a download that fails at once must not disturb the walk.
    std::vector<std::pair<std::string, int32_t>> wanted;
    for (const auto& [name, status] : versions.GDStatus())
        if (status.needDownload)
            wanted.emplace_back(name, status.latestVersion);
    for (const auto& [name, ver] : wanted)
        StartDownload(name, ver);
}

void GDSManager::StartDownload(const std::string& gds, int32_t ver)
{
    // Counts attempts, the first included; OnComplete reads the number to choose between a retry
    // and giving up.
    ++m_downloads[gds];
    DownLoadRequest request;
    request.tag = gds;
    request.Type = DownLoadType::TXT;
    std::weak_ptr<int> life = m_life;
    CoroutineSystem::Instance().SyncDownload(GDSVersionController::GetDownloadUrl(gds, ver),
        [this, life](const DownLoadResponse& response) {
            if (!life.expired())
                OnComplete(response);
        },
        request, false);
}

void GDSManager::RetryLater(const std::string& gds, int32_t ver, float seconds)
{
    std::weak_ptr<int> life = m_life;
    // On the frame loop's clock: the frames go on while the host is away.
    CoroutineSystem::Instance().StartCoroutine(After(seconds, [this, life, gds, ver] {
        if (!life.expired())
            StartDownload(gds, ver);
    }));
}

void GDSManager::OnComplete(const DownLoadResponse& response)
{
    auto& versions = GDSVersionController::Instance();
    const GDStatusVO* status = versions.Status(response.tag);
    auto pending = m_downloads.find(response.tag);
    // The pointer form of any_cast gives null when the data holds another type, which is then
    // handled like a failed download.
    const std::string* text = std::any_cast<std::string>(&response.data);
    // A table the reply gave a digest is taken only as that digest's bytes: a changed or
    // cut download is tried again, never cached.
    const std::string* digest = versions.Digest(response.tag);
    // The order of the tests matters: text and digest are dereferenced only after both are known
    // to be non-null, and the hash is computed only for a successful reply.
    const bool altered = text && response.result != 0 && digest && Utils::Sha256Hex(*text) != *digest;
    if (altered)
        ZRLog::PrintfWarning("GDS: the download of " + response.tag + " does not match its digest");
    if (response.result == 0 || !text || altered) {
        // The count includes the first attempt, so a limit of N retries allows N + 1 downloads in
        // all.
        if (status && pending != m_downloads.end() && pending->second <= GDSVersionController::DOWNLOAD_RETRIES) {
            // The wait doubles each time: after attempts 1, 2 and 3 the base wait is multiplied by
            // 1, 2 and 4.
            const int32_t wait = GDSVersionController::DOWNLOAD_RETRY_WAIT << (pending->second - 1);
            ZRLog::PrintfWarning("GDS: download of " + response.tag + " failed, trying again in " + std::to_string(wait) + " s ("
                + std::to_string(pending->second) + " of " + std::to_string(GDSVersionController::DOWNLOAD_RETRIES) + ")");
            RetryLater(response.tag, status->latestVersion, static_cast<float>(wait));
            return;
        }
        // Dropping the entry lets a later load count its attempts from 1 again. The load's
        // callback stays unused, since this table is never counted as completed.
        if (pending != m_downloads.end())
            m_downloads.erase(pending);
        SendNotification(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::CONNECT_FAILED));
        return;
    }
    // Unknown tables, and answers nobody waits for, are not counted.
    if (!status || pending == m_downloads.end())
        return;
    m_downloads.erase(pending);
    // A table that cannot be cached is kept in memory, so this session still reads it.
    if (!GDSVersionController::WriteCache(response.tag, status->latestVersion, *text))
        m_texts.insert_or_assign(response.tag, std::make_shared<const std::string>(*text));
    DefaultNotication::Send(LOADING_DYNAMIC);
    if (versions.DownloadCompleted() <= 0)
        InitSpecialGDS();
}

void GDSManager::InitSpecialGDS()
{
    std::weak_ptr<int> life = m_life;
    CoroutineSystem::Instance().PollingInitGDS([this, life] {
        if (life.expired())
            return;
        // The callback is moved out and the member cleared before the call, so it runs once and
        // may itself start a new Load without its new callback being wiped afterwards.
        auto callback = std::move(m_loadCallback);
        m_loadCallback = nullptr;
        if (callback)
            callback();
    });
}

void GDSManager::InitWordFilter()
{
    DefaultNotication::Send(LOADING_DYNAMIC);
    auto text = GetSharedGDS(GDS::GDS_filter_char);
    if (!text)
        return; // an empty filter
    auto filter = WordFilterSystem::Ins();
    // The returned string is the row's error message; an empty one means the row is accepted and
    // reading goes on.
    auto error = csv::ReadIndexRows<WordFilterGDS>(*text, [&](std::shared_ptr<WordFilterGDS> row, const std::vector<std::string_view>&) {
        filter->AddWord(row->STR_CONTENT);
        return std::string();
    });
    // The login goes on with the words read before the error.
    if (error)
        ZRLog::PrintfError("GDS: " + std::string(GDS::GDS_filter_char) + " " + error->Text());
}

void GDSManager::InitI18n()
{
    DefaultNotication::Send(LOADING_DYNAMIC);
    const std::string name = GDS::GDS_language();
    auto text = GetSharedGDS(name);
    if (!text)
        return; // the texts in use stay: the previous table, or the built-in texts
    ZR::I18N::I18n::Table dic;
    int repeated = 0;
    std::string firstRepeated;
    csv::Reader reader(*text);
    std::vector<std::string_view> fields;
    // The header record is consumed and its names are not used: the key is the first field and the
    // text the second.
    if (reader.ReadHeader()) {
        while (reader.Next(fields)) {
            if (fields.size() < 2) {
                ZRLog::PrintfError("GDS: " + name + " " + reader.At({}, "a record needs a key and a text").Text());
                // Reading stops here, but the records before this one are still installed below.
                break;
            }
            // The first text of a repeated key is kept.
            if (!dic.try_emplace(std::string(fields[0]), std::string(fields[1])).second && repeated++ == 0)
                firstRepeated = std::string(fields[0]);
        }
    }
    if (reader.GetError())
        ZRLog::PrintfError("GDS: " + name + " " + reader.GetError()->Text());
    if (repeated > 0)
        ZRLog::PrintfWarning("GDS: " + name + " repeats " + std::to_string(repeated) + " keys, the first text kept (first: " + firstRepeated + ")");
    ZR::I18N::I18n::Init(std::move(dic));
}

const GameConfigMap& GDSManager::gameconfigGDS()
{
    if (m_gameconfigGDS)
        return *m_gameconfigGDS;
    auto text = GetSharedGDS(GDS::GDS_gameconfig);
    if (!text) {
        // This shared empty map is not stored in m_gameconfigGDS, so the next call looks for the
        // text again.
        static const GameConfigMap none;
        return none;
    }
    GameConfigMap map;
    auto error = csv::ReadIndexRows<GameConfigGDS>(*text, [&](std::shared_ptr<GameConfigGDS> row, const std::vector<std::string_view>&) {
        // A repeated id becomes a read error and, through the branch below, empties the whole map;
        // it is logged and not thrown.
        if (!map.TryAdd(row->ID, row->CONTENT))
            return "duplicate key " + std::to_string(row->ID);
        return std::string();
    });
    if (error) {
        // Half the settings would mix the server's values with defaults unnoticed: a table
        // that does not read is no table, every value its default, said once.
        ZRLog::PrintfError("GDS: " + std::string(GDS::GDS_gameconfig) + " " + error->Text() + "; every setting takes its default");
        map = {};
    }
    // The map is kept even when an error emptied it, so the table is not parsed or logged again on
    // later calls.
    return m_gameconfigGDS.emplace(std::move(map));
}
