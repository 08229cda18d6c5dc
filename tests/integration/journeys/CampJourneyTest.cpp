// Barbarian camps: a camp above the player's level is locked, and its dialog's go-to button
// leads over the map to the nearest camp of the level the player may attack, whose tile
// menu opens there; with no such camp in reach it says so and the button stays usable.
#include "tests/integration/Journey.h"
#include "core/map/CoordUtils.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/hud/InMapUI.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/MenuListItemVO.h"
#include "game/mainscene/MainGame.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCampsiteObj.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/march/MapBarbarianCampView.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "ui/popup/QuickWindow.h"
#include "net/transport/NetAPI.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The world's camps near the castle: a level 9 one, locked for a player who has beaten
// level 2, and the level 3 one the world answers the search for that level with.
constexpr int32_t LOCKED_X = 98, LOCKED_Y = 199;
constexpr int32_t NEXT_X = 103, NEXT_Y = 193;

class CampJourneyTest : public Journey {
protected:
    static std::shared_ptr<MenuList> TileMenu()
    {
        auto map = MapShown();
        auto ui = map ? map->mapUI.Get() : nullptr;
        return ui ? ui->circleMenu.Get() : nullptr;
    }
    // The tile menu open on the cell, with its attack entry.
    static bool MenuOpenAt(int32_t x, int32_t y)
    {
        auto menu = TileMenu();
        return menu && menu->Visible() && menu->ItemVO() && !menu->ItemVO()->titles.empty()
            && menu->ItemVO()->titles[0] == CoordUtils::FormatCoord2D(x, y) && menu->GetMenuItemByIcoName("ico_attack");
    }
    // The camp drawn on its cell.
    static std::shared_ptr<MapCampsiteObj> CampDrawn(int32_t x, int32_t y)
    {
        auto map = MapShown();
        auto layer = map ? map->hexLayer.Get() : nullptr;
        auto cell = layer ? layer->FindCell(x, y) : nullptr;
        return cell && cell->Object() ? cell->Object()->GetComponentInChildren<MapCampsiteObj>(false) : nullptr;
    }
    // The camp's dialog from its tile menu's attack entry.
    std::shared_ptr<MapBarbarianCampView> OpenFromTheMenu(int32_t x, int32_t y)
    {
        EXPECT_TRUE(Until([&] { return MenuOpenAt(x, y); })) << "the camp's tile menu at " << x << "," << y;
        auto menu = TileMenu();
        auto attack = menu ? menu->GetMenuItemByIcoName("ico_attack") : nullptr;
        if (!attack) {
            ADD_FAILURE() << "no attack entry";
            return nullptr;
        }
        Run(0.5f); // the menu's entries come out
        Click(attack->Object());
        auto camp = WaitShown<MapBarbarianCampView>(WindowID::MAP_BARBARIAN_CAMP_DIALOG);
        Run(0.5f);
        CollectUntranslated();
        return camp;
    }
    // On the map as the HUD's map button leads there, at the castle, and the locked camp
    // tapped.
    std::shared_ptr<MapBarbarianCampView> OpenTheLockedCamp()
    {
        CloseAll(); // what the start opens over the city (the login rewards)
        ToTheMap();
        Run(3); // the rest of the change of scene: the clouds part and the camera settles
        EXPECT_TRUE(Until([&] { return MapShown() && CampDrawn(LOCKED_X, LOCKED_Y) && Answered(); })) << "the map with the world's camp: " << (MapShown() ? "shown" : "not shown");
        auto map = MapShown();
        if (!map)
            return nullptr;
        const auto at = map->hexLayer.Get()->FindCell(LOCKED_X, LOCKED_Y)->Object()->Position();
        // A feature's tutorial (the rune shrine's) may speak on the map too.
        if (SpeechBox()) {
            PastTheSpeech();
            Run(1); // its window slides away
        }
        TapWorld(*map->mapCamera.Get(), at);
        // The first camp tapped explains camps instead of its menu; a second tap opens it.
        if (Until([] { return IsOpen(std::string(WindowID::FTE_MAP_ALERT_DIALOG)); }, 50)) {
            Run(0.5f);
            CollectUntranslated();
            CloseAll();
            TapWorld(*map->mapCamera.Get(), at);
        }
        return OpenFromTheMenu(LOCKED_X, LOCKED_Y);
    }
};

