// The map and its marches: the HUD's map button goes to the player's castle, where the
// world's marches are drawn under way; a monster's menu opens its attack.
#include "tests/integration/Journey.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/hud/MenuListItemVO.h"
#include "game/march/AttackMonsterView.h"
#include "ui/frame/WindowID.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapMediator.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>

namespace {

class MapJourneyTest : public Journey { };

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

// A monster's attack from its menu: one of a level the lord has the hunting research for
// offers its attack, which sends the march; a stronger one names the research it needs.
TEST_F(MapJourneyTest, AMonsterOfALevelTheLordCanHuntIsAttackedAndAStrongerOneNamesItsResearch)
{
    Enter();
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
        ZRClient::MapCellVO at;
        at.Seed(c.x, c.y, ZRGameVO::kid);
        SceneProxy::Instance()->GoToMap(c.x, c.y, ZRGameVO::kid, false, nullptr);
        Run(2); // the change of scene and the camera's move
        std::shared_ptr<ZRClient::MapCellVO> cell;
        ASSERT_TRUE(Until([&] { return (cell = MapProxy::Instance()->MapVO()->GetCell(at.worldx(), at.worldy())) && cell->obj_id > 0; }))
            << "the world's monster";
        auto menu = std::make_shared<ZRView::MenuListItemVO>();
        MapMediator::ShowMonster(cell, menu);
        const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [](const auto& item) { return item.spriteName == "ico_attack"; });
        ASSERT_NE(entry, menu->menuList.end()) << "the menu's attack";
        entry->action();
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
        ClickUnchecked(dialog->btnAttackOnce.Get()->Object());
        EXPECT_TRUE(Replied(13031, mark)) << "the attack's march";
        EXPECT_TRUE(Until([] { return !IsOpen(std::string(WindowID::ATTACKMONSTERVIEW_DIALOG)); })) << "the dialog closes once the march is sent";
        CloseAll();
    }
}

}
