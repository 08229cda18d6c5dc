/*
 * Copies the server's alliance record into the client's and derives title texts, the right to edit
 * the notice, rally times and the member limit. Seed takes a whole record and hands the titles to
 * SeedTitleList. It can also write the player's rank into PlayerProxy, which CanEditNotice reads
 * later, so the two methods are linked through that shared object.
 */
#include "game/alliance/AllianceVO.h"
#include "content/GameConfigGDS.h"
#include "core/utils/TruncateToInt.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceTitle.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"

namespace ZRClient {

namespace {
constexpr int32_t KEEP = -1;
constexpr int32_t LEADER_POS = static_cast<int32_t>(AlliancePosition::R5);
}

// Goes through Avatar(), so a vacant title asks for the icon of avatar 0 whatever avatar is
// stored.
std::string AllianceTitleVO::playerIco() const { return PlayerProxy::getIcoPath(Avatar()); }

std::string AllianceTitleVO::titleName() const { return ZR::Translate("common.alliance." + AllianceTitleName(tid)); }

std::string AllianceTitleVO::playerName() const { return pid != 0 ? name.Markup() : ZR::Translate("common.notappoint"); }

bool AllianceVO::CanEditNotice()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return false;
    const int32_t rank = player->alliancePos();
    return rank == static_cast<int32_t>(AlliancePosition::R4) || rank == static_cast<int32_t>(AlliancePosition::R5);
}

const std::map<int32_t, std::string>& AllianceVO::rallyTimeMaping()
{
    static const std::map<int32_t, std::string> times { { 5, "5 min" }, { 10, "10 min" }, { 30, "30 min" }, { 60, "60 min" }, { 480, "8 hours" } };
    return times;
}

int32_t AllianceVO::MAX_MEMBER_COUNT()
{
    // The configured base goes through the property as a float and is made whole again; without a
    // PropertyProxy the base itself is the limit.
    const auto base = static_cast<float>(GameConfigGDS::alliance_members_max());
    auto property = PropertyProxy::Instance();
    return property ? ZR::TruncateToInt(property->GetProperty1(PropertyConstants::ALLIANCE_MEMBER_COUNT, base)) : static_cast<int32_t>(base);
}

void AllianceVO::Seed(const ZRServer::AllianceInfoVO& info, const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titleList,
    int32_t applyCount, int32_t commentCount)
{
    Id = info.id;
    Name = ZR::OutsideText(info.name);
    tag = ZR::OutsideText(info.tag);
    badge = AllianceBadgeVO(info.icon);
    founderId = info.founder_id;
    leaderId = info.leader_id;
    leaderAvatar = info.leader_avatar;
    leaderName = ZR::OutsideText(info.leader_name);
    MemberCount = info.member_count;
    MaxMemberCount = info.max_member_count;
    Power = info.alliance_power;
    Language = info.language;
    recruitment = info.need_check == 1;
    desc = ZR::OutsideText(info.desc);
    notice = ZR::OutsideText(info.notice);
    create_time = info.create_time;
    status = info.status;
    allianceFunds = info.alliance_point;
    // Zero is a real count and is stored; only -1 leaves the old one.
    if (applyCount != KEEP)
        apply_count = applyCount;
    if (commentCount != KEEP)
        comment_count = commentCount;
    gift_exp = info.gift_exp;
    gift_level = info.gift_level;
    // leaderId is already the new one here. A leader gets rank 5, which makes CanEditNotice true;
    // for anyone else the rank is left alone, not lowered.
    if (auto player = PlayerProxy::Instance(); player && player->playerId() == leaderId)
        player->setAlliancePos(LEADER_POS);
    SeedTitleList(titleList);
}

void AllianceVO::SeedTitleList(const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titleList)
{
    // No list and an empty list differ: an empty one replaces the titles with no entries.
    if (!titleList)
        return;
    std::vector<AllianceTitleVO> list;
    list.reserve(titleList->size());
    // The braces fill AllianceTitleVO by position, so their order must follow its fields.
    for (const auto& t : *titleList)
        list.push_back({ t.tid, t.pid, t.avatar, t.name });
    titles = std::move(list);
}

}
