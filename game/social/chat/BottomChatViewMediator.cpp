/*
 * Carries chat notifications to the strip. A new line goes to it on its own, while a refresh or a
 * block-list change hands over all three channels again from the cache. Both paths leave out
 * blocked senders when the block list is registered. The view is held weakly, so once the strip is
 * gone the handlers do nothing.
 */
#include "game/social/chat/BottomChatViewMediator.h"
#include "game/social/chat/BlackListNotification.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"

BottomChatViewMediator::BottomChatViewMediator(const std::shared_ptr<BottomChatView>& view) : Mediator(NAME, view), m_view(view) { }

ZR::MVC::NotificationInterests BottomChatViewMediator::ListNotificationInterests()
{
    // The handlers capture this, so they may only run while the mediator is alive.
    return {
        { ChatNotification::ADD_CHAT_MSG,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto chat = std::dynamic_pointer_cast<ChatNotification>(n);
                auto view = View();
                if (!chat || !chat->vo || !view)
                    return;
                // Without a block list the line is shown rather than dropped.
                auto blocks = BlockListProxy::Instance();
                if (blocks && blocks->IsPlayerBlocked(chat->vo->player_id))
                    return;
                view->AddMsg(chat->vo);
            } },
        { BlackListNotification::REFRESH_MESSAGE_BLACK_LIST, [this](const ZR::MVC::NotificationPtr&) { RefreshMsg(); } },
        { ChatNotification::REFRESH_CHAT_MSG, [this](const ZR::MVC::NotificationPtr&) { RefreshMsg(); } },
        { ChatNotification::ACTIVE_CROSS_CHANNEL,
            [this](const ZR::MVC::NotificationPtr& n) {
                // A notification of another type still reaches the strip, just not as a first
                // activation.
                auto chat = std::dynamic_pointer_cast<ChatNotification>(n);
                if (auto view = View())
                    view->ActiveCrossUI(chat && chat->isFirstActive);
            } },
    };
}

void BottomChatViewMediator::RefreshMsg()
{
    auto view = View();
    auto chat = ChatProxy::Instance();
    if (!view || !chat)
        return;
    auto blocks = BlockListProxy::Instance();
    // The filter runs over the whole cached list before the strip receives it, so a blocked line
    // doesn't take one of the two places a channel has there.
    for (int32_t channel : { ChatProxy::kingdom(), ChatProxy::alliance(), ChatProxy::cross() }) {
        const auto& cached = chat->GetChatCacheList(channel);
        view->UpdateData(blocks ? blocks->FilterBlockedPlayers(cached) : cached, channel);
    }
}
