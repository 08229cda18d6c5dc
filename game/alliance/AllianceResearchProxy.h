#pragma once
#include "core/mvc/Proxy.h"
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiAllianceResearchVO;
struct ApiallianceResearchContVO;
}

// The alliance research and donations: the researches by group (production, battle,
// other), each level registered with the property calculator, the recommended research
// and the player's donation state. So far what the research replies seed; the research
// views bring the rest.
class AllianceResearchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceResearchProxy";
    AllianceResearchProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceResearchProxy> Instance() { return FindRegistered<AllianceResearchProxy>(NAME); }

    // ALLIANCE_TECH_TYPE
    static constexpr int32_t TYPE_PRODUCTION = 1, TYPE_BATTLE = 2, TYPE_OTHER = 3;

    using Researchs = std::map<int32_t, std::shared_ptr<ZRServer::ApiAllianceResearchVO>>;

    // Asks for the research list (16106) and the donation state (16111).
    void refreshAllianceResearch();
    // A list with entries seeds each; an empty or absent one withdraws every research's
    // effects and empties the groups. Then "alliance_research_change".
    void SeedAllianceResearchs(const std::optional<std::vector<ZRServer::ApiAllianceResearchVO>>& list);
    // Stores one research (keyed by its type, the research id) in its group, keeps the
    // recommended id, and on a level change registers the new level's effects; a first
    // effect on the city defence sends "update_city_defense". No notification of its own.
    void SeedAllianceResearch(const ZRServer::ApiAllianceResearchVO& research);
    void SeedContribute(const ZRServer::ApiallianceResearchContVO& contribute);
    // Withdraws the effects of every research held at level 1 or more.
    void ClearAllianceResearchEffects();

    // The sum over every held research of its own bonus of the property on a base.
    float getAllianceResearchEffectValue(int32_t effectID, float baseValue) const;
    // The same for the troop march speed (301005) and the resource help speed (701013).
    float getAllianceTroopMarchSpeedValue(float baseValue) const;
    float getAllianceSourceHelpSpeedValue(float baseValue) const;

    // TYPE of the research's row; 1 without one.
    static int32_t getResearchType(int32_t id);
    // The group 1, 2 or 3; null for any other.
    const Researchs* getResearchsByType(int32_t type) const;
    int32_t getAllianceResearchLevel(int32_t id, int32_t type) const;
    bool isRecommend(int32_t id, int32_t type) const;
    void setRecommend(int32_t id, int32_t type, bool flag);

    // The last donation state received; null until the first.
    std::shared_ptr<ZRServer::ApiallianceResearchContVO> contribute;
    // The recommended research, 0 for none.
    int32_t preRecommendID { 0 };

private:
    Researchs* GroupOf(int32_t type);

    std::array<Researchs, 3> m_groups;
};
