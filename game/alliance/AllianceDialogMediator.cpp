/*
 * Connects the alliance dialog to the rest of the game in both directions. Notifications become
 * updates on the view, and taps raised by the view become opened content, compose panels or server
 * requests. OnRegister hooks the handlers up and asks for the first news page, OnCreate unpacks
 * the opening data and draws the alliance, and OnRemove clears the handlers again. Replies can
 * come after the dialog has closed, so their callbacks hold it weakly and test how much of it is
 * left before touching it.
 */
#include "game/alliance/AllianceDialogMediator.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/reward/AllianceButton.h"
#include "core/text/TextChecks.h"
#include "core/text/Trim.h"
#include "core/utils/Translate.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/alliance/AllianceDescNotification.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceNoticeNotification.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/alliance/ExitAllianceNotication.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/mail/SendMessageVO.h"
#include "net/records/AllianceRecords.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/TopWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <map>
#include <vector>

namespace {
constexpr std::string_view TOAST_ICON = "common_tanhao";
// The list type AskFirstNews requests. Later pages use the type the view passes in instead.
constexpr int32_t NEWS_TYPE = 5;

// The key is translated here, so callers pass a translation key and not finished text. Without a
// toaster the message is dropped silently.
void Toast(std::string_view key)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key), std::string(TOAST_ICON), 0);
}

void Notice(std::string_view key)
{
    ZRAlert::Show(ZR::Translate(key), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr,
        "", ZRAlert::ALIGN_CENTER);
}

// Gives 0 when the player proxy or its record is not there, so callers need no null checks of
// their own.
int64_t PlayerAllianceId()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerVO->allianceID() : 0;
}

// The dialog while its widgets are there.
std::shared_ptr<AllianceDialog> Alive(const std::weak_ptr<AllianceDialog>& weak)
{
    // A locked pointer alone is not enough: the C++ object can outlive its scene object, so that
    // one is tested too.
    auto view = weak.lock();
    return view && view->Object() && !view->Object()->IsDestroyed() ? view : nullptr;
}

// The dialog while it is there and shows.
std::shared_ptr<AllianceDialog> Showing(const std::weak_ptr<AllianceDialog>& weak)
{
    auto view = Alive(weak);
    return view && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

// The dialog, its window and the window's frame all there, the frame still holding it.
std::shared_ptr<AllianceDialog> InOpenWindow(const std::weak_ptr<AllianceDialog>& weak)
{
    auto view = Alive(weak);
    auto window = view ? view->window.Get() : nullptr;
    auto frame = window ? window->frame.Get() : nullptr;
    // Looking the window up by id and comparing pointers rejects a window the frame has dropped,
    // and also one replaced by another under the same id.
    return frame && frame->GetWindow(window->id) == window ? view : nullptr;
}

// Shared by the leader message, the mass message and the notice editor. Without a top window it
// logs a warning and callBack never runs.
void Compose(std::string title, std::function<void(const std::string&)> callBack, std::string defaultInput = {}, int32_t limit = 0)
{
    auto top = TopWindow::instance.Get();
    if (!top) {
        ZRLog::PrintfWarning(std::string(AllianceDialogMediator::NAME) + ": no top window for the compose panel");
        return;
    }
    top->Show(std::string(ContentID::SEND_MESSAGE), std::any(ZRView::SendMessageVO(std::move(title), std::move(callBack), std::move(defaultInput), {}, limit)));
}

// The first news page of the player's alliance.
void AskFirstNews()
{
    if (auto net = NetProxy::Instance())
        net->OnGetChatList(NEWS_TYPE, 0);
}
}

