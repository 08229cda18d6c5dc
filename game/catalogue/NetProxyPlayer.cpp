// The player's own record, avatar and name, and the skills.
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/player/PlayerProxy.h"
#include "game/property/SkillProxy.h"
#include "net/records/PlayerRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// 13001: a reply without a player is nothing to apply, and the caller does not hear back.
void SeedPlayer(const ReceiveInitPlayerVO& reply, NetCall<ReceiveInitPlayerVO>& call)
{
    // Valid ids start at 1. A reply with id 0 leaves the player model untouched.
    if (reply.player_id < 1)
        return;
    if (auto player = PlayerProxy::Instance())
        player->Seed(reply);
    call.Back(reply);
}

void SeedConfigAndAvatar(const ApiPlayerConfig& config)
{
    // The config goes in before the notification, so that whoever reacts to the avatar change
    // finds the new values.
    Apply::SeedConfig(config);
    if (auto player = PlayerProxy::Instance())
        player->sendAvatarChangeNotification();
}

void SeedSkills(const Counts& skills)
{
    if (auto proxy = SkillProxy::Instance())
        proxy->SeedPlayerSkills(ZR::ToMap(skills));
}

// 13112: without skills the reset stops here, the caller not called back.
void ResetSkills(const ReceiveResetSkillVO& reply, NetCall<ReceiveResetSkillVO>& call)
{
    if (!reply.skills) {
        call.Skipped("skills");
        return;
    }
    // The skills are replaced before the callback below, so a caller that reads them there gets
    // the state after the reset.
    if (auto proxy = SkillProxy::Instance())
        proxy->ResetPlayerSkills(ZR::ToMap(*reply.skills));
    call.Back(reply);
}

// There is no CallBack() step because SeedPlayer calls back itself once the id has passed its
// test. Adding the step would also answer the caller for a reply without a player.
const NetEntry<ReceiveInitPlayerVO> INIT_PLAYER_INFO { {
    .code = SendAPI::INIT_PLAYER_INFO, .road = NetRoad::Send },
    { SeedPlayer } };

using Change = ReceiveChangePlayerConfigVO;
// The gold rule reads the argument under "gold", so the price has to stay in the position of that
// key. CallBack() comes last, when config, resources and items have been applied.
const NetEntry<Change> PLAYER_CHANGE_AVATAR { {
    .code = SendAPI::PLAYER_CHANGE_AVATAR, .road = NetRoad::Send,
    .keys = { K::Int32("avatar"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { Part(&Change::player_config, &SeedConfigAndAvatar), SeedResource(&Change::player_resource), ChangeItems(&Change::item), CallBack() } };

// The list ends without a callback because OnChangePlayerName takes none. It uses the plain config
// step, so no avatar notification is sent from here.
const NetEntry<Change> PLAYER_CHANGE_NAME { {
    .code = SendAPI::PLAYER_CHANGE_NAME, .road = NetRoad::Send,
    .keys = { K::Text("name"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedConfig(&Change::player_config), SeedResource(&Change::player_resource), ChangeItems(&Change::item) } };

using LevelUp = ReceiveLevelUpSkillVO;
// Config and skills are stored before the caller is called back.
const NetEntry<LevelUp> LEVELUP_PLAYER_SKILL { {
    .code = SendAPI::LEVELUP_PLAYER_SKILL, .road = NetRoad::Send,
    .keys = { K::Int64("skill_id"), K::Int32("to_level") } },
    { SeedConfig(&LevelUp::player_config), Part(&LevelUp::skills, &SeedSkills), CallBack() } };

using Reset = ReceiveResetSkillVO;
// ResetSkills stands last and makes the callback itself. Config, resources and items come before
// it in the list, so they do not depend on the reply having skills.
const NetEntry<Reset> RESET_PLAYER_SKILL { {
    .code = SendAPI::RESET_PLAYER_SKILL, .road = NetRoad::Send,
    .keys = { K::Int32("type"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedConfig(&Reset::player_config), SeedResource(&Reset::player_resource), ChangeItems(&Reset::item), ResetSkills } };

}

void NetProxy::OnGetPlayerInfo(std::function<void()> callback) { NetCall(INIT_PLAYER_INFO).Args().Callback(std::move(callback)).Send(); }

void NetProxy::OnChangePlayerAvatar(int32_t avatar, int32_t price, std::function<void()> callback, std::function<void()> error)
{
    NetCall(PLAYER_CHANGE_AVATAR).Args(avatar, price).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnChangePlayerName(const std::string& name, int32_t price) { NetCall(PLAYER_CHANGE_NAME).Args(name, price).Send(); }

void NetProxy::OnLevelUpSkill(const std::string& id, int32_t level, std::function<void()> callback, std::function<void()> error)
{
    // The id arrives as text but is sent as a 64-bit number, so it is parsed before a call is
    // built.
    const auto skillId = ParseIdText<int64_t>(id);
    if (!skillId) {
        ZRLog::PrintfError("skill id \"" + id + "\" is no number; request not sent");
        // No request means no reply, so the failure is reported here; otherwise a caller waiting
        // for either callback would hear nothing.
        NetRequest::Call(error);
        return;
    }
    // The caller passes the present level and the request names the next one: level 4 sends
    // to_level 5. Widening to 64 bits before the addition keeps the sum from overflowing at the
    // largest int32_t.
    NetCall(LEVELUP_PLAYER_SKILL).Args(*skillId, int64_t { level } + 1).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnResetSkill(int32_t type, int32_t gold, std::function<void()> callback, std::function<void()> error)
{
    NetCall(RESET_PLAYER_SKILL).Args(type, gold).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}
