// What the game server pushes unasked: the common broadcast, the map objects, the chat
// lines and the logged-in-elsewhere signal.
#include "game/catalogue/NetProxy.h"
#include "content/I18n.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/catalogue/PushNoticeNotication.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapDropNotication.h"
#include "game/map/MapProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MarchProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/quest/SpeedupTutorialTask.h"
#include "game/quest/TaskProxy.h"
#include "game/social/chat/ChatProxy.h"
#include "game/social/mail/MessageProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/PushRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetRTS.h"
#include "net/transport/ZRNet.h"
#include "game/purchase/VIPProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using ReceiveAPI = NetAPI::ReceiveAPI;
constexpr int32_t VIP_JOB = 70;
constexpr int32_t DRAGON_STAGE_JOB = 303;
// The attack type that raises the rally toast. For other types the march information is still
// asked for, but nothing is shown.
constexpr int32_t RALLY_JOINS_MARCH = 9;

// The toast's text with name in its first placeholder.
std::string FirstPlaceholder(std::string text, const std::string& name)
{
    // "Join #{0} now" with "Ann" gives "Join Ann now": open is 5, close is 8, and the 4 characters
    // from "#{" to "}" are replaced. Later placeholders stay as they are.
    const auto open = text.find("#{");
    // The search for "}" starts at the opening, so a brace earlier in the text cannot be taken for
    // the end. With no opening or no end, close is npos and the text is returned unchanged.
    const auto close = open == std::string::npos ? open : text.find('}', open);
    if (close != std::string::npos)
        text.replace(open, close - open + 1, name);
    return text;
}

// The drop pairs in the server's order; an entry whose id or count is not an int32 is
// skipped.
std::vector<std::array<int32_t, 2>> DropPairs(const boost::json::value& drop)
{
    std::vector<std::array<int32_t, 2>> pairs;
    // Anything but a JSON object, such as an array or null, gives an empty list.
    const auto* object = drop.if_object();
    if (!object)
        return pairs;
    for (const auto& entry : *object) {
        int32_t id = 0;
        const std::string_view key(entry.key().data(), entry.key().size());
        // from_chars stops at the first character that is not part of the number and reports no
        // error for it. "12" gives 12; "12a" also parses as 12 but leaves end before the last
        // character, which the test below catches. A number too large for an int32 sets ec.
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        boost::json::error_code countError;
        // The error code form of to_number does not throw. A string, a value out of range or a
        // fraction such as 2.5 sets countError, and the entry is skipped while the others are
        // kept.
        const auto count = entry.value().to_number<int32_t>(countError);
        if (key.empty() || ec != std::errc() || end != key.data() + key.size() || countError) {
            ZRLog::PrintfWarning("map_drop: entry \"" + std::string(key) + "\" skipped");
            continue;
        }
        pairs.push_back({ id, count });
    }
    return pairs;
}

// Runs the action if the proxy exists and does nothing otherwise, so a push that arrives while a
// proxy is missing is dropped for that proxy alone. The shared pointer is bound for the whole
// call, which keeps the proxy alive during the action.
template <typename P>
void WithProxy(const std::shared_ptr<P>& proxy, auto&& action)
{
    if (proxy)
        action(*proxy);
}

}

