#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "game/social/chat/ChatVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class BottomChatViewItem;
class IListItem;
class ZRListView;

// The chat strip at the bottom of the main screen: the two newest lines of one channel at
// a time, swiped between the kingdom, the alliance and, while the cross-kingdom contest is
// shown, the cross-kingdom channel. The channel in view is the chat model's current one, so
// the chat dialog a tap opens starts on it; a highlight on a tag marks new lines elsewhere.
class BottomChatView final : public engine::Cloneable<BottomChatView> {
public:
    static constexpr int ROW_MSG_COUNT = 2;
    static constexpr std::string_view FIRST_CHAT_KEY = "QVR_KESSU_FIRST_CHAT_KEY";
    static constexpr std::string_view DEFAULT_NAME_PREFIX = "empire_";
    // Where the tag groups stand with two channels and with three.
    static constexpr float TAG_Y = 100;
    static constexpr float TAG_STEP_TWO = 30;
    static constexpr float TAG_STEP_THREE = 60;

    engine::Weak<ZRListView> listView;
    engine::Weak<BottomChatViewItem> bottomChatCellPrefab;
    // Per shown channel exactly two lines, the newest first; empty lines stand for
    // missing ones.
    std::map<int32_t, ZRView::ChatList> bottomChatDic;
    engine::Weak<engine::UISprite> tag_kingdom, tag_alliance, tag_cross;
    engine::Weak<engine::UISprite> tag_kingdom_effect, tag_alliance_effect, tag_cross_effect;
    engine::Weak<engine::UISprite> tag_cross_active_effect;
    engine::Weak<engine::UISprite> icon_kingdom, icon_alliance, icon_cross;
    engine::Weak<engine::SceneObject> kingdom, alliance, cross;

    static std::string getFirstChatPlayerPrefsKey() { return std::string(FIRST_CHAT_KEY); }
    // The strip of the main screen's HUD; null without one.
    static std::shared_ptr<BottomChatView> OfHud();
    // The HUD strip's OnShowChatView; without a HUD (a dialog on its own) the chat dialog
    // opens with the text directly.
    static void ShowChatView(const std::string& defaultMessage);

    // Row index to channel (0 kingdom, 1 alliance, 2 cross-kingdom) and back; -1 for none.
    static int32_t ChannelOfRow(int row);
    static int RowOfChannel(int32_t channel);
    static int32_t chatKey(int32_t channel) { return channel; }
    // The chat model's channels; the kingdom and none without a model.
    static int32_t curTab();
    static int32_t curNotifyTab();
    // The row in view.
    int CurrentRow() const;

    void OnShowChatView(const std::string& defaultMessage);
    void Display(bool isShow);
    void UpdateData(const ZRView::ChatList& list, int32_t channel);
    void AddMsg(const std::shared_ptr<ZRView::ChatVO>& record);
    void AddMsgNotify(int32_t channel);
    void ActiveCrossUI(bool isFirstActive);
    void Layout();
    void RefreshUI();
    void RefreshMsgNotify();
    void DragFinish();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(bottomChatDic.size()); }

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BottomChatView"; }
    bool WantsUpdate() const override { return false; }

private:
    static ZRView::ChatList EmptyLines();
    void ReloadList();
    // Shows one channel's icon and tag and hides the others'.
    void ShowChannel(int32_t channel);
    std::shared_ptr<engine::UISprite> EffectOf(int32_t channel) const;
    std::shared_ptr<engine::UISprite> TagOf(int32_t channel) const;
};
