/*
 * Turns server chat lines into the views' records, sends them out as notifications and keeps a
 * cache per channel. A history reply runs through SeedList, which replaces a channel's cache when
 * asked to; a pushed line runs through SeedMsg, which adds to it. Alliance events take the same
 * conversion but bypass the cache.
 */
#include "game/social/ChatProxy.h"
#include "core/mvc/Facade.h"
#include "game/social/ChatNotification.h"
#include "net/records/PushRecords.h"
#include <string>
#include <utility>

namespace {

// Keeps the order of the list and gives one new record per line; the channel number is stored in
// each record.
ZRView::ChatList Convert(const ChatProxy::Lines& list, CHAT_TYPE type)
{
    // Alliance titles carry no tag.
    const bool tagged = type == CHAT_TYPE::KINGDOM || type == CHAT_TYPE::CROSS;
    ZRView::ChatList lines;
    lines.reserve(list.size());
    for (const auto& line : list)
        lines.push_back(std::make_shared<ZRView::ChatVO>(line, static_cast<int32_t>(type), tagged ? line.alliance_name : std::string()));
    return lines;
}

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
}

void ChatProxy::SeedAllianceDynamic(const Lines& list, int32_t count)
{
    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<ChatNotification>(ChatNotification::UPDATE_ALLIANCE_DYNAMIC, Convert(list, CHAT_TYPE::ALLIANCE_DYNAMIC), count));
}

const ZRView::ChatList& ChatProxy::GetChatCacheList(int32_t type) const
{
    // Static, because the result is a reference that must outlive the call; an unknown type gets
    // this list and adds no entry to the cache.
    static const ZRView::ChatList none;
    auto it = m_cacheList.find(type);
    return it == m_cacheList.end() ? none : it->second;
}

int32_t ChatProxy::GetMsgCount(int32_t type) const
{
    auto it = m_chatCount.find(type);
    return it == m_chatCount.end() ? 0 : it->second;
}

void ChatProxy::SeedList(CHAT_TYPE type, std::string_view name, const Lines& list, int32_t count, bool isCache)
{
    ZRView::ChatList lines = Convert(list, type);
    // Sent before the cache is replaced, so a handler running inside this call still reads the old
    // cache. The move below must stay after it, since it empties lines.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(name, lines, count));
    if (isCache) {
        m_cacheList[static_cast<int32_t>(type)] = std::move(lines);
        m_chatCount[static_cast<int32_t>(type)] = count;
    }
}

void ChatProxy::SeedSystemMsg(const ZRServer::ChatServerVO&) { }

void ChatProxy::SeedKingdomMsg(const ZRServer::ChatServerVO& msg) { SeedMsg(CHAT_TYPE::KINGDOM, msg); }

void ChatProxy::SeedAllianceMsg(const ZRServer::ChatServerVO& msg) { SeedMsg(CHAT_TYPE::ALLIANCE, msg); }

void ChatProxy::SeedCrossMsg(const ZRServer::ChatServerVO& msg) { SeedMsg(CHAT_TYPE::CROSS, msg); }

void ChatProxy::SeedAllianceDynMsg(const ZRServer::ChatServerVO& msg)
{
    auto lines = Convert({ msg }, CHAT_TYPE::ALLIANCE_DYNAMIC);
    if (lines.empty())
        return;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(ChatNotification::ADD_ALLIANCE_DYNAMIC, lines.front()));
}

void ChatProxy::SeedMsg(CHAT_TYPE type, const ZRServer::ChatServerVO& msg)
{
    auto lines = Convert({ msg }, type);
    if (lines.empty())
        return;
    // Here the cache and count change before the notification, so a handler already finds the new
    // line in them. The count is the channel's total and not the cache's size: 20 cached lines of
    // 300 become 21 of 301.
    auto& cache = m_cacheList[static_cast<int32_t>(type)];
    cache.insert(cache.begin(), lines.front());
    ++m_chatCount[static_cast<int32_t>(type)];
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(ChatNotification::ADD_CHAT_MSG, lines.front()));
}
