/*
 * Keeps the list of an alliance's buildings and answers questions about it, such as whether the
 * city is finished or how many flags are placed. InitFlag stores placeholders for flags, and
 * SeedBuildings merges a server reply into the list, reusing matching entries and free
 * placeholders. Placeholders for a missing city or tower are made on demand and not stored.
 * Entries are shared pointers, so a merge also updates the objects that callers already hold.
 */
#include "game/war/AllianceTerritoryVO.h"
#include "content/GDSVersionController.h"
#include "content/GameConfigGDS.h"
#include "content/csv/ListCell.h"
#include "core/logging/ZRLog.h"
#include "game/player/PlayerProxy.h"
#include "net/records/WarRecords.h"
#include <algorithm>
#include <exception>
#include <string>

namespace {

constexpr int32_t DEFAULT_FLAGS = 6;

int64_t PlayerAllianceId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

}

// The entry is not added to buildings; InitFlag does that for the flags it makes. Level 1 gives
// InitFlag a usable city level while no city has arrived.
ZRClient::AllianceBuildingPtr AllianceTerritoryVO::NewEntry(int32_t typeId) const
{
    auto entry = std::make_shared<ZRClient::AllianceBuildingVO>();
    entry->type = ALLIANCE_BUILDING;
    entry->typeId = typeId;
    entry->alliance_id = PlayerAllianceId();
    entry->level = 1;
    return entry;
}

ZRClient::AllianceBuildingPtr AllianceTerritoryVO::city() const
{
    for (const auto& b : buildings)
        if (b->typeId == CITY)
            return b;
    return NewEntry(CITY);
}

ZRClient::AllianceBuildingPtr AllianceTerritoryVO::tower() const
{
    for (const auto& b : buildings)
        if (b->typeId == TOWER)
            return b;
    return NewEntry(TOWER);
}

std::vector<ZRClient::AllianceBuildingPtr> AllianceTerritoryVO::flags() const
{
    std::vector<ZRClient::AllianceBuildingPtr> out;
    for (const auto& b : buildings)
        if (b->typeId == FLAG)
            out.push_back(b);
    return out;
}

int32_t AllianceTerritoryVO::flagNumber() const
{
    const auto all = flags();
    const auto placed = std::count_if(all.begin(), all.end(), [](const auto& b) { return b->HavePlace(); });
    // With 6 flag entries, 2 of them placed, the result is 3. With all 6 placed the cap keeps it
    // at 6, and without entries it is 0.
    return static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(placed) + 1, all.size()));
}

std::vector<ZRClient::AllianceBuildingPtr> AllianceTerritoryVO::resource_sites() const
{
    std::vector<ZRClient::AllianceBuildingPtr> out;
    for (const auto& b : buildings)
        if (b->type == RESOURCE_SITE)
            out.push_back(b);
    return out;
}

bool AllianceTerritoryVO::HaveNotPlaceBuildings() const
{
    // Stored flag placeholders are examined too, but a missing city or tower is not, as its
    // placeholder never enters the list.
    return std::any_of(buildings.begin(), buildings.end(), [](const auto& b) { return !b->HavePlace(); });
}

bool AllianceTerritoryVO::CanPlace()
{
    auto player = PlayerProxy::Instance();
    const int32_t pos = player ? player->alliancePos() : 0;
    return pos == 4 || pos == 5;
}

bool AllianceTerritoryVO::HaveBuildCity(int32_t typeId) const
{
    if (typeId == CITY)
        return true;
    const auto c = city();
    return c->HavePlace() && c->create_done_time > 0;
}

bool AllianceTerritoryVO::HaveBuildTower() const
{
    const auto t = tower();
    return t->HavePlace() && t->create_done_time > 0;
}

int32_t AllianceTerritoryVO::GetFlagNumberByLevel(int32_t level)
{
    if (level < 2)
        level = 1;
    // The proxy is made before the login brings the configuration.
    if (!GDSVersionController::Instance().VersionsKnown())
        return DEFAULT_FLAGS;
    try {
        // The first pair with exactly this level wins, with no step down to a lower one: given
        // {1,4} and {5,8}, level 3 gets the default 6, not 4.
        for (const auto& pair : csv::ReadIntArrays(GameConfigGDS::unlock_flag_num(), "120007", 2))
            if (pair[0] == level)
                return pair[1];
    } catch (const std::exception& e) {
        ZRLog::PrintfError("territory: the flags of configuration 120007: " + std::string(e.what()));
    }
    return DEFAULT_FLAGS;
}

void AllianceTerritoryVO::InitFlag()
{
    const int32_t count = std::max(0, GetFlagNumberByLevel(city()->level));
    // Drops every flag entry, real ones included, which is why SeedBuildings calls this only when
    // the list holds no flag.
    std::erase_if(buildings, [](const auto& b) { return b->typeId == FLAG; });
    for (int32_t i = 0; i < count; ++i)
        buildings.push_back(NewEntry(FLAG));
}

void AllianceTerritoryVO::SeedBuildings(const ZRServer::AllianceBuildingResponseVO& reply, int32_t type)
{
    haveOpen = reply.unlocked == 1;
    const int64_t own = PlayerAllianceId();
    // Entries made before the player's alliance was known carry id 0 and go as soon as it is
    // known, as do those of a former alliance. The flag check must follow, so that a flag request
    // gets new placeholders.
    std::erase_if(buildings, [own](const auto& b) { return b->alliance_id != own; });
    if (type == FLAG && std::none_of(buildings.begin(), buildings.end(), [](const auto& b) { return b->typeId == FLAG; }))
        InitFlag();
    for (const auto& from : reply.buildings) {
        auto found = std::find_if(buildings.begin(), buildings.end(), [&](const auto& b) {
            // Resource sites have one entry a kind, so the type id is enough. Other buildings must
            // also match by id, and the test for a positive id keeps placeholders out.
            if (from.building_type == RESOURCE_SITE)
                return b->typeId == from.building_typeid;
            return b->id > 0 && b->id == from.building_id && b->typeId == from.building_typeid;
        });
        ZRClient::AllianceBuildingPtr entry = found != buildings.end() ? *found : nullptr;
        // These kinds have no stored placeholder to take over, so an unmatched building is
        // appended.
        if (!entry && (type == RESOURCE_SITE || type == CITY || type == TOWER)) {
            entry = std::make_shared<ZRClient::AllianceBuildingVO>();
            buildings.push_back(entry);
        } else if (!entry) {
            // Two new flags arriving on six free placeholders take the first two and leave four.
            auto placeholder = std::find_if(buildings.begin(), buildings.end(), [type](const auto& b) { return b->typeId == type && b->id <= 0; });
            if (placeholder != buildings.end()) {
                entry = *placeholder;
            } else {
                // Every placeholder taken: the building is listed all the same.
                entry = std::make_shared<ZRClient::AllianceBuildingVO>();
                buildings.push_back(entry);
            }
        }
        entry->Seed(from);
    }
}
