// The map and its marches: the HUD's map button goes to the player's castle, where the
// world's marches are drawn under way; a monster's tile menu opens its attack.
#include "tests/integration/Journey.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "core/map/CoordUtils.h"
#include "game/hud/InMapUI.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/MenuListItemVO.h"
#include "game/map/HexCell.h"
#include "game/march/AttackMonsterView.h"
#include "ui/frame/WindowID.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapMediator.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include "game/social/mail/MessageList.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>

namespace {

class MapJourneyTest : public Journey {
protected:
    static std::shared_ptr<MenuList> TileMenu()
    {
        auto map = MapShown();
        auto ui = map ? map->mapUI.Get() : nullptr;
        return ui ? ui->circleMenu.Get() : nullptr;
    }
    static bool MenuOpenAt(int32_t x, int32_t y)
    {
        auto menu = TileMenu();
        return menu && menu->Visible() && menu->ItemVO() && !menu->ItemVO()->titles.empty() && menu->ItemVO()->titles[0] == CoordUtils::FormatCoord2D(x, y);
    }
    // The entry of the cell's tile menu, the map taken there as the search's go-to takes it
    // (which opens the cell's menu); the first cell of a kind explains its kind instead, and a
    // tap on the cell then opens the menu. Null without the menu or the entry.
    engine::SceneObject* MenuEntry(int32_t x, int32_t y, std::string_view icon)
    {
        SceneProxy::Instance()->GoToMap(x, y, ZRGameVO::kid, true, nullptr);
        const auto explaining = [] { return IsOpen(std::string(WindowID::FTE_MAP_ALERT_DIALOG)); };
        EXPECT_TRUE(Until([&] { return MenuOpenAt(x, y) || explaining(); })) << "the tile menu at " << x << "," << y;
        if (explaining()) {
            Run(0.5f);
            CollectUntranslated();
            CloseAll();
            auto map = MapShown();
            auto cell = map ? map->hexLayer.Get()->FindCell(x, y) : nullptr;
            if (!cell)
                return nullptr;
            TapWorld(*map->mapCamera.Get(), cell->Object()->Position());
            EXPECT_TRUE(Until([&] { return MenuOpenAt(x, y); })) << "the tile menu at " << x << "," << y << " after its explanation";
        }
        auto menu = TileMenu();
        auto entry = menu && MenuOpenAt(x, y) ? menu->GetMenuItemByIcoName(icon) : nullptr;
        if (!entry)
            return nullptr;
        // The entries come out one after another as the menu opens.
        for (int step = 0; step < 40 && !entry->Object()->ActiveInHierarchy(); ++step)
            Run(0.05f);
        return entry->Object();
    }
};

TEST_F(MapJourneyTest, TheMapDrawsTheWorldsMarchesUnderWay)
{
    // A player past the first-time tutorial, which holds the HUD while it runs.
    const SkippedTutorial skip;
    Enter();
    CloseAll(); // the login rewards
    ToTheMap();
    std::shared_ptr<MarchLineContainer> lines;
    ASSERT_TRUE(Until([&] {
        auto mediator = std::dynamic_pointer_cast<MapMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(MapMediator::NAME));
        auto map = mediator ? mediator->MapView() : nullptr;
        auto layer = map ? map->hexLayer.Get() : nullptr;
        lines = layer ? layer->marchLine.Get() : nullptr;
        return lines && lines->marchLineViewLib.size() == 3u;
    })) << "the world's three marches";
    Run(1); // a second of marching
    for (const auto& [id, weak] : lines->marchLineViewLib) {
        auto view = weak.Get();
        ASSERT_NE(view, nullptr) << id;
        EXPECT_TRUE(view->isInited) << id;
        EXPECT_TRUE(view->ObjectPtr()->ActiveInHierarchy()) << id;
        EXPECT_NE(view->currentPos, view->start) << id << " is under way";
    }
    CollectUntranslated();
}

// A monster's attack from its tile menu: one of a level the lord has the hunting research
// for offers its attack, which sends the march; a stronger one names the research it needs.
TEST_F(MapJourneyTest, AMonsterOfALevelTheLordCanHuntIsAttackedAndAStrongerOneNamesItsResearch)
{
    const SkippedTutorial skip;
    Enter();
    CloseAll(); // the login rewards
    ToTheMap();
    struct Case {
        int32_t x, y;
        bool huntable;
        const char* research;
    };
    const Case cases[] = {
        { 97, 193, true, "" }, // level 1
        { 113, 203, false, "Monster Hunt 6" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        auto attack = MenuEntry(c.x, c.y, "ico_attack");
        ASSERT_NE(attack, nullptr) << "the menu's attack";
        Click(attack);
        auto dialog = WaitShown<AttackMonsterView>(WindowID::ATTACKMONSTERVIEW_DIALOG);
        ASSERT_NE(dialog, nullptr);
        Run(0.5f); // its opening tween
        CollectUntranslated();
        EXPECT_EQ(dialog->marchTimePanel.Get()->ActiveSelf(), c.huntable);
        EXPECT_EQ(dialog->errorLine.Get()->ActiveSelf(), !c.huntable) << dialog->lblError.Get()->Text();
        if (!c.huntable) {
            EXPECT_NE(dialog->lblError.Get()->Text().find(c.research), std::string::npos) << dialog->lblError.Get()->Text();
            EXPECT_TRUE(dialog->btnResearch.Get()->Object()->ActiveSelf());
            CloseAll();
            continue;
        }
        const size_t mark = Mark();
        Click(dialog->btnAttackOnce.Get()->Object());
        EXPECT_TRUE(Replied(13031, mark)) << "the attack's march";
        EXPECT_TRUE(Until([] { return !IsOpen(std::string(WindowID::ATTACKMONSTERVIEW_DIALOG)); })) << "the dialog closes once the march is sent";
        CloseAll();
    }
}

}

// A tap on the HUD or on a dialog over the map is theirs alone: the map's cell under it
// neither opens its tile menu nor explains itself.
TEST_F(MapJourneyTest, ATapOnTheHudOrADialogOverTheMapDoesNotReachTheCellBelow)
{
    const SkippedTutorial skip;
    Enter();
    CloseAll(); // the login rewards
    ToTheMap();
    auto map = MapShown();
    ASSERT_NE(map, nullptr);
    auto game = MainGame::Instance();
    engine::SceneObject* mail = nullptr;
    for (const auto& button : game->chrome.Get()->Object()->GetComponentsInChildren<engine::UIButton>())
        for (const auto& d : button->OnClick)
            if (d.MethodName() == "OnMail")
                mail = button->Object();
    ASSERT_NE(mail, nullptr);
    Click(mail);
    ASSERT_NE(WaitShown<MessageList>(WindowID::MESSAGE_DIALOG), nullptr) << "the HUD's mail button opens the mailbox";
    Click(Shown<MessageList>(WindowID::MESSAGE_DIALOG)->tabReports.toggle.Get()->Object());
    Run(0.5f);
    auto menu = TileMenu();
    EXPECT_FALSE(menu && menu->Visible()) << "the map's tile menu opened under the tap";
    EXPECT_FALSE(IsOpen(std::string(WindowID::FTE_MAP_ALERT_DIALOG))) << "a cell under the tap explained itself";
}