// One push may fill any number of its parts, and each is handled on its own, so the blocks are not
// alternatives. Their order counts where one block reads what an earlier one seeded.
void NetProxy::OnServerBroadCast(const ZRServer::ServerResponseVO& push)
{
    auto& facade = ZR::MVC::Facade::Instance();
    const auto city = CityProxy::Instance();
    const auto player = PlayerProxy::Instance();
    const auto dragons = DragonProxy::Instance();

    // Stands before the job block, because the stage job below looks up its dragon in this proxy
    // and should find the one from the same push.
    if (push.player_dragon && dragons)
        dragons->SeedDragon(*push.player_dragon, true);
    if (push.job) {
        // The worker is seeded before the notifications for its job are sent, so listeners already
        // see the new job in the city.
        if (city)
            city->SeedWorker(*push.job, false);
        if (push.job->type == VIP_JOB)
            DefaultNotication::Send("vip_worker_update");
        else if (push.job->type == DRAGON_STAGE_JOB) {
            // With no DragonProxy or no dragon for this job id there is nothing to announce, and a
            // log line is written instead.
            auto dragon = dragons ? dragons->getStageJobDragonVO(push.job->id) : nullptr;
            if (dragon)
                facade.SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, dragon));
            else
                ZRLog::Printf("Dont find dragon for stage job:" + std::to_string(push.job->id));
        }
    }
    if (push.throne_detail) {
        // The kingdom id comes from the client's own ZRGameVO::kid and not from the push; the
        // guard towers further down are seeded the same way.
        WithProxy(ThroneBattleProxy::Instance(), [&](ThroneBattleProxy& p) { p.SeedThroneInfo(*push.throne_detail, ZRGameVO::kid); });
        DefaultNotication::Send("throne_state_change");
    }
    // Every receiver of this group takes an absent part as no change.
    if (city) {
        if (push.building)
            city->SeedBuilding(*push.building, false);
        if (push.list)
            city->SeedBuildings(*push.list);
    }
    if (player) {
        player->SeedConfig(push.player_config);
        player->SeedResource(push.player_resource);
    }
    if (city) {
        if (push.troops)
            city->SeedTroops(*push.troops);
        if (push.traps)
            city->SeedTraps(*push.traps);
    }
    WithProxy(ItemProxy::Instance(), [&](ItemProxy& p) { p.ChangePlayerItems(push.item); });
    // Passed without a test of the push: get() gives null when the part is absent, and the
    // receiver takes that as no change.
    if (city)
        city->SeedCityStates(push.city_states.get());
    if (push.player_buff)
        WithProxy(BuffProxy::Instance(), [&](BuffProxy& p) { p.SeedPlayerBuff(push.player_buff); });
    if (city && push.city)
        city->Seed(*push.city, false);
    WithProxy(MapMerchantProxy::Instance(), [&](MapMerchantProxy& p) { p.SeedMerchantVOInCity(push.merchant_status_in_city.get()); });

    if (push.watchtower_notify_attack) {
        // Copied because the lambda runs once the march information has come back, when this push
        // may no longer exist. Capturing push by reference would leave it dangling.
        const auto notice = push.watchtower_notify_attack;
        if (auto net = NetProxy::Instance())
            net->OnGetWaterTowerMarchInfo([notice] {
                // Tested inside the callback, so the march information is requested for every
                // attack type and just the toast depends on it.
                if (notice->attack_type != RALLY_JOINS_MARCH)
                    return;
                if (auto toaster = ToasterProxy::Instance())
                    toaster->ShowToaster(FirstPlaceholder(ZR::I18N::I18n::T("toaster.war.rally.march.join"), notice->attacker_name), "common_tanhao", 0);
            });
    }
    if (push.alliance) {
        // The push carries the alliance alone, so the other arguments are filled with nullopt and
        // zeros. The rally list is then requested afresh, whether or not AllianceProxy exists.
        WithProxy(AllianceProxy::Instance(), [&](AllianceProxy& p) { p.SeedAllianceVO(push.alliance, std::nullopt, 0, 0); });
        if (auto net = NetProxy::Instance())
            net->OnGetHallofwarRallyList();
    }
    // Serves as a signal to fetch the mailbox; the content of the part is not read.
    if (push.update_message)
        WithProxy(MessageProxy::Instance(), [](MessageProxy& p) { p.RequestMessages(); });
    if (push.techs)
        WithProxy(ResearchProxy::Instance(), [&](ResearchProxy& p) { p.SeedPlayerResearchs(ZR::ToMap(*push.techs), false); });
    if (push.being_marched_notify && player)
        player->NotifyPlayerMarch(push.being_marched_notify->player_name);
    const auto marches = MarchProxy::Instance();
    // The rally news has two forms, and a push can carry both. The first is optional and is tested
    // for presence, the second counts as absent when it is empty.
    if (push.ui_notify_all && marches)
        marches->NotifyRallyInfo(*push.ui_notify_all);
    if (!push.ui_notify_one.empty() && marches)
        marches->NotifyRallyInfo(push.ui_notify_one);
    if (push.mission_list)
        WithProxy(TaskProxy::Instance(), [&](TaskProxy& p) { p.updatePlayerTasks(*push.mission_list); });
    if (push.notice)
        facade.SendNotification(std::make_shared<PushNoticeNotication>(push.notice->id, push.notice->type,
            PushNoticeNotication::Args(push.notice->args.begin(), push.notice->args.end())));
    if (push.hold_troops)
        WithProxy(HospitalProxy::Instance(), [&](HospitalProxy& p) { p.SeedHospital(push.hold_troops); });
    if (push.drop)
        facade.SendNotification(std::make_shared<MapDropNotication>(DropPairs(*push.drop)));
    // Both tutorial flags count only in a push that also has an item part. The state is set before
    // the notification goes out, so listeners that read sfte_vip_active or run find it already
    // changed.
    if (push.item) {
        if (push.sfte_vip_active == 1) {
            WithProxy(VIPProxy::Instance(), [](VIPProxy& p) { p.sfte_vip_active = 1; });
            DefaultNotication::Send("SMALL_FTE_VIP_START");
        }
        if (push.sfte_level_3_speedup_active == 1) {
            SpeedupTutorialTask::run = true;
            DefaultNotication::Send(SpeedupTutorialTask::NotificationNames::SPEEDUP_FTE_START);
        }
    }
    // Goes to the same method as push.item above. When a push has both parts, the inventory is
    // applied second.
    if (push.inventory)
        WithProxy(ItemProxy::Instance(), [&](ItemProxy& p) { p.ChangePlayerItems(push.inventory); });
    if (push.view_delta)
        WithProxy(MapFogProxy::Instance(), [&](MapFogProxy& p) { p.UpdateViewPoint(*push.view_delta); });
    if (push.forbid_info && player)
        player->SeedBan(push.forbid_info->type, push.forbid_info->ornot, push.forbid_info->endtime);
    // An empty string means that no minimum version was pushed, and the check is skipped.
    if (!push.min_ver.empty())
        NetRTS::CheckMinVersion(push.min_ver);
    if (push.guard_towers)
        WithProxy(ThroneBattleProxy::Instance(), [&](ThroneBattleProxy& p) { p.SeedThroneTower(*push.guard_towers, ZRGameVO::kid); });
    if (push.server_gift)
        WithProxy(EvaGiftProxy::Instance(), [&](EvaGiftProxy& p) { p.SeedGift(push.server_gift); });
    if (push.kingdom_flag)
        WithProxy(ServerProxy::Instance(), [&](ServerProxy& p) { p.SeedServerFlag(*push.kingdom_flag); });
    const auto equips = EquipProxy::Instance();
    if (push.equip_on_list && equips)
        equips->SeedEquipedList(*push.equip_on_list);
    if (push.equip_list && equips)
        equips->ChangePlayerEquip(*push.equip_list);
    // The alliance's job is seeded as a worker just like the player's own in push.job, but it
    // triggers neither the VIP nor the dragon handling.
    if (push.alliance_job && city)
        city->SeedWorker(*push.alliance_job, false);
    if (push.alliance_research)
        WithProxy(AllianceResearchProxy::Instance(), [&](AllianceResearchProxy& p) { p.SeedAllianceResearch(*push.alliance_research); });
    // Sent once after both blocks, so a push with a job and a research gives one notification, and
    // listeners see both already seeded.
    if (push.alliance_job || push.alliance_research)
        DefaultNotication::Send("alliance_research_change");
}

