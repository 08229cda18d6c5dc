#pragma once
#include "core/mvc/Proxy.h"
#include "game/social/CHAT_TYPE.h"
#include "game/social/ChatVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ChatServerVO;
}

// The chat channels and their cache: the newest lines of the kingdom, alliance and
// cross-kingdom channels with each channel's total count of lines. Nothing of chat is
// stored on the device. So far it takes the history replies; the pushed lines come with
// the chat views.
class ChatProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ChatProxy";
    ChatProxy() : Proxy(NAME) { }
    static std::shared_ptr<ChatProxy> Instance() { return FindRegistered<ChatProxy>(NAME); }

    using Lines = std::vector<ZRServer::ChatServerVO>;

    // A channel's lines of a history reply, in the server's order: "UPDATE_CHAT_KINGDOM",
    // "UPDATE_CHAT_ALLIANCE" or "UPDATE_CHAT_CROSS" with them and the total count; with
    // isCache they and the count replace the channel's cache.
    void SeedKingdomList(const Lines& list, int32_t count, bool isCache);
    void SeedAllianceList(const Lines& list, int32_t count, bool isCache);
    void SeedCrossList(const Lines& list, int32_t count, bool isCache);
    // The alliance's event lines: "UPDATE_ALLIANCE_DYNAMIC" with them; never cached.
    void SeedAllianceDynamic(const Lines& list, int32_t count);

    // Pushed lines. A system line is taken and dropped; a kingdom, alliance or
    // cross-kingdom line goes in front of its channel's cache and out as "ADD_CHAT_MSG";
    // an alliance event line goes out as "ADD_ALLIANCE_DYNAMIC" and is not cached.
    void SeedSystemMsg(const ZRServer::ChatServerVO& msg);
    void SeedKingdomMsg(const ZRServer::ChatServerVO& msg);
    void SeedAllianceMsg(const ZRServer::ChatServerVO& msg);
    void SeedCrossMsg(const ZRServer::ChatServerVO& msg);
    void SeedAllianceDynMsg(const ZRServer::ChatServerVO& msg);
    // The cached lines of channel 1, 2 or 6, newest first; empty for the others.
    const ZRView::ChatList& GetChatCacheList(int32_t type) const;
    int32_t GetMsgCount(int32_t type) const;

private:
    void SeedMsg(CHAT_TYPE type, const ZRServer::ChatServerVO& msg);
    void SeedList(CHAT_TYPE type, std::string_view name, const Lines& list, int32_t count, bool isCache);

    std::map<int32_t, ZRView::ChatList> m_cacheList { { 1, {} }, { 2, {} }, { 6, {} } };
    std::map<int32_t, int32_t> m_chatCount { { 1, 0 }, { 2, 0 }, { 6, 0 } };
};
