#pragma once
#include "game/social/mail/MessageSummaryVO.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

class MessageList;

// The mailbox's controller: opens rows in their templates, keeps the tab badges on the
// store's unread counts and the list on the store's downloads.
class MessageListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MessageListMediator";
    explicit MessageListMediator(const std::shared_ptr<MessageList>& view);

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void UpdateMailCount();
    void OnClickMessage(const ZRClient::MessageSummaryPtr& row);
    void OnCreateMessage();

private:
    std::shared_ptr<MessageList> View() const;
};
