#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/social/chat/ChatVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/pages/PageEvent.h"
#include "ui/pages/TabPanel.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ChatAllianceView;
class ChatCrossView;
class ChatKingdomView;
class ChatView;
class PrivateMessageTooltipMenu;
struct _chatLoadMoreVO;
struct _chatSendVO;

// The chat dialog's content: the channel tabs and their views. It slides in, fills its
// pages from the chat cache once in place, and slides out before the window closes.
// Tooltip menus of its rows draw above its lists by moving under it while they are open.
class ChatNavigation final : public ZRContent {
public:
    static constexpr std::string_view TAB_KINGDOM = "TAB_KINGDOM";
    static constexpr std::string_view TAB_ALLIANCE = "TAB_ALLIANCE";
    static constexpr std::string_view TAB_CROSS = "TAB_CROSS";
    static constexpr float TWEEN_TIME = 0.15f;
    static constexpr int TAB_COLOR_TYPE = 2;

    PageEvent<int32_t, const std::string&, const std::shared_ptr<engine::SceneObject>&> OnSendMsg;
    PageEvent<int32_t, int32_t, const std::shared_ptr<engine::SceneObject>&> OnLoadMoreChatList;
    PageEvent<const std::vector<std::string>&> OnTranslation;
    PageEvent<> OnNoticeBottom;
    PageEvent<> OnGetChatList;
    engine::Weak<TabPanel> tabPage;
    engine::Weak<ChatAllianceView> allianceView;
    engine::Weak<ChatKingdomView> kingdomView;
    engine::Weak<ChatCrossView> crossViewTemplate;
    engine::Weak<ChatCrossView> crossView;
    engine::Weak<engine::UILabel> lblJoinAllianceTips;
    engine::Weak<engine::UILabel> lblJoin;
    int currentIndex { -1 };
    engine::Weak<ChatView> currentChatView;
    std::string defaultDraftInputMessaage;
    bool isReverse { false };
    PageEvent<const std::shared_ptr<ZRView::ChatVO>&> OnBlockPlayer;
    PageEvent<const std::shared_ptr<PrivateMessageTooltipMenu>&> OnShowTooltipMenu;

    void initData(int32_t Tab, const std::string& defaultMessage);
    void HandleAnimation();
    void OnFinish();
    void OnClose();
    void onTabPage(int index, const TabPanel::PageId& tabName);
    void RefreshMsgNofity();
    void AddMsgNotify(int32_t channel);
    void onLock() { }

    // The upward messages of the pages and rows.
    void SendChatMsg(const std::shared_ptr<_chatSendVO>& vo);
    void LoadMoreChatList(const std::shared_ptr<_chatLoadMoreVO>& vo);
    void ClickTranslation(const std::vector<std::string>& args);
    void OnShowBottomChat();
    void ChatCellBlockMessage(const std::shared_ptr<ZRView::ChatVO>& vo);
    void ShowChatCellTooltipMenuMessage(const std::any& menu);

    // The page of channel 1, 2 or 6; null for another or a missing one.
    std::shared_ptr<ChatView> ViewOf(int32_t channel) const;
    std::shared_ptr<engine::SceneObject> WindowObject() const;

    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ChatNavigation"; }
    bool WantsUpdate() const override { return false; }

private:
    // The tab's channel's page, opened and made current.
    void OpenChannel(int index, int32_t channel, const std::shared_ptr<ChatView>& view);
    void SetMark(std::string_view tab, bool shown);
    void HideWindow();
    void RemoveTweens();

    int m_toggleToken { 0 };
    bool m_built { false };
};
