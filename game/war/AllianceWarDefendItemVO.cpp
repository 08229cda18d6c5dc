/*
 * Models a war entry in which the alliance defends. Seed fills it from a server record, and the
 * troop, member and membership queries walk the reinforcements on two levels, groups first and
 * then the members of each.
 */
#include "game/war/AllianceWarDefendItemVO.h"
#include "core/utils/Translate.h"
#include "game/war/AllianceWaryRallyItemVO.h"
#include <algorithm>

int32_t AllianceWarDefendItemVO::GetTroopCount() const
{
    if (troops_num >= 1)
        return troops_num;
    int64_t sum = 0;
    // Only marches of the two reinforcement types count here, whereas Rally_Members lists every
    // member, so the total can be lower than the listed troops.
    for (const auto& group : reinforce)
        for (const auto& m : group.reinforce_members)
            if (m.march_type == REINFORCE || m.march_type == REINFORCE_RESIDE)
                sum += TroopsOf(m);
    return Capped(sum);
}

bool AllianceWarDefendItemVO::displayControl() const
{
    // The target decides first: a throne offers the control even to its defender, an alliance
    // building to nobody. Elsewhere everyone but the defending player gets it.
    if (d_objtype == THRONE)
        return true;
    if (d_objtype == ALLIANCE_BUILDING)
        return false;
    return PlayerId() != d_player_id;
}

std::string AllianceWarDefendItemVO::displayControlLabel() { return ZR::Translate("common.reinforce"); }

std::vector<AllianceWaryRallyItemPtr> AllianceWarDefendItemVO::Rally_Members()
{
    std::vector<AllianceWaryRallyItemPtr> slots;
    for (const auto& group : reinforce)
        for (const auto& m : group.reinforce_members) {
            auto r = std::make_shared<AllianceWaryRallyItemVO>();
            r->member = m;
            r->status = AllianceWaryRallyItemVO::STATUS_JOINED;
            slots.push_back(std::move(r));
        }
    return slots;
}

std::string AllianceWarDefendItemVO::title() const { return ZR::Translate("common.war.defense"); }

bool AllianceWarDefendItemVO::isInReiforceMembers() const
{
    const int32_t me = PlayerId();
    return std::any_of(reinforce.begin(), reinforce.end(), [me](const auto& g) {
        return std::any_of(g.reinforce_members.begin(), g.reinforce_members.end(), [me](const auto& m) { return m.player_id == me; });
    });
}

void AllianceWarDefendItemVO::Seed(const std::any& entry)
{
    // A null shared pointer or an unexpected type changes nothing.
    if (const auto* e = std::any_cast<ZRServer::RallyDefendVO>(&entry))
        Seed(*e);
    else if (const auto* p = std::any_cast<std::shared_ptr<ZRServer::RallyDefendVO>>(&entry); p && *p)
        Seed(**p);
}

void AllianceWarDefendItemVO::Seed(const ZRServer::RallyDefendVO& e)
{
    SeedCommon(e);
    d_embassy_capacity = e.d_embassy_capacity;
    // An absent list becomes an empty one, so seeding again clears earlier groups.
    reinforce = e.reinforce.value_or(std::vector<ZRServer::RallyReinforceVO> {});
}
