/*
 * Drives the chat strip on the HUD: a list with a row for each channel, with tags, icons and an
 * effect that marks a channel with new lines. The lines live in bottomChatDic by channel;
 * UpdateData and AddMsg change them, and ReloadList makes the list ask for its rows again. The
 * current channel is held by ChatProxy, not here: a swipe writes the focused row's channel to it,
 * while Display goes the other way and focuses the row of the stored channel. The order of calls
 * matters because RefreshUI overwrites that channel from the focused row.
 */
#include "game/social/chat/BottomChatView.h"
#include "content/Utf16Text.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "engine/ReferenceMap.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/alliance/AllianceProxy.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/BottomChatViewItem.h"
#include "game/social/chat/BottomChatViewMediator.h"
#include "game/social/chat/ChatProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <any>
#include <array>
#include <vector>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<BottomChatView, BottomChatViewMediator>();

// The position in this array is the row number: row 0 is kingdom, row 1 alliance and row 2 cross.
// Cross stands last, so the other two keep their numbers whether or not it is shown.
constexpr std::array<int32_t, 3> ROW_CHANNELS { ChatProxy::kingdom(), ChatProxy::alliance(), ChatProxy::cross() };

bool ContestShown()
{
    auto contest = CrossKVKProxy::Instance();
    return contest && contest->isKvKshowingUp();
}

void SetChatType(int32_t channel)
{
    if (auto chat = ChatProxy::Instance())
        chat->currentChatType = static_cast<CHAT_TYPE>(channel);
}

// The default name the server gives, in any mix of capitals.
bool HasDefaultName()
{
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return false;
    // Only the player's name is lowered, so DEFAULT_NAME_PREFIX itself has to be in lower case to
    // match.
    static const std::u16string prefix = Utf16Text::FromUtf8Lenient(BottomChatView::DEFAULT_NAME_PREFIX);
    return Utf16Text::SimpleLower(Utf16Text::FromUtf8Lenient(player->Name().Raw())).starts_with(prefix);
}

void Place(const engine::Weak<engine::SceneObject>& group, float x)
{
    if (auto o = group.Get())
        o->SetLocalPosition({ x, BottomChatView::TAG_Y, 0 });
}

}

void BottomChatView::RemapReferences(const engine::ReferenceMap& map)
{
    // Each reference has to pass through the map; one added to the view and left out here would go
    // on pointing where it did before.
    map.Remap(listView);
    map.Remap(bottomChatCellPrefab);
    for (auto* sprite : { &tag_kingdom, &tag_alliance, &tag_cross, &tag_kingdom_effect, &tag_alliance_effect, &tag_cross_effect,
             &tag_cross_active_effect, &icon_kingdom, &icon_alliance, &icon_cross })
        map.Remap(*sprite);
    map.Remap(kingdom);
    map.Remap(alliance);
    map.Remap(cross);
}

std::shared_ptr<BottomChatView> BottomChatView::OfHud()
{
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto bottom = chrome ? chrome->bottom.Get() : nullptr;
    return bottom ? bottom->bottemChatView.Get() : nullptr;
}

void BottomChatView::ShowChatView(const std::string& defaultMessage)
{
    // With the strip on the HUD, its own checks for the name and the alliance come first; without
    // it the dialog opens at once.
    if (auto strip = OfHud()) {
        strip->OnShowChatView(defaultMessage);
        return;
    }
    ZRFrameManager::Open(WindowID::CHAT_NAVIGATION_DIALOG, ContentID::CHAT_NAVIGATION, std::any(defaultMessage), WindowStyle::BIG_TAB_WINDOW);
}

int32_t BottomChatView::ChannelOfRow(int row)
{
    return row >= 0 && row < static_cast<int>(ROW_CHANNELS.size()) ? ROW_CHANNELS[static_cast<size_t>(row)] : -1;
}

int BottomChatView::RowOfChannel(int32_t channel)
{
    for (size_t row = 0; row < ROW_CHANNELS.size(); ++row)
        if (ROW_CHANNELS[row] == channel)
            return static_cast<int>(row);
    return -1;
}

int32_t BottomChatView::curTab()
{
    auto chat = ChatProxy::Instance();
    return chat ? static_cast<int32_t>(chat->currentChatType) : ChatProxy::kingdom();
}

int32_t BottomChatView::curNotifyTab()
{
    auto chat = ChatProxy::Instance();
    return chat ? static_cast<int32_t>(chat->notifyChatType) : static_cast<int32_t>(CHAT_TYPE::NONE);
}

int BottomChatView::CurrentRow() const
{
    auto list = listView.Get();
    return list ? list->FocusedItemIndex() : 0;
}

ZRView::ChatList BottomChatView::EmptyLines()
{
    ZRView::ChatList lines;
    for (int i = 0; i < ROW_MSG_COUNT; ++i)
        lines.push_back(std::make_shared<ZRView::ChatVO>());
    return lines;
}

