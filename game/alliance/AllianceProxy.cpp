/*
 * Holds the player's alliance record and hall-of-war list, and sends the market and reinforcement
 * requests. An alliance reply is copied into the shared record and then announced to listeners. A
 * rally list goes through two steps in a fixed order: reinforcement groups are attached to the
 * listed defences, then the war buildings are turned into rally entries and put in front.
 * isWarHappen reads the merged result. The two requests do the rest of their work in the callback
 * handed to NetProxy, where the reply is turned into the data of a window.
 */
#include "game/alliance/AllianceProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "game/alliance/EmbassyCapacityVO.h"
#include "game/alliance/MarketHelpInfo.h"
#include "game/catalogue/NetProxy.h"
#include "game/map/MapCellVO.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "net/records/WarRecords.h"
#include <utility>

bool AllianceProxy::HasAlliance() const
{
    auto player = PlayerProxy::Instance();
    // Without a player proxy the answer is false, the same as for alliance id 0.
    return player && player->allianceID() > 0;
}

void AllianceProxy::SeedAllianceVO(const std::shared_ptr<ZRServer::AllianceInfoVO>& info,
    const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titles, int32_t applyCount, int32_t commentCount)
{
    if (!info)
        return;
    // The copy comes before the notification, so a listener that reads the record finds the new
    // values. A null info sends no notification either.
    alliance->Seed(*info, titles, applyCount, commentCount);
    DefaultNotication::Send(DefaultNotication::UPDATE_ALLIANCE_INFO);
}

void AllianceProxy::SetAppliedDictionary(std::map<std::string, int64_t> applied) { m_applied = std::move(applied); }

namespace {

// The march type of troops standing in an alliance building being destroyed.
constexpr int32_t REINFORCE_RESIDE = 11;
constexpr int32_t ALLIANCE_BUILDING = 13;

// Returns 0 when there is no player proxy, a value MergeAllianceWarBuilding then compares with the
// buildings' alliance ids.
int64_t PlayerAllianceId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

// What attack and defence entries made of a building share.
template <typename Entry>
Entry EntryOf(const ZRServer::AllianceBuildingResultVO& building)
{
    // Fields starting with a_ take the attacking side and those starting with d_ the building
    // under attack. The template works for both record types because they share these field names.
    Entry entry;
    entry.d_objtype = ALLIANCE_BUILDING;
    entry.d_obj_typeid = building.building_typeid;
    entry.d_obj_id = building.building_id;
    entry.d_x = building.x;
    entry.d_y = building.y;
    entry.a_member_count = static_cast<int32_t>(building.join_members.size());
    // The first joined member stands for the attacker. The test is needed because front() on an
    // empty list is undefined; with no members the attacker's player fields are left as the record
    // starts them.
    if (!building.join_members.empty()) {
        const auto& first = building.join_members.front();
        entry.a_player_id = first.player_id;
        entry.a_player_name = first.player_name;
        entry.a_player_icon = first.player_icon;
    }
    // The occupier fills the attacking side and the owner the defending side. Either may be
    // absent, and its fields are then not written.
    if (building.occupier_alliance) {
        entry.a_alliance_id = building.occupier_alliance->alliance_id;
        entry.a_alliance_tag = building.occupier_alliance->alliance_tag;
    }
    if (building.owner_alliance) {
        entry.d_alliance_id = building.owner_alliance->alliance_id;
        entry.d_alliance_tag = building.owner_alliance->alliance_tag;
        entry.d_alliance_name = building.owner_alliance->alliance_name;
    }
    entry.a_march_type = REINFORCE_RESIDE;
    // The building's job times serve as the rally's start and end.
    entry.a_rally_start = building.job_start_time;
    entry.a_rally_end = building.job_end_time;
    entry.troops_num = building.troops_num;
    entry.troops_capacity = building.troops_capacity;
    return entry;
}

}

ZRServer::RallyAttackVO AllianceProxy::GetRallyAttack(const ZRServer::AllianceBuildingResultVO& building)
{
    auto entry = EntryOf<ZRServer::RallyAttackVO>(building);
    // An attack entry carries the capacity twice: here and in troops_capacity, which EntryOf has
    // already filled.
    entry.a_hallofwar_capacity = building.troops_capacity;
    entry.a_slots_special = building.slots_special;
    // One rally member is made for each joined member, in the same order. The values below are
    // given by position, so they must follow the field order of the rally member record.
    entry.rally_members.reserve(building.join_members.size());
    for (const auto& m : building.join_members)
        entry.rally_members.push_back({ m.march_id, m.job_id, m.player_id, m.player_name, m.player_icon, m.march_type, m.start_time, m.end_time,
            m.troops, m.dragon_type, m.dragon_level });
    return entry;
}

ZRServer::RallyDefendVO AllianceProxy::GetRallyDefend(const ZRServer::AllianceBuildingResultVO& building)
{
    return EntryOf<ZRServer::RallyDefendVO>(building);
}

