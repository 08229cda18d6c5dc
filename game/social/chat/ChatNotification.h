#pragma once
#include "core/mvc/Notification.h"
#include "game/social/chat/ChatVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// What changed in chat: a line, a channel's lines with its total count (and page), the cross
// channel opening, or a translation of a line (its text with the caller's tag and type).
class ChatNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view ADD_CHAT_MSG = "ADD_CHAT_MSG";
    static constexpr std::string_view ADD_ALLIANCE_DYNAMIC = "ADD_ALLIANCE_DYNAMIC";
    static constexpr std::string_view UPDATE_CHAT_KINGDOM = "UPDATE_CHAT_KINGDOM";
    static constexpr std::string_view UPDATE_CHAT_ALLIANCE = "UPDATE_CHAT_ALLIANCE";
    static constexpr std::string_view UPDATE_CHAT_CROSS = "UPDATE_CHAT_CROSS";
    static constexpr std::string_view UPDATE_ALLIANCE_DYNAMIC = "UPDATE_ALLIANCE_DYNAMIC";
    static constexpr std::string_view REFRESH_CHAT_MSG = "REFRESH_CHAT_MSG";
    static constexpr std::string_view UPDATE_TRANSLATION_MSG = "UPDATE_TRANSLATION_MSG";
    static constexpr std::string_view ACTIVE_CROSS_CHANNEL = "ACTIVE_CROSS_CHANNEL";

    explicit ChatNotification(std::string_view name) : Notification(name) { }
    ChatNotification(std::string_view name, bool firstActive) : Notification(name), isFirstActive(firstActive) { }
    ChatNotification(std::string_view name, std::shared_ptr<ZRView::ChatVO> line) : Notification(name), vo(std::move(line)) { }
    ChatNotification(std::string_view name, ZRView::ChatList lines, int32_t count, int32_t listPage = 0)
        : Notification(name), chatList(std::move(lines)), maxCount(count), page(listPage)
    {
    }
    ChatNotification(std::string_view name, std::string text, std::string lineTag, int32_t lineType)
        : Notification(name), msg(std::move(text)), tag(std::move(lineTag)), type(lineType)
    {
    }

    std::shared_ptr<ZRView::ChatVO> vo;
    ZRView::ChatList chatList;
    int32_t maxCount { 0 };
    // The page the lines are of, counted from the newest.
    int32_t page { 0 };
    bool isFirstActive { false };
    std::string msg, tag;
    int32_t type { 0 };
};
