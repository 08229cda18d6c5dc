#pragma once
#include "game/social/mail/MessageSummaryVO.h"

// What the mailbox asks of every mail template: show this row.
class IMessageContentTemplate {
public:
    virtual ~IMessageContentTemplate() = default;
    virtual void Show(const ZRClient::MessageSummaryPtr& message) = 0;
};
