#pragma once
#include "core/mvc/Proxy.h"
#include "game/social/chat/CHAT_TYPE.h"
#include "game/social/chat/ChatVO.h"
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
// stored on the device.
class ChatProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ChatProxy";
    // A pushed line never makes a cached list longer; a seeded list is kept as it came.
    static constexpr int32_t CACHE_CAPACITY = 20;

    ChatProxy() : Proxy(NAME) { }
    static std::shared_ptr<ChatProxy> Instance() { return FindRegistered<ChatProxy>(NAME); }

    using Lines = std::vector<ZRServer::ChatServerVO>;

    static constexpr int32_t system() { return static_cast<int32_t>(CHAT_TYPE::SYSTEM); }
    static constexpr int32_t kingdom() { return static_cast<int32_t>(CHAT_TYPE::KINGDOM); }
    static constexpr int32_t alliance() { return static_cast<int32_t>(CHAT_TYPE::ALLIANCE); }
    static constexpr int32_t cross() { return static_cast<int32_t>(CHAT_TYPE::CROSS); }

    // The channel the player looks at, and the one with unseen lines (the views set them).
    CHAT_TYPE currentChatType { CHAT_TYPE::KINGDOM };
    CHAT_TYPE notifyChatType { CHAT_TYPE::NONE };
    // A cross-kingdom list came while the cross-kingdom channel was shown.
    bool isRequestServerCrossData { false };

    // A channel's lines of a history reply, in the server's order: "UPDATE_CHAT_KINGDOM",
    // "UPDATE_CHAT_ALLIANCE" or "UPDATE_CHAT_CROSS" with them and the total count; with
    // isCache they and the count replace the channel's cache.
    void SeedKingdomList(const Lines& list, int32_t count, bool isCache);
    void SeedAllianceList(const Lines& list, int32_t count, bool isCache);
    void SeedCrossList(const Lines& list, int32_t count, bool isCache);
    // The alliance's event lines of one page (0 the newest): "UPDATE_ALLIANCE_DYNAMIC" with
    // them and the page; never cached.
    void SeedAllianceDynamic(const Lines& list, int32_t count, int32_t page = 0);

    // Pushed lines. A system line is taken and dropped; a kingdom, alliance or
    // cross-kingdom line goes in front of its channel's cache and out as "ADD_CHAT_MSG"
    // (a kingdom broadcast also as a banner); an alliance event line goes out as
    // "ADD_ALLIANCE_DYNAMIC" and is not cached.
    void SeedSystemMsg(const ZRServer::ChatServerVO& msg);
    void SeedKingdomMsg(const ZRServer::ChatServerVO& msg);
    void SeedAllianceMsg(const ZRServer::ChatServerVO& msg);
    void SeedCrossMsg(const ZRServer::ChatServerVO& msg);
    void SeedAllianceDynMsg(const ZRServer::ChatServerVO& msg);

    // The count rises by one, the line goes in front (the 20th dropped from a full list),
    // then "ADD_CHAT_MSG".
    void PushChatCacheList(int32_t chat_type, const std::shared_ptr<ZRView::ChatVO>& vo);

    // The cached list itself of channel 1, 2 or 6; empty for the others.
    const ZRView::ChatList& GetChatCacheList(int32_t type) const;
    int32_t GetMsgCount(int32_t type) const;
    // Announces a cached channel again (its list object and count); the cross-kingdom
    // channel asks the server first while it has no list of it.
    void GetChatCacheList(CHAT_TYPE type);
    // The cached lines no longer show or await their translations.
    void ResetPartionData();

private:
    void SeedList(CHAT_TYPE type, std::string_view name, const Lines& list, int32_t count, bool isCache);

    // Channels 1, 2 and 6 only.
    std::map<int32_t, ZRView::ChatList> _cacheList { { 1, {} }, { 2, {} }, { 6, {} } };
    std::map<int32_t, int32_t> _chatCount { { 1, 0 }, { 2, 0 }, { 6, 0 } };
};
