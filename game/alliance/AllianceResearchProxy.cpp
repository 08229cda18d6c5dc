/*
 * Holds the alliance's researches in three maps, one a group, and answers the views' questions
 * about level, points, status and recommendation from them. Server records enter through
 * SeedAllianceResearchs or SeedAllianceResearch, which replace the held record, keep a single
 * recommended id and pass level changes on to PropertyProxy. The static lookups read the content
 * tables and fall back to defaults when a row is missing. Records for the views are created on
 * first request and then shared, while donation counts are worked out from the last donation state
 * and the server time.
 */
#include "game/alliance/AllianceResearchProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "content/bundles/BundleTexture.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/property/PropertyProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include <algorithm>
#include <exception>
#include <string>

namespace {

constexpr auto SOURCE = PropertySourceConstants::ALLIANCE_RESEARCH;
constexpr int32_t CITY_DEFENSE = 501001;

}

// Walks the table from the start on each call and returns the first match. An exception from the
// table is logged and ends as null, just like an unknown id, so callers need only one check.
std::shared_ptr<ResearchGDS> AllianceResearchProxy::FindResearchRow(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    try {
        for (const auto& row : gds->allianceResearchGDS())
            if (row && row->ID == id)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceResearchProxy: the research table: " + std::string(e.what()));
    }
    return {};
}

