#include "game/property/ResearchProxy.h"
#include "content/GDSManager.h"
#include "content/tables/ItemConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/IconFamily.h"
#include "game/property/PropertyProxy.h"
#include "ui/toast/ToasterIconConstants.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr int32_t CITY_DEFENSE = 501001;
constexpr float FINISHED_TOAST_DELAY = 1.0f;
constexpr std::string_view ICO_NAME = "research_ico_";
constexpr std::string_view ICO_DIRECTORY = "Textures/research/ico/";
constexpr std::string_view ABILITY_PREFIX = "510";

// A table that cannot be built has no rows for its callers.
template <typename Fn>
auto OrNull(const std::string& what, Fn fn) -> decltype(fn())
{
    try {
        return fn();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ResearchProxy: " + what + ": " + e.what());
        return {};
    }
}

std::string AbilityId(int32_t monsterLevel) { return std::string(ABILITY_PREFIX) + std::to_string(monsterLevel); }

// The level of the city's research building; nothing without one.
std::optional<int32_t> CollegeLevel()
{
    auto city = CityProxy::Instance();
    if (!city)
        return std::nullopt;
    auto college = city->City.FindCollegeBuilding();
    return college ? std::optional<int32_t>(college->level) : std::nullopt;
}

}

std::shared_ptr<ResearchGDS> ResearchProxy::getResearchGDS(const std::string& id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNull("research " + id, [&]() -> std::shared_ptr<ResearchGDS> {
        const auto* row = gds->researchGDS().Find(id);
        return row ? *row : nullptr;
    });
}

std::shared_ptr<ResearchLevelGDS> ResearchProxy::findResearchLevelGDS(const std::string& id, int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNull("levels of research " + id, [&]() -> std::shared_ptr<ResearchLevelGDS> {
        const auto* run = gds->researchLevelGDS().Find(id);
        const auto* row = run ? run->Find(level) : nullptr;
        return row ? *row : nullptr;
    });
}

std::shared_ptr<ResearchLevelGDS> ResearchProxy::getResearchLevelGDS(const std::string& id, int32_t level)
{
    return findResearchLevelGDS(id, level == 0 ? 1 : level);
}

int32_t ResearchProxy::getResearchType(const std::string& id)
{
    auto row = getResearchGDS(id);
    return row ? row->TYPE : RESEARCHTYPE_RESOURCE;
}

int32_t ResearchProxy::getResearchMaxLevel(const std::string& id)
{
    auto row = getResearchGDS(id);
    return row ? row->MAX_LEVEL : 0;
}

ResearchProxy::ResearchPtr ResearchProxy::getResearchVO(const std::string& id, int32_t level)
{
    if (level == 0)
        level = 1;
    auto& cached = researchVOCaches[id + "_" + std::to_string(level)];
    if (!cached)
        cached = std::make_shared<ZRClient::ResearchVO>(id, level);
    return cached;
}

std::string ResearchProxy::getResearchName(const std::string& id) { return getResearchVO(id, 1)->name(); }

std::string ResearchProxy::getResearchDesc(const std::string& id) { return getResearchVO(id, 1)->desc(); }

ResearchProxy::ResearchLevels* ResearchProxy::LevelsOf(int32_t type)
{
    return const_cast<ResearchLevels*>(std::as_const(*this).getResearchsByType(type));
}

const ResearchProxy::ResearchLevels* ResearchProxy::getResearchsByType(int32_t type) const
{
    return type >= RESEARCHTYPE_RESOURCE && type <= RESEARCHTYPE_CRAFT ? &Levels(type) : nullptr;
}

int32_t ResearchProxy::LevelIn(int32_t type, const std::string& id) const
{
    const auto& levels = Levels(type);
    auto it = levels.find(id);
    return it == levels.end() ? 0 : it->second;
}

int32_t ResearchProxy::getPlayerResearchLevel(const std::string& id) const
{
    const auto* levels = getResearchsByType(getResearchType(id));
    if (!levels)
        return 0;
    auto it = levels->find(id);
    return it == levels->end() ? 0 : it->second;
}

bool ResearchProxy::isPlayerResearch(const std::string& id) const
{
    const auto* levels = getResearchsByType(getResearchType(id));
    return levels && levels->count(id) != 0;
}

float ResearchProxy::getResearchValue(const std::string& id) const
{
    const int32_t level = getPlayerResearchLevel(id);
    if (level < 1)
        return 0;
    auto row = getResearchLevelGDS(id, level);
    return row ? row->EFFECT_1_VALUE : 0.0f;
}

int32_t ResearchProxy::researchState(const std::string& id, int32_t level) const
{
    if (level >= getResearchMaxLevel(id))
        return RESEARCHSTATE_NORMAL;
    // The next level of a level at the int32 limit cannot exist: there is nothing to lock.
    if (level == std::numeric_limits<int32_t>::max())
        return RESEARCHSTATE_NORMAL;
    const auto next = getResearchLevelGDS(id, level + 1);
    const auto* row = next.get();
    if (!isBuildingLock(row) && !isScience1Lock(row) && !isScience2Lock(row) && !isScience3Lock(row))
        return RESEARCHSTATE_NORMAL;
    return level == 0 ? RESEARCHSTATE_LOCK : RESEARCHSTATE_BLOCK;
}

bool ResearchProxy::isBuildingLock(const ResearchLevelGDS* row)
{
    if (!row || row->REQ_BUILDING1 == 0)
        return false;
    // The building type written only switches the test on: the level asked is always the
    // research building's.
    const auto college = CollegeLevel();
    return college ? *college < row->REQ_BUILDING1_LV : row->REQ_BUILDING1_LV > 0;
}

