#pragma once
#include "core/mvc/Proxy.h"
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The player's research levels by research kind, each level registered with the property
// calculator. So far it holds the seeding and the lookups it needs; the research boards
// bring the rest.
class ResearchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ResearchProxy";
    ResearchProxy() : Proxy(NAME) { }
    static std::shared_ptr<ResearchProxy> Instance() { return FindRegistered<ResearchProxy>(NAME); }

    static constexpr int32_t RESEARCHTYPE_RESOURCE = 1;
    static constexpr int32_t RESEARCHTYPE_MILITARY = 2;
    static constexpr int32_t RESEARCHTYPE_CITYDEV = 3;
    static constexpr int32_t RESEARCHTYPE_CITYDEF = 4;
    static constexpr int32_t RESEARCHTYPE_ABILITIES = 5;
    static constexpr int32_t RESEARCHTYPE_FOG = 6;
    static constexpr int32_t RESEARCHTYPE_CRAFT = 7;

    using ResearchLevels = std::map<std::string, int32_t>;

    // Applies a server map (research id text -> level); an empty one clears every kind.
    // Sends "player_research_change" once. Outside the initial seeding each changed level
    // is toasted.
    void SeedPlayerResearchs(const ResearchLevels& researchs, bool isInit);
    void SeedPlayerResearch(const std::string& id, int32_t level, bool isInit);

    // The research row's TYPE; 1 for an id the table does not know.
    static int32_t getResearchType(const std::string& id);
    // The translated name of the research; empty without a row.
    static std::string getResearchName(const std::string& id);
    // The level map of kind 1..7; null for any other kind.
    const ResearchLevels* getResearchsByType(int32_t type) const;
    // The held level in the map of the research's kind, 0 when absent.
    int32_t getPlayerResearchLevel(const std::string& id) const;
    // The power of every held research.
    int32_t researchPower() const;

private:
    ResearchLevels* LevelsOf(int32_t type);

    std::array<ResearchLevels, RESEARCHTYPE_CRAFT> m_researchs;
};
