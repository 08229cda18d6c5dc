#pragma once
#include "content/tables/OrderedMap.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GDSVersionVO;

// Where one table's text comes from in the current load.
struct GDStatusVO {
    bool needDownload { false };       // downloaded during this load
    bool readFromLocalCache { false }; // read from the cache file, not the built-in copy
    int32_t latestVersion { 0 };       // the version the server named
};

// The version bookkeeping of a static-data load: which tables the server lists, at what
// version, and whether each is built in, cached or to be downloaded. One instance, made
// on first use and dropped by Clear (the soft restart). Main thread.
class GDSVersionController final {
public:
    static constexpr int32_t VERSION_REQUEST = 13000;
    // A failed table download is tried this many more times before it is reported.
    static constexpr int32_t DOWNLOAD_RETRIES = 3;
    // The wait before the first retry, doubled before each next one (1 s, 2 s, 4 s), so a
    // short outage of the download host does not fail the load.
    static constexpr int32_t DOWNLOAD_RETRY_WAIT = 1; // seconds
    static constexpr float VERSION_TIME_OUT = 30; // seconds
    static constexpr std::string_view VERSION_RESOURCE = "Json/version";
    // Tables the client never reads: no status, no download.
    static constexpr std::array<std::string_view, 20> FILTER_LIST { "scene_spawn", "walls_add_def", "GDS_event_main", "war_attack_order",
        "GDS_strings", "GDS_event_requirements", "GDS_sevendays", "GDS_event_chest", "GDS_iap_op_type_control", "GDS_explore_reward",
        "GDS_iap_random", "GDS_iap", "GDS_castle_fire", "GDS_alliance_mission", "GDS_alliance_gift", "GDS_roulette", "GDS_trader",
        "GDS_mission", "GDS_lottery_range", "GDS_event_reward" };

    // Built-in tables only: the version request is skipped (development switch).
    inline static bool offlineGDS = false;

    static GDSVersionController& Instance();
    static void Clear();

    const OrderedMap<std::string, GDStatusVO>& GDStatus() const { return m_status; }
    const GDStatusVO* Status(std::string_view gdsName) const;
    // Downloads not yet completed.
    int32_t gds_download_count() const { return m_downloadCount; }
    // One download completed; the count that is left.
    int32_t DownloadCompleted() { return --m_downloadCount; }
    const std::vector<std::string>& filterGDS() const { return m_filter; }
    bool IsFiltered(std::string_view gdsName) const;
    // The SHA-256 digest (64 lower-case hex digits) the version reply gave a table to
    // download; null when it gave none, and only the cache's length check applies.
    const std::string* Digest(std::string_view gdsName) const;
    // A version list has been applied: from now on only tables with a status are read.
    bool VersionsKnown() const { return m_versionsKnown; }

    // False (logged) when the name has a status already.
    bool AddBuildinGDStatus(const std::string& name, int32_t ver);
    bool AddLocalCacheGDStatus(const std::string& name, int32_t ver);
    bool AddDownloadGDStatus(const std::string& name, int32_t ver);

    static std::string GetGDSFullName(std::string_view gdsName, int32_t ver);
    static std::string GetLocalCachePath(std::string_view gdsName, int32_t ver);
    static std::string GetDownloadUrl(std::string_view gdsName, int32_t ver);
    static std::string GetBuildinPath(std::string_view gdsName);
    // A table's cache file with its length recorded beside it ("<file>.length"), each
    // written whole or not at all; false (logged by the file layer) when either failed.
    static bool WriteCache(std::string_view gdsName, int32_t ver, std::string_view text);
    // True when the cache file is as long as its record says. A file cut by a crash, or
    // one without a record, is not.
    static bool IsCacheWhole(const std::string& cachePath);

    // Sends request 13000 on the game server's socket, fills the statuses from the reply,
    // then calls back. An error answer, or none within VERSION_TIME_OUT seconds of frame
    // time, is logged and raised as a failed connection (the loading screen's retry).
    void CheckRemoteVersion(std::function<void()> completeCallback);
    // The statuses of one version list, in its order. Names other than [A-Za-z0-9_]+,
    // versions that are no 32-bit integer, filtered tables and the other languages'
    // translation tables are skipped.
    void FillGDStatus(const GDSVersionVO& reply);
    // Every table of the built-in version list as built in (offlineGDS).
    void FillBuildinGDStatus();

    // The loading screen's progress share of one "loadingDynamicNotification":
    // 40 / (downloads + 2), fixed when first asked.
    float ProgressShare();

    // Only Instance() makes one.
    class Token {
        friend class GDSVersionController;
        Token() = default;
    };
    explicit GDSVersionController(Token);

private:
    struct BuildinVersions;
    bool Add(const std::string& name, GDStatusVO status);
    std::optional<std::string> CachePathInside(const std::string& name, int32_t ver) const;

    OrderedMap<std::string, GDStatusVO> m_status;
    std::map<std::string, std::string, std::less<>> m_digests;
    int32_t m_downloadCount { 0 };
    std::vector<std::string> m_filter;
    bool m_versionsKnown { false };
    std::optional<float> m_progressShare;
    // Replies that arrive after Clear belong to a load that is gone.
    std::shared_ptr<int> m_life { std::make_shared<int>(0) };
};