// Each handler that needs the dialog asks View() when the notification arrives and does nothing to
// it if there is none. A notification that is not of the expected class fails its cast and is
// ignored.
ZR::MVC::NotificationInterests AllianceDialogMediator::ListNotificationInterests()
{
    return {
        { AllianceNoticeNotification::CHANGE_ALLIANCE_NOTICE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<AllianceNoticeNotification>(n);
                if (auto view = View(); view && note)
                    view->UpdateNotice(note->notice);
            } },
        { AllianceDescNotification::CHANGE_ALLIANCE_DESC,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<AllianceDescNotification>(n);
                if (auto view = View(); view && note)
                    view->UpdateDesc(note->desc);
            } },
        { ExitAllianceNotication::EXIT_ALLIANCE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<ExitAllianceNotication>(n);
                auto player = PlayerProxy::Instance();
                // The notification names the player who left. Only when that is this player does
                // the window close; another member's exit changes nothing here.
                if (!note || !player || !player->playerVO || note->playerId != player->playerVO->id)
                    return;
                auto view = View();
                if (auto window = view ? view->window.Get() : nullptr)
                    window->CloseWindow();
                // Outside the window check, so the player is told even when no dialog was open.
                Toast("toaster.quitalliance.ok");
            } },
        { DefaultNotication::KICKED_FROM_ALLIANCE,
            [](const ZR::MVC::NotificationPtr&) {
                // Hides by window id through the frame manager, so this handler needs neither the
                // view nor this mediator.
                if (auto frames = ZRFrameManager::Instance())
                    frames->Hide(std::string(WindowID::ALLIANCE_DIALOG));
                Toast("toaster.kickalliance.ok");
            } },
        { ChatNotification::ADD_ALLIANCE_DYNAMIC,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<ChatNotification>(n);
                if (auto view = View(); view && note)
                    view->UpdateDynamic(note->vo);
            } },
        { ChatNotification::UPDATE_ALLIANCE_DYNAMIC,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto note = std::dynamic_pointer_cast<ChatNotification>(n);
                if (auto view = View(); view && note)
                    view->UpdateDynamic(note->chatList, note->maxCount, note->page);
            } },
        { DefaultNotication::UPDATE_ALLIANCE_INFO,
            [this](const ZR::MVC::NotificationPtr&) {
                auto alliances = AllianceProxy::Instance();
                // Redraws from the alliance the proxy holds, with origin 2, one of the two origins
                // for which OnCreate also draws that record.
                if (auto view = View(); view && alliances)
                    view->OnCreate(alliances->alliance, 2);
            } },
        { DefaultNotication::UPDATE_NOTICE_TIP,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto view = View())
                    view->SetRedFlags();
            } },
    };
}

