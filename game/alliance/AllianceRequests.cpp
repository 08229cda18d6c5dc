// What the alliance models ask the server for themselves.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/FIRST_ATTR.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/AllianceContent.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "core/text/TextChecks.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "net/records/AllianceServiceRecords.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"

// Asks for two things separately, the research list and the donation state. Nothing is returned
// here.
void AllianceResearchProxy::refreshAllianceResearch()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->AllianceResearchList();
    net->AllianceResearchGetDonate();
}

// Assigns over the existing object instead of making a new one, so those who hold the shared
// pointer see the empty record. Unlike SeedAllianceVO it sends no notification.
void AllianceProxy::ClearAlliance() { *alliance = ZRClient::AllianceVO {}; }

namespace {

// The rule's notice: no title, the confirm button only.
bool Refuse(std::string_view key)
{
    // The result is always false, so a check can show its notice and fail in one return statement.
    // QuitAlliance uses the notice alone and ignores the result.
    ZRAlert::Show(ZR::Translate(key), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
    return false;
}

// Read anew for each request, so a change of alliance takes effect at the next call. It is 0
// without a player proxy.
int64_t OwnAllianceId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

}

bool AllianceProxy::VerifyAllianceName(const std::string& name)
{
    const int32_t length = Utils::GetLength(name);
    // Empty is tested first because it has its own notice; the range test would otherwise catch
    // it. Characters come last, so a name that is both too short and wrongly spelled gets the
    // range notice. For example "AB" fails on length, while "Red Fox 7" with 9 units passes.
    if (length == 0)
        return Refuse("alert.notice.input.name.nothing");
    if (length < 3 || length > 20)
        return Refuse("alert.notice.alliance.search.range");
    if (!Utils::Is_Number_Space_Letter(name))
        return Refuse("alliance.name.rules");
    return true;
}

bool AllianceProxy::VerifyAllianceTag(const std::string& tag)
{
    // An empty tag fails here as well and gets the length notice. "A-1" has 3 units, so it passes
    // this test and is refused by the next one.
    if (Utils::GetLength(tag) != 3)
        return Refuse("alert.notice.alliance.tag.len.rules");
    if (!Utils::Is_Alphanumeric(tag))
        return Refuse("alert.notice.alliance.tag.name.rules");
    return true;
}

void AllianceProxy::CreateAlliance(const std::string& name, const std::string& tag, const std::string& lang, const std::string& badge,
    std::function<void()> callBack)
{
    // Name and tag go out as given; the Verify functions are not called here. Without a NetProxy
    // nothing is sent and callBack does not run.
    if (auto net = NetProxy::Instance())
        net->OnCreateAlliance(name, tag, lang, badge, std::move(callBack));
}

void AllianceProxy::ChangeAllianceName(const std::string& name, std::function<void()> callback)
{
    // The price sent is the constant from AllianceVO, and the tag and badge changes below work the
    // same way with their own constants.
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceName(OwnAllianceId(), ZRClient::AllianceVO::ChangeNameGold, name, std::move(callback));
}

void AllianceProxy::ChangeAllianceTag(const std::string& tag, std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceTag(OwnAllianceId(), ZRClient::AllianceVO::ChangeTagGold, tag, std::move(callback));
}

void AllianceProxy::ChangeAllianceBadge(const std::string& badge, std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceBadge(OwnAllianceId(), ZRClient::AllianceVO::ChangeBadgeGold, badge, std::move(callback));
}

void AllianceProxy::ChangeAllianceLanguage(const std::string& lan)
{
    // Takes no callback, so a caller gets no sign of completion from this method; the same holds
    // for the recruitment setting.
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceLanguage(OwnAllianceId(), lan);
}

void AllianceProxy::ChangeAllianceRecruitment(int32_t needCheck)
{
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceRecruitment(OwnAllianceId(), needCheck);
}

// Only 0 selects the default limit; a max of 80 comes back as 80.
int32_t AllianceProxy::getMaxMemberCount(int32_t max) { return max != 0 ? max : ZRClient::AllianceVO::MAX_MEMBER_COUNT(); }

bool AllianceProxy::IsFirstOpen() const
{
    auto player = PlayerProxy::Instance();
    // Without a player proxy the dialog counts as not yet opened. The mark is only read here, not
    // set.
    return !player || !player->IsExistFirstAttr(FIRST_ATTR::FIRST_OPEN_ALLIANCE_DIALOG);
}

// Alliance 12 gives "Textures/Alliance/ico/alliance_ico_12".
std::string AllianceProxy::getAllianceIcoPath(int64_t allianceID) { return "Textures/Alliance/ico/alliance_ico_" + std::to_string(allianceID); }

std::string AllianceProxy::getDefaultAllianceIcoPath() { return "Textures/Alliance/ico/default"; }

std::shared_ptr<engine::Texture> AllianceProxy::loadAllianceIcoTexture(int64_t allianceID)
{
    // Whether an alliance has its own icon is found out by trying to load it; a null result leads
    // to the default path.
    if (auto texture = engine::Resources::Load<engine::Texture2D>(getAllianceIcoPath(allianceID)))
        return texture;
    return engine::Resources::Load<engine::Texture2D>(getDefaultAllianceIcoPath());
}

void AllianceProxy::ChangeAllianceDesc(const std::string& desc, std::function<void()> errCallBack)
{
    // The callback handed on is for errors, unlike the one of the name, tag and badge changes.
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceDesc(OwnAllianceId(), desc, std::move(errCallBack));
}

void AllianceProxy::EditNotice(const std::string& notice)
{
    if (auto net = NetProxy::Instance())
        net->EditNotice(OwnAllianceId(), notice);
}

void AllianceProxy::SendMessageToAll(const std::string& message)
{
    if (auto net = NetProxy::Instance())
        net->OnSendMessageToAll(OwnAllianceId(), message);
}

void AllianceProxy::QuitAlliance()
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    // The player's rank decides between disbanding and leaving, R5 being the leader.
    const bool leader = player->alliancePos() == static_cast<int32_t>(ZRClient::AlliancePosition::R5);
    // MemberCount comes from the local alliance record, so it is as recent as the last seed. A
    // leader with 5 members is stopped here, while one with a count of 1 goes on to the disband
    // question.
    if (leader && alliance->MemberCount > 1) {
        Refuse("alert.notice.alliance.disband");
        return;
    }
    // Captures nothing and looks up both proxies when it runs, because the player answers the
    // alert later. The ids sent are therefore those valid at that moment.
    auto leave = [] {
        auto net = NetProxy::Instance();
        auto me = PlayerProxy::Instance();
        if (net && me)
            net->QuitAlliance(me->playerId(), me->allianceID());
    };
    // Leaving and disbanding send the same request from this side; only the question's text
    // differs.
    ZRAlert::Show(ZR::Translate(leader ? "redconfirm.warning.alliance.disband" : "redconfirm.warning.alliance.quit"), ZR::Translate("common.warning"),
        ZRClient::ALERT_LEVEL::WARNING, ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.ok"), std::move(leave),
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

namespace {

// The status sent with the reply tells accepting from refusing.
constexpr int32_t INVITE_ACCEPT = 1;
constexpr int32_t INVITE_REJECT = 2;

void ReplyInvite(const ZRClient::AllianceContent& mail, int32_t status, std::function<void(int32_t)> callback)
{
    // The invitation's id and the mail's own id are both sent on, so the mail record must be the
    // one that carried the invitation.
    if (auto net = NetProxy::Instance())
        net->OnReplyInviteMessage(mail.details.invite_id, status, mail.id, std::move(callback));
}

}

void AllianceProxy::AcceptInvite(const ZRClient::AllianceContent& alliance, std::function<void(int32_t)> callback)
{
    ReplyInvite(alliance, INVITE_ACCEPT, std::move(callback));
}

void AllianceProxy::RejectInvite(const ZRClient::AllianceContent& alliance, std::function<void(int32_t)> callback)
{
    ReplyInvite(alliance, INVITE_REJECT, std::move(callback));
}

void AllianceProxy::SearchPlayer(const std::string& playerName, int32_t page,
    std::function<void(const std::vector<std::shared_ptr<ZRClient::PlayerVO>>&, int32_t)> callBack, std::shared_ptr<NetIndicatorVO> vo)
{
    // Without a NetProxy callBack is not run, so a caller can't count on an answer.
    if (auto net = NetProxy::Instance())
        net->SearchPlayer(playerName, page, std::move(callBack), std::move(vo));
}

void AllianceProxy::InvitesPlayer(int32_t playerId, std::function<void()> callBack, std::function<void()> error)
{
    auto net = NetProxy::Instance();
    auto player = PlayerProxy::Instance();
    // The player's record must be present, not just its proxy. If one of the three is missing,
    // neither callBack nor error runs.
    if (net && player && player->playerVO)
        net->InvitesPlayer(player->allianceID(), playerId, std::move(callBack), std::move(error));
}
