// War and territory: the hall of war's rally and history, the world's gathering rally and a
// join's troop selection, the territory's resource tab and multi-site window, the
// territory dialog from the tile menu, and the alliance city's window from the map.
#include "tests/integration/Journey.h"
#include "core/records/ZRGameVO.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetAPI.h"
#include "game/hud/MenuListItemVO.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MarchVO.h"
#include "game/items/GetAndUseItemWindow.h"
#include "game/items/ItemProxy.h"
#include "game/march/SelectTroopList.h"
#include "game/war/AllianceResourceMultySiteWindow.h"
#include "game/war/AllianceTerritory.h"
#include "game/war/AllianceTerritoryBuilding.h"
#include "game/war/AllianceTerritoryFlag.h"
#include "game/war/AllianceTerritoryFlagListItem.h"
#include "game/war/AllianceTerritoryGroup.h"
#include "game/war/AllianceTerritoryInfo.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryInfoListItem.h"
#include "game/war/AllianceTerritoryResource.h"
#include "game/war/AllianceTerritoryResourceListItem.h"
#include "game/war/AllianceTerritoryTutorialView.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarHistory.h"
#include "game/war/AllianceWarItem.h"
#include "game/war/AllianceWarNavigation.h"
#include "game/war/AllianceWarRallyItem.h"
#include "game/war/AllianceWarRallyView.h"
#include "game/war/AllianceWarView.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/popup/QuickWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

namespace {

class WarJourneyTest : public Journey {
protected:
    // The tab at index of a tab panel's bar, to tap.
    static engine::SceneObject* TabAt(TabPanel& panel, int index)
    {
        auto bar = panel.tab.Get();
        return bar && index < static_cast<int>(bar->tabs.size()) ? bar->tabs[static_cast<size_t>(index)]->Object() : nullptr;
    }
    // On the map at the world's alliance city, as a search for it leads there, and its
    // window opened from its menu's information entry.
    void OpenTheAllianceCitysWindow(std::shared_ptr<AllianceTerritoryInfo>& info)
    {
        ZRClient::MapCellVO at;
        at.Seed(108, 190, ZRGameVO::kid);
        SceneProxy::Instance()->GoToMap(108, 190, ZRGameVO::kid, false, nullptr);
        Run(2); // the change of scene
        std::shared_ptr<ZRClient::MapCellVO> cell;
        ASSERT_TRUE(Until([&] { return (cell = MapProxy::Instance()->MapVO()->GetCell(at.worldx(), at.worldy())) && cell->building; }))
            << "the world's alliance city";
        auto menu = std::make_shared<ZRView::MenuListItemVO>();
        MapMediator::ShowAllianceBuilding(cell, menu);
        const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [](const auto& item) { return item.spriteName == "ico_allianceinfo"; });
        ASSERT_NE(entry, menu->menuList.end());
        entry->action();
        ASSERT_TRUE(Until([&] { return (info = Shown<AllianceTerritoryInfo>(WindowID::ALLIANCE_TERRITORY_INFO_DIALOG)) && info->building; })) << "the details of 16202";
    }
};