void BottomChatView::Awake()
{
    (void)registered;
    if (auto list = listView.Get()) {
        list->Init();
        // Held weakly, so a callback kept by the list neither keeps the view alive nor reaches one
        // that is gone.
        const std::weak_ptr<BottomChatView> self = std::static_pointer_cast<BottomChatView>(shared_from_this());
        list->AskRowsOf(self);
        list->onListViewDragFinished = [self] {
            if (auto strip = self.lock())
                strip->DragFinish();
        };
    }
    // UpdateData and AddMsg drop lines for a channel without an entry here, so these two exist
    // from the start; cross gets its own in ActiveCrossUI.
    bottomChatDic[ChatProxy::kingdom()] = EmptyLines();
    bottomChatDic[ChatProxy::alliance()] = EmptyLines();
    Layout();
    // The default texts show before the chat cache arrives.
    ReloadList();
}

void BottomChatView::ReloadList()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<engine::UISprite> BottomChatView::TagOf(int32_t channel) const
{
    switch (channel) {
    // Case labels need constants, so the channel functions have to stay constexpr with values that
    // differ.
    case ChatProxy::kingdom(): return tag_kingdom.Get();
    case ChatProxy::alliance(): return tag_alliance.Get();
    case ChatProxy::cross(): return tag_cross.Get();
    default: return nullptr;
    }
}

std::shared_ptr<engine::UISprite> BottomChatView::EffectOf(int32_t channel) const
{
    switch (channel) {
    case ChatProxy::kingdom(): return tag_kingdom_effect.Get();
    case ChatProxy::alliance(): return tag_alliance_effect.Get();
    case ChatProxy::cross(): return tag_cross_effect.Get();
    default: return nullptr;
    }
}

void BottomChatView::Layout()
{
    // Three tags stand at -TAG_STEP_THREE, 0 and TAG_STEP_THREE; two stand evenly about the
    // middle, with cross hidden.
    if (ContestShown()) {
        Place(kingdom, -TAG_STEP_THREE);
        Place(alliance, 0);
        Place(cross, TAG_STEP_THREE);
        ViewEvents::SetActive(cross, true);
    } else {
        Place(kingdom, -TAG_STEP_TWO);
        Place(alliance, TAG_STEP_TWO);
        ViewEvents::SetActive(cross, false);
    }
    // Also writes the focused row's channel to ChatProxy, so a caller that wants another channel
    // sets it after Layout.
    RefreshUI();
}

void BottomChatView::ShowChannel(int32_t channel)
{
    ViewEvents::SetActive(icon_kingdom, channel == ChatProxy::kingdom());
    ViewEvents::SetActive(tag_kingdom, channel == ChatProxy::kingdom());
    ViewEvents::SetActive(icon_alliance, channel == ChatProxy::alliance());
    ViewEvents::SetActive(tag_alliance, channel == ChatProxy::alliance());
    ViewEvents::SetActive(icon_cross, channel == ChatProxy::cross());
    ViewEvents::SetActive(tag_cross, channel == ChatProxy::cross());
}

void BottomChatView::RefreshUI()
{
    const int32_t channel = ChannelOfRow(CurrentRow());
    if (channel < 0)
        return;
    ShowChannel(channel);
    // Showing the cross channel ends the effect that ActiveCrossUI lights on its first appearance.
    if (channel == ChatProxy::cross())
        ViewEvents::SetActive(tag_cross_active_effect, false);
    SetChatType(channel);
}

void BottomChatView::DragFinish()
{
    const int32_t channel = ChannelOfRow(CurrentRow());
    // Compared before RefreshUI, which makes the focused channel the current one; afterwards the
    // two would be equal and the mark below would not be cleared.
    if (channel < 0 || channel == curTab())
        return;
    RefreshUI();
    auto chat = ChatProxy::Instance();
    if (chat && static_cast<int32_t>(chat->notifyChatType) == channel) {
        chat->notifyChatType = CHAT_TYPE::NONE;
        ViewEvents::SetActive(EffectOf(channel), false);
    }
}

void BottomChatView::UpdateData(const ZRView::ChatList& list, int32_t channel)
{
    auto slots = bottomChatDic.find(channel);
    if (slots == bottomChatDic.end())
        return;
    ZRView::ChatList lines;
    // Fills exactly ROW_MSG_COUNT slots: further entries are dropped, and missing or null ones
    // become blank records, so no null is stored.
    for (size_t i = 0; i < ROW_MSG_COUNT; ++i)
        lines.push_back(i < list.size() && list[i] ? list[i] : std::make_shared<ZRView::ChatVO>());
    slots->second = std::move(lines);
    ReloadList();
}

void BottomChatView::AddMsg(const std::shared_ptr<ZRView::ChatVO>& record)
{
    if (!record)
        return;
    auto slots = bottomChatDic.find(record->chatType);
    if (slots == bottomChatDic.end())
        return;
    auto& lines = slots->second;
    lines.resize(ROW_MSG_COUNT);
    // The previous newest line moves down before the new one takes slot 0: with A in slot 0 and B
    // in slot 1, C gives C and A.
    lines[1] = lines[0] ? lines[0] : std::make_shared<ZRView::ChatVO>();
    lines[0] = record;
    ReloadList();
    AddMsgNotify(record->chatType);
}

