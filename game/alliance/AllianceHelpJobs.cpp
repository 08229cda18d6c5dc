// The alliance help list and the help requests.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/Worker.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "game/hud/ShowUINoticeNotication.h"
#include "game/player/PlayerProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <utility>

// A nonzero forHelp answers before the player is looked up. A missing player counts as one without
// an alliance, so true tells the caller that there is nothing to ask for, not that a request went
// out.
bool AllianceHelpProxy::HaveSendHelp(const ZRClient::Worker& worker) const
{
    if (worker.forHelp != 0)
        return true;
    auto player = PlayerProxy::Instance();
    return !player || player->allianceID() <= 0;
}

void AllianceHelpProxy::SendAllianceHelp(int64_t workerId, std::function<void()> callback, std::function<void()> error)
{
    auto net = NetProxy::Instance();
    auto player = PlayerProxy::Instance();
    // Neither callback nor error runs on this path, so a caller must not rely on one of them to
    // end a wait.
    if (!net || !player)
        return;
    net->RequestTimeQuestHelp(workerId, player->allianceID(), std::move(callback), std::move(error));
}

namespace {

int64_t OwnAllianceId()
{
    // With no player the id is 0, and the callers below still send their request with it.
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

// After the caller's step, as the help's own toast.
std::function<void()> ThenToast(std::function<void()> callBack)
{
    // An empty callBack is accepted and the toast still appears. The step is moved into the
    // returned function, which has to outlive this call until the reply comes.
    return [callBack = std::move(callBack)] {
        if (callBack)
            callBack();
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.alliancehelp.helpsucc"), "common_help", 0);
    };
}

}

void AllianceHelpProxy::GetAllianceHelpList(std::function<void(const ZRServer::ReceiveAllianceHelpListVO&)> callBack, std::shared_ptr<NetIndicatorVO> busy)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->GetAllianceHelpList(OwnAllianceId(), [callBack = std::move(callBack)](const ZRServer::ReceiveAllianceHelpListVO& reply) {
        // A late reply still updates the lists, whoever asked.
        if (auto self = Instance()) {
            // The lists are rebuilt before callBack runs, so a callback that reads helpList() or
            // otherHelpList() finds the new entries. Both lists share the same entry objects: five
            // records with two of the player's own give lists of five and three.
            self->m_helpList = GetHelps(reply.list);
            self->m_otherHelpList.clear();
            for (const auto& help : self->m_helpList)
                if (!help->isSelf())
                    self->m_otherHelpList.push_back(help);
        }
        if (callBack)
            callBack(reply);
    }, std::move(busy));
}

void AllianceHelpProxy::HelpMembers(int64_t workerId, std::function<void()> callBack, std::function<void()> error)
{
    // Without a NetProxy nothing is sent and neither function is called. The error function goes
    // on as it is, so the toast belongs to success alone.
    if (auto net = NetProxy::Instance())
        net->HelpAllianceMembers(workerId, ThenToast(std::move(callBack)), std::move(error));
}

void AllianceHelpProxy::HelpAll(std::function<void()> callBack, std::function<void()> error)
{
    if (auto net = NetProxy::Instance())
        net->HelpAll(OwnAllianceId(), ThenToast(std::move(callBack)), std::move(error));
}

AllianceHelpProxy::Helps AllianceHelpProxy::GetHelps(const std::vector<ZRServer::ApiAllianceHelpListVO>& list)
{
    Helps helps;
    helps.reserve(list.size());
    for (const auto& record : list)
        helps.push_back(std::make_shared<AllianceHelpVO>(record));
    return helps;
}

void AllianceHelpProxy::ShowIco(bool show)
{
    // The flag is stored before the notification goes out, so a listener that asks ShowIco() reads
    // the new value.
    m_showIco = show;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ShowUINoticeNotication>(show));
}
