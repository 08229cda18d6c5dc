// Chat: history of the channels and the start-up cache, sending a line, and translating a
// chat or mail text through the game server or the web translation.
#include "content/GameConfigGDS.h"
#include "core/download/CoroutineSystem.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/catalogue/SigningKey.h"
#include "game/catalogue/WebTranslation.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"
#include "net/records/ChatRecords.h"
#include <exception>
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// The web translation's connection time-out, in seconds.
constexpr int32_t WEB_CONNECT_TIMEOUT = 2;

// The player's alliance id, -1 without one.
int64_t ChatId()
{
    // An id of 0 counts as no alliance: 57 stays 57, while 0 and a missing player both give -1.
    auto player = PlayerProxy::Instance();
    const int64_t id = player ? player->allianceID() : -1;
    return id > 0 ? id : -1;
}

// The seeding method and the cache flag are template arguments, so one body serves the kingdom,
// alliance and cross lists for both history and cache.
template <void (ChatProxy::*seed)(const ChatProxy::Lines&, int32_t, bool), bool isCache>
void SeedChannel(const std::optional<ChatProxy::Lines>& list, int32_t count, std::string_view part, NetCall<ChatListVO>& call)
{
    // A missing list is reported as skipped and leaves the channel untouched. A list that is
    // present but empty is still seeded.
    if (!list) {
        call.Skipped(part);
        return;
    }
    // The raw pointer is needed because the standard smart pointers offer no ->* operator for
    // member pointers.
    if (auto chat = ChatProxy::Instance())
        (chat.get()->*seed)(*list, count, isCache);
}

// The page of alliance news a 12010 reply brings: the page asked when the news were asked;
// a reply to another channel's request carries them from the newest.
int32_t NewsPage(const ZR::Net::ZRArgs& args)
{
    // The arguments are looked up by the key names of CHAT_HISTORY; renaming a key there would
    // make this return 0 for every request.
    const auto* type = args.if_contains("chat_type");
    const auto* page = args.if_contains("page");
    if (!type || !type->is_int64() || type->get_int64() != static_cast<int32_t>(CHAT_TYPE::ALLIANCE_DYNAMIC))
        return 0;
    // Alliance news asked at page 3 give 3. A kingdom request at page 3 has already returned 0
    // above, since its page says nothing about the news.
    return page && page->is_int64() ? static_cast<int32_t>(page->get_int64()) : 0;
}

// 12010 as the channel views ask: every list, none kept.
void SeedHistory(const ChatListVO& reply, NetCall<ChatListVO>& call)
{
    // The alliance news cannot go through SeedChannel as the other lists do, because their seeding
    // method takes a page where the others take the cache flag.
    SeedChannel<&ChatProxy::SeedKingdomList, false>(reply.world, reply.world_max_count, "world", call);
    SeedChannel<&ChatProxy::SeedAllianceList, false>(reply.alliance, reply.alliance_max_count, "alliance", call);
    if (!reply.alliance_dyn)
        call.Skipped("alliance_dyn");
    else if (auto chat = ChatProxy::Instance())
        chat->SeedAllianceDynamic(*reply.alliance_dyn, reply.alliance_dyn_max_count, NewsPage(call.Arguments()));
    SeedChannel<&ChatProxy::SeedCrossList, false>(reply.cross_kingdom, reply.cross_kingdom_max_count, "cross_kingdom", call);
}

// 12010 as the start-up cache: the kingdom and alliance lists unless the cross channel
// asked, the cross list always, all kept.
void SeedCache(const ChatListVO& reply, NetCall<ChatListVO>& call)
{
    // The channel comes from the call's local value, as the request itself always sends chat_type
    // 0. An absent local is treated like a channel other than cross. The alliance news in the
    // reply are not read here.
    const int32_t* type = call.LocalAs<int32_t>();
    if (!type || *type != static_cast<int32_t>(CHAT_TYPE::CROSS)) {
        SeedChannel<&ChatProxy::SeedKingdomList, true>(reply.world, reply.world_max_count, "world", call);
        SeedChannel<&ChatProxy::SeedAllianceList, true>(reply.alliance, reply.alliance_max_count, "alliance", call);
    }
    SeedChannel<&ChatProxy::SeedCrossList, true>(reply.cross_kingdom, reply.cross_kingdom_max_count, "cross_kingdom", call);
}