// Sets or clears every handler through one list, so the two directions cannot drift apart. A new
// event needs a bind line here, and is then cleared on removal as well.
void AllianceDialogMediator::Attach(bool on)
{
    auto view = View();
    if (!view)
        return;
    const auto bind = [on](auto& event, auto handler) {
        if (on)
            event = std::move(handler);
        else
            event = nullptr;
    };
    // Builds a handler that opens one content. The id is kept as a string view, so pass only
    // constants that outlive the dialog. The data function runs at each tap, not when binding, so
    // it picks up current values.
    const auto open = [this](std::string_view id, std::function<std::any()> data = {}) {
        return [this, id, data] { Open(id, data ? data() : std::any()); };
    };
    bind(view->OnSendMessageHandler, [this] { OnSendMessageHandler(); });
    bind(view->OnMassMessageHandler, [this] { OnMassMessageHandler(); });
    bind(view->OnAllianceGiftHandler, [this] { OnAllianceGiftHandler(); });
    bind(view->OnEditNoticeHandler, [this] { OnEditNoticeHandler(); });
    // The number is wrapped as int32_t on purpose: std::any hands a value back only under its
    // exact type.
    bind(view->OnAllianceBattlesHandler, open(ContentID::ALLIANCE_WAR_NAVIGATION_CONTENT, [] { return std::any(int32_t { 1 }); }));
    bind(view->OnAllianceStoreHander, open(ContentID::ALLIANCE_STORE_CONTENT));
    bind(view->OnAllianceHelpHandler, [this] {
        if (auto helps = AllianceHelpProxy::Instance())
            helps->ShowIco(false);
        Open(ContentID::ALLIANCE_HELP_CONTENT);
    });
    bind(view->OnAllianceTerritoryHandler, open(ContentID::ALLIANCE_TERRITORY_CONTENT));
    bind(view->OnAllianceTechHandler, open(ContentID::ALLIANCE_RESEARCH_BOARD_VIEW));
    // The members view takes a list of alliance id and mode. The mode is 1 for the market, 2 for
    // reinforcement and 0 for the plain member list, which also passes the alliance record.
    bind(view->OnOpenMarketHandler,
        open(ContentID::ALLIANCEMEMBERSVIEW_CONTENT, [] { return std::any(std::vector<std::any> { PlayerAllianceId(), int32_t { 1 } }); }));
    bind(view->OnOpenReinforceHandler,
        open(ContentID::ALLIANCEMEMBERSVIEW_CONTENT, [] { return std::any(std::vector<std::any> { PlayerAllianceId(), int32_t { 2 } }); }));
    bind(view->OnAllianceSettingsHandler, open(ContentID::ALLIANCE_SETTINGS, [] {
        auto alliances = AllianceProxy::Instance();
        return alliances ? std::any(alliances->alliance) : std::any();
    }));
    bind(view->OnAllianceSendInvitesHandler, open(ContentID::ALLIANCE_INVITES));
    // The view owns these handlers, so capturing it strongly in them would form a cycle and keep
    // the dialog alive until they were cleared.
    std::weak_ptr<AllianceDialog> weak = view;
    // Reads the id of the alliance on show at the time of the tap, or 0 when the dialog or its
    // record is gone.
    const auto shownId = [weak] {
        auto v = weak.lock();
        return v && v->allianceVO ? v->allianceVO->Id : int64_t { 0 };
    };
    bind(view->OnAllianceMessageBlockHandler, open(ContentID::ALLIANCE_BLOCK_LIST, [shownId] { return std::any(shownId()); }));
    bind(view->OnAllianceViewRankHandler, open(ContentID::ALLIANCE_RANK_PREVIEW));
    bind(view->OnAllianceDonateRankHandler, open(ContentID::ALLIANCE_DONATE_RANK_PREVIEW));
    bind(view->OnAllianceDisbandQuitHandler, [] {
        if (auto alliances = AllianceProxy::Instance())
            alliances->QuitAlliance();
    });
    bind(view->OnAllianceCommentsHandler, [this, shownId] {
        Open(ContentID::ALLIANCE_COMMENT_CONTENT, std::any(shownId()));
        if (auto tips = AllianceTipProxy::Instance())
            tips->UpdateReadCommmentCount();
    });
    bind(view->OnAllianceMembersHandler, [this, weak] {
        auto v = weak.lock();
        if (!v || !v->allianceVO)
            return;
        // Uses the alliance on show, which may not be the player's own, unlike the market and
        // reinforcement handlers, which use PlayerAllianceId().
        Open(ContentID::ALLIANCEMEMBERSVIEW_CONTENT, std::any(std::vector<std::any> { v->allianceVO->Id, int32_t { 0 }, v->allianceVO }));
    });
    bind(view->OnAllianceJoinHandler, [this] { OnAllianceJoinHandler(); });
    bind(view->OnAllianceEditDescHandler, [this](const std::string& desc) { OnAllianceEditDescHandler(desc); });
    bind(view->OnUpdateDynamicNumberHandler, [this](int32_t count) { OnUpdateDynamicNumberHandler(count); });
    bind(view->OnGetDynamicMsgListHandler,
        [this](int32_t type, int32_t page, const std::shared_ptr<engine::SceneObject>& row) { OnGetDynamicMsgListHandler(type, page, row); });
}

void AllianceDialogMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    Attach(true);
    AskFirstNews();
}

void AllianceDialogMediator::OnRemove()
{
    // Attach works through View(), so the handlers are cleared before the base class does its own
    // removal.
    Attach(false);
    ZRContentMediator::OnRemove();
}

void AllianceDialogMediator::Open(std::string_view contentId, std::any data) const
{
    auto view = View();
    if (auto window = view ? view->window.Get() : nullptr)
        window->ShowContent(std::string(contentId), data);
}

void AllianceDialogMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.alliance"));
    auto view = View();
    if (!view)
        return;
    // These buttons start hidden, before any alliance is drawn. If the method returns early below,
    // nothing here shows them again.
    for (const auto& button : { view->btnComments, view->btnMembers, view->btnMassMessage, view->btnJoin })
        if (auto b = button.Get())
            b->Object()->SetActive(false);
    const auto* map = std::any_cast<std::map<std::string, std::any>>(&data);
    // Finds one entry of the opening data, or null when the key is absent or the data is not a map
    // from string to std::any.
    const auto field = [map](const char* key) -> const std::any* {
        if (!map)
            return nullptr;
        auto at = map->find(key);
        return at == map->end() ? nullptr : &at->second;
    };
    const auto* idField = field("id");
    const auto* fromField = field("from");
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. An id stored
    // as a plain int is therefore refused just like a missing one.
    const auto* id = idField ? std::any_cast<int64_t>(idField) : nullptr;
    const auto* from = fromField ? std::any_cast<int32_t>(fromField) : nullptr;
    if (!id || !from) {
        ZRLog::PrintfError(std::string(NAME) + ": opened without an alliance id (int64) and an origin (int32)");
        return;
    }
    allianceID = *id;
    const int32_t shownFrom = *from;
    auto alliances = AllianceProxy::Instance();
    // For origins 1 and 2 the held alliance is drawn at once, so the dialog is not blank while the
    // request below runs. The reply then draws it again with the fetched record.
    if ((shownFrom == 1 || shownFrom == 2) && alliances)
        view->OnCreate(alliances->alliance, shownFrom);
    auto net = NetProxy::Instance();
    if (!net)
        return;
    std::weak_ptr<AllianceDialog> weak = view;
    net->OnGetAllianceInfo(allianceID, [weak, shownFrom](const NetProxy::AlliancePtr& record) {
        // A reply that comes after the window was closed or replaced, or that carries no record,
        // is dropped.
        if (auto shown = InOpenWindow(weak); shown && record)
            shown->OnCreate(record, shownFrom);
    });
    // Optional, unlike id and from: when it is missing or not a bool, the first-open step is
    // skipped.
    const auto* isUI = field("isUI") ? std::any_cast<bool>(field("isUI")) : nullptr;
    if (isUI && *isUI && alliances && alliances->IsFirstOpen())
        net->OnUpdateAllianceFirstState([] {
            // The proxy is fetched again because the reply comes later, and leadership is judged
            // at that moment. Leaders do not get the notification.
            auto model = AllianceProxy::Instance();
            if (model && !model->isLeader)
                ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>("start_join_alliance_fte"));
        });
}

void AllianceDialogMediator::OnSendMessageHandler()
{
    auto view = View();
    if (!view || !view->allianceVO)
        return;
    // The id is copied out so that sending does not depend on the dialog, which may be gone by the
    // time the text is confirmed.
    const int32_t leader = view->allianceVO->leaderId;
    Compose(ZR::Translate("common.sendmessage", { { "playername", view->allianceVO->leaderName.Markup() } }), [leader](const std::string& text) {
        if (auto net = NetProxy::Instance())
            net->OnSendMessage(leader, text, true);
    });
}

void AllianceDialogMediator::OnMassMessageHandler()
{
    Compose(ZR::Translate("common.sendmessage", { { "playername", ZR::Translate("common.toall") } }), [](const std::string& text) {
        // The prefix is added only on sending, so the player does not see it while typing.
        if (auto alliances = AllianceProxy::Instance())
            alliances->SendMessageToAll("{#&vip&#}" + text);
    });
}

void AllianceDialogMediator::OnAllianceGiftHandler() { Open(ContentID::ALLIANCE_GIFT_CONTENT); }

void AllianceDialogMediator::OnEditNoticeHandler()
{
    // NOTICE_LIMIT goes into both the prefilled text and the panel's limit, which keeps the number
    // shown and the number passed equal.
    Compose(
        ZR::Translate("common.edit.announcement"),
        [](const std::string& text) {
            if (auto alliances = AllianceProxy::Instance())
                alliances->EditNotice(text);
        },
        ZR::Translate("common.characterlimit", { { "num", std::to_string(NOTICE_LIMIT) } }), NOTICE_LIMIT);
}

