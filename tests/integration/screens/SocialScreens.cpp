// The mailbox, the reports and the chat.
#include "tests/integration/screens/ScreenWalk.h"
#include "core/records/ZRGameVO.h"
#include "game/hud/Bottom.h"
#include "game/hud/MenuListItemVO.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/BottomChatViewItem.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatNavigation.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageList.h"
#include "game/quest/TaskView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <algorithm>

namespace {

template <typename T>
std::shared_ptr<T> ShownIn(std::string_view window)
{
    auto frames = ZRFrameManager::Instance();
    auto frame = frames ? frames->ZRFrame() : nullptr;
    auto w = frame ? frame->GetWindow(std::string(window)) : nullptr;
    return w ? std::dynamic_pointer_cast<T>(w->getCurrentContent()) : nullptr;
}

// A page of a window that is a tab of its content: the tab tapped.
screens::Page Tab(std::string_view content, std::function<engine::SceneObject*()> tab)
{
    return { std::string(content), [tab](ScreenWalk& w) { w.Click(tab()); } };
}

engine::SceneObject* MailTab(MessageList::Tab MessageList::*tab)
{
    auto box = ShownIn<MessageList>(WindowID::MESSAGE_DIALOG);
    auto toggle = box ? (box.get()->*tab).toggle.Get() : nullptr;
    return toggle ? toggle->Object() : nullptr;
}

engine::SceneObject* ChatTab(int index)
{
    auto nav = ShownIn<ChatNavigation>(WindowID::CHAT_NAVIGATION_DIALOG);
    auto panel = nav ? nav->tabPage.Get() : nullptr;
    auto bar = panel ? panel->tab.Get() : nullptr;
    return bar && index < static_cast<int>(bar->tabs.size()) ? bar->tabs[static_cast<size_t>(index)]->Object() : nullptr;
}

engine::SceneObject* QuestTab(const char* name)
{
    auto view = ShownIn<TaskView>(WindowID::TASKVIEW_DIALOG);
    auto found = view ? view->Object()->Find(name) : nullptr;
    return found.get();
}

// The mailbox's list, a mail shown or not.
std::shared_ptr<MessageList> Mailbox() { return ShownIn<MessageList>(WindowID::MESSAGE_DIALOG); }

// The rows the mailbox's list shows, by index.
engine::SceneObject* MailRow(const MessageList& box, int index)
{
    for (const auto& item : box.listView.Get()->VisibleItems())
        if (item && item->ItemIndex() == index && item->Object()->ActiveInHierarchy())
            return item->Object();
    return nullptr;
}

// A mail of a tab that the tab shows without scrolling, opened as the player opens it:
// back to the list, the tab tapped, the row tapped.
void OpenMail(ScreenWalk& w, MessageList::Tab MessageList::*tab, int index)
{
    auto box = Mailbox();
    ASSERT_NE(box, nullptr);
    if (auto back = box->btnBack.Get(); back && back->Object()->ActiveInHierarchy())
        w.Click(back->Object());
    if (!(box.get()->*tab).toggle.Get()->Value())
        w.Click(MailTab(tab));
    engine::SceneObject* row = nullptr;
    ASSERT_TRUE(w.Until([&] { return (row = MailRow(*box, index)) != nullptr; })) << "the tab shows mail " << index;
    w.Click(row);
    ASSERT_TRUE(w.Until([&] {
        auto area = box->content.Get();
        return area && !area->templates.empty() && area->Object()->ActiveInHierarchy();
    })) << "mail " << index << " shows";
}

// A page for each of the first count mails of a tab.
std::vector<screens::Page> Mails(MessageList::Tab MessageList::*tab, int count)
{
    std::vector<screens::Page> pages;
    for (int i = 0; i < count; ++i)
        pages.push_back({ std::string(ContentID::MESSAGE_LIST), [tab, i](ScreenWalk& w) { OpenMail(w, tab, i); } });
    return pages;
}

template <typename... Lists>
std::vector<screens::Page> Join(std::vector<screens::Page> first, Lists... rest)
{
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// The bottom strip's kingdom row, as the player taps it to open the chat.
void OpenChat(ScreenWalk& w)
{
    auto strip = BottomChatView::OfHud();
    ASSERT_NE(strip, nullptr);
    engine::SceneObject* row = nullptr;
    ASSERT_TRUE(w.Until([&] {
        for (const auto& visible : strip->listView.Get()->VisibleItems())
            if (visible && visible->ItemIndex() == 0)
                row = visible->Object();
        return row != nullptr;
    }));
    w.Click(row);
}

// The world map's cell at (x, y) once the HUD's switch has led there and the map holds it.
std::shared_ptr<ZRClient::MapCellVO> MapCell(ScreenWalk& w, int32_t x, int32_t y)
{
    if (MainGame::state != SceneState::MAP) {
        w.TapHud("SwitchMap");
        // The change of scene runs on the client's own clock.
        for (int step = 0; step < 50 && MainGame::state != SceneState::MAP; ++step)
            w.Run(0.1f);
    }
    ZRClient::MapCellVO at;
    at.Seed(x, y, ZRGameVO::kid);
    std::shared_ptr<ZRClient::MapCellVO> cell;
    EXPECT_TRUE(w.Until([&] {
        auto map = MapProxy::Instance();
        return map && (cell = map->MapVO()->GetCell(at.worldx(), at.worldy())) && cell->obj_id > 0;
    })) << "the world's object at " << x << "," << y;
    return cell;
}

// The details entry of the cell's menu, as its menu offers it.
void Details(ScreenWalk& w, int32_t x, int32_t y, void (*menuOf)(const std::shared_ptr<ZRClient::MapCellVO>&, const std::shared_ptr<ZRView::MenuListItemVO>&))
{
    auto cell = MapCell(w, x, y);
    ASSERT_NE(cell, nullptr);
    auto menu = std::make_shared<ZRView::MenuListItemVO>();
    menuOf(cell, menu);
    const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [](const auto& item) { return item.spriteName == "ico_tile_details"; });
    ASSERT_NE(entry, menu->menuList.end()) << "the menu's details";
    entry->action();
}

// The rune tutorial, due at the world's castle level once the player has been idle a
// while, was shown on this device before: its speech box would take the walk's taps.
void KeepTheRuneTutorialAway()
{
    if (auto player = PlayerProxy::Instance())
        engine::PlayerPrefs::SetString(std::to_string(player->playerId()) + std::string(SmallFTEMonitorMediator::Keys::RUNE), "1");
}

const bool added = screens::Add({
    { "social", WindowID::MESSAGE_DIALOG,
        [](ScreenWalk& w) {
            KeepTheRuneTutorialAway();
            w.TapHud("OnMail");
        },
        Join(
            {
                Tab(ContentID::MESSAGE_LIST, [] { return MailTab(&MessageList::tabNews); }),
                Tab(ContentID::MESSAGE_LIST, [] { return MailTab(&MessageList::tabReports); }),
                Tab(ContentID::MESSAGE_LIST, [] { return MailTab(&MessageList::tabMonster); }),
                Tab(ContentID::MESSAGE_LIST, [] { return MailTab(&MessageList::tabMail); }),
            },
            Mails(&MessageList::tabNews, 3), Mails(&MessageList::tabReports, 3), Mails(&MessageList::tabMonster, 3), Mails(&MessageList::tabMail, 2)) },
    { "social", WindowID::CHAT_NAVIGATION_DIALOG, OpenChat,
        {
            Tab(ContentID::CHAT_NAVIGATION, [] { return ChatTab(1); }),
            Tab(ContentID::CHAT_NAVIGATION, [] { return ChatTab(2); }),
            Tab(ContentID::CHAT_NAVIGATION, [] { return ChatTab(0); }),
        } },
    { "social", WindowID::TASKVIEW_DIALOG, [](ScreenWalk& w) { w.TapHud("OnQuest"); },
        {
            Tab(ContentID::TASKVIEW_CONTENT, [] { return QuestTab("personalTab"); }),
            Tab(ContentID::TASKVIEW_CONTENT, [] { return QuestTab("allianceTab"); }),
            Tab(ContentID::TASKVIEW_CONTENT, [] { return QuestTab("vipTab"); }),
            Tab(ContentID::TASKVIEW_CONTENT, [] { return QuestTab("kingdomTab"); }),
        } },
    { "social", WindowID::HELPER_DIALOG, [](ScreenWalk& w) { w.TapHud("OnHelper"); } },
    { "social", WindowID::REPORT_DIALOG,
        [](ScreenWalk&) { ScreenWalk::OpenWith(WindowID::REPORT_DIALOG, ContentID::REPORT_CONTENT, std::vector<std::string> { "3", "7", "0" }); } },
    { "social", WindowID::SCOUT_DIALOG,
        [](ScreenWalk&) { ScreenWalk::OpenWith(WindowID::SCOUT_DIALOG, ContentID::SCOUT_CONTENT, std::vector<std::string> { "4", "4" }); } },
    // The mailbox asks before it deletes what is ticked.
    { "social", WindowID::ALERT,
        [](ScreenWalk& w) {
            w.TapHud("OnMail");
            ASSERT_TRUE(w.Until([] { return Mailbox() != nullptr; }));
            w.TapIn(WindowID::MESSAGE_DIALOG, "OnDeleteSelect");
        } },
    { "social", WindowID::SHOW_RATE_DIALOG, [](ScreenWalk& w) { w.TapHud("OnClickShowRateView"); } },
    // On the world map, last: the details of the monster beside the city and of the
    // resource a monster left.
    { "social", WindowID::FTE_MAP_ALERT_DIALOG, [](ScreenWalk& w) { Details(w, 97, 193, &MapMediator::ShowMonster); } },
    { "social", WindowID::FTE_MONSTER_RES_DIALOG, [](ScreenWalk& w) { Details(w, 111, 197, &MapMediator::ShowResources); } },
},
    {
        { WindowID::FTE_MONSTER_RES_DIALOG, "fte_monster_res_alert(Clone)/ListView",
            "the items a resource left by a monster yields come from the resource-level row whose id is the cell's type less 3, which "
            "in the world is the food row of level 1: the resource has no items, and the empty row's drag area is no wider than nothing" },
    });

}
