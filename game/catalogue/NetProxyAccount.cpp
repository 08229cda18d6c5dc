// The outside accounts bound to the game account: which are bound, binding one, looking
// up and switching to the game account another belongs to, unbinding one; and starting a
// new game on this device.
#include "core/storage/ZRPrefs.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/catalogue/SigningKey.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/AccountRecords.h"
#include "net/transport/NetRTS.h"
#include "ui/alert/ZRAlert.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// The outside ids bound to an account, stored as they came (empty: none).
void StoreBoundIds(const AccountsServerVO& account)
{
    AccountProxy::SetFacebookID(account.facebook_id);
    AccountProxy::SetWechatID(account.wechat_id);
    AccountProxy::SetGooglePlusID(account.google_id);
}

// The other account's player, and a switch to it on confirm: its bound ids, user id and
// first device id, so that the restart logs in as that account.
void ShowSwitchAlert(const AccountInfoServerVO& reply, NetCall<AccountInfoServerVO>& call)
{
    if (!reply.account) {
        call.Skipped("account");
        return;
    }
    const auto config = reply.player_config ? *reply.player_config : ApiPlayerConfig {};
    const std::string content = ZR::Translate("alert.notice.switchaccount.step3",
        { { "kingdom_id", std::to_string(reply.account->current_world) }, { "name", config.name.Markup() }, { "level", std::to_string(config.level) } });
    ZRAlert::Show(content, ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, 6, ZR::Translate("common.confirm"),
        [account = *reply.account] {
            StoreBoundIds(account);
            AccountProxy::SetUserID(account.id);
            AccountProxy::SetOrgMobileID(account.org_mobile_id);
            NetRTS::RestartGame();
        },
        {}, ZR::Translate("common.cancel"), ZRAlert::ALIGN_LEFT);
}

void StartAnew(const BindIAccountServerVO&, NetCall<BindIAccountServerVO>&)
{
    AccountProxy::ResetAccountInfo();
    ZRPrefs::SetNewGameFlag(1);
    NetRTS::RestartGame();
}

using Info = AccountInfoServerVO;
using Bind = BindIAccountServerVO;

const NetEntry<Info> GET_ACCOUNT_USER { {
    .code = SendAPI::GET_ACCOUNT_USER, .road = NetRoad::Send,
    .keys = { K::Int32("user_id") } },
    { Part(&Info::account, &StoreBoundIds), CallBack() } };

// The caller's map as it is: the signed bind arguments and the profile's "email" and "id".
const NetEntry<Bind> BIND_FACEBOOK { {
    .code = SendAPI::BIND_FACEBOOK, .road = NetRoad::Send,
    .keys = { K::Int32("user_id"), K::Text("fb_id"), K::Int32("t"), K::Text("v"), K::Text("email"), K::Text("id") } },
    { Part(&Bind::account, &StoreBoundIds), CallBack() } };

const NetEntry<Info> GET_FB_OTHER_USER { {
    .code = SendAPI::GET_FB_OTHER_USER, .road = NetRoad::Send1,
    .keys = { K::Text("fb_id"), K::Int32("t"), K::Text("v") } },
    { ShowSwitchAlert, CallBack() } };

const NetEntry<Bind> BIND_GOOGLE { {
    .code = SendAPI::BIND_GOOGLE, .road = NetRoad::Send,
    .keys = { K::Int32("user_id"), K::Text("gg_id"), K::Int32("t"), K::Text("v") } },
    { Part(&Bind::account, &StoreBoundIds), CallBack() } };

const NetEntry<Info> GET_GP_OTHER_USER { {
    .code = SendAPI::GET_GP_OTHER_USER, .road = NetRoad::Send,
    .keys = { K::Text("gg_id"), K::Int32("t"), K::Text("v") } },
    { ShowSwitchAlert } };

const NetEntry<Bind> BIND_WX { {
    .code = SendAPI::BIND_WX, .road = NetRoad::Send,
    .keys = { K::Int32("user_id"), K::Text("wx_id"), K::Int32("t"), K::Text("v") } },
    { Part(&Bind::account, &StoreBoundIds), CallBack() } };

const NetEntry<Info> GET_WX_OTHER_USER { {
    .code = SendAPI::GET_WX_OTHER_USER, .road = NetRoad::Send,
    .keys = { K::Text("wx_id"), K::Int32("t"), K::Text("v") } },
    { ShowSwitchAlert } };

// The reply is not read.
const NetEntry<Bind> START_NEW_GAME { {
    .code = SendAPI::START_NEW_GAME, .road = NetRoad::Send1,
    .keys = { K::Text("mid") } },
    { StartAnew } };

// The bound id is only signed, never sent; a reply without its account still calls back.
const NetEntry<Bind> UNBIND_ACCOUNT { {
    .code = SendAPI::UNBIND_ACCOUNT, .road = NetRoad::Send1,
    .keys = { K::Text("type"), K::Int32("t"), K::Text("v") } },
    { Part(&Bind::account, &StoreBoundIds), CallBack() } };

}

void NetProxy::OnGetAccountInfo(std::function<void()> callback)
{
    auto player = PlayerProxy::Instance();
    NetCall(GET_ACCOUNT_USER).Args(player ? player->UserId : AccountProxy::UserID()).Callback(std::move(callback)).Send();
}

void NetProxy::OnBindFacebook(const boost::json::object& args, std::function<void()> callback)
{
    NetCall(BIND_FACEBOOK).ArgsFrom(args).Callback(std::move(callback)).Send();
}

void NetProxy::OnGetOtherFBInfo(std::function<void()> callback)
{
    // The callback is the error callback too: the caller hears back either way.
    NetCall(GET_FB_OTHER_USER).ArgsFrom(AccountProxy::GetFBInfoArgs()).Callback(callback).OnError(callback).Send();
}

void NetProxy::OnBindGoogle(std::function<void()> callback) { NetCall(BIND_GOOGLE).ArgsFrom(AccountProxy::BindGPArgs()).Callback(std::move(callback)).Send(); }

void NetProxy::OnGetOtherGPInfo() { NetCall(GET_GP_OTHER_USER).ArgsFrom(AccountProxy::GetGPInfoArgs()).Send(); }

void NetProxy::OnBindWX(std::function<void()> callback) { NetCall(BIND_WX).ArgsFrom(AccountProxy::BindWXArgs()).Callback(std::move(callback)).Send(); }

void NetProxy::OnGetOtherWXInfo() { NetCall(GET_WX_OTHER_USER).ArgsFrom(AccountProxy::GetWXInfoArgs()).Send(); }

void NetProxy::OnStartNewGame(std::function<void()> error) { NetCall(START_NEW_GAME).Args(AccountProxy::MobileID()).OnError(std::move(error)).Send(); }

void NetProxy::OnUnbindAccount(const std::string& type, const std::string& id, std::function<void()> callback, std::function<void()> error)
{
    const int32_t t = ExtraMethods::ToUnixTime(engine::Time::UtcNow());
    NetCall(UNBIND_ACCOUNT).Args(type, t, SigningKey::Sign({ id, std::to_string(t) })).Callback(std::move(callback)).OnError(std::move(error)).Send();
}
