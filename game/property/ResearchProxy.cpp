/*
 * Keeps the player's research levels, grouped by type, and passes their changes on. Seeding a
 * level stores it and, if it differs from the stored one, hands the effect to PropertyProxy, shows
 * a toast outside the initial load and may announce a city defense change. The static rows come
 * from two lookups that answer null on failure, so the getters fall back to defaults.
 */
#include "game/property/ResearchProxy.h"
#include "content/GDSManager.h"
#include "content/tables/PropertyConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include "ui/toast/ToasterProxy.h"
#include "core/utils/Translate.h"
#include "core/utils/IdText.h"
#include "game/property/PropertyProxy.h"
#include "ui/toast/ToasterIconConstants.h"
#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr int32_t CITY_DEFENSE = 501001;
constexpr float FINISHED_TOAST_DELAY = 1.0f;

std::shared_ptr<ResearchGDS> ResearchRow(const std::string& id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    // An exception from the table is logged and ends in null, the same answer as for an unknown
    // id, so callers need a single check.
    try {
        if (const auto* row = gds->researchGDS().Find(id))
            return *row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("ResearchProxy: research ") + id + ": " + e.what());
    }
    return nullptr;
}

std::shared_ptr<ResearchLevelGDS> ResearchLevelRow(const std::string& id, int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        if (const auto* run = gds->researchLevelGDS().Find(id))
            if (const auto* row = run->Find(level))
                return *row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("ResearchProxy: levels of ") + id + ": " + e.what());
    }
    return nullptr;
}

}

int32_t ResearchProxy::getResearchType(const std::string& id)
{
    auto row = ResearchRow(id);
    // An unknown id counts as a resource research, so its level is stored and read in that group.
    return row ? row->TYPE : RESEARCHTYPE_RESOURCE;
}

std::string ResearchProxy::getResearchName(const std::string& id)
{
    auto row = ResearchRow(id);
    return row ? ZR::Translate(row->NAME) : std::string();
}

ResearchProxy::ResearchLevels* ResearchProxy::LevelsOf(int32_t type)
{
    return const_cast<ResearchLevels*>(std::as_const(*this).getResearchsByType(type));
}

const ResearchProxy::ResearchLevels* ResearchProxy::getResearchsByType(int32_t type) const
{
    // Types count from one and the array from zero, so type 2 reads slot 1. A type outside the
    // range gives null, which callers must check.
    return type >= RESEARCHTYPE_RESOURCE && type <= RESEARCHTYPE_CRAFT ? &m_researchs[static_cast<size_t>(type - 1)] : nullptr;
}

int32_t ResearchProxy::getPlayerResearchLevel(const std::string& id) const
{
    const auto* levels = getResearchsByType(getResearchType(id));
    if (!levels)
        return 0;
    auto it = levels->find(id);
    // 0 stands for a research with no stored level, the same answer as for a type out of range.
    return it == levels->end() ? 0 : it->second;
}

void ResearchProxy::SeedPlayerResearchs(const ResearchLevels& researchs, bool isInit)
{
    // An empty map is a reset. A filled one is merged: researches it does not name keep their
    // levels.
    if (researchs.empty()) {
        // The calculator keeps what these researches registered.
        for (auto& levels : m_researchs)
            levels.clear();
    } else {
        for (const auto& [id, level] : researchs)
            SeedPlayerResearch(id, level, isInit);
    }
    // Sent once after the whole batch, and after a reset too; SeedPlayerResearch() does not send
    // it itself.
    DefaultNotication::Send(DefaultNotication::PLAYER_RESEARCH_CHANGE);
}

void ResearchProxy::SeedPlayerResearch(const std::string& id, int32_t level, bool isInit)
{
    // The old level has to be read before it is overwritten. With no entry it stays 0, so a first
    // seed at level 0 is stored but triggers nothing further.
    int32_t previous = 0;
    if (auto* levels = LevelsOf(getResearchType(id))) {
        if (auto it = levels->find(id); it != levels->end())
            previous = it->second;
        (*levels)[id] = level;
    }
    if (level == previous)
        return;
    if (auto sourceID = ParseIdText(id)) {
        // The new level itself is passed, not the step: going from 3 to 5 passes 5.
        if (auto properties = PropertyProxy::Instance())
            properties->addUpdateEffect(*sourceID, level, PropertySourceConstants::RESEARCH);
    } else {
        ZRLog::PrintfWarning("ResearchProxy: research id \"" + id + "\" is no number, its effects are left out");
    }
    if (!isInit) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.research.research_finished", { { "research_name", getResearchName(id) } }),
                std::string(ToasterIconConstants::RESEARCH), FINISHED_TOAST_DELAY);
    }
    // Only the first effect of the new level is compared. This also runs during the initial load,
    // after the effect has been handed to PropertyProxy.
    auto row = ResearchLevelRow(id, level);
    if (row && static_cast<int32_t>(PropertyProxy::GetProperyEnum(row->EFFECT_1)) == CITY_DEFENSE)
        DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
}

int32_t ResearchProxy::researchPower() const { return 0; }
