#pragma once
#include "core/mvc/Proxy.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ResearchGDS;
struct AllianceResearchLevelGDS;
namespace ZRServer {
struct ApiAllianceResearchVO;
struct ApiallianceResearchContVO;
}
namespace ZRClient {
struct AllianceResearchVO;
}
namespace engine {
class Component;
class Texture;
}

// The alliance research and donations: the researches by group (production, battle,
// other), each level registered with the property calculator, the recommended research,
// the player's donation state, and the client records the research views share.
class AllianceResearchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceResearchProxy";
    AllianceResearchProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceResearchProxy> Instance() { return FindRegistered<AllianceResearchProxy>(NAME); }

    static constexpr int32_t MAX_DONATE_COUNT = 15;
    // Seconds after which one donation of each kind comes back.
    static constexpr int32_t DONATE_COUNT_RESUME_TIME = 900;

    struct ALLIANCE_TECH_TYPE {
        static constexpr int32_t production = 1, battle = 2, other = 3;
    };
    struct ALLIANCE_TECH_STATUS {
        static constexpr int32_t normal = 1, research = 2, researching = 3;
    };
    static constexpr int32_t TYPE_PRODUCTION = ALLIANCE_TECH_TYPE::production, TYPE_BATTLE = ALLIANCE_TECH_TYPE::battle,
                             TYPE_OTHER = ALLIANCE_TECH_TYPE::other;

    // The donation streak: research id, donation type, count.
    struct ContinueCount {
        int32_t id { 0 };
        int32_t type { 0 };
        int32_t count { 0 };
    };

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
    // The rally join speed (701007).
    float getAllianceRallyJoinSpeedValue(float baseValue) const;

    // TYPE of the research's row; 1 without one.
    static int32_t getResearchType(int32_t id);
    // The group 1, 2 or 3; null for any other.
    const Researchs* getResearchsByType(int32_t type) const;
    int32_t getAllianceResearchLevel(int32_t id, int32_t type) const;
    // c_point, 0 when not held.
    int32_t getCurrentSchedule(int32_t id, int32_t type) const;
    // status, normal (1) when not held.
    int32_t getStatus(int32_t id, int32_t type) const;
    bool isRecommend(int32_t id, int32_t type) const;
    // Only a held research changes.
    void setRecommend(int32_t id, int32_t type, bool flag);
    int32_t getRecommendID() const { return preRecommendID; }
    int32_t getTotalLevels() const;

    // The one shared record of the research at that level (0 read as 1).
    std::shared_ptr<ZRClient::AllianceResearchVO> getResearchVO(int32_t id, int32_t level);
    // The translated name of the level 1 record.
    std::string getResearchName(int32_t id);
    // MAX_LEVEL of the row; 0 without one.
    static int32_t getResearchMaxLevel(int32_t id);
    // The first row of the research, and of its level; null without one.
    static std::shared_ptr<ResearchGDS> FindResearchRow(int32_t id);
    static std::shared_ptr<AllianceResearchLevelGDS> FindLevelRow(int32_t id, int32_t level);
    // SCHEDULE_UPPER_LIMIT of the level row; 1 without one.
    static int32_t getScheduleUpperLimit(int32_t id, int32_t level);

    // Donations of each kind available now, up to 15; -1 without counters or their time.
    int32_t getResDonateCount() const;
    int32_t getGoldDonateCount() const;
    // unlock_time; -1 without counters.
    int32_t getDonateCountdown() const;
    // The same research and type add one, 4 wrapping to 0; anything else starts at 1.
    void donateContinueCount(int32_t id, int32_t type);
    bool isShowContinueDonate(int32_t id, int32_t type) const;
    const ContinueCount& oneResearchContinueCount() const { return _oneResearchContinueCount; }

    // The default icon at once, then the bundle's texture named by the id or the
    // built-in one.
    void loadIconTexture2D(int32_t id, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner);
    static std::string getIcoPath(int32_t id);
    static std::string getDefaultIcoPath();
    static std::shared_ptr<engine::Texture> loadTexture(const std::string& path);

    // The last donation state received; null until the first.
    std::shared_ptr<ZRServer::ApiallianceResearchContVO> contribute;
    // The recommended research, 0 for none.
    int32_t preRecommendID { 0 };
    // Keyed by id "_" level; never cleared.
    std::map<std::string, std::shared_ptr<ZRClient::AllianceResearchVO>> allianceResearchVOCaches;

private:
    Researchs* GroupOf(int32_t type);
    const ZRServer::ApiAllianceResearchVO* Held(int32_t id, int32_t type) const;
    int32_t DonateCount(int32_t count, int32_t time) const;

    std::array<Researchs, 3> m_groups;
    ContinueCount _oneResearchContinueCount;
};
