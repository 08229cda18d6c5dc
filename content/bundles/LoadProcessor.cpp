/*
 * Runs one bundle download at a time through an engine web download. Download drops the previous
 * job, takes the new set and either starts at once or keeps a start time; OnUpdate starts a
 * delayed job and later records its completion and error. Start writes freshly looked-up
 * addresses, hash and size into the shared set and picks the source. The result stays readable
 * until Terminate or the next Download releases it.
 */
#include "content/bundles/LoadProcessor.h"
#include "content/bundles/CacheManager.h"
#include "content/bundles/VersionManager.h"
#include "engine/Application.h"
#include "engine/web/WebDownload.h"

namespace ZR::AssetBundles {

namespace {
constexpr size_t kStartedLimit = 256;

std::vector<std::string>& Started()
{
    static std::vector<std::string> urls;
    return urls;
}
}

LoadProcessor::LoadProcessor() = default;
LoadProcessor::~LoadProcessor() { Terminate(); }

const std::vector<std::string>& LoadProcessor::StartedUrls() { return Started(); }
void LoadProcessor::ClearStartedUrls() { Started().clear(); }

void LoadProcessor::Download(std::shared_ptr<LoadSet> set, bool forceNetwork, float wait)
{
    if (!set)
        return;
    // The fourth counted failure is the first to pass the limit (4 > 3). The flag is written into
    // the shared set, so it outlasts this call.
    if (CurrentLoadCDNFailCount > MAX_LOAD_CDN_THRESHOLD)
        set->loadFlag = 1;
    // Terminate drops m_set, but the by-value parameter still holds the set, so a worker can be
    // restarted with the set it already has.
    Terminate();
    m_set = std::move(set);
    // The source is chosen now: the queue may move the set's flag back before a delayed start.
    m_fromServer = m_set->loadFlag == 1;
    if (wait > 0) {
        m_startAt = engine::Time::TimeSinceStart() + wait;
        m_forceNetwork = forceNetwork;
        return;
    }
    Start(forceNetwork);
}

void LoadProcessor::Start(bool forceNetwork)
{
    m_startAt = -1;
    auto& versions = VersionManager::Instance();
    // The first request speaks for the whole bundle; a set without requests keeps the addresses it
    // came with.
    if (!m_set->sets.empty()) {
        const std::string& key = m_set->sets.front().assetName;
        m_set->bundleName = versions.GetBundleName(key);
        m_set->cdn_url = versions.GetCdnURL(key);
        m_set->server_url = versions.GetServerURL(key);
        m_set->hash = versions.GetHash(m_set->cdn_url);
        m_set->size = versions.GetSize(m_set->cdn_url);
    }
    std::string address = m_set->cdn_url;
    auto& cache = CacheManager::Instance();
    if (forceNetwork) {
        m_remote = true;
    } else if (cache.IsCached(m_set->bundleName, m_set->hash)) {
        m_remote = false;
        address = cache.GetCachePath(m_set->bundleName, m_set->hash);
    } else {
        m_remote = true;
    }
    // The server choice wins even over a cache hit, which is why m_remote is raised again below.
    m_url = m_fromServer ? m_set->server_url : address;
    if (m_fromServer)
        m_remote = true;
    auto& started = Started();
    // At 256 entries the oldest goes before the new one is added, so the record never grows past
    // the limit.
    if (started.size() >= kStartedLimit)
        started.erase(started.begin());
    started.push_back(m_url);
    m_www = std::make_unique<engine::WebDownload>(m_url);
}

void LoadProcessor::OnUpdate()
{
    // The tolerance lets frames of a tenth of a second reach a wait of one.
    constexpr float tolerance = 1e-4f;
    // Start resets m_startAt to -1, so a delayed job starts only once. A wait of 1 set at time 5
    // is due at 6, or up to 0.0001 earlier.
    if (waiting() && m_set && engine::Time::TimeSinceStart() + tolerance >= m_startAt)
        Start(m_forceNetwork);
    if (!m_www || m_complete)
        return;
    if (!m_www->IsDone())
        return;
    m_error = m_www->Error();
    // A download with no address counts as failed even if the engine reports no error, so bytes()
    // gives null for it.
    if (m_error.empty() && m_url.empty())
        m_error = "no address";
    m_complete = true;
}

const std::vector<uint8_t>* LoadProcessor::bytes() const
{
    return m_www && m_complete && m_error.empty() ? &m_www->Bytes() : nullptr;
}

void LoadProcessor::Terminate()
{
    if (m_www)
        m_www->Dispose();
    m_www.reset();
    m_set.reset();
    m_url.clear();
    m_complete = false;
    m_remote = false;
    m_error.clear();
    m_startAt = -1;
    m_forceNetwork = false;
    m_fromServer = false;
}

}
