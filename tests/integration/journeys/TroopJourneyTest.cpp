// Troops and healing: the troop and hospital dialogs of the city, and the embassy's entry
// of the city's menu with the allied groups of the world, one opened, one sent home.
#include "tests/integration/Journey.h"
#include "core/mvc/Facade.h"
#include "game/alliance/EmbassyView.h"
#include "game/alliance/EmbassyViewItem.h"
#include "game/city/BaseBuilding.h"
#include "game/city/CityMediator.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/hud/MenuListItemVO.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace {

class TroopJourneyTest : public Journey { };

TEST_F(TroopJourneyTest, TheTroopAndHospitalDialogsOpenAndTheEmbassyShowsTheWorldsAlliedGroups)
{
    Enter();
    for (const auto& d : std::vector<Dialog> {
             { "city_troopnavigationdialog", "city_troop_navigation", std::string(WindowStyle::POP_WINDOW) },
             { "hospitallistview_dialog", "hospitallistview_content", std::string(WindowStyle::POP_BIG_WINDOW) },
         })
        OpensAndShows(d);

    auto cityMediator = std::dynamic_pointer_cast<CityMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(CityMediator::NAME));
    ASSERT_NE(cityMediator, nullptr);
    auto embassyBuilding = CityProxy::Instance()->City.FindEmbassyBuilding();
    ASSERT_NE(embassyBuilding, nullptr) << "the world's city has an embassy";
    auto menu = cityMediator->BuildMenu(embassyBuilding, nullptr);
    ASSERT_NE(menu, nullptr);
    const auto entry = std::find_if(menu->menuList.begin(), menu->menuList.end(), [](const auto& item) { return item.spriteName == "ico_reinforce"; });
    ASSERT_NE(entry, menu->menuList.end());
    entry->action();
    std::shared_ptr<EmbassyView> embassy;
    ASSERT_TRUE(Until([&] { return (embassy = Shown<EmbassyView>(EmbassyView::WINDOW_ID)) && embassy->itemList.size() == 3u; })) << "the world's three groups";
    embassy->itemList[1].Get()->OnClickItem();
    Run(0.5f); // the card's opening
    CollectUntranslated();
    embassy->OnRecallAllHandle(embassy->reinforceList.front()->job_id);
    EXPECT_TRUE(Until([&] { return embassy->itemList.size() == 2u; })) << "the recalled group's card removed";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}
