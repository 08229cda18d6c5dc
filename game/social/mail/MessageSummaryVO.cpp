/*
 * Answers what a mail list row shows by passing each question to its first record, with a neutral
 * value when there is none. The unread number is the exception: it is asked of the mailbox by the
 * row's type, so it covers stored mails the row does not hold.
 */
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageProxy.h"

namespace ZRClient {

int64_t MessageSummaryVO::type() const { return First() ? First()->type : 0; }
bool MessageSummaryVO::isNew() const { return First() && First()->isNew(); }
std::string MessageSummaryVO::msgIco() const { return First() ? First()->msgIco() : std::string(); }
bool MessageSummaryVO::hasReward() const { return First() && First()->hasReward(); }
bool MessageSummaryVO::hasCollect() const { return First() && First()->hasCollect(); }
int64_t MessageSummaryVO::LeftTime() const { return First() ? First()->LeftTime() : 0; }
std::string MessageSummaryVO::summaryTitle() const { return First() ? First()->SummaryTitle() : std::string(); }
std::string MessageSummaryVO::summary() const { return First() ? First()->summary() : std::string(); }
std::string MessageSummaryVO::formatTime() const { return First() ? First()->formatTime() : std::string(); }
std::string MessageSummaryVO::headbg() const { return First() ? First()->headbg() : std::string(); }

// The three report types here are the ones that lead REPORT_TYPES in the mailbox queries; the two
// lists have to change together.
bool MessageSummaryVO::IsGroupedType(int64_t type)
{
    return type == MessageContentType::GATHERING || type == MessageContentType::VIEWTOWER_ATTACKED
        || type == MessageContentType::VIEWTOWER_DESTROYED || type == MessageContentType::ALLIANCE_TOALL
        || type > MessageContentType::MIN_PM_RELATION_ID;
}

bool MessageSummaryVO::IsGrouped() const { return IsGroupedType(type()); }

int32_t MessageSummaryVO::unReadGroupCount() const
{
    auto mailbox = MessageProxy::Instance();
    return mailbox ? mailbox->GetUnReadMessageCountByType(type()) : 0;
}

void MessageSummaryVO::readAll()
{
    // The stored status is untouched, so unReadGroupCount does not change through this.
    for (const auto& content : m_contents)
        if (content)
            content->status = 2;
}

}
