// A user's first minutes on the composed client against the devserver, each step a tap
// through the engine's input and checked on the scene tree and the dialog stack: the login's
// dialog closed, the HUD with the player's values, the castle's upgrade from its radial menu
// to the job bar, an item used from the bag, the map with the city and its neighbours, a
// monster's first-time explanation and its tile menu, and back to the city, whatever the random draws (the weather, the walkers, the pack
// offer that coming back to the city may show).
#include "tests/integration/ComposedClient.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BigShip.h"
#include "game/city/BuildDetail.h"
#include "game/city/BuildingLayer.h"
#include "game/city/CityBlockArea.h"
#include "game/city/City.h"
#include "game/city/InCityUI.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/city/UnlockFlag.h"
#include "game/events/wheel/WheelGame.h"
#include "game/events/wheel/WheelGameBuilding.h"
#include "game/events/wishtree/CityWishTree.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "game/events/wishtree/WishingTreeView.h"
#include "game/hud/BottomRight.h"
#include "game/hud/CityWorkerBar.h"
#include "core/map/MapLayout.h"
#include "game/hud/Chrome.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/hud/ZRSwitch.h"
#include "game/hud/InMapUI.h"
#include "game/items/PlayerItemListView.h"
#include "game/mainscene/MainGame.h"
#include "game/march/WatchTowerVO.h"
#include "game/march/WatchtowerList.h"
#include "game/purchase/CastleLevelAchievementView.h"
#include "game/purchase/IAPView.h"
#include "game/purchase/WeekMonthCardView.h"
#include "game/map/Map.h"
#include "game/map/MapCastleObj.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMonsterObj.h"
#include "game/map/HexCell.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindow.h"
#include "engine/Random.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The world's castle (13003: building 1 in slot 0), a monster beside the city (15001:
// object 7002 at 97,193) and the city's neighbours.
constexpr int32_t CASTLE_SLOT = 0;
constexpr int32_t WATCHTOWER_SLOT = 2;
constexpr int32_t MONSTER_X = 97, MONSTER_Y = 193;

template <typename T>
std::shared_ptr<T> Shown(engine::SceneManager& scenes)
{
    for (auto& scene : scenes.Scenes())
        for (auto& root : scene->RootObjects())
            if (auto found = root->GetComponentInChildren<T>(false))
                return found;
    return nullptr;
}

int ShownItems(const MenuList& menu)
{
    int count = 0;
    for (const auto& weak : menu.items)
        if (auto item = weak.Get(); item && item->Object() && item->Object()->ActiveInHierarchy())
            ++count;
    return count;
}

// Each run draws from its own seed; the draws from the way back to the city on come from a
// second seed, which makes the pack offer come or keeps it away.
struct Draws {
    uint64_t seed;
    uint64_t backSeed;
    bool offer;
};
void PrintTo(const Draws& d, std::ostream* os) { *os << "seed " << d.seed << ", back " << d.backSeed << (d.offer ? ", offered" : ", not offered"); }

class FirstMinutesTest : public ComposedClient, public ::testing::WithParamInterface<Draws> {
protected:
    void SetUp() override
    {
        ComposedClient::SetUp();
        engine::Random::InitState(GetParam().seed);
    }
};

}

