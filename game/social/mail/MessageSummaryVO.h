#pragma once
#include "core/records/ZRClientVO.h"
#include "game/social/mail/MessageContentVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRClient {

// One row of the mail list: one mail, or every mail of a grouped type (a conversation,
// the gathering reports, ...), newest first. What the row shows is its first mail's.
class MessageSummaryVO final : public ZRClientVO {
public:
    bool isCheck { false };
    bool showDelete { false };

    void SetContent(std::vector<MessageContentPtr> contents) { m_contents = std::move(contents); }
    const std::vector<MessageContentPtr>& contentList() const { return m_contents; }

    // The first mail's; 0, false or empty text for a row without mail.
    int64_t type() const;
    bool isNew() const;
    std::string msgIco() const;
    bool hasReward() const;
    bool hasCollect() const;
    int64_t LeftTime() const;
    std::string summaryTitle() const;
    std::string summary() const;
    std::string formatTime() const;
    std::string headbg() const;

    // The row stands for all stored mails of its type.
    bool IsGrouped() const;
    static bool IsGroupedType(int64_t type);
    // The stored mails of the row's type that are unread and not the player's own.
    int32_t unReadGroupCount() const;
    // Marks the row's records read, in memory only.
    void readAll();

private:
    const MessageContentVO* First() const { return m_contents.empty() ? nullptr : m_contents.front().get(); }

    std::vector<MessageContentPtr> m_contents;
};

using MessageSummaryPtr = std::shared_ptr<MessageSummaryVO>;

}
