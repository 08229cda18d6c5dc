// What the alliance models ask the server for themselves.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "core/text/TextChecks.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "net/records/AllianceServiceRecords.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"

void AllianceResearchProxy::refreshAllianceResearch()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->AllianceResearchList();
    net->AllianceResearchGetDonate();
}

void AllianceHelpProxy::GetAllianceHelpList(std::function<void()> callback)
{
    auto net = NetProxy::Instance();
    auto player = PlayerProxy::Instance();
    if (!net || !player)
        return;
    net->GetAllianceHelpList(player->allianceID(), [callback = std::move(callback)](const ZRServer::ReceiveAllianceHelpListVO&) {
        if (callback)
            callback();
    });
}

void AllianceProxy::ClearAlliance() { *alliance = ZRClient::AllianceVO {}; }

namespace {

// The rule's notice: no title, the confirm button only.
bool Refuse(std::string_view key)
{
    ZRAlert::Show(ZR::Translate(key), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
    return false;
}

int64_t OwnAllianceId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

}

bool AllianceProxy::VerifyAllianceName(const std::string& name)
{
    const int32_t length = Utils::GetLength(name);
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
    if (Utils::GetLength(tag) != 3)
        return Refuse("alert.notice.alliance.tag.len.rules");
    if (!Utils::Is_Alphanumeric(tag))
        return Refuse("alert.notice.alliance.tag.name.rules");
    return true;
}

void AllianceProxy::CreateAlliance(const std::string& name, const std::string& tag, const std::string& lang, const std::string& badge,
    std::function<void()> callBack)
{
    if (auto net = NetProxy::Instance())
        net->OnCreateAlliance(name, tag, lang, badge, std::move(callBack));
}

void AllianceProxy::ChangeAllianceName(const std::string& name, std::function<void()> callback)
{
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
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceLanguage(OwnAllianceId(), lan);
}

void AllianceProxy::ChangeAllianceRecruitment(int32_t needCheck)
{
    if (auto net = NetProxy::Instance())
        net->OnChangeAllianceRecruitment(OwnAllianceId(), needCheck);
}

int32_t AllianceProxy::getMaxMemberCount(int32_t max) { return max != 0 ? max : ZRClient::AllianceVO::MAX_MEMBER_COUNT(); }