void BottomChatView::AddMsgNotify(int32_t channel)
{
    // The current channel needs no mark. notifyChatType holds one channel, so the latest arrival
    // replaces an earlier one there, and RefreshMsgNotify lights only that one.
    if (channel == curTab() || RowOfChannel(channel) < 0)
        return;
    ViewEvents::SetActive(TagOf(channel), false);
    ViewEvents::SetActive(EffectOf(channel), true);
    if (auto chat = ChatProxy::Instance())
        chat->notifyChatType = static_cast<CHAT_TYPE>(channel);
}

void BottomChatView::RefreshMsgNotify()
{
    for (int32_t channel : ROW_CHANNELS)
        ViewEvents::SetActive(EffectOf(channel), false);
    ViewEvents::SetActive(EffectOf(curNotifyTab()), true);
}

void BottomChatView::Display(bool isShow)
{
    auto* strip = Object();
    if (!strip)
        return;
    if (!isShow) {
        strip->SetActive(false);
        return;
    }
    // Focus comes before RefreshUI, which reads the focused row; in the other order a stale row
    // would overwrite the stored channel.
    if (auto list = listView.Get())
        list->Focus(RowOfChannel(curTab()), 0, true);
    RefreshUI();
    RefreshMsgNotify();
    strip->SetActive(true);
}

void BottomChatView::ActiveCrossUI(bool isFirstActive)
{
    Layout();
    const int32_t channel = ChatProxy::cross();
    bool firstShown = false;
    if (ContestShown()) {
        // Cross already has its lines, so the strip is not set up again; only its rows are
        // reloaded.
        if (bottomChatDic.contains(channel)) {
            ReloadList();
            return;
        }
        bottomChatDic[channel] = EmptyLines();
        firstShown = isFirstActive;
    } else {
        if (bottomChatDic.erase(channel) > 0)
            ViewEvents::SetActive(cross, false);
        // Layout may just have stored cross from the focused row; kingdom replaces it before
        // Display focuses the current channel.
        SetChatType(ChatProxy::kingdom());
    }
    Display(true);
    // Set after Display, whose RefreshUI hides this effect when cross is focused.
    ViewEvents::SetActive(tag_cross_active_effect, firstShown);
    ReloadList();
}

void BottomChatView::OnShowChatView(const std::string& defaultMessage)
{
    const std::string key = getFirstChatPlayerPrefsKey();
    // The rename dialog takes the place of the chat once only: the key is then stored, and the
    // next tap gets past this check.
    if (HasDefaultName() && !engine::PlayerPrefs::HasKey(key)) {
        if (auto quick = Service<IQuickWindow>::Get())
            quick->Show(std::string(ContentID::PLAYER_CHANGENAME_CONTENT),
                std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ItemProxy::ID_CHANGE_NAME }, std::any {}, std::string(), nullptr, nullptr, nullptr)));
        engine::PlayerPrefs::SetString(key, "1");
        return;
    }
    auto alliances = AllianceProxy::Instance();
    // A missing alliance proxy counts as having no alliance. The channel goes back to kingdom
    // before Display, which would otherwise focus the alliance row again.
    if (ChannelOfRow(CurrentRow()) == ChatProxy::alliance() && !(alliances && alliances->HasAlliance())) {
        ZRFrameManager::Open(WindowID::ALLIANCE_TUTORIAL_DIALOG, ContentID::ALLIANCE_TUTORIAL_CONTENT, {}, WindowStyle::POP_ALLIANCE_WINDOW);
        SetChatType(ChatProxy::kingdom());
        Display(true);
        return;
    }
    if (auto list = listView.Get())
        list->ResetPosition();
    Display(false);
    ZRFrameManager::Open(WindowID::CHAT_NAVIGATION_DIALOG, ContentID::CHAT_NAVIGATION, std::any(defaultMessage), WindowStyle::BIG_TAB_WINDOW);
}

std::shared_ptr<IListItem> BottomChatView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = std::dynamic_pointer_cast<BottomChatViewItem>(list.DequeueReusableItem(std::string(BottomChatViewItem::TYPE_NAME)));
    if (!item) {
        auto tmpl = bottomChatCellPrefab.Get();
        if (!tmpl)
            return nullptr;
        item = list.CreateNewItem(tmpl);
        if (!item)
            return nullptr;
        item->SetVisible(true);
    }
    const int32_t channel = ChannelOfRow(index);
    auto lines = bottomChatDic.find(channel);
    // A reused item may still hold another row's lines, so the data is set each time; a channel
    // without an entry gets blank lines.
    item->setData(lines != bottomChatDic.end() ? lines->second : EmptyLines(), channel);
    return item;
}