void AllianceDialogMediator::OnAllianceEditDescHandler(const std::string& desc)
{
    auto view = View();
    const std::string text = Utils::FilterEmoji(desc);
    // Trimming serves only this test: " hi " is sent with its spaces, while text left blank after
    // the emoji filter is refused and the old description put back.
    if (Utils::Trim(text).empty()) {
        if (view)
            view->RestoreAllianceDesc();
        Notice("alliance.desc.empty");
        return;
    }
    auto alliances = AllianceProxy::Instance();
    if (!alliances)
        return;
    // The view may be null here. The weak pointer is then empty, and Alive returns null in the
    // callback.
    std::weak_ptr<AllianceDialog> weak = view;
    alliances->ChangeAllianceDesc(text, [weak] {
        Notice("alert.notice.server.21011");
        if (auto shown = Alive(weak))
            shown->RestoreAllianceDesc();
    });
}

void AllianceDialogMediator::OnAllianceJoinHandler()
{
    auto view = View();
    auto net = NetProxy::Instance();
    auto alliances = AllianceProxy::Instance();
    if (!view || !view->allianceVO || !net || !alliances)
        return;
    std::weak_ptr<AllianceDialog> weak = view;
    // The one button has two meanings: with an application pending it withdraws that, otherwise it
    // asks to join.
    if (view->isAppliedAlliance) {
        const auto& applied = alliances->AppliedDictionary();
        // The dictionary maps the alliance id, written as text, to the application id. With no
        // entry there is nothing to withdraw and no request is sent.
        const auto at = applied.find(std::to_string(view->allianceVO->Id));
        if (at == applied.end())
            return;
        net->OnCancelAllianceApplied(at->second, [weak](const ZRServer::CancelAllianceAppliedResponseVO& reply) {
            auto model = AllianceProxy::Instance();
            if (model && reply.player_apply) {
                // A copy, edited and then handed back through the setter. The reply names the
                // application and not the alliance, so the search goes by value: with "77" mapped
                // to 5, a reply for 5 removes the entry "77".
                auto list = model->AppliedDictionary();
                const auto cancelled = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.second == reply.player_apply->id; });
                if (cancelled != list.end()) {
                    list.erase(cancelled);
                    model->SetAppliedDictionary(std::move(list));
                }
            }
            if (auto shown = Showing(weak))
                shown->setJoinButton();
        });
        return;
    }
    const int64_t id = view->allianceVO->Id;
    // The frame destroys the closed window; the reply holds the dialog weakly.
    if (auto window = view->window.Get())
        window->CloseWindow();
    net->OnJoinAlliance(id, [weak](const ZRServer::AllianceJoinResponseVO& reply) {
        // Ends the reply only when the dialog still exists but is hidden. A destroyed dialog makes
        // Alive return null, so the code goes on and the player still gets the toast.
        if (auto still = Alive(weak); still && !still->Object()->ActiveInHierarchy())
            return;
        // With 1 the request is only an application awaiting approval, so the applied list is
        // fetched first and the join button set once it has arrived. Any other value means the
        // player has joined.
        if (reply.need_check == 1) {
            if (auto requests = NetProxy::Instance())
                requests->OnGetPlayerAllianceAppliedList([weak] {
                    if (auto shown = Alive(weak))
                        shown->setJoinButton();
                });
            Toast("toaster.application.send.successfully");
        } else {
            Utils::PressAllianceButton(false);
            Toast("toaster.joined.alliance");
        }
        // Runs for both outcomes, after an application as well as after joining.
        AskFirstNews();
    });
}

void AllianceDialogMediator::OnUpdateDynamicNumberHandler(int32_t count)
{
    // Stored before the notice line is refreshed, so anything reading this key during the refresh
    // finds the new count.
    engine::PlayerPrefs::SetInt(AllianceDialog::DYNAMIC_NUMBER_KEY, count);
    if (auto view = View())
        view->UpdateNoticeLine();
}

void AllianceDialogMediator::OnGetDynamicMsgListHandler(int32_t type, int32_t page, const std::shared_ptr<engine::SceneObject>& row)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The indicator is tied to the row that asked for more news. AskFirstNews passes none, so the
    // first page loads without it.
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = row;
    busy->Mask = true;
    net->OnGetChatList(type, page, std::move(busy));
}