// The alliance battles as the hall of war opens them: the world's rally on the rally tab,
// then the history's first page and the next one.
TEST_F(WarJourneyTest, TheHallOfWarShowsTheWorldsRallyAndItsHistoryPageByPage)
{
    Enter();
    auto battles = Open<AllianceWarNavigation>(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG, ContentID::ALLIANCE_WAR_NAVIGATION_CONTENT, std::any(int32_t { 1 }));
    ASSERT_NE(battles, nullptr);
    auto warList = battles->warView.Get();
    ASSERT_NE(warList, nullptr);
    const auto rallyRow = [&] {
        for (const auto& item : warList->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceWarItem>(item); row && row->record && row->record->a_player_name.Raw() == "DevFriend")
                return row->lblAttackName.Get()->Text() == "(DVG)DevFriend";
        return false;
    };
    EXPECT_TRUE(Until([&] { return !warList->isRequesting && rallyRow(); })) << "the world's rally led by the player's ally";
    CollectUntranslated();
    Click(TabAt(*battles->tabPage.Get(), AllianceWarNavigation::HISTORY_INDEX));
    auto history = battles->warHistory.Get();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(Until([&] { return history->titles.size() == 2u; })) << "the world's first history page";
    Run(0.5f);
    CollectUntranslated();
    std::shared_ptr<ListViewItemMoreLoading> more;
    ASSERT_TRUE(Until([&] {
        for (const auto& item : history->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ListViewItemMoreLoading>(item); row && row->Object()->ActiveSelf())
                more = row;
        return more != nullptr;
    })) << "the history's more row";
    Frame();
    Click(more->Object());
    Run(1); // the more row's spinner before it asks
    EXPECT_TRUE(Until([&] { return history->titles.size() == 4u; })) << "the world's second history page";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// The world's gathering rally as a chat link opens it: its joined members first, the
// reserved and free slots, the locked rest; a marching member's time runs on the clock; a
// free slot's tap leads through the warning to the troop selection of a join.
TEST_F(WarJourneyTest, TheGatheringRallyShowsItsSlotsAndAFreeSlotLeadsToAJoin)
{
    Enter();
    // Asked again as the war views do: its times are the server clock's of now.
    const auto asked = Mark();
    NetProxy::Instance()->OnGetHallofwarRallyList();
    ASSERT_TRUE(Replied(NetAPI::SendAPI::CITY_HALLOFWAR_MARCH_LIST, asked));
    auto alliance = AllianceProxy::Instance();
    ASSERT_TRUE(alliance && alliance->RallyListResponse() && alliance->RallyListResponse()->rally_attack);
    std::shared_ptr<AllianceWarAttackItemVO> rally;
    for (const auto& entry : *alliance->RallyListResponse()->rally_attack)
        if (entry.d_objtype == 2) {
            rally = std::make_shared<AllianceWarAttackItemVO>();
            rally->Seed(entry);
        }
    ASSERT_NE(rally, nullptr) << "the world's rally";
    auto view = Open<AllianceWarRallyView>(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, ContentID::ALLIANCEWARRALLYVIEW_CONTENT, rally);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Until([&] { return Answered(); }));
    Run(0.5f);
    std::map<std::string, int> states;
    std::shared_ptr<AllianceWarRallyItem> marching, freeSlot;
    for (const auto& weak : view->slots) {
        auto slot = weak.Get();
        ASSERT_NE(slot, nullptr);
        states[slot->isJoined ? "joined" : slot->isUnlocked ? "unlocked" : slot->isLocked ? "locked" : "closed"]++;
        if (slot->isJoined && !slot->isRallied)
            marching = slot;
        if (slot->isUnlocked && !freeSlot)
            freeSlot = slot;
    }
    EXPECT_EQ(states, (std::map<std::string, int> { { "joined", 2 }, { "locked", 45 }, { "unlocked", 3 } }));
    ASSERT_NE(marching, nullptr) << "Brenna is on her way";
    EXPECT_EQ(marching->lblName.Get()->Text(), "Brenna");
    const std::string before = marching->lblTime.Get()->Text();
    Run(2); // the march's countdown
    EXPECT_NE(marching->lblTime.Get()->Text(), before) << "the march time runs";
    CollectUntranslated();
    ASSERT_NE(freeSlot, nullptr);
    Click(freeSlot->Object());
    std::shared_ptr<ZRAlert> warning;
    ASSERT_TRUE(Until([&] {
        auto alertWindow = Window(WindowID::ALERT);
        return alertWindow && alertWindow->isShow && (warning = std::dynamic_pointer_cast<ZRAlert>(alertWindow->getCurrentContent()));
    })) << "the warning before a join";
    Run(0.5f);
    CollectUntranslated();
    Click(warning->btnOk.Get()->Object());
    std::shared_ptr<SelectTroopList> selection;
    ASSERT_TRUE(Until([&] {
        auto troopWindow = Window(WindowID::SELECT_TROOPS);
        return troopWindow && troopWindow->isShow && (selection = std::dynamic_pointer_cast<SelectTroopList>(troopWindow->getCurrentContent())) && selection->marchVO;
    })) << "the troop selection of the join";
    EXPECT_EQ(selection->marchVO->marchType, MarchSubType::RALLY_JOIN);
    EXPECT_EQ(selection->marchVO->targetJobId, 5601) << "the leader's march";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// The territory's resource tab with the world's funds, tower and sites, on its own in the
// alliance dialog's window; a row's place button opens the multi-site window, whose slider
// moved to its end asks for as many sites as the funds pay for.
TEST_F(WarJourneyTest, TheResourceTabShowsTheWorldsSitesAndTheMultiSiteWindowWhatTheFundsPayFor)
{
    EnterTheCity();
    auto quick = QuickWindow::instance.Get();
    ASSERT_NE(quick, nullptr);
    ASSERT_FALSE(quick->IsShowUI()) << "the speech is gone";
    ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_TERRITORY_RESOURCE_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
    std::shared_ptr<AllianceTerritoryResource> tab;
    ASSERT_TRUE(Until([&] { return (tab = Shown<AllianceTerritoryResource>(WindowID::ALLIANCE_DIALOG)) && tab->vo.has_value(); }))
        << "the tab and the world's territory reply";
    std::vector<std::shared_ptr<AllianceTerritoryResourceListItem>> rows;
    ASSERT_TRUE(Until([&] {
        rows.clear();
        for (const auto& item : tab->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceTerritoryResourceListItem>(item); row && row->Visible())
                rows.push_back(row);
        return rows.size() == 4u;
    })) << "the world's four site kinds";
    EXPECT_EQ(tab->lblCoord.Get()->Text(), "X: 160 Y: 260") << "the world's tower";
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
    EXPECT_EQ(rows[0]->lblCost.Get()->Text(), "[D38D12]30,000") << "the world's funds pay for a farm";
    EXPECT_EQ(rows[0]->lblCount.Get()->Text(), "[242217]2/10");
    EXPECT_EQ(rows[2]->lblCount.Get()->Text(), "[9D1E00]10/10") << "the quarries at their limit";
    EXPECT_EQ(rows[0]->btnPlace.Get()->NormalSprite(), "greenbtn");
    Run(0.5f);
    CollectUntranslated();
    Frame();
    Click(rows[0]->btnPlace.Get()->Object());
    Run(0.5f); // the quick window's opening
    std::shared_ptr<AllianceResourceMultySiteWindow> sites;
    ASSERT_TRUE(Until([&] {
        auto quick = QuickWindow::instance.Get();
        return quick && (sites = std::dynamic_pointer_cast<AllianceResourceMultySiteWindow>(quick->subContent));
    })) << "the multi-site window";
    EXPECT_EQ(sites->total_count, 3) << "95,000 funds for sites of 30,000, 8 left to place";
    // The player drags the slider to its end.
    sites->slider.Get()->SetValue(1.0f);
    EXPECT_EQ(sites->input.Get()->Value(), "3");
    EXPECT_EQ(sites->lblCost.Get()->Text(), "90,000");
    Run(0.5f);
    CollectUntranslated();
    QuickWindow::instance.Get()->Hide();
    CloseAll();
}

// The territory dialog as the tile menu opens it: the building tab's city and tower rows,
// the tower's conditions, then the flag tab's rows of the world's territory and the
// resource tab.
TEST_F(WarJourneyTest, TheTerritoryDialogShowsTheWorldsBuildingsFlagsAndSites)
{
    Enter();
    auto cell = std::make_shared<ZRClient::MapCellVO>(121, 221, ZRGameVO::kid);
    auto territory = Open<AllianceTerritory>(WindowID::ALLIANCE_TERRITORY_DIALOG, ContentID::ALLIANCE_TERRITORY_CONTENT, std::any(std::make_pair(cell, int32_t { 0 })));
    ASSERT_NE(territory, nullptr);
    EXPECT_EQ(AllianceTerritory::vo, cell);
    auto panel = territory->tabPage.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->NumPages(), 2);
    auto building = panel->GetPageAt(0)->content.Get()->GetComponent<AllianceTerritoryBuilding>();
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(Until([&] { return building->towergroup.Get()->lblTitle.Get()->Text() == "Alliance Resource Tower"; })) << "the world's territory";
    EXPECT_EQ(building->citygroup.Get()->lblTitle.Get()->Text(), "Alliance Fortress");
    Run(0.5f);
    CollectUntranslated();
    // The tower's conditions from its row's info button.
    Click(building->towergroup.Get()->btnInfo.Get()->Object());
    auto conditions = WaitShown<AllianceTerritoryTutorialView>(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG);
    ASSERT_NE(conditions, nullptr) << "the tower's conditions";
    EXPECT_TRUE(Until([&] { return !conditions->lblTitle.Get()->Text().empty() && !conditions->lblDescs[0].Get()->Text().empty(); })) << "the alliance city's row";
    Run(0.5f);
    CollectUntranslated();
    Windows()->CloseWindow(std::string(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG));
    Run(0.5f);
    Click(TabAt(*panel, 1));
    std::shared_ptr<AllianceTerritoryFlag> flags;
    std::shared_ptr<AllianceTerritoryFlagListItem> row;
    ASSERT_TRUE(Until([&] {
        flags = panel->GetPageAt(1)->content.Get()->GetComponent<AllianceTerritoryFlag>();
        if (!flags || flags->flags.empty())
            return false;
        for (const auto& item : flags->listView.Get()->VisibleItems())
            if (auto r = std::dynamic_pointer_cast<AllianceTerritoryFlagListItem>(item); r && r->Visible() && !row)
                row = r;
        return row != nullptr;
    })) << "the flag slots";
    EXPECT_EQ(panel->CurrentPageIndex(), 1);
    EXPECT_EQ(row->group.Get()->lblTitle.Get()->Text(), "Alliance Flag");
    EXPECT_EQ(row->lblWarningTitle.Get()->Text(), "Expand the territory");
    Run(0.5f);
    CollectUntranslated();
    Click(TabAt(*panel, 2));
    std::shared_ptr<AllianceTerritoryResource> sites;
    ASSERT_TRUE(Until([&] {
        sites = panel->NumPages() >= 3 ? panel->GetPageAt(2)->content.Get()->GetComponent<AllianceTerritoryResource>() : nullptr;
        return sites && sites->lblCoord.Get()->Text() == "X: 160 Y: 260";
    })) << "the resource tab in the territory window, on the world's tower";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// The information window of the world's alliance city from its tile menu on the map: its
// lines from the building's details, its members and its buff panel.
TEST_F(WarJourneyTest, TheAllianceCitysWindowShowsItsDefenceMembersAndBuffs)
{
    EnterTheCity();
    ASSERT_TRUE(AllianceProxy::Instance()->HasAlliance()) << "the world's player is in his alliance";
    std::shared_ptr<AllianceTerritoryInfo> info;
    ASSERT_NO_FATAL_FAILURE(OpenTheAllianceCitysWindow(info));
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& item : info->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceTerritoryInfoListItem>(item); row && row->Visible() && row->isJoined)
                out.push_back(row->joinedName.Get()->Text());
        return out;
    };
    EXPECT_TRUE(Until([&] { return names().size() == 2u; }));
    EXPECT_EQ(names(), (std::vector<std::string> { "DevFriend", "Brenna" }));
    EXPECT_EQ(info->lblBuildingDesc.Get()->Text(), "Defense: ");
    EXPECT_EQ(info->lblBuildingValue.Get()->Text(), "100,000/100,000");
    EXPECT_EQ(info->lblTroopValue.Get()->Text(), "11,500/200,000");
    EXPECT_FALSE(info->lblBannerDesc.Get()->Text().empty());
    ASSERT_TRUE(info->building->IsSameAlliance());
    Click(info->btnInfo.Get()->Object());
    EXPECT_TRUE(Until([&] { return info->buffs.Get() && info->buffs.Get()->Object()->ActiveSelf(); })) << "the city's buff panel";
    EXPECT_EQ(info->buffs.Get()->lblTitle.Get()->Text(), "View");
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// A locked place opens the item window on its unlock item: the rally's on the warrant, the
// alliance city's on the dominion banner, each with the item the player holds.
TEST_F(WarJourneyTest, BothUnlockWindowsOfferTheirItem)
{
    EnterTheCity();
    auto quick = QuickWindow::instance.Get();
    ASSERT_NE(quick, nullptr);
    const auto offered = [&](int32_t item) {
        std::shared_ptr<GetAndUseItemWindow> window;
        const bool shown = Until([&] { return (window = std::dynamic_pointer_cast<GetAndUseItemWindow>(quick->subContent)) && !window->datas.empty(); });
        return shown && window->datas.size() == 1u && window->currentItemID == item && window->titleText.Get()->Text() != "";
    };

    const auto asked = Mark();
    NetProxy::Instance()->OnGetHallofwarRallyList();
    ASSERT_TRUE(Replied(NetAPI::SendAPI::CITY_HALLOFWAR_MARCH_LIST, asked));
    std::shared_ptr<AllianceWarAttackItemVO> rally;
    for (const auto& entry : *AllianceProxy::Instance()->RallyListResponse()->rally_attack)
        if (entry.d_objtype == 2) {
            rally = std::make_shared<AllianceWarAttackItemVO>();
            rally->Seed(entry);
        }
    ASSERT_NE(rally, nullptr) << "the world's rally";
    auto view = Open<AllianceWarRallyView>(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, ContentID::ALLIANCEWARRALLYVIEW_CONTENT, rally);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Until([&] { return Answered(); }));
    Run(0.5f);
    std::shared_ptr<AllianceWarRallyItem> locked;
    for (const auto& weak : view->slots)
        if (auto slot = weak.Get(); slot && slot->isLocked && !locked)
            locked = slot;
    ASSERT_NE(locked, nullptr);
    Click(locked->Object());
    EXPECT_TRUE(offered(ItemProxy::ID_RALLY_WARRANT)) << "the rally's unlock window";
    Run(0.5f);
    CollectUntranslated();
    quick->Hide();
    CloseAll();

    std::shared_ptr<AllianceTerritoryInfo> info;
    ASSERT_NO_FATAL_FAILURE(OpenTheAllianceCitysWindow(info));
    EXPECT_TRUE(Until([&] { return !info->listView.Get()->VisibleItems().empty(); })) << "the city's places";
    // Its five places open, the ones below locked: the player drags the list up to the first
    // locked row and taps it.
    ASSERT_EQ(info->building->slotsCount, 5);
    auto list = info->listView.Get();
    std::shared_ptr<AllianceTerritoryInfoListItem> lockedPlace;
    for (int step = 0; step < 20 && !lockedPlace; ++step) {
        for (const auto& item : list->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceTerritoryInfoListItem>(item); row && row->Visible() && row->isLocked)
                lockedPlace = row;
        if (!lockedPlace) {
            list->dragPanel.Get()->MoveRelative({ 0, list->cellHeight, 0 });
            list->dragPanel.Get()->RestrictWithinBounds(true);
            Frame();
        }
    }
    ASSERT_NE(lockedPlace, nullptr) << "a locked place of the alliance city";
    Click(lockedPlace->Object());
    EXPECT_TRUE(offered(ItemProxy::ID_RALLY_ALLIANCE_DOMINION)) << "the alliance city's unlock window";
    Run(0.5f);
    CollectUntranslated();
    quick->Hide();
    CloseAll();
}

}
