// Alliance settings, officers and comments: name, tag, badge, language, recruitment,
// description and notice, impeachment, officer titles, the comment board, the mail to
// all members and the unread counters.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/alliance/AllianceDescNotification.h"
#include "game/alliance/AllianceNoticeNotification.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/city/CityProxy.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/chat/ChatConstants.h"
#include "net/records/AllianceRecords.h"
#include "net/records/MailRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// Each toast in this file is raised with this icon, so a change here reaches them all.
constexpr std::string_view TOAST_ICON = "common_tanhao";

// The request's own alliance id and text, as sent.
template <typename R>
std::pair<int64_t, std::string> Sent(const NetCall<R>& call, std::string_view key)
{
    // A missing or wrongly typed argument gives 0 or an empty string instead of an exception. With
    // {"alliance_id": 42, "desc": "hi"} and key "desc" the result is {42, "hi"}; without "desc" it
    // is {42, ""}. The lookup is by the exact key "alliance_id", so an entry that spells its id
    // key "allianceid" would give 0 here.
    const auto& args = call.Arguments();
    // if_contains returns a pointer into the arguments, or null for an absent key. That is why
    // each result is tested before its type is, and why the text is copied into an own string.
    const auto* id = args.if_contains("alliance_id");
    const auto* text = args.if_contains(key);
    return { id && id->is_int64() ? id->get_int64() : 0, text && text->is_string() ? std::string(text->get_string()) : std::string() };
}

// The record is taken as a signal: its content is not read, and the messages are asked for again.
void SyncMailbox(const ApiUpdateMessage&)
{
    if (auto mailbox = MessageProxy::Instance())
        mailbox->RequestMessages();
}

// The text announced is the one the player sent, read back from the request, and the reply is
// ignored here. The entry's "desc" key and the literal below must therefore stay spelled alike, or
// the notification would carry an empty text.
void NotifyDesc(const AllianceChangeVO&, NetCall<AllianceChangeVO>& call)
{
    auto [id, desc] = Sent(call, "desc");
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<AllianceDescNotification>(id, std::move(desc)));
}

// Works like NotifyDesc, but as a step of a call with another reply type, and it depends on the
// "notice" key of its entry.
void NotifyNotice(const AllianceInfoResponseVO&, NetCall<AllianceInfoResponseVO>& call)
{
    auto [id, notice] = Sent(call, "notice");
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<AllianceNoticeNotification>(id, std::move(notice)));
}

// Takes the optional itself, so a reply without a title list still reaches SeedTitleList, as
// nullopt. The decision what an absent list means is left to the receiver. Both the appointment
// and the dismissal end up here.
void SeedTitles(const std::optional<std::vector<ApiAllianceTitleVO>>& titles)
{
    if (auto alliances = AllianceProxy::Instance())
        alliances->alliance->SeedTitleList(titles);
}

// Does the seeding for SeedCommentPage, which adds the call parameter that a step's signature
// needs.
void SeedCommentList(const ApiAllianceCommentVo& page)
{
    if (auto city = CityProxy::Instance())
        city->SeedAllianceCommentList(page);
}

// Seeds a single comment, where SeedCommentPage hands over a whole page. A changed comment comes
// back alone, so it must not go through the page path.
void SeedComment(const AllianceCommentVO& comment, NetCall<AllianceCommentVO>&)
{
    if (auto city = CityProxy::Instance())
        city->SeedAllianceComment(comment);
}

void SeedCommentPage(const ApiAllianceCommentVo& page, NetCall<ApiAllianceCommentVo>&) { SeedCommentList(page); }

// ToMap turns the id counts into the map that SeedAllianceTip takes. An absent list is passed on
// as nullopt, which stays distinct from a list that is present but empty: that one arrives as an
// empty map.
void SeedTips(const std::optional<ZR::IdCounts>& tips)
{
    if (auto proxy = AllianceTipProxy::Instance())
        proxy->SeedAllianceTip(tips ? std::optional(ZR::ToMap(*tips)) : std::nullopt);
}

// Here the reply is already a map, so it needs no conversion and cannot be absent as SeedTips'
// list can.
void SeedTipMap(const std::map<std::string, int32_t>& tips, NetCall<std::map<std::string, int32_t>>&)
{
    if (auto proxy = AllianceTipProxy::Instance())
        proxy->SeedAllianceTip(tips);
}

