/*
 * Turns the server's chat records into ChatVO lines, keeps a list and a total count for each
 * channel, and announces changes by notification. Whole lists come in through SeedList and can
 * replace a channel's cache; single lines go through PushChatCacheList to its front. The dialog
 * later asks for the cached lists to be sent again. Cache and notifications share the same ChatVO
 * objects, so a change to a line is seen by both. Alliance dynamics are announced but not cached.
 */
#include "game/social/chat/ChatProxy.h"
#include "core/text/PlayerText.h"
#include "core/mvc/Facade.h"
#include "game/catalogue/NetProxy.h"
#include "game/social/chat/BroadCastVO.h"
#include "game/social/chat/BroadcastProxy.h"
#include "game/social/chat/ChatNotification.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/PushRecords.h"
#include <string>
#include <utility>

namespace {

std::shared_ptr<ZRView::ChatVO> Convert(const ZRServer::ChatServerVO& line, CHAT_TYPE type)
{
    // Alliance titles carry no tag.
    const bool tagged = type == CHAT_TYPE::KINGDOM || type == CHAT_TYPE::CROSS;
    return std::make_shared<ZRView::ChatVO>(line.player_id, line.player_name, line.msg, line.avatar, line.vip_level, line.time,
        static_cast<int32_t>(type), tagged ? line.alliance_name : std::string());
}

ZRView::ChatList Convert(const ChatProxy::Lines& list, CHAT_TYPE type)
{
    ZRView::ChatList lines;
    lines.reserve(list.size());
    for (const auto& line : list)
        lines.push_back(Convert(line, type));
    return lines;
}

bool CrossShown()
{
    auto kvk = CrossKVKProxy::Instance();
    return kvk && kvk->isKvKshowingUp();
}

void Send(std::shared_ptr<ChatNotification> note) { ZR::MVC::Facade::Instance().SendNotification(std::move(note)); }

}

void ChatProxy::SeedKingdomList(const Lines& list, int32_t count, bool isCache)
{
    SeedList(CHAT_TYPE::KINGDOM, ChatNotification::UPDATE_CHAT_KINGDOM, list, count, isCache);
}

void ChatProxy::SeedAllianceList(const Lines& list, int32_t count, bool isCache)
{
    SeedList(CHAT_TYPE::ALLIANCE, ChatNotification::UPDATE_CHAT_ALLIANCE, list, count, isCache);
}

void ChatProxy::SeedCrossList(const Lines& list, int32_t count, bool isCache)
{
    SeedList(CHAT_TYPE::CROSS, ChatNotification::UPDATE_CHAT_CROSS, list, count, isCache);
    // From here on GetChatCacheList answers for the cross channel from the cache instead of asking
    // the server.
    if (CrossShown())
        isRequestServerCrossData = true;
}

void ChatProxy::SeedAllianceDynamic(const Lines& list, int32_t count, int32_t page)
{
    Send(std::make_shared<ChatNotification>(ChatNotification::UPDATE_ALLIANCE_DYNAMIC, Convert(list, CHAT_TYPE::ALLIANCE_DYNAMIC), count, page));
}

// With isCache false the lines are announced while the stored list and count stay as they were.
// The count is the caller's total and need not equal the number of lines.
void ChatProxy::SeedList(CHAT_TYPE type, std::string_view name, const Lines& list, int32_t count, bool isCache)
{
    ZRView::ChatList lines = Convert(list, type);
    // The notification gets its own copy of the list, since lines is moved into the cache below.
    Send(std::make_shared<ChatNotification>(name, lines, count));
    if (isCache) {
        _cacheList[static_cast<int32_t>(type)] = std::move(lines);
        _chatCount[static_cast<int32_t>(type)] = count;
    }
}

// Reads without sending anything, unlike the overload that takes a CHAT_TYPE. The result refers to
// the live cache, so a later push changes it; a channel with no entry gives the shared empty list.
const ZRView::ChatList& ChatProxy::GetChatCacheList(int32_t type) const
{
    static const ZRView::ChatList none;
    auto it = _cacheList.find(type);
    return it == _cacheList.end() ? none : it->second;
}