// Binds the handlers for one server address; pushes from another address need a call of their own.
// Each handler looks its proxy up when a push arrives and not here, so the proxies need not exist
// yet at this point.
void NetProxy::ReceiveServerBroadCast(const std::string& svrAddress)
{
    auto& net = ZR::Net::ZRNet::Instance();
    net.Reveive<ZRServer::ServerResponseVO>(svrAddress, ReceiveAPI::COMMON_BROADCAST, &NetProxy::OnServerBroadCast);
    net.Reveive<ZRServer::ServerResponseMap>(svrAddress, ReceiveAPI::ADD_MAP_OBJ_BROADCAST, [](const ZRServer::ServerResponseMap& push) {
        WithProxy(MapProxy::Instance(), [&](MapProxy& p) { p.SeedAddObj(push.scene_obj); });
    });
    net.Reveive<ZRServer::ServerResponseMap>(svrAddress, ReceiveAPI::DELETE_MAP_OBJ_BROADCAST, [](const ZRServer::ServerResponseMap& push) {
        WithProxy(MapProxy::Instance(), [&](MapProxy& p) { p.SeedDeleteObj(push.scene_obj); });
    });
    // Taken as raw JSON and handed on as an object of states. A body that is not an object is
    // ignored.
    net.Reveive<boost::json::value>(svrAddress, ReceiveAPI::UPDATE_MAP_OBJ_BROADCAST, [](const boost::json::value& push) {
        if (const auto* states = push.if_object())
            WithProxy(MapProxy::Instance(), [&](MapProxy& p) { p.SeedUpdateObjStates(*states); });
    });
    // The body is not read: the arrival of the push is enough, and it takes the same path as a
    // server code 11004.
    net.Reveive<boost::json::value>(svrAddress, ReceiveAPI::OTHER_LOGIN_IN, [](const boost::json::value&) { NetRTS::HandleSvrCode(11004, ""); });
    using Chat = void (ChatProxy::*)(const ZRServer::ChatServerVO&);
    // The four plain chat channels differ just in the ChatProxy method that receives the line, so
    // each row pairs a code with a member pointer. A further channel of this kind needs one more
    // row.
    const std::pair<int32_t, Chat> chats[] = {
        { ReceiveAPI::CHAT_SYSTEM, &ChatProxy::SeedSystemMsg },
        { ReceiveAPI::CHAT_KINGDOM, &ChatProxy::SeedKingdomMsg },
        { ReceiveAPI::CHAT_ALLIANCE, &ChatProxy::SeedAllianceMsg },
        { ReceiveAPI::CHAT_CROSS, &ChatProxy::SeedCrossMsg },
    };
    for (const auto& [code, seed] : chats)
        net.Reveive<ZRServer::ChatServerVO>(svrAddress, code, [seed = seed](const ZRServer::ChatServerVO& msg) {
            WithProxy(ChatProxy::Instance(), [&](ChatProxy& p) { (p.*seed)(msg); });
        });
    // Kept out of the table because such a line goes to two methods: first to the one for alliance
    // dynamics, then to the ordinary alliance chat.
    net.Reveive<ZRServer::ChatServerVO>(svrAddress, ReceiveAPI::CHAT_ALLIANCE_DYN, [](const ZRServer::ChatServerVO& msg) {
        WithProxy(ChatProxy::Instance(), [&](ChatProxy& p) {
            p.SeedAllianceDynMsg(msg);
            p.SeedAllianceMsg(msg);
        });
    });
}