using Change = AllianceChangeVO;
// The paid changes: seed the alliance, seed the resources, toast, call back.
const NetEntry<Change> ALLIANCE_CHANGE_NAME { {
    .code = SendAPI::ALLIANCE_CHANGE_NAME, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Text("name"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedAlliance(&Change::alliance), SeedResource(&Change::player_resource), Toast("toaster.changealliancename.ok", TOAST_ICON), CallBack() } };

// Keys and Args are matched by position: id, text, gold. The gold field refers to the "gold" key
// by its name, so a renamed key has to be changed in both places.
const NetEntry<Change> ALLIANCE_CHANGE_TAG { {
    .code = SendAPI::ALLIANCE_CHANGE_TAG, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Text("tag"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedAlliance(&Change::alliance), SeedResource(&Change::player_resource), Toast("toaster.changealliancetag.ok", TOAST_ICON), CallBack() } };

// The wire key is "icon", while the method and the toast speak of a badge.
const NetEntry<Change> ALLIANCE_CHANGE_ICON { {
    .code = SendAPI::ALLIANCE_CHANGE_ICON, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Text("icon"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedAlliance(&Change::alliance), SeedResource(&Change::player_resource), Toast("toaster.changealliancebadge.ok", TOAST_ICON), CallBack() } };

// No gold key and no CallBack step, unlike the three entries above. A callback added to
// OnChangeAllianceLanguage would also need a CallBack() here to be run on success.
const NetEntry<Change> ALLIANCE_CHANGE_LAN { {
    .code = SendAPI::ALLIANCE_CHANGE_LAN, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Text("lang") } },
    { SeedAlliance(&Change::alliance), SeedResource(&Change::player_resource), Toast("toaster.changealliancelan.ok", TOAST_ICON) } };

// The needCheck of OnChangeAllianceRecruitment travels as "status", unchanged.
const NetEntry<Change> ALLIANCE_CHANGE_STATUS { {
    .code = SendAPI::ALLIANCE_CHANGE_STATUS, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int32("status") } },
    { SeedAlliance(&Change::alliance), SeedResource(&Change::player_resource), Toast("toaster.changealliancerecruit.ok", TOAST_ICON) } };

// NotifyDesc comes after SeedAlliance, so whoever hears the notification finds the alliance from
// the reply already seeded. There is no CallBack step: the method offers its caller an error
// callback and nothing for success.
const NetEntry<Change> ALLIANCE_CHANGE_DESC { {
    .code = SendAPI::ALLIANCE_CHANGE_DESC, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Text("desc") } },
    { SeedAlliance(&Change::alliance), SeedResource(&Change::player_resource), NotifyDesc, Toast("toaster.allidesc.ok", TOAST_ICON) } };

// The reply's titles and counters are not read.
const NetEntry<AllianceInfoResponseVO> ALLIANCE_CHANGE_NOTICE { {
    .code = SendAPI::ALLIANCE_CHANGE_NOTICE, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Text("notice") } },
    { SeedAlliance(&AllianceInfoResponseVO::alliance), NotifyNotice, Toast("toaster.alliannouncement.ok", TOAST_ICON) } };

// Has no keys, which is why ImpeachLeader calls Args() with nothing in it.
const NetEntry<Change> ALLIANCE_IMPEACH { {
    .code = SendAPI::ALLIANCE_IMPEACH, .road = NetRoad::Send },
    { SeedAlliance(&Change::alliance), SeedResource(&Change::player_resource), Toast("toaster.alliance.impeach.success", TOAST_ICON), CallBack() } };

// "title" before "target_id".
const NetEntry<AllianceTitlesVO> ALLIANCE_APPOINT_TITLE { {
    .code = SendAPI::ALLIANCE_APPOINT_TITLE, .road = NetRoad::Send,
    .keys = { K::Int32("title"), K::Int64("target_id") } },
    { Whole(&AllianceTitlesVO::title_list, &SeedTitles), Toast("toaster.appoint.success", TOAST_ICON),
        Notify(DefaultNotication::UPDATE_ALLIANCE_TITLES), CallBack() } };

// The dismissal names the officer and not the title. Its reply carries the title list just as the
// appointment's does, so both seed it first and then notify; with the order reversed, listeners
// would redraw from the old titles.
const NetEntry<AllianceTitlesVO> ALLIANCE_CANCEL_TITLE { {
    .code = SendAPI::ALLIANCE_CANCEL_TITLE, .road = NetRoad::Send,
    .keys = { K::Int64("target_id") } },
    { Whole(&AllianceTitlesVO::title_list, &SeedTitles), Toast("toaster.depose.success", TOAST_ICON),
        Notify(DefaultNotication::UPDATE_ALLIANCE_TITLES), CallBack() } };

