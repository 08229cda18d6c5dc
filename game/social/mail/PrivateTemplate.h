#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/list/ListEvent.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
}
namespace ZRClient {
class PrivateContent;
}
class ChatEmojiPanel;
class ChatMessageListItem;
class IListItem;
class IosNativeInput;
class ListViewItemMoreLoading;
class PrivateMessageTooltipMenu;
class ZRListView;

// One private conversation in the mailbox: the bubbles of its mails, newest on top and ten
// older ones a page, with a reply field, its send button and the emoji picker. Tooltip
// menus of its rows draw above its list by moving under it while they are open. While a
// reply is under way the button stays off, until the next mail sync or SEND_TIME_OUT ticks.
class PrivateTemplate final : public engine::Cloneable<PrivateTemplate, BaseMessageContentTemplate> {
public:
    static constexpr int SEND_TIME_OUT = 15;
    static constexpr float MORE_HEIGHT = 120;
    static constexpr float MORE_SPINNER_X = 524;
    static constexpr std::string_view ROW_TYPE = "ChatMessageListItem";

    // The bubble's source text, mail id as decimal text and sender's language.
    ListEvent<const std::vector<std::string>&> OnTranslationMsgHandler;
    engine::Weak<ChatMessageListItem> leftItemTemplate;
    engine::Weak<ChatMessageListItem> rightItemTemplate;
    engine::Weak<ListViewItemMoreLoading> itemMoreTemplate;
    engine::Weak<ZRListView> listView;
    engine::Weak<engine::UIInput> txtContent;
    engine::Weak<engine::UIButton> btnSend;
    engine::Weak<engine::UILabel> lblSend;
    engine::Weak<ChatEmojiPanel> emojiPanel;
    engine::Weak<IosNativeInput> iosNativeInput;
    std::vector<ZRClient::MessageContentPtr> privateList;
    int64_t type { 0 };
    int32_t totalCount { 0 };
    int32_t currentPage { 1 };
    engine::Weak<ChatMessageListItem> itemTemp;
    bool isSending { false };
    float resButtonLocalPosX { 0 };
    int sendCount { 0 };
    ListEvent<const std::shared_ptr<PrivateMessageTooltipMenu>&> OnShowTooltipMenu;
    ListEvent<const std::shared_ptr<ZRClient::PrivateContent>&> OnBlockPlayer;

    void Show(const ZRClient::MessageSummaryPtr& summary) override;
    int64_t GetMessageType() const { return type; }

    // Bound to the template's controls.
    void OnSend();
    void OnClear();
    void DisplayEmojiPanel();
    void HideEmojiPanel();
    void ClickEmoji(const std::string& spriteName);
    void InitIOSInput();

    // Sent upwards by the rows.
    void ShowPrivateMessageTooltipMenuMessage(const std::shared_ptr<PrivateMessageTooltipMenu>& menu);
    void PrivateMessageBlockMessage(const std::shared_ptr<ZRClient::PrivateContent>& mail);
    void ClickChatMsgHead(int32_t playerId);
    void ClickTranslation(const std::vector<std::string>& args);
    void UpdateMessageHeight();

    // Called by the mediator.
    void UpdateSend(bool sending);
    // The first loaded mail with that id gets the translation; the list reloads either way.
    void UpdateTranslation(int64_t id, const std::string& text);

    // The list's callbacks.
    int GetTotalNum(ZRListView& list) const;
    float GetHeight(int index) const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    // The next page appended.
    void ListEndHandler();

    // The repeating calls.
    void UpdateSearching();
    void UpdateTime();

    void Awake() override;
    void OnDisable() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "PrivateTemplate"; }

private:
    bool HasMore() const { return static_cast<int32_t>(privateList.size()) < totalCount; }
    std::shared_ptr<ZRClient::PrivateContent> MailAt(int index) const;
    void Reload();
};
