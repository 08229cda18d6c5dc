/*
 * Turns a server notice into local work: a refresh, a tip, a toast, an alert or a banner. Execute
 * picks the road by the notice's kind. Kinds 10 and 30 parse the id as a number and look it up in
 * one shared table of reactions, so a new id needs only a new row there. The other kinds pass the
 * id as text, with the arguments, to a proxy. A proxy that has no instance is skipped.
 */
#include "game/catalogue/CheckPushNoticeCommand.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/PushNoticeNotication.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/hud/ShowUINoticeNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/BroadcastProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <boost/json/serialize.hpp>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using Reaction = void (*)();

void Plain(std::string_view name) { DefaultNotication::Send(name); }

void Tip(AllianceTipConstants tip)
{
    if (auto tips = AllianceTipProxy::Instance())
        tips->UpdateAllianceTip(tip);
}

// The reactions of kinds 10 and 30, by id.
const std::pair<int32_t, Reaction> ID_REACTIONS[] = {
    { 1010102, [] {
         if (auto help = AllianceHelpProxy::Instance())
             help->GetAllianceHelpList();
     } },
    { 1010104, [] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<EmbassyNotification>(EmbassyNotification::REQUEST_REINFORCE_LIST)); } },
    { 1010105, [] { Plain("update_alliance_comment"); } },
    { 1010106, [] {
         Plain("update_alliance_member");
         if (auto tips = AllianceTipProxy::Instance())
             tips->GetTipList();
     } },
    { 1010107, [] { ActivityProxy::SetActivityAttr(false); } },
    { 1010108, [] { Plain("update_alliance_gift"); } },
    { 1020001, [] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ShowUINoticeNotication>(true)); } },
    { 1020002, [] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ShowUINoticeNotication>(true)); } },
    { 2110101, [] {
         // Both the alliance and the player's membership are dropped before the notification goes
         // out, so its listeners already find the state after the kick.
         if (auto alliance = AllianceProxy::Instance())
             alliance->ClearAlliance();
         if (auto player = PlayerProxy::Instance())
             player->QuitAlliance();
         Plain("kicked_from_alliance");
     } },
    { 2110301, [] {
         if (auto net = NetProxy::Instance())
             net->GetCrossServerList(true);
     } },
    { 3010101, [] { Tip(AllianceTipConstants::RALLY); } },
    { 3010102, [] { Tip(AllianceTipConstants::HELP); } },
    { 3010103, [] { Tip(AllianceTipConstants::MEMBER); } },
    { 3010104, [] { Tip(AllianceTipConstants::GIFT); } },
    { 3010105, [] { Tip(AllianceTipConstants::COMMENTS); } },
};

// Takes the id only if the whole text is a decimal number within 32 bits: "1010105" passes, while
// "", "12a" and "99999999999" give nothing.
std::optional<int32_t> DecimalId(const std::string& text)
{
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

// Texts as they are, anything else as its JSON text.
ToasterProxy::Args Named(const PushNoticeNotication::Args& args)
{
    ToasterProxy::Args named;
    for (const auto& [name, value] : args) {
        // Serializing a string would put JSON quotes around it, so texts are copied as they are;
        // the number 5 becomes "5".
        const auto* text = value.if_string();
        named.emplace_back(name, text ? std::string(*text) : boost::json::serialize(value));
    }
    return named;
}

}

void CheckPushNoticeCommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    // A notification of another class is ignored.
    auto notice = std::dynamic_pointer_cast<PushNoticeNotication>(notification);
    if (!notice)
        return;
    switch (notice->type) {
    case 10:
    case 30: {
        const auto id = DecimalId(notice->id);
        if (!id) {
            // An id that is no number is logged, while a number without a row in the table is
            // passed over silently below.
            ZRLog::PrintfWarning("push notice of kind " + std::to_string(notice->type) + " with id \"" + notice->id + "\" dropped: no number");
            return;
        }
        for (const auto& [known, react] : ID_REACTIONS)
            if (known == *id) {
                // The first matching row wins, so a second row with the same id would never run.
                react();
                return;
            }
        return;
    }
    case 21:
        if (auto toaster = ToasterProxy::Instance())
            toaster->ParseToaster(notice->id, Named(notice->args));
        return;
    case 22:
        // A banner that comes too early is dropped, not kept for later.
        if (!PlayerProxy::FTEComplete())
            return;
        if (auto broadcasts = BroadcastProxy::Instance())
            broadcasts->ParseBroadcast(notice->id, notice->args);
        return;
    case 23:
        if (auto toaster = ToasterProxy::Instance())
            toaster->ParseAlert(notice->id, Named(notice->args));
        return;
    default:
        return;
    }
}
