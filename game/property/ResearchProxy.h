#pragma once
#include "core/mvc/Proxy.h"
#include "game/property/ResearchVO.h"
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct ResearchGDS;
struct ResearchLevelGDS;

namespace engine {
class Texture2D;
}

// The player's research levels by research kind, each level registered with the property
// calculator, and what the research views ask of them: states, costs, power and icons.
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

    // Always of the level after the given one.
    static constexpr int32_t RESEARCHSTATE_NORMAL = 0;
    static constexpr int32_t RESEARCHSTATE_LOCK = 1;
    static constexpr int32_t RESEARCHSTATE_BLOCK = 2;

    using ResearchLevels = std::map<std::string, int32_t>;
    using ResearchPtr = std::shared_ptr<const ZRClient::ResearchVO>;

    // Applies a server map (research id text -> level); an empty one clears every kind.
    // Sends "player_research_change" once. Outside the initial seeding each changed level
    // is toasted.
    void SeedPlayerResearchs(const ResearchLevels& researchs, bool isInit);
    void SeedPlayerResearch(const std::string& id, int32_t level, bool isInit);

    // The research row; null for an id the table does not know.
    static std::shared_ptr<::ResearchGDS> getResearchGDS(const std::string& id);
    // The research row's TYPE; 1 for an id the table does not know.
    static int32_t getResearchType(const std::string& id);
    // 0 for an id the table does not know.
    static int32_t getResearchMaxLevel(const std::string& id);
    // The level row; level 0 reads level 1. Null without one.
    static std::shared_ptr<::ResearchLevelGDS> getResearchLevelGDS(const std::string& id, int32_t level);
    // The level row of exactly that level; null without one.
    static std::shared_ptr<::ResearchLevelGDS> findResearchLevelGDS(const std::string& id, int32_t level);
    // The shared record of (id, level), level 0 read as 1; made once and kept.
    ResearchPtr getResearchVO(const std::string& id, int32_t level);
    // Of the level-1 record; empty without a row.
    std::string getResearchName(const std::string& id);
    std::string getResearchDesc(const std::string& id);

    // The level map of kind 1..7; null for any other kind.
    const ResearchLevels* getResearchsByType(int32_t type) const;
    const ResearchLevels& getResourceResearchs() const { return Levels(RESEARCHTYPE_RESOURCE); }
    const ResearchLevels& getMilitaryResearchs() const { return Levels(RESEARCHTYPE_MILITARY); }
    const ResearchLevels& getCityDevResearchs() const { return Levels(RESEARCHTYPE_CITYDEV); }
    const ResearchLevels& getCityDefResearchs() const { return Levels(RESEARCHTYPE_CITYDEF); }
    const ResearchLevels& getAbilitiesResearchs() const { return Levels(RESEARCHTYPE_ABILITIES); }
    const ResearchLevels& getFogResearchs() const { return Levels(RESEARCHTYPE_FOG); }
    const ResearchLevels& getCraftResearchs() const { return Levels(RESEARCHTYPE_CRAFT); }
    bool isResourceResearch(const std::string& id) const { return Holds(RESEARCHTYPE_RESOURCE, id); }
    bool isMilitaryResearch(const std::string& id) const { return Holds(RESEARCHTYPE_MILITARY, id); }
    bool isCityDevResearch(const std::string& id) const { return Holds(RESEARCHTYPE_CITYDEV, id); }
    bool isCityDefResearch(const std::string& id) const { return Holds(RESEARCHTYPE_CITYDEF, id); }
    bool isAbilitiesResearch(const std::string& id) const { return Holds(RESEARCHTYPE_ABILITIES, id); }
    bool isFogResearch(const std::string& id) const { return Holds(RESEARCHTYPE_FOG, id); }
    bool isCraftResearch(const std::string& id) const { return Holds(RESEARCHTYPE_CRAFT, id); }
    int32_t getResourceResearchLevel(const std::string& id) const { return LevelIn(RESEARCHTYPE_RESOURCE, id); }
    int32_t getMilitaryResearchLevel(const std::string& id) const { return LevelIn(RESEARCHTYPE_MILITARY, id); }
    int32_t getCityDevResearchLevel(const std::string& id) const { return LevelIn(RESEARCHTYPE_CITYDEV, id); }
    int32_t getCityDefResearchLevel(const std::string& id) const { return LevelIn(RESEARCHTYPE_CITYDEF, id); }
    int32_t getAbilitiesResearchLevel(const std::string& id) const { return LevelIn(RESEARCHTYPE_ABILITIES, id); }
    int32_t getFogResearchLevel(const std::string& id) const { return LevelIn(RESEARCHTYPE_FOG, id); }
    int32_t getCraftResearchLevel(const std::string& id) const { return LevelIn(RESEARCHTYPE_CRAFT, id); }
    // In the map of the research's kind; 0 (false) for a kind outside 1..7.
    int32_t getPlayerResearchLevel(const std::string& id) const;
    bool isPlayerResearch(const std::string& id) const;
    // The headline effect's value at the held level; 0 below level 1.
    float getResearchValue(const std::string& id) const;

    // NORMAL at the maximum level or when the next level's requirements are met; else LOCK
    // before the first study and BLOCK after it.
    int32_t researchState(const std::string& id, int32_t level) const;
    // Whether one requirement of a level row is missing; a null row misses nothing.
    static bool isBuildingLock(const ::ResearchLevelGDS* row);
    bool isScience1Lock(const ::ResearchLevelGDS* row) const;
    bool isScience2Lock(const ::ResearchLevelGDS* row) const;
    bool isScience3Lock(const ::ResearchLevelGDS* row) const;
    // 0, or the item type of the first resource short for the record (wood, food, stone,
    // ore in that order).
    static int32_t isEnoughResource(const ZRClient::ResearchVO& vo);
    // The power every held research level rewards, recomputed on each call.
    int32_t researchPower() const;

    // The ability research that opens monsters of a level is "510" followed by the level.
    bool checkMatchAttackMonster(int32_t monster_level) const;
    std::string getResearchAbilitiesName(int32_t level);

    // The id whose icon the research shows: a graded research shows its family's first.
    static int32_t getIcoID(int32_t id);
    static std::string getIcoName(int32_t id);
    static std::string getIcoPath(int32_t id);
    static std::string getDefaultIcoPath() { return getIcoPath(DEFAULT_ICO_ID); }
    // The icon, or research 1001's when it does not load; null for a null record.
    static std::shared_ptr<engine::Texture2D> loadIcoTexture(int32_t id);
    static std::shared_ptr<engine::Texture2D> loadIcoTexture(const ResearchPtr& vo);
    static std::shared_ptr<engine::Texture2D> loadTexture2D(const std::string& path);

    void showResearchFinishedToaster(const std::string& id);

    // Records by id + "_" + level; never emptied.
    std::map<std::string, std::shared_ptr<ZRClient::ResearchVO>> researchVOCaches;

private:
    static constexpr int32_t DEFAULT_ICO_ID = 1001;

    const ResearchLevels& Levels(int32_t type) const { return m_researchs[static_cast<size_t>(type - 1)]; }
    ResearchLevels* LevelsOf(int32_t type);
    bool Holds(int32_t type, const std::string& id) const { return Levels(type).count(id) != 0; }
    int32_t LevelIn(int32_t type, const std::string& id) const;
    bool IsScienceLock(int32_t research, int32_t level) const;
    static std::shared_ptr<engine::Texture2D> LoadIcoOrDefault(const std::string& path);

    std::array<ResearchLevels, RESEARCHTYPE_CRAFT> m_researchs;
};