// The locked camp names the level to beat first; its go-to asks for a camp of that level
// and the map moves there with the camp's tile menu open, whose camp is open to attack.
TEST_F(CampJourneyTest, TheLockedCampsGoToLeadsToTheNearestCampOfTheLevelThePlayerMayAttack)
{
    const SkippedTutorial skip;
    Enter();
    ASSERT_EQ(PlayerProxy::Instance()->campsiteAttackedLv(), 2) << "the world's player has beaten level 2";
    auto locked = OpenTheLockedCamp();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->lblLv.Get()->Text(), "9");
    EXPECT_EQ(locked->lblUnlock.Get()->Text(), ZR::Translate("common.barbariancamp.unlock", { { "level", "3" } }));
    EXPECT_FALSE(locked->btnAttack.Get()->Object()->ActiveInHierarchy());
    auto go = locked->btnGoto.Get();
    ASSERT_TRUE(go->Object()->ActiveInHierarchy() && go->IsEnabled()) << "the go-to button";

    const auto asked = Mark();
    Click(go->Object());
    ASSERT_TRUE(Replied(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, asked));
    EXPECT_EQ(SentWith(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, R"({"obj_type":14,"obj_level":3})", asked), 1);
    EXPECT_TRUE(Until([] { return !IsOpen(std::string(WindowID::MAP_BARBARIAN_CAMP_DIALOG)); })) << "the dialog closes for the map";
    ZRClient::MapCellVO next;
    next.Seed(NEXT_X, NEXT_Y, ZRGameVO::kid);
    EXPECT_TRUE(Until([&] {
        auto map = MapShown();
        auto layer = map ? map->hexLayer.Get() : nullptr;
        return layer && layer->center.x == next.worldx() && layer->center.y == next.worldy();
    })) << "the map centred on the camp found";
    ASSERT_TRUE(Until([&] { return CampDrawn(NEXT_X, NEXT_Y) && Answered(); })) << "the camp found drawn";
    EXPECT_EQ(CampDrawn(NEXT_X, NEXT_Y)->level.Get()->Text(), "3");
    auto cell = MapProxy::Instance()->MapVO()->GetCell(next.worldx(), next.worldy());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isCampsite());
    auto found = OpenFromTheMenu(NEXT_X, NEXT_Y);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->lblLv.Get()->Text(), "3");
    EXPECT_EQ(found->lblUnlock.Get()->Text(), "");
    EXPECT_TRUE(found->btnAttack.Get()->Object()->ActiveInHierarchy()) << "the camp found is open to attack";
    EXPECT_FALSE(found->btnGoto.Get()->Object()->ActiveInHierarchy());
    CloseAll();
}

// No camp of the level within reach: the notice says so and the go-to button can ask again.
TEST_F(CampJourneyTest, WithNoCampOfTheLevelInReachTheNoticeShowsAndTheGoToButtonStaysUsable)
{
    const SkippedTutorial skip;
    Enter();
    auto locked = OpenTheLockedCamp();
    ASSERT_NE(locked, nullptr);
    auto go = locked->btnGoto.Get();
    ASSERT_TRUE(go->Object()->ActiveInHierarchy() && go->IsEnabled()) << "the go-to button";
    server.SetReply(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, R"({"fte_pos":{"x":-999,"y":-999}})");
    const auto asked = Mark();
    Click(go->Object());
    ASSERT_TRUE(Replied(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, asked));
    auto notice = WaitShown<ZRAlert>(WindowID::ALERT);
    ASSERT_NE(notice, nullptr) << "the notice";
    EXPECT_EQ(notice->lblContent.Get()->Text(), ZR::Translate("dialog.empty.barbariancamp"));
    EXPECT_TRUE(IsOpen(std::string(WindowID::MAP_BARBARIAN_CAMP_DIALOG))) << "the camp's dialog stays";
    EXPECT_TRUE(go->IsEnabled()) << "the go-to button can ask again";
    Run(0.5f);
    CollectUntranslated();
    Click(notice->btnOk.Get()->Object());
    EXPECT_TRUE(Until([] { return !IsOpen(std::string(WindowID::ALERT)); })) << "the notice closes";
    const auto again = Mark();
    Click(go->Object());
    EXPECT_TRUE(Replied(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, again)) << "asked again";
    CloseAll();
}

}
