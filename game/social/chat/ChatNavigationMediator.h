#pragma once
#include "engine/SceneObject.h"
#include "game/social/chat/ChatVO.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ChatNavigation;
class PrivateMessageTooltipMenu;

// The chat dialog's controller: lines, pages and translations from the chat model reach
// the channel pages; what the pages raise goes to the server or the block list.
class ChatNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ChatNavigationMediator";
    explicit ChatNavigationMediator(const std::shared_ptr<ChatNavigation>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;

    void SendMsg(int32_t code, const std::string& text, const std::shared_ptr<engine::SceneObject>& trigger);
    void LoadMoreChatListByPage(int32_t channel, int32_t page, const std::shared_ptr<engine::SceneObject>& trigger);
    void TranslationMsg(const std::vector<std::string>& data);
    void OnBlockPlayer(const std::shared_ptr<ZRView::ChatVO>& record);
    void HandleOnShowTooltipMenu(const std::shared_ptr<PrivateMessageTooltipMenu>& menu);
    void OnGetChatList();
    void OnNoticeBottom();

private:
    std::shared_ptr<ChatNavigation> View() const;
    engine::Weak<ChatNavigation> m_view;
    std::vector<int> m_tokens;
};