std::shared_ptr<AllianceResearchLevelGDS> AllianceResearchProxy::FindLevelRow(int32_t id, int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    try {
        for (const auto& row : gds->allianceResearchLevelGDS())
            if (row && row->ID == id && row->LEVEL == level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceResearchProxy: the research level table: " + std::string(e.what()));
    }
    return {};
}

namespace {

// Whether the level's first effect is on the city defence; false without its row.
bool ChangesCityDefense(int32_t id, int32_t level)
{
    const auto row = AllianceResearchProxy::FindLevelRow(id, level);
    if (!row)
        return false;
    try {
        // The first number of the first effect is translated to a property and compared. Both the
        // outer and the inner list are checked for being empty, because front() on an empty
        // container is undefined.
        const auto effects = row->ParseEffects();
        return !effects.empty() && !effects.front().empty()
            && static_cast<int32_t>(PropertyProxy::GetProperyEnum(static_cast<int32_t>(effects.front().front()))) == CITY_DEFENSE;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceResearchProxy: effects of research " + std::to_string(id) + ": " + e.what());
    }
    return false;
}

}

int32_t AllianceResearchProxy::getResearchType(int32_t id)
{
    const auto row = FindResearchRow(id);
    // A research without a row counts as production, so SeedAllianceResearch files it in the first
    // group instead of dropping it.
    return row ? row->TYPE : TYPE_PRODUCTION;
}

int32_t AllianceResearchProxy::getResearchMaxLevel(int32_t id)
{
    const auto row = FindResearchRow(id);
    return row ? row->MAX_LEVEL : 0;
}

int32_t AllianceResearchProxy::getScheduleUpperLimit(int32_t id, int32_t level)
{
    const auto row = FindLevelRow(id, level);
    return row ? row->SCHEDULE_UPPER_LIMIT : 1;
}

AllianceResearchProxy::Researchs* AllianceResearchProxy::GroupOf(int32_t type)
{
    // Groups count from 1 and the array from 0, so group 3 is index 2. The range check keeps any
    // other number out of the array.
    return type >= TYPE_PRODUCTION && type <= TYPE_OTHER ? &m_groups[static_cast<size_t>(type - 1)] : nullptr;
}

const AllianceResearchProxy::Researchs* AllianceResearchProxy::getResearchsByType(int32_t type) const
{
    return type >= TYPE_PRODUCTION && type <= TYPE_OTHER ? &m_groups[static_cast<size_t>(type - 1)] : nullptr;
}

// The pointer belongs to the map and lasts only until the research is seeded again or the groups
// are cleared, so it must not be stored. A right id with the wrong group finds nothing.
const ZRServer::ApiAllianceResearchVO* AllianceResearchProxy::Held(int32_t id, int32_t type) const
{
    const auto* group = getResearchsByType(type);
    if (!group)
        return nullptr;
    auto it = group->find(id);
    return it != group->end() ? it->second.get() : nullptr;
}

int32_t AllianceResearchProxy::getAllianceResearchLevel(int32_t id, int32_t type) const
{
    const auto* held = Held(id, type);
    return held ? held->level : 0;
}

int32_t AllianceResearchProxy::getCurrentSchedule(int32_t id, int32_t type) const
{
    const auto* held = Held(id, type);
    return held ? held->c_point : 0;
}

int32_t AllianceResearchProxy::getStatus(int32_t id, int32_t type) const
{
    const auto* held = Held(id, type);
    return held ? held->status : ALLIANCE_TECH_STATUS::normal;
}

bool AllianceResearchProxy::isRecommend(int32_t id, int32_t type) const
{
    const auto* held = Held(id, type);
    return held && held->is_recommend == 1;
}

int32_t AllianceResearchProxy::getTotalLevels() const
{
    // Added up in 64 bits and clamped at the end, so a large sum stops at the int32_t limit
    // instead of overflowing. Map entries are not checked for null, because seeding always fills
    // the one it creates.
    int64_t total = 0;
    for (const auto& group : m_groups)
        for (const auto& [id, research] : group)
            total += research->level;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

std::shared_ptr<ZRClient::AllianceResearchVO> AllianceResearchProxy::getResearchVO(int32_t id, int32_t level)
{
    // Levels 0 and 1 share one record: id 7 at level 0 is kept under "7_1". Every caller gets the
    // same object, so a change made to it shows in all views.
    const int32_t shown = level == 0 ? 1 : level;
    auto& cached = allianceResearchVOCaches[std::to_string(id) + "_" + std::to_string(shown)];
    if (!cached)
        cached = std::make_shared<ZRClient::AllianceResearchVO>(id, shown);
    return cached;
}

std::string AllianceResearchProxy::getResearchName(int32_t id) { return getResearchVO(id, 1)->Name(); }

int32_t AllianceResearchProxy::DonateCount(int32_t count, int32_t time) const
{
    if (!contribute || time < 1)
        return -1;
    // Each full 900 seconds since the stored time gives one donation back. With a count of 3 and
    // 2000 seconds passed, 2000 / 900 is 2 and the result is 5; with 14 it would be 16, cut to 15.
    // The 64-bit arithmetic keeps the difference and the sum from overflowing.
    const int64_t back = (static_cast<int64_t>(Settings::ServerTime()) - time) / DONATE_COUNT_RESUME_TIME;
    return static_cast<int32_t>(std::min<int64_t>(MAX_DONATE_COUNT, count + back));
}

int32_t AllianceResearchProxy::getResDonateCount() const { return contribute ? DonateCount(contribute->r_count, contribute->r_time) : -1; }
int32_t AllianceResearchProxy::getGoldDonateCount() const { return contribute ? DonateCount(contribute->g_count, contribute->g_time) : -1; }
int32_t AllianceResearchProxy::getDonateCountdown() const { return contribute ? contribute->unlock_time : -1; }

void AllianceResearchProxy::donateContinueCount(int32_t id, int32_t type)
{
    auto& streak = _oneResearchContinueCount;
    if (streak.id == id && streak.type == type) {
        // Repeated calls with one pair count 1, 2, 3, 0, 1 and so on, so isShowContinueDonate is
        // true after the third call and again after the seventh.
        if (++streak.count >= 4)
            streak.count = 0;
    } else {
        streak = { id, type, 1 };
    }
}

bool AllianceResearchProxy::isShowContinueDonate(int32_t id, int32_t type) const
{
    const auto& streak = _oneResearchContinueCount;
    return streak.id == id && streak.type == type && streak.count == 3;
}

std::string AllianceResearchProxy::getIcoPath(int32_t id) { return "Textures/alliance_research/" + std::to_string(id); }
std::string AllianceResearchProxy::getDefaultIcoPath() { return "Textures/Equip/equip_icon_default"; }
std::shared_ptr<engine::Texture> AllianceResearchProxy::loadTexture(const std::string& path) { return engine::Resources::Load<engine::Texture2D>(path); }

void AllianceResearchProxy::loadIconTexture2D(int32_t id, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner)
{
    // The default icon must be delivered first: the next statement moves the callback away, and a
    // later call would find it empty. A callback therefore has to expect more than one call.
    if (callback)
        callback(loadTexture(getDefaultIcoPath()));
    ZR::AssetBundles::LoadBundleTexture(std::to_string(id), getIcoPath(id), std::move(callback), owner);
}

void AllianceResearchProxy::setRecommend(int32_t id, int32_t type, bool flag)
{
    auto* group = GroupOf(type);
    if (!group)
        return;
    // Changes only the held record's flag; preRecommendID is left to the caller.
    if (auto it = group->find(id); it != group->end())
        it->second->is_recommend = flag ? 1 : 0;
}

void AllianceResearchProxy::SeedAllianceResearch(const ZRServer::ApiAllianceResearchVO& research)
{
    const int32_t id = research.type;
    auto* group = GroupOf(getResearchType(id));
    // Reached only when the research's row names a group outside 1 to 3.
    if (!group) {
        ZRLog::PrintfWarning("AllianceResearchProxy: research " + std::to_string(id) + " of no known group, not kept");
        return;
    }
    auto& held = (*group)[id];
    // The old level has to be read before the record is replaced, or the comparison below would
    // never see a change. A research not held before counts as level 0.
    const int32_t oldLevel = held ? held->level : 0;
    held = std::make_shared<ZRServer::ApiAllianceResearchVO>(research);

    const bool was = preRecommendID == id;
    if (research.is_recommend == 1) {
        // With 7 recommended and 9 arriving flagged, 7 loses its flag and 9 becomes the id. When 7
        // itself arrives flagged again this step is skipped, as it would wipe the flag just
        // stored. If 7 arrives unflagged, the id falls back to 0.
        if (!was)
            setRecommend(preRecommendID, getResearchType(preRecommendID), false);
        preRecommendID = id;
    } else if (was) {
        preRecommendID = 0;
    }

    // Points, status and recommendation are already stored by now; only a new level goes on to the
    // effects. A first record at level 0 also stops here.
    if (oldLevel == research.level)
        return;
    // Registered under id, level and source, the same three values that
    // ClearAllianceResearchEffects later uses to withdraw the effect.
    if (auto properties = PropertyProxy::Instance())
        properties->addUpdateEffect(id, research.level, SOURCE);
    if (ChangesCityDefense(id, research.level))
        DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
}

void AllianceResearchProxy::ClearAllianceResearchEffects()
{
    auto properties = PropertyProxy::Instance();
    if (!properties)
        return;
    for (const auto& group : m_groups)
        for (const auto& [id, research] : group)
            if (research->level >= 1)
                properties->removeEffect(id, research->level, SOURCE);
}

void AllianceResearchProxy::SeedAllianceResearchs(const std::optional<std::vector<ZRServer::ApiAllianceResearchVO>>& list)
{
    if (!list || list->empty()) {
        // The effects are withdrawn while the groups are still filled, because the ids and levels
        // to remove are read from them.
        ClearAllianceResearchEffects();
        for (auto& group : m_groups)
            group.clear();
        preRecommendID = 0; // no research left to recommend
    } else {
        for (const auto& research : *list)
            SeedAllianceResearch(research);
    }
    // Sent once, after the whole list is in place, so listeners do not rebuild for each entry or
    // read a half-filled state.
    DefaultNotication::Send(DefaultNotication::ALLIANCE_RESEARCH_CHANGE);
}

void AllianceResearchProxy::SeedContribute(const ZRServer::ApiallianceResearchContVO& record)
{
    contribute = std::make_shared<ZRServer::ApiallianceResearchContVO>(record);
}

float AllianceResearchProxy::getAllianceResearchEffectValue(int32_t effectID, float baseValue) const
{
    float sum = 0;
    auto properties = PropertyProxy::Instance();
    if (!properties)
        return sum;
    for (const auto& group : m_groups)
        for (const auto& [id, research] : group)
            if (research->level >= 1)
                sum += properties->getSourceAppointBuff(id, research->level, SOURCE, static_cast<PropertyConstants>(effectID), baseValue);
    return sum;
}

float AllianceResearchProxy::getAllianceTroopMarchSpeedValue(float baseValue) const
{
    return getAllianceResearchEffectValue(static_cast<int32_t>(PropertyConstants::TROOP_MARCH_SPEED), baseValue);
}

float AllianceResearchProxy::getAllianceSourceHelpSpeedValue(float baseValue) const
{
    return getAllianceResearchEffectValue(static_cast<int32_t>(PropertyConstants::ALLIANCE_RESOURCE_HELP_SPEED), baseValue);
}

float AllianceResearchProxy::getAllianceRallyJoinSpeedValue(float baseValue) const
{
    return getAllianceResearchEffectValue(static_cast<int32_t>(PropertyConstants::ALLIANCE_RALLY_SPEED), baseValue);
}