// The comment entries spell the id "allianceid", without the underscore used elsewhere in this
// file. NetBusy::Caller goes with the Indicator that each of their methods hands to Busy().
const NetEntry<ApiAllianceCommentVo> ALLIANCE_COMMENT_GET_LIST { {
    .code = SendAPI::ALLIANCE_COMMENT_GET_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("allianceid"), K::Int32("page") }, .busy = NetBusy::Caller },
    { SeedCommentPage } };

// CallBack stands before SeedCommentPage, so the caller's callback cannot count on finding the new
// page in CityProxy yet. Code that needs the page belongs after the seeding.
const NetEntry<ApiAllianceCommentVo> ALLIANCE_ADD_COMMENT { {
    .code = SendAPI::ALLIANCE_ADD_COMMENT, .road = NetRoad::Send,
    .keys = { K::Int64("allianceid"), K::Text("content") }, .busy = NetBusy::Caller },
    { CallBack(), SeedCommentPage } };

// Four keys, three of them Int32 in a row: "number", "attr", "page". Swapped arguments would still
// compile and would go out under the wrong keys, so OnChangeAllianceComment must keep this order.
const NetEntry<AllianceCommentVO> ALLIANCE_CHANGE_COMMENT { {
    .code = SendAPI::ALLIANCE_CHANGE_COMMENT, .road = NetRoad::Send,
    .keys = { K::Int64("allianceid"), K::Int32("number"), K::Int32("attr"), K::Int32("page") }, .busy = NetBusy::Caller },
    { SeedComment } };

// The mail goes with an empty title.
const NetEntry<ReceiveSendMessageVO> ALLIANCE_SEND_MESSAGE { {
    .code = SendAPI::ALLIANCE_SEND_MESSAGE, .road = NetRoad::Send,
    .keys = { K::Int64("to_alliance_id"), K::Text("title"), K::Text("content") } },
    { Part(&ReceiveSendMessageVO::update_message, &SyncMailbox), Toast("toaster.sendmessage.succ", TOAST_ICON) } };

// Uses Whole, so that SeedTips also runs when the reply has no list.
const NetEntry<AllianceTipListVO> GET_ALLIANCE_TIP_LIST { {
    .code = SendAPI::GET_ALLIANCE_TIP_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { Whole(&AllianceTipListVO::tip_list, &SeedTips) } };

// The body is the counter map itself.
const NetEntry<std::map<std::string, int32_t>> GET_ALLIANCE_TIP_TYPE { {
    .code = SendAPI::GET_ALLIANCE_TIP_TYPE, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int32("type_id") } },
    { SeedTipMap } };

}

// The method takes gold before the name, but the entry lists "name" before "gold". Args therefore
// reorders them, and the same holds for the tag and the badge below.
void NetProxy::OnChangeAllianceName(int64_t alliance_id, int32_t gold, const std::string& name, std::function<void()> callback)
{
    NetCall(ALLIANCE_CHANGE_NAME).Args(alliance_id, name, gold).Callback(std::move(callback)).Send();
}

void NetProxy::OnChangeAllianceTag(int64_t alliance_id, int32_t gold, const std::string& tag, std::function<void()> callback)
{
    NetCall(ALLIANCE_CHANGE_TAG).Args(alliance_id, tag, gold).Callback(std::move(callback)).Send();
}

void NetProxy::OnChangeAllianceBadge(int64_t alliance_id, int32_t gold, const std::string& badge, std::function<void()> callback)
{
    NetCall(ALLIANCE_CHANGE_ICON).Args(alliance_id, badge, gold).Callback(std::move(callback)).Send();
}

void NetProxy::OnChangeAllianceLanguage(int64_t alliance_id, const std::string& lan) { NetCall(ALLIANCE_CHANGE_LAN).Args(alliance_id, lan).Send(); }

void NetProxy::OnChangeAllianceRecruitment(int64_t alliance_id, int32_t needCheck)
{
    NetCall(ALLIANCE_CHANGE_STATUS).Args(alliance_id, needCheck).Send();
}

