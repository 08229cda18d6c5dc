#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/mail/MessageViewTab.h"
#include "ui/frame/IWindowBackPanel.h"
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TweenPosition;
class UIButton;
class UILabel;
class UISprite;
class UIToggle;
}
class BaseMessageContentTemplate;
class IListItem;
class ListViewItemMoreLoading;
class MessageContent;
class MessageListItem;
class SearchPlayer;
class SendMessage;
class ZRListView;

// The mailbox ("messagelist" in "messagedialog"): four tabs over one paged list of rows,
// an edit mode that reads or deletes several rows at once, and a content area that shows
// one mail in the template of its type. While a mail shows, its back button (and the
// device's back key) returns to the list.
class MessageList final : public engine::Cloneable<MessageList, ZRContent> {
public:
    static constexpr std::string_view TEMPLATE_ROOT = "Prefabs/UI/Message/";
    static constexpr float ROW_HEIGHT = 142;
    static constexpr float FOOTER_HEIGHT = 130;
    static constexpr float FOOTER_SPINNER_X = 462;
    static constexpr int BADGE_PADDING = 26;

    struct Tab {
        engine::Weak<engine::UIToggle> toggle;
        engine::Weak<engine::UILabel> name;
        engine::Weak<engine::UILabel> count;
        engine::Weak<engine::UISprite> countBg;
        engine::Weak<engine::SceneObject> countTip;
    };
    Tab tabNews, tabReports, tabMonster, tabMail;
    engine::Weak<ZRListView> listView;
    engine::Weak<MessageListItem> itemTemplate;
    engine::Weak<ListViewItemMoreLoading> itemMoreTemplate;
    engine::Weak<engine::SceneObject> noMessage;
    engine::Weak<engine::UIButton> btnBack;
    engine::Weak<engine::SceneObject> listGroup;
    engine::Weak<MessageContent> content;
    engine::Weak<engine::SceneObject> bg;
    engine::Weak<engine::UIButton> btnNew;
    engine::Weak<engine::UILabel> lblNew;
    engine::Weak<SearchPlayer> searchPlayer;
    engine::Weak<SendMessage> sendMessage;
    engine::Weak<engine::SceneObject> editGroup;
    engine::Weak<engine::TweenPosition> editTween;
    engine::Weak<engine::UILabel> lblDelete;
    engine::Weak<engine::UILabel> lblRead;
    engine::Weak<engine::UIToggle> cbxEdit;
    engine::Weak<engine::UILabel> lblAll;

    std::function<void(const ZRClient::MessageSummaryPtr&)> ClickMessageHandler;
    std::function<void()> OnCreateMessageHandler;
    std::vector<ZRClient::MessageSummaryPtr> selectIds;
    std::map<int64_t, std::shared_ptr<BaseMessageContentTemplate>> templateDic;
    MessageViewTab currentTab { MessageViewTab::NONE };
    std::vector<ZRClient::MessageSummaryPtr> messageList;
    int32_t totalCount { 0 };
    int32_t currentPage { 1 };
    bool editMode { false };
    bool init { false };

    // The translation key of a tab's name and title.
    static std::string_view TitleKey(MessageViewTab tab);

    void ShowViewTab(MessageViewTab tab);
    void ShowMessageListByTab(MessageViewTab tab, int32_t page);
    void UpdateTitle(MessageViewTab tab);
    void UpdateMailCount(int32_t news, int32_t reports, int32_t monster, int32_t mailbox);
    // The list view's three callbacks.
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const;
    float HeightForRow(int index) const;
    void OnListEndHandler();
    void ClickMessage(const ZRClient::MessageSummaryPtr& row);
    void SelectMessageHandler(const ZRClient::MessageSummaryPtr& row);
    void DeSelectMessageHandler(const ZRClient::MessageSummaryPtr& row);
    void OpenEditMessage();
    void CloseEditMessage();
    void OnCloseEditGroup() { CloseEditMessage(); }
    void OnSelectAll();
    void OnReadSelect();
    void OnDeleteSelect();
    void DeleteMessageHandler(const ZRClient::MessageSummaryPtr& row);
    void UpdateMessageAfterDelete();
    void OnSelectNews();
    void OnSelectReports();
    void OnSelectMonsters();
    void OnSelectMail();
    // A fresh instance of the type's template, the prototype loaded on first use; null
    // (logged) for a type whose template the resources do not hold.
    std::shared_ptr<BaseMessageContentTemplate> GetTemplate(int64_t type);
    std::shared_ptr<BaseMessageContentTemplate> LoadTemplate(int64_t type, const std::string& path);
    void OnCreateMessage();
    void OnBack();
    void ReloadList();

    // A mail shows: its back button is up.
    bool BackPanelOpen() const;

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MessageList"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSelectTab(const Tab& tab, MessageViewTab which, bool setTitle);
    void WriteEditCounts();
    bool AllTicked() const;
    void SetSelectAll(bool on);
    void RemoveRow(const ZRClient::MessageSummaryPtr& row);
    // The prototypes wait here, hidden.
    std::shared_ptr<engine::SceneObject> PrototypeRoot();
};

// The back key's way to the mailbox: an open mail closes before the window.
class MessageListBackPanel final : public engine::Cloneable<MessageListBackPanel, IWindowBackPanel> {
public:
    engine::Weak<MessageList> view;

    bool BackPanelOpen() const override;
    void CloseBackPanel() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MessageListBackPanel"; }
    bool WantsUpdate() const override { return false; }
};