bool ResearchProxy::IsScienceLock(int32_t research, int32_t level) const
{
    if (research == 0 || level <= 0)
        return false;
    return getPlayerResearchLevel(std::to_string(research)) < level;
}

bool ResearchProxy::isScience1Lock(const ResearchLevelGDS* row) const { return row && IsScienceLock(row->REQ_SCIENCE1, row->REQ_SCIENCE1_LV); }
bool ResearchProxy::isScience2Lock(const ResearchLevelGDS* row) const { return row && IsScienceLock(row->REQ_SCIENCE2, row->REQ_SCIENCE2_LV); }
bool ResearchProxy::isScience3Lock(const ResearchLevelGDS* row) const { return row && IsScienceLock(row->REQ_SCIENCE3, row->REQ_SCIENCE3_LV); }

int32_t ResearchProxy::isEnoughResource(const ZRClient::ResearchVO& vo)
{
    int64_t wood = 0, food = 0, stone = 0, ore = 0;
    if (auto player = PlayerProxy::Instance(); player && player->playerVO) {
        wood = player->Wood();
        food = player->Food();
        stone = player->Stone();
        ore = player->Ore();
    }
    const struct {
        int64_t held, cost;
        ItemTypeConstants type;
    } checks[] = {
        { wood, vo.costWood(), ItemTypeConstants::WOOD },
        { food, vo.costFood(), ItemTypeConstants::FOOD },
        { stone, vo.costStone(), ItemTypeConstants::STONE },
        { ore, vo.costOre(), ItemTypeConstants::ORE },
    };
    for (const auto& check : checks)
        if (check.held < check.cost)
            return static_cast<int32_t>(check.type);
    return 0;
}

int32_t ResearchProxy::researchPower() const
{
    int64_t power = 0;
    for (const auto& levels : m_researchs)
        for (const auto& [id, level] : levels)
            if (auto row = getResearchLevelGDS(id, level))
                power += row->REWARD_POWER;
    return static_cast<int32_t>(std::clamp<int64_t>(power, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool ResearchProxy::checkMatchAttackMonster(int32_t monster_level) const { return isAbilitiesResearch(AbilityId(monster_level)); }

std::string ResearchProxy::getResearchAbilitiesName(int32_t level) { return getResearchName(AbilityId(level)); }

int32_t ResearchProxy::getIcoID(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return id;
    return OrNull("icon of research " + std::to_string(id), [&]() -> std::optional<int32_t> { return FamilyIconID(gds->researchGDS(), id); })
        .value_or(id);
}

std::string ResearchProxy::getIcoName(int32_t id) { return std::string(ICO_NAME) + std::to_string(getIcoID(id)); }

std::string ResearchProxy::getIcoPath(int32_t id) { return std::string(ICO_DIRECTORY) + getIcoName(id); }

std::shared_ptr<engine::Texture2D> ResearchProxy::loadTexture2D(const std::string& path) { return engine::Resources::Load<engine::Texture2D>(path); }

std::shared_ptr<engine::Texture2D> ResearchProxy::LoadIcoOrDefault(const std::string& path)
{
    if (auto texture = loadTexture2D(path))
        return texture;
    return loadTexture2D(getDefaultIcoPath());
}

std::shared_ptr<engine::Texture2D> ResearchProxy::loadIcoTexture(int32_t id) { return LoadIcoOrDefault(getIcoPath(id)); }

std::shared_ptr<engine::Texture2D> ResearchProxy::loadIcoTexture(const ResearchPtr& vo) { return vo ? LoadIcoOrDefault(vo->getIcoPath()) : nullptr; }

void ResearchProxy::showResearchFinishedToaster(const std::string& id)
{
    auto toaster = ToasterProxy::Instance();
    if (!toaster)
        return;
    toaster->ShowToaster(ZR::Translate("toaster.research.research_finished", { { "research_name", getResearchName(id) } }),
        std::string(ToasterIconConstants::RESEARCH), FINISHED_TOAST_DELAY);
}

void ResearchProxy::SeedPlayerResearchs(const ResearchLevels& researchs, bool isInit)
{
    if (researchs.empty()) {
        // The calculator keeps what these researches registered.
        for (auto& levels : m_researchs)
            levels.clear();
    } else {
        for (const auto& [id, level] : researchs)
            SeedPlayerResearch(id, level, isInit);
    }
    DefaultNotication::Send(DefaultNotication::PLAYER_RESEARCH_CHANGE);
}

void ResearchProxy::SeedPlayerResearch(const std::string& id, int32_t level, bool isInit)
{
    int32_t previous = 0;
    if (auto* levels = LevelsOf(getResearchType(id))) {
        if (auto it = levels->find(id); it != levels->end())
            previous = it->second;
        (*levels)[id] = level;
    }
    if (level == previous)
        return;
    if (auto sourceID = ParseIdText(id)) {
        if (auto properties = PropertyProxy::Instance())
            properties->addUpdateEffect(*sourceID, level, PropertySourceConstants::RESEARCH);
    } else {
        ZRLog::PrintfWarning("ResearchProxy: research id \"" + id + "\" is no number, its effects are left out");
    }
    if (!isInit)
        showResearchFinishedToaster(id);
    auto row = findResearchLevelGDS(id, level);
    if (row && static_cast<int32_t>(PropertyProxy::GetProperyEnum(row->EFFECT_1)) == CITY_DEFENSE)
        DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
}