void AllianceProxy::SetRallyListResponse(std::shared_ptr<ZRServer::HallofwarRallyListResponseVO> reply)
{
    m_rallyList = std::move(reply);
    // Groups are matched before the buildings are merged, so this pass sees just the defences that
    // came with the reply. It needs both lists; the merge below runs in either case and copes with
    // a null reply.
    if (m_rallyList && m_rallyList->rally_defend && m_rallyList->reinforce) {
        for (auto& defend : *m_rallyList->rally_defend) {
            // A group belongs to a defence when the city ids agree or when object type and object
            // id both agree. Groups are copied, so one group may end up under several defences. A
            // defence without a match gets an empty list, replacing what it held.
            std::vector<ZRServer::RallyReinforceVO> groups;
            for (const auto& group : *m_rallyList->reinforce)
                // City id 0 is no city: such a defence is told apart by its object alone.
                if ((defend.d_city_id > 0 && group.city_id == defend.d_city_id) || (group.objtype == defend.d_objtype && group.obj_id == defend.d_obj_id))
                    groups.push_back(group);
            defend.reinforce = std::move(groups);
        }
    }
    MergeAllianceWarBuilding();
}

void AllianceProxy::MergeAllianceWarBuilding()
{
    // A list without war buildings stays as it came, so its attack and defence lists may still be
    // absent afterwards.
    if (!m_rallyList || !m_rallyList->war_buildings)
        return;
    const int64_t own = PlayerAllianceId();
    // Entries are gathered in two separate lists first, which lets them go in front as a block
    // with their order kept.
    std::vector<ZRServer::RallyAttackVO> attacks;
    std::vector<ZRServer::RallyDefendVO> defends;
    for (const auto& building : *m_rallyList->war_buildings) {
        if (building.alliance_id != own)
            attacks.push_back(GetRallyAttack(building));
        else
            defends.push_back(GetRallyDefend(building));
    }
    auto& attack = m_rallyList->rally_attack;
    auto& defend = m_rallyList->rally_defend;
    // An absent list is created empty, so after a merge both lists exist even if no building went
    // into one of them.
    if (!attack)
        attack.emplace();
    if (!defend)
        defend.emplace();
    // With attacks A, B and buildings X, Y the list becomes X, Y, A, B. The buildings stay in
    // war_buildings, so a second call on the same reply would insert them again;
    // SetRallyListResponse makes one call per stored reply.
    attack->insert(attack->begin(), std::make_move_iterator(attacks.begin()), std::make_move_iterator(attacks.end()));
    defend->insert(defend->begin(), std::make_move_iterator(defends.begin()), std::make_move_iterator(defends.end()));
}

bool AllianceProxy::isWarHappen() const
{
    if (!HasAlliance() || !m_rallyList)
        return false;
    // Merged war buildings count too, since they are ordinary entries of these lists by now.
    const auto& r = *m_rallyList;
    return (r.rally_attack && !r.rally_attack->empty()) || (r.rally_defend && !r.rally_defend->empty());
}

void AllianceProxy::OpenMarket(int32_t playerId, const ZR::OutsideText& playerName, bool isChild, std::function<void(const MarketHelpInfo&)> callback)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The lambda keeps its own copies of the id, name, flag and callback, so it doesn't depend on
    // the caller's arguments still existing when it runs.
    net->RequestCheckMarket(playerId, [=, callback = std::move(callback)](int32_t x, int32_t y, int64_t cityId, int32_t cityLevel) {
        MarketHelpInfo info;
        info.PlayerID = playerId;
        info.name = playerName;
        info.posX = x;
        info.posY = y;
        info.CityID = cityId;
        info.CityLevel = cityLevel;
        // The dialog receives its own copy of info through a shared pointer, and callback gets the
        // local one afterwards. With isChild set no window opens and callback alone delivers the
        // data.
        if (!isChild)
            if (auto frames = ZRFrameManager::Instance())
                frames->Show(std::string(WindowID::MARKET_DIALOG), std::string(ContentID::MARKET_CONTENT), std::any(std::make_shared<MarketHelpInfo>(info)),
                    std::string(WindowStyle::POP_BIG_WINDOW));
        if (callback)
            callback(info);
    });
}

void AllianceProxy::ReinforcePlayer(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    auto net = NetProxy::Instance();
    if (!net || !cell)
        return;
    // A throne or an alliance building is known by its object; a castle by its player.
    const bool building = cell->isThrone() || cell->isAllianceBuilding();
    // The object id is used for a building and the player id for a castle. The type sent along
    // tells them apart, a castle being sent as type 0.
    const int64_t target = building ? cell->obj_id : static_cast<int64_t>(cell->playerId);
    net->GetReinforceCapacity(target, building ? cell->obj_type : 0, [cell, building](const ZRView::EmbassyCapacityVO& capacity) {
        // The reply is const, so it is copied before the building's place and identity are added.
        // Those come from the captured cell, which the lambda keeps alive; for a castle the
        // reply's values stay as they are.
        auto vo = std::make_shared<ZRView::EmbassyCapacityVO>(capacity);
        if (building) {
            vo->x = cell->localX;
            vo->y = cell->localY;
            vo->objType = cell->obj_type;
            vo->objid = cell->obj_id;
            vo->objTypeId = cell->obj_typeid;
        }
        if (auto frames = ZRFrameManager::Instance())
            frames->Show(std::string(WindowID::REINFORCE_CONFIRM), std::string(ContentID::REINFORCE_CONFIRM), std::any(vo),
                std::string(WindowStyle::POP_SMALL_WINDOW));
    });
}