int32_t ChatProxy::GetMsgCount(int32_t type) const
{
    auto it = _chatCount.find(type);
    return it == _chatCount.end() ? 0 : it->second;
}

// Sends the cached list as a notification. An int32_t argument picks the other overload, which
// just returns the list.
void ChatProxy::GetChatCacheList(CHAT_TYPE type)
{
    // Until a cross list has been seeded, the server is asked and nothing is sent from here;
    // SeedCrossList announces the lines when they come.
    if (type == CHAT_TYPE::CROSS && !isRequestServerCrossData) {
        if (auto net = NetProxy::Instance())
            net->OnGetChatCache(cross());
        return;
    }
    std::string_view name;
    switch (type) {
    case CHAT_TYPE::KINGDOM: name = ChatNotification::UPDATE_CHAT_KINGDOM; break;
    case CHAT_TYPE::ALLIANCE: name = ChatNotification::UPDATE_CHAT_ALLIANCE; break;
    case CHAT_TYPE::CROSS: name = ChatNotification::UPDATE_CHAT_CROSS; break;
    default: return;
    }
    const int32_t channel = static_cast<int32_t>(type);
    // The [] lookups create missing entries, so a channel not seeded yet sends an empty list with
    // a count of 0, and its page still gets an update.
    Send(std::make_shared<ChatNotification>(name, _cacheList[channel], _chatCount[channel]));
}

// Resets the lines in place, so pages holding the same objects are affected too.
void ChatProxy::ResetPartionData()
{
    std::vector<int32_t> channels { kingdom(), alliance() };
    if (CrossShown())
        channels.push_back(cross());
    for (int32_t channel : channels)
        for (const auto& vo : _cacheList[channel])
            if (vo)
                vo->ResetData();
}

// The count goes on rising when the cache is full: with a total of 500, the next line makes it
// 501, while the list drops one line and takes one.
void ChatProxy::PushChatCacheList(int32_t chat_type, const std::shared_ptr<ZRView::ChatVO>& vo)
{
    auto& cache = _cacheList[chat_type];
    ++_chatCount[chat_type];
    // Done before the insert, so that the list does not grow past CACHE_CAPACITY.
    if (cache.size() >= static_cast<size_t>(CACHE_CAPACITY))
        cache.pop_back(); // the oldest line: the list runs newest first
    cache.insert(cache.begin(), vo);
    Send(std::make_shared<ChatNotification>(ChatNotification::ADD_CHAT_MSG, vo));
}

void ChatProxy::SeedSystemMsg(const ZRServer::ChatServerVO&) { }

void ChatProxy::SeedKingdomMsg(const ZRServer::ChatServerVO& msg)
{
    auto vo = Convert(msg, CHAT_TYPE::KINGDOM);
    // A broadcast line appears twice: as a broadcast reading "title: message", and below as an
    // ordinary line of the kingdom channel.
    if (vo->isBroadcast)
        if (auto broadcasts = BroadcastProxy::Instance())
            broadcasts->ShowBroadcast(BroadCastVO(vo->chatTitle + ": " + vo->chatMSG(), -1, -1));
    PushChatCacheList(kingdom(), vo);
}

void ChatProxy::SeedAllianceMsg(const ZRServer::ChatServerVO& msg) { PushChatCacheList(alliance(), Convert(msg, CHAT_TYPE::ALLIANCE)); }

void ChatProxy::SeedCrossMsg(const ZRServer::ChatServerVO& msg) { PushChatCacheList(cross(), Convert(msg, CHAT_TYPE::CROSS)); }

// Goes straight to the listeners and changes neither the cache nor the count.
void ChatProxy::SeedAllianceDynMsg(const ZRServer::ChatServerVO& msg)
{
    Send(std::make_shared<ChatNotification>(ChatNotification::ADD_ALLIANCE_DYNAMIC, Convert(msg, CHAT_TYPE::ALLIANCE_DYNAMIC)));
}
