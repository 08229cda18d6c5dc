/*
 * Carries board data to its listeners, either as a page of comments with a total or as one
 * comment. The constructor used decides which fields are filled; the others keep their empty
 * defaults.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "game/alliance/AllianceComment.h"
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// A page of an alliance's board, or one comment that changed.
class AllianceCommentNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view ALLIANCE_COMMENT_LIST = "alliance_comment_list";
    static constexpr std::string_view ALLIANCE_CHANGE_COMMENT = "alliance_change_comment";

    // total counts the whole board, not this page; the board compares it with what it has loaded.
    AllianceCommentNotification(std::string_view name, std::vector<ZRClient::AllianceCommentPtr> list, int32_t total)
        : Notification(name), comment_list(std::move(list)), commentTotal(total)
    {
    }
    AllianceCommentNotification(std::string_view name, ZRClient::AllianceCommentPtr comment)
        : Notification(name), allianceComment(std::move(comment))
    {
    }

    std::vector<ZRClient::AllianceCommentPtr> comment_list;
    int32_t commentTotal { 0 };
    // Null in a notification built from a list.
    ZRClient::AllianceCommentPtr allianceComment;
};