// Must stay behind SeedCache in the entry, since the notification carries no lines and only tells
// the views to read the chat again.
void RefreshChat(const ChatListVO&, NetCall<ChatListVO>&)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(ChatNotification::REFRESH_CHAT_MSG));
}

// Shared by both ways of translating, so a view handles one kind of message whichever service
// answered.
void NotifyTranslation(const std::string& msg, const std::string& tag, int32_t type)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(ChatNotification::UPDATE_TRANSLATION_MSG, msg, tag, type));
}

void NotifyServerTranslation(const TranslationServerVO& reply, NetCall<TranslationServerVO>&)
{
    NotifyTranslation(reply.msg, reply.tag, reply.type);
}

const NetEntry<ChatListVO> CHAT_HISTORY { {
    .code = SendAPI::CHAT_HISTORY, .road = NetRoad::Send,
    .keys = { K::Int32("chat_type"), K::Int32("page"), K::Int64("chat_id") } },
    { SeedHistory } };

// Shares its code with CHAT_HISTORY but fixes the first two keys, so Args takes the chat id alone.
// Adding the channel to Args would shift the values; it goes through Local.
const NetEntry<ChatListVO> CHAT_CACHE { {
    .code = SendAPI::CHAT_HISTORY, .road = NetRoad::Send,
    .keys = { K::Fixed("chat_type", 0), K::Fixed("page", 0), K::Int64("chat_id") } },
    { SeedCache, RefreshChat } };

// One entry a channel: the caller names the channel by its code.
const NetEntry<EmptyClassVo> CHAT_KINGDOM { {
    .code = SendAPI::CHAT_KINGDOM, .road = NetRoad::Send1,
    .keys = { K::Text("msg") } },
    { CallBack() } };

// The reply brings nothing to apply, so the line just sent does not enter the chat through this
// entry; success only runs the caller's callback.
const NetEntry<EmptyClassVo> CHAT_ALLIANCE { {
    .code = SendAPI::CHAT_ALLIANCE, .road = NetRoad::Send1,
    .keys = { K::Text("msg") } },
    { CallBack() } };

const NetEntry<EmptyClassVo> CHAT_CROSS { {
    .code = SendAPI::CHAT_CROSS, .road = NetRoad::Send1,
    .keys = { K::Text("msg") } },
    { CallBack() } };

// "v" signs the text alone.
const NetEntry<TranslationServerVO> REQUEST_TRANSLATION { {
    .code = SendAPI::REQUEST_TRANSLATION, .road = NetRoad::Send,
    .keys = { K::Text("msg"), K::Text("tolang"), K::Text("source"), K::Text("tag"), K::Int32("type"), K::Text("v") } },
    { NotifyServerTranslation, CallBack() } };

// Matching uses the codes in the entries themselves, so a new channel needs an entry and a place
// in this list. An unknown code gives null, which OnSendChatMessage logs.
const NetEntry<EmptyClassVo>* ChatEntry(int32_t cmd)
{
    for (const NetEntry<EmptyClassVo>* entry : { &CHAT_KINGDOM, &CHAT_ALLIANCE, &CHAT_CROSS })
        if (entry->code == cmd)
            return entry;
    return nullptr;
}

// Game configuration 15000; 0 when it is absent or unreadable.
bool UseServerTranslation()
{
    // Returning false on failure does not by itself choose the web: OnTranslation still requires
    // the player's choice and a base address.
    try {
        return GameConfigGDS::use_server_translation() != 0;
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning(std::string("use_server_translation: ") + e.what());
        return false;
    }
}