TEST_P(FirstMinutesTest, ThePlayersFirstMinutesFromTheHudToTheMapAndBack)
{
    LogIn();
    TapDialogsClosed();
    auto game = MainGame::Instance();
    ASSERT_NE(game, nullptr);
    auto chrome = game->chrome.Get();
    auto city = game->city.Get();
    ASSERT_TRUE(chrome && city);

    // The HUD: 13001's resources, power and level.
    {
        SCOPED_TRACE("hud");
        auto resource = chrome->resource.Get();
        ASSERT_NE(resource, nullptr);
        for (const auto* label : { &resource->lblFood, &resource->lblWood, &resource->lblStone, &resource->lblOre, &resource->lblPower })
            EXPECT_FALSE(label->Get()->Text().empty());
        EXPECT_EQ(chrome->avatar.Get()->lblLevel.Get()->Text(), "15");
        EXPECT_FALSE(chrome->gold.Get()->lblGold.Get()->Text().empty());
    }

    // The castle: its slot, the radial menu, the upgrade entry, the construct dialog, the
    // request and the job bar over the slot.
    {
        SCOPED_TRACE("castle");
        auto slot = city->FindSlot(CASTLE_SLOT);
        ASSERT_NE(slot, nullptr);
        auto castle = slot->Building();
        ASSERT_NE(castle, nullptr);
        auto camera = TouchCamera::cachedCamera.Get();
        ASSERT_NE(camera, nullptr);
        auto picture = castle->renderSlot();
        ASSERT_NE(picture, nullptr);
        TapWorld(*camera, picture->Position());
        Run(1);
        auto menu = game->currentMenuList.Get();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->Visible()) << "the radial menu did not open";
        auto upgrade = menu->GetMenuItemByIcoName("ico_upgrade");
        ASSERT_NE(upgrade, nullptr) << ShownItems(*menu) << " entries, none of them the upgrade";
        TapWidget(*upgrade->Object());
        Run(1);
        ASSERT_TRUE(IsOpen("upgradeBuilding")) << "the construct dialog did not open";
        auto detail = Shown<BuildDetail>(app.Scenes());
        ASSERT_NE(detail, nullptr);
        auto build = detail->btnBuild.Get();
        ASSERT_NE(build, nullptr);
        ASSERT_TRUE(build->IsEnabled()) << "the upgrade cannot be confirmed";
        const int before = Sent(13011);
        TapWidget(*build->Object());
        Run(1);
        EXPECT_EQ(Sent(13011), before + 1);
        EXPECT_NE(LastBody(13011).find("\"building_id\":1"), std::string::npos) << LastBody(13011);
        EXPECT_FALSE(IsOpen("upgradeBuilding")) << "the dialog closes once confirmed";
        auto overlay = city->cityUI.Get();
        ASSERT_NE(overlay, nullptr);
        const auto bar = overlay->workerBarDic.find(CASTLE_SLOT);
        ASSERT_NE(bar, overlay->workerBarDic.end()) << "no job bar on the castle's slot";
        EXPECT_TRUE(bar->second->Object()->ActiveInHierarchy());
    }

    // The bag: an item of the player's used from it.
    {
        SCOPED_TRACE("bag");
        CloseDialogs();
        Run(0.5f);
        auto bottomRight = chrome->bottomRight.Get();
        ASSERT_NE(bottomRight, nullptr);
        auto bag = bottomRight->Object()->FindDeep("btnItems");
        ASSERT_NE(bag, nullptr);
        TapWidget(*bag);
        Run(1);
        ASSERT_TRUE(IsOpen(std::string(WindowID::ITEM_NAVIGATION_DIALOG))) << "the bag did not open";
        auto items = Shown<PlayerItemListView>(app.Scenes());
        ASSERT_NE(items, nullptr) << "the bag's item list is not shown";
        auto use = items->btn_use.Get();
        ASSERT_NE(use, nullptr);
        const auto sentBefore = server.ReceivedPackets().size();
        TapWidget(*use->Object());
        Run(1);
        const auto packets = server.ReceivedPackets();
        bool used = false;
        for (size_t i = sentBefore; i < packets.size(); ++i)
            used = used || packets[i].body.find("item") != std::string::npos;
        EXPECT_TRUE(used) << "no item request went out";
        CloseDialogs();
        Run(0.5f);
    }

    // The locked field areas (13002: 4 to 6 locked, castle level 10): each shows its unlock
    // flag; a tap on area 4's flag asks to confirm, confirm sends 13085, and its reply opens
    // the area's five slots and takes the flag and the cover away.
    {
        SCOPED_TRACE("field area");
        auto layer = city->buildings.Get();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->unlockFlags.size(), 3u);
        for (const auto& flag : layer->unlockFlags)
            EXPECT_TRUE(flag.Get()->Object()->ActiveInHierarchy()) << "no unlock flag over area " << flag.Get()->index;
        auto area4 = layer->unlockFlags.front().Get();
        ASSERT_EQ(area4->index, 4);
        for (int32_t slot = 115; slot < 120; ++slot)
            EXPECT_FALSE(layer->FindSlot(slot)->Object()->ActiveSelf()) << "slot " << slot << " of a locked area is shown";
        // The camera brought over the fields, as a quest's lead brings it to a slot (at most
        // 2 s while the first-time tutorial is not marked done).
        city->MoveCameraToPos(area4->Object()->Position(), 0.3f, nullptr);
        Run(2.5f);
        TapWorld(*TouchCamera::cachedCamera.Get(), area4->Object()->Position());
        Run(0.5f);
        ASSERT_TRUE(IsOpen(std::string(WindowID::ALERT))) << "no confirmation of the unlock";
        auto alertWindow = ZRFrameManager::Instance()->ZRFrame()->GetWindow(std::string(WindowID::ALERT));
        ASSERT_NE(alertWindow, nullptr);
        auto alert = std::dynamic_pointer_cast<ZRAlert>(alertWindow->getCurrentContent());
        ASSERT_NE(alert, nullptr);
        const int asked = Sent(13085);
        TapWidget(*alert->btnOk.Get()->Object());
        Run(1);
        EXPECT_EQ(Sent(13085), asked + 1);
        EXPECT_NE(LastBody(13085).find("\"slot_pos\":4"), std::string::npos) << LastBody(13085);
        for (int32_t slot = 115; slot < 120; ++slot)
            EXPECT_TRUE(layer->FindSlot(slot)->Object()->ActiveSelf()) << "slot " << slot << " of the unlocked area is not shown";
        EXPECT_FALSE(area4->Object()->ActiveSelf()) << "the flag of an open area stays";
        EXPECT_FALSE(layer->blockAreas.front().Get()->Object()->ActiveSelf()) << "the cover of an open area stays";
        EXPECT_TRUE(layer->unlockFlags.back().Get()->Object()->ActiveSelf()) << "the other areas keep their flags";
        CloseDialogs();
        Run(0.5f);
    }

    // The watchtower (13003: level 8 in slot 2): its building menu's entry opens its list,
    // the incoming marches the start asked for (13060: the raider and the scout).
    {
        SCOPED_TRACE("watchtower");
        auto slot = city->FindSlot(WATCHTOWER_SLOT);
        ASSERT_NE(slot, nullptr);
        auto tower = slot->Building();
        ASSERT_NE(tower, nullptr);
        auto camera = TouchCamera::cachedCamera.Get();
        ASSERT_NE(camera, nullptr);
        auto picture = tower->renderSlot();
        ASSERT_NE(picture, nullptr);
        TapWorld(*camera, picture->Position());
        Run(1);
        auto menu = game->currentMenuList.Get();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->Visible()) << "the radial menu did not open";
        auto entry = menu->GetMenuItemByIcoName("ico_watchtower");
        ASSERT_NE(entry, nullptr) << ShownItems(*menu) << " entries, none of them the watchtower";
        TapWidget(*entry->Object());
        Run(1);
        ASSERT_TRUE(IsOpen("water_tower_dialog")) << "the watchtower's list did not open";
        auto list = Shown<WatchtowerList>(app.Scenes());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->list.size(), 2u);
        EXPECT_EQ(list->list[0]->attacker_name.Raw(), "Raider");
        EXPECT_EQ(list->list[1]->attacker_name.Raw(), "Scout");
        EXPECT_FALSE(list->emptyWarning.Get()->ActiveSelf()) << "the empty warning shows over the marches";
        EXPECT_TRUE(list->btnIgnore.Get()->IsEnabled());
        CloseDialogs();
        Run(0.5f);
    }

    // The big ship: its menu's time card entry opens the cards, the world's four card
    // offers (13201) on two pages.
    {
        SCOPED_TRACE("time cards");
        auto ship = city->bigShip.Get();
        ASSERT_NE(ship, nullptr);
        // The ship's menu opens as its tap does; its entries lie under the HUD's edge.
        ship->OpenDialog();
        Run(1);
        auto menu = game->currentMenuList.Get();
        ASSERT_NE(menu, nullptr);
        auto entry = menu->GetMenuItemByIcoName("ico_monthcard");
        ASSERT_NE(entry, nullptr) << ShownItems(*menu) << " entries, none of them the time cards";
        entry->OnClick();
        Run(1);
        ASSERT_TRUE(IsOpen("weekmonthcardview_dialog")) << "the time cards did not open";
        auto cards = Shown<WeekMonthCardView>(app.Scenes());
        ASSERT_NE(cards, nullptr);
        ASSERT_EQ(cards->itemDataList.size(), 2u);
        EXPECT_EQ(cards->itemDataList[0][0]->iap_id, 9401);
        EXPECT_EQ(cards->itemDataList[1][1]->iap_id, 9404);
        EXPECT_TRUE(cards->rightArrow.Get()->ActiveSelf());
        CloseDialogs();
        Run(0.5f);
    }

    // The growth fund from the same menu: the world's fund is bought (13601), so its rows
    // show the multiple and no offer.
    {
        SCOPED_TRACE("growth fund");
        city->bigShip.Get()->OpenDialog();
        Run(1);
        auto menu = game->currentMenuList.Get();
        ASSERT_NE(menu, nullptr);
        auto entry = menu->GetMenuItemByIcoName("ico_castle_rewards");
        ASSERT_NE(entry, nullptr) << ShownItems(*menu) << " entries, none of them the growth fund";
        entry->OnClick();
        Run(1);
        ASSERT_TRUE(IsOpen("castlelevelachievementview_dialog")) << "the growth fund did not open";
        auto fund = Shown<CastleLevelAchievementView>(app.Scenes());
        ASSERT_NE(fund, nullptr);
        EXPECT_EQ(fund->datas.size(), 5u) << "one row a castle level of the table";
        EXPECT_TRUE(fund->isShowMultiple);
        EXPECT_FALSE(fund->isShowBanner);
        CloseDialogs();
        Run(0.5f);
    }

    // The wishing tree: its label says the world's free wishes (13106); its dialog slides in
    // and a tap on food wishes (13105), whose reply raises the tree a level.
    {
        SCOPED_TRACE("wishing tree");
        auto tree = city->wishTreeBuilding.Get();
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->lblLevel.Get()->Text(), "Free");
        tree->OpenDialog();
        Run(1);
        ASSERT_TRUE(IsOpen("wishing_tree_dialog")) << "the wishing tree did not open";
        auto view = Shown<WishingTreeView>(app.Scenes());
        ASSERT_NE(view, nullptr);
        auto model = WishingTreeProxy::Instance();
        ASSERT_NE(model, nullptr);
        ASSERT_GT(model->wishVO->total_free_count(), 0) << "the world's tree has free wishes";
        EXPECT_EQ(view->lblFreeTimes.Get()->Text(), std::to_string(model->wishVO->total_free_count()));
        const int wishes = Sent(13105);
        auto food = view->itemList.at(0).Get();
        ASSERT_NE(food, nullptr);
        food->ClickItem();
        Run(1.5f);
        EXPECT_EQ(Sent(13105), wishes + 1) << "no wish was sent";
        // The world's wish reply: level 3, two wishes left.
        EXPECT_EQ(model->wishVO->wish_level, 3);
        EXPECT_EQ(view->lblFreeTimes.Get()->Text(), "2");
        EXPECT_NE(view->lblLevel.Get()->Text().find('3'), std::string::npos) << "the tree did not grow";
        CloseDialogs();
        Run(1);
    }

    // The wheel of fortune from its stand: the world's wheel (13195), eight slices, one the jackpot.
    {
        SCOPED_TRACE("wheel game");
        auto stand = city->wheelGameBuilding.Get();
        ASSERT_NE(stand, nullptr);
        const int asked = Sent(13195);
        stand->OpenDialog();
        Run(2);
        ASSERT_TRUE(IsOpen("wheel_game_dialog")) << "the wheel did not open";
        EXPECT_EQ(Sent(13195), asked + 1);
        auto wheel = Shown<WheelGame>(app.Scenes());
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(wheel->infoVO);
        EXPECT_EQ(wheel->infoVO->player_pokers.size(), 8u);
        EXPECT_TRUE(wheel->jackpots.at(1).Get()->ActiveSelf());
        EXPECT_EQ(wheel->lblCurrBalance.Get()->Text(), "20");
        CloseDialogs();
        Run(1);
    }

    // The map through the scene switch: its cells, the city's and its neighbours'.
    {
        SCOPED_TRACE("map");
        auto sceneSwitch = chrome->sceneSwitch.Get();
        ASSERT_NE(sceneSwitch, nullptr);
        const int cellsAsked = Sent(15001);
        TapWidget(*sceneSwitch->btnCity.Get()->Object());
        // The cells draw their objects a few a frame.
        Run(8);
        auto map = game->map.Get();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->Object()->ActiveInHierarchy()) << "the map is not shown";
        EXPECT_FALSE(city->Object()->ActiveInHierarchy());
        EXPECT_GT(Sent(15001), cellsAsked) << "the map asked for no cells";
        auto model = MapProxy::Instance();
        ASSERT_NE(model, nullptr);
        for (auto [x, y, id] : { std::tuple { 100, 200, 2001 }, std::tuple { 104, 196, 2002 }, std::tuple { 102, 205, 7101 } })
        {
            EXPECT_EQ(model->MapVO()->GetCell(x, y)->obj_id, id) << x << "," << y;
            const auto cell = map->Object()->FindDeep(std::to_string(x) + "_" + std::to_string(y), false);
            ASSERT_NE(cell, nullptr) << "the cell " << x << "," << y << " is not drawn";
            if (model->MapVO()->GetCell(x, y)->isCity()) {
                EXPECT_NE(cell->GetComponentInChildren<MapCastleObj>(false), nullptr) << "no castle drawn on the city's cell " << x << "," << y;
            }
        }

        // The monster lies beyond the cells drawn around the city: the map is dragged toward
        // it, and its cells come and draw.
        auto camera = map->mapCamera.Get();
        ASSERT_NE(camera, nullptr);
        const auto monster = model->Layout().MapCoordToPixel1(MONSTER_X, MONSTER_Y);
        Drag({ 640, 500 }, { 640, 100 });
        Drag({ 640, 500 }, { 640, 100 });
        Run(8);
        const auto drawn = map->Object()->FindDeep(std::to_string(MONSTER_X) + "_" + std::to_string(MONSTER_Y), false);
        ASSERT_NE(drawn, nullptr) << "the monster's cell is not drawn";
        EXPECT_NE(drawn->GetComponentInChildren<MapMonsterObj>(false), nullptr) << "no monster drawn on its cell";
        // The first tap on a monster on this device explains monsters; the next opens the menu.
        TapWorld(*camera, monster);
        Run(1.5f);
        EXPECT_EQ(Dialogs(), std::vector<std::string> { std::string(WindowID::FTE_MAP_ALERT_DIALOG) }) << "no explanation of monsters";
        TapDialogsClosed();
        TapWorld(*camera, monster);
        Run(1.5f);
        auto ui = map->mapUI.Get();
        auto tileMenu = ui ? ui->circleMenu.Get() : nullptr;
        ASSERT_NE(tileMenu, nullptr);
        EXPECT_TRUE(tileMenu->Visible()) << "the monster's tile menu did not open";
        EXPECT_GT(ShownItems(*tileMenu), 0);
    }

    // Back to the city. Coming back may offer the packs (one draw in two above the castle
    // level of the offer): the pack store then shows the world's packs and closes.
    {
        SCOPED_TRACE("city again");
        // How many frames the answers took decided the draws so far; from an answered state
        // the frames of the way back are the same in every run, and so are their draws.
        ASSERT_TRUE(Pump([&] { return Answered(); })) << "the answers of the map";
        engine::Random::InitState(GetParam().backSeed);
        TapWidget(*chrome->sceneSwitch.Get()->btnMap.Get()->Object());
        Run(3);
        EXPECT_TRUE(city->Object()->ActiveInHierarchy()) << "the city is not shown again";
        EXPECT_FALSE(game->map.Get()->Object()->ActiveInHierarchy());
        const bool offered = IsOpen(std::string(WindowID::PAYMENT_DIALOG));
        EXPECT_EQ(offered, GetParam().offer) << "the pack offer";
        if (offered) {
            auto store = Shown<IAPView>(app.Scenes());
            ASSERT_NE(store, nullptr) << "the pack offer opened without its store";
            EXPECT_FALSE(store->itemDataList.empty()) << "the pack store shows no pack";
            CloseDialogs();
            Run(0.5f);
        }
        EXPECT_TRUE(Dialogs().empty()) << Dialogs().size() << " dialogs left open";
    }
    for (const auto& line : errors)
        ADD_FAILURE() << "logged: " << line;
}

// Seeds whose runs differ in their draws; between them the pack offer comes back with the
// city and stays away.
INSTANTIATE_TEST_SUITE_P(Seeds, FirstMinutesTest, ::testing::Values(Draws { 1, 1, false }, Draws { 2, 2, true }, Draws { 3, 3, true }),
    [](const ::testing::TestParamInfo<Draws>& info) { return "seed" + std::to_string(info.param.seed); });
