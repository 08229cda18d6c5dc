#pragma once
#include "content/tables/TableKinds.h"
#include "core/mvc/Proxy.h"
#include "core/utils/SeedIndex.h"
#include "game/items/ItemVO.h"
#include "game/property/BuffTypeConstants.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertySourceConstants.h"
#include "net/records/CityRecords.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct BuffGDS;

// The buffs the server granted, at most one per buff type, with the effects of the active
// ones registered with the property calculator, and what the other features ask of them.
class BuffProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BuffProxy";
    BuffProxy() : Proxy(NAME) { }
    static std::shared_ptr<BuffProxy> Instance() { return FindRegistered<BuffProxy>(NAME); }

    static constexpr int32_t TITLE_BUFF = static_cast<int32_t>(BuffTypeConstants::TITLE_BUFF);
    static constexpr std::string_view ICON_DIRECTORY = "Textures/buff/";

    // In arrival order; records are never removed.
    std::vector<std::shared_ptr<ZRClient::BuffVO>> playBuffs;
    const std::vector<std::shared_ptr<ZRClient::BuffVO>>& getAllPlayerBuffs() const { return playBuffs; }

    void SeedPlayerBuffs(const std::vector<ZRServer::ApiBuffVO>& list);
    // Adds or replaces the record of the buff's type; null for a null buff.
    std::shared_ptr<ZRClient::BuffVO> SeedPlayerBuff(std::shared_ptr<ZRServer::ApiBuffVO> pair);

    // Kingdom titles register under TITLE, every other buff type under BUFF.
    static PropertySourceConstants getPropertySource(int32_t type)
    {
        return type == TITLE_BUFF ? PropertySourceConstants::TITLE : PropertySourceConstants::BUFF;
    }
    static bool isPropertySourceTitle(int32_t type) { return type == TITLE_BUFF; }
    static bool isPropertySourceBuff(int32_t type) { return type != TITLE_BUFF; }
    // The buffs items grant, the ones the buff dialog lists.
    static bool isItemBasedBuff(int32_t type) { return type < TITLE_BUFF; }

    // A buff counts as active while its status is 1 and time is left, although its effects
    // stay registered until the server's next record of the type.
    bool isBuffActive(int32_t buff) const;
    // The time left of the first active record of the type, else 0.
    int32_t getBuffLeftTime(int32_t buff) const;
    bool haveActiveItemBuffs() const;

    // "buff." + the lower-case name of the type, or its digits when it has no name.
    static std::string getBuffKey(int32_t type);
    static std::string getBuffName(int32_t type);
    static std::string getBuffDesc(int32_t type);
    static std::string getBuffIconPath(int32_t type);

    // A new list of the rows of the type, in table order.
    static GDSList<BuffGDS> getBuffGDSList(int32_t type);
    // Shortest lifetime first, then by id; null does nothing.
    static void sortBuffGDSList(GDSList<BuffGDS>* list);
    // The held item, else the item's display record, else null.
    static ItemPtr getItem(int32_t itemId);
    // Whether any row of the type is an item the castle has unlocked.
    static bool isBuffUnlocked(int32_t type);

private:
    // The records by type, as of the m_appended'th record added.
    struct BuffIndex {
        ZR::SeedIndex<int32_t, std::shared_ptr<ZRClient::BuffVO>> types;
        uint64_t appended;
    };
    BuffIndex IndexBuffs() const;
    // The record of the buff's type found through held when given, else by a walk.
    std::shared_ptr<ZRClient::BuffVO> SeedBuff(std::shared_ptr<ZRServer::ApiBuffVO> pair, BuffIndex* held);
    uint64_t m_appended { 0 };
};