// Holds its own copies of the texts, because the web reply can come after OnTranslation's
// reference parameters are gone. OnTranslation fills it by position, and as the four strings share
// a type, reordering them would compile and mix them up.
struct Translation {
    std::string msg, target, source, tag;
    int32_t type { 0 };
    std::function<void(const TranslationServerVO&)> callback;
};

// Both the direct road and the fallback after a failed web translation end here. The callback is
// copied, not moved, since the request is const.
void TranslateByServer(const Translation& t)
{
    NetCall(REQUEST_TRANSLATION).Args(t.msg, t.target, t.source, t.tag, t.type, SigningKey::Sign({ t.msg })).Callback(t.callback).Send();
}

// The web reply's translation, or the game server's when there is none.
void ReceiveWebTranslation(const Translation& t, const DownLoadResponse& response)
{
    // The pointer form of any_cast yields null when the data is no string, where the reference
    // form would throw. A result of 0 counts as a failed download and its body is not parsed.
    const auto* body = std::any_cast<std::string>(&response.data);
    const auto text = response.result != 0 && body ? WebTranslation::ParseReply(*body) : std::nullopt;
    if (!text) {
        if (response.result != 0)
            ZRLog::PrintfWarning("the web translation's reply is no translation; asking the game server");
        // This runs when the download answers, by which time the proxy may no longer exist; then
        // the fallback is not sent.
        if (NetProxy::Instance())
            TranslateByServer(t);
        return;
    }
    // The views are told first and the caller second, the same order as the steps of
    // REQUEST_TRANSLATION. Tag and type are the caller's own, as the parsed web reply yields only
    // text.
    NotifyTranslation(*text, t.tag, t.type);
    if (t.callback) {
        TranslationServerVO vo;
        vo.msg = *text;
        vo.tag = t.tag;
        vo.type = t.type;
        t.callback(vo);
    }
}

}

void NetProxy::OnGetChatList(int32_t Type, int32_t Page, Indicator)
{
    NetCall(CHAT_HISTORY).Args(Type, Page, ChatId()).Send();
}

// The type never reaches the server; it only decides in SeedCache which lists are taken.
void NetProxy::OnGetChatCache(int32_t type) { NetCall(CHAT_CACHE).Args(ChatId()).Local(type).Send(); }

// An unknown code sends nothing and runs neither callback.
void NetProxy::OnSendChatMessage(int32_t cmd, const std::string& msg, Indicator, std::function<void()> callback, std::function<void()> error)
{
    const auto* entry = ChatEntry(cmd);
    if (!entry) {
        NetEntries::LogBadArgument(cmd, "cmd", "is no chat channel's code");
        return;
    }
    NetCall(*entry).Args(msg).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnTranslation(const std::string& msg, const std::string& target, const std::string& source, const std::string& tag, int32_t type,
    std::function<void(const TranslationServerVO&)> callback, Indicator)
{
    // The callback is moved into t, so from here on it must be used through t.
    Translation t { msg, target, source, tag, type, std::move(callback) };
    // The game server translates unless the player chose the web translation himself.
    const std::string base = UseServerTranslation() || !WebTranslation::Chosen() ? std::string() : WebTranslation::BaseUrl();
    // An empty base stands for three cases: the configuration prefers the game server, the player
    // did not choose the web, or no web address is available.
    if (base.empty()) {
        TranslateByServer(t);
        return;
    }
    DownLoadRequest request;
    request.tag = tag;
    request.Type = DownLoadType::TXT;
    request.connect_timeout = WEB_CONNECT_TIMEOUT;
    // An exception while building the address or starting the download also ends at the game
    // server. The lambda copies t, so t is still whole for that fallback.
    try {
        CoroutineSystem::Instance().SyncDownload(WebTranslation::Url(base, msg, target),
            [t](const DownLoadResponse& response) { ReceiveWebTranslation(t, response); }, request);
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning(std::string("web translation: ") + e.what() + "; asking the game server");
        TranslateByServer(t);
    }
}
