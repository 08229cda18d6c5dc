#pragma once
#include "core/mvc/Mediator.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class PrivateContent;
}
class PrivateMessageTooltipMenu;
class PrivateTemplate;

// The conversation's controller: brings the list up to the store after each mail sync,
// sends the bubbles' translations and hands them back, and answers the tooltip menu's
// block state and block choice from the block list.
class PrivateTemplateMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "PrivateTemplateMediator";
    explicit PrivateTemplateMediator(const std::shared_ptr<PrivateTemplate>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    // The first page read again and shown, and marked read.
    void UpdateMessage();
    // A translation reply: its tag is a mail id, or another list's (a chat line's).
    void UpdateTranslation(const std::string& tag, const std::string& text);
    void HandleOnShowTooltipMenu(const std::shared_ptr<PrivateMessageTooltipMenu>& menu);
    void OnBlockPlayer(const std::shared_ptr<ZRClient::PrivateContent>& mail);
    void TranslationMsg(const std::vector<std::string>& args);

private:
    std::shared_ptr<PrivateTemplate> View() const;

    std::weak_ptr<PrivateTemplate> m_view;
    int m_onShowTooltipMenu { 0 };
    int m_onBlockPlayer { 0 };
    int m_onTranslation { 0 };
};