// Unlike the three paid changes, the callback here is for failure. The error itself is dropped,
// since the caller's function takes no argument. It is moved into the lambda because the reply
// arrives after this method has returned.
void NetProxy::OnChangeAllianceDesc(int64_t alliance_id, const std::string& desc, std::function<void()> errCallBack)
{
    NetCall(ALLIANCE_CHANGE_DESC)
        .Args(alliance_id, desc)
        .OnError(ErrorCallback([errCallBack = std::move(errCallBack)](const Error&) { NetRequest::Call(errCallBack); }))
        .Send();
}

void NetProxy::EditNotice(int64_t alliance_id, const std::string& notice) { NetCall(ALLIANCE_CHANGE_NOTICE).Args(alliance_id, notice).Send(); }

// Success and failure have separate callbacks. The first is run by the entry's CallBack step; the
// second is wrapped so that a function without parameters fits an error callback.
void NetProxy::ImpeachLeader(std::function<void()> callback, std::function<void()> error)
{
    NetCall(ALLIANCE_IMPEACH).Args().Callback(std::move(callback))
        .OnError(NetRequest::ErrorCallback([error = std::move(error)](const NetRequest::Error&) { NetRequest::Call(error); }))
        .Send();
}

void NetProxy::AppointAllianceTitle(int64_t pid, int32_t title, std::function<void()> callback, std::function<void()> error)
{
    // The entry wants title first, while the method takes pid first. Both are integers, so a swap
    // here may pass the compiler unnoticed.
    NetCall(ALLIANCE_APPOINT_TITLE).Args(title, pid).Callback(std::move(callback))
        .OnError(NetRequest::ErrorCallback([error = std::move(error)](const NetRequest::Error&) { NetRequest::Call(error); }))
        .Send();
}

void NetProxy::CancelAllianceTitle(int64_t pid, std::function<void()> callback, std::function<void()> error)
{
    NetCall(ALLIANCE_CANCEL_TITLE).Args(pid).Callback(std::move(callback))
        .OnError(NetRequest::ErrorCallback([error = std::move(error)](const NetRequest::Error&) { NetRequest::Call(error); }))
        .Send();
}

void NetProxy::OnGetAllianceCommentList(int64_t allianceid, int32_t Page, Indicator vo)
{
    NetCall(ALLIANCE_COMMENT_GET_LIST).Args(allianceid, Page).Busy(std::move(vo)).Send();
}

// The typed content goes through WithoutMarkers before it is sent, so the client's chat markers do
// not reach the board as part of a comment.
void NetProxy::OnAddAllianceComment(int64_t allianceid, const std::string& Content, std::function<void()> callback, Indicator vo)
{
    NetCall(ALLIANCE_ADD_COMMENT).Args(allianceid, ChatConstants::WithoutMarkers(Content)).Callback(std::move(callback)).Busy(std::move(vo)).Send();
}

void NetProxy::OnChangeAllianceComment(int64_t allianceid, int32_t number, int32_t Attr, int32_t Page, Indicator vo)
{
    NetCall(ALLIANCE_CHANGE_COMMENT).Args(allianceid, number, Attr, Page).Busy(std::move(vo)).Send();
}

void NetProxy::OnSendMessageToAll(int64_t alliance_id, const std::string& content)
{
    // The client's own to-all marker leads what it sends; only the rest was typed.
    constexpr std::string_view toAll = ChatConstants::CHAT_VIP_FLAG;
    // With a marker M, "M" + "hello" is sent as M followed by the filtered "hello", and a plain
    // "hello" is sent as the filtered "hello". If the text starts with M twice, the first is kept
    // and the second goes through the filter with the rest.
    const bool marked = std::string_view(content).starts_with(toAll);
    // substr cannot throw here: starts_with has already proved that content is at least as long as
    // the marker, and otherwise the offset is 0. Filtering the whole content instead would take
    // the leading marker away too.
    const std::string sent = (marked ? std::string(toAll) : std::string())
        + ChatConstants::WithoutMarkers(std::string_view(content).substr(marked ? toAll.size() : 0));
    NetCall(ALLIANCE_SEND_MESSAGE).Args(alliance_id, std::string(), sent).Send();
}

void NetProxy::GetTipList(int64_t allianceId) { NetCall(GET_ALLIANCE_TIP_LIST).Args(allianceId).Send(); }

void NetProxy::GetTipByType(int64_t allianceId, int32_t type) { NetCall(GET_ALLIANCE_TIP_TYPE).Args(allianceId, type).Send(); }
