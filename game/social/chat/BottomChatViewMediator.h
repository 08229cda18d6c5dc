#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

class BottomChatView;

// The bottom chat strip's mediator: pushed lines (a blocked sender's left out), the chat
// cache and block-list changes, and the cross-kingdom channel opening or closing.
class BottomChatViewMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "BottomChatViewMediator";

    explicit BottomChatViewMediator(const std::shared_ptr<BottomChatView>& view);
    std::shared_ptr<BottomChatView> View() const { return m_view.Get(); }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // Channels 1, 2 and 6 from the chat cache, without blocked senders.
    void RefreshMsg();

private:
    engine::Weak<BottomChatView> m_view;
};
