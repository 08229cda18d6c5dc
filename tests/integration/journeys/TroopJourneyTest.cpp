// Troops and healing: the troop overview (a troop type's dismiss page from it) and the
// hospital, opened from their buildings' menus, and the embassy's entry of the city's menu with the allied groups of the
// world, one opened, one sent home.
#include "tests/integration/Journey.h"
#include "tests/integration/CityTaps.h"
#include "game/alliance/EmbassyView.h"
#include "game/alliance/EmbassyViewItem.h"
#include "game/troops/CityTroopInfoItem.h"
#include "game/troops/CityTroopInfoNavigation.h"
#include "game/troops/CityTroopInfoView.h"
#include "game/troops/DismissTroopWindow.h"
#include "game/troops/HospitalListView.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <string>

namespace {

// The world's city (13003): the drill grounds, the hospital and the embassy.
constexpr int32_t DRILLGROUNDS = 3, HOSPITAL = 11, EMBASSY = 13;

class TroopJourneyTest : public Journey {
public:
    using Journey::Click;
    using Journey::Run;
    using Journey::TapWidget;
};

TEST_F(TroopJourneyTest, TheTroopAndHospitalDialogsOpenAndTheEmbassyShowsTheWorldsAlliedGroups)
{
    // A player past the first-time tutorial, which holds every tap while it runs.
    const SkippedTutorial skip;
    Enter();
    CloseAll(); // the login rewards

    citytaps::FromMenu(*this, DRILLGROUNDS, "ico_troop_info");
    auto overview = WaitShown<CityTroopInfoNavigation>(CityTroopInfoNavigation::WINDOW_ID);
    ASSERT_NE(overview, nullptr);
    Run(0.5f); // its opening tween
    CollectUntranslated();
    // A troop type's dismiss button: the dismiss page slides in, its count stepped up.
    auto troops = overview->troopInfo.Get();
    ASSERT_TRUE(troops && !troops->listView.Get()->VisibleItems().empty()) << "the city's troops";
    auto row = std::dynamic_pointer_cast<CityTroopInfoItem>(troops->listView.Get()->VisibleItems().front());
    ASSERT_NE(row, nullptr);
    Click(row->dismiss.Get()->Object());
    std::shared_ptr<DismissTroopWindow> dismiss;
    ASSERT_TRUE(Until([&] {
        auto quick = QuickWindow::instance.Get();
        return quick && (dismiss = std::dynamic_pointer_cast<DismissTroopWindow>(quick->subContent));
    })) << "the dismiss page";
    ASSERT_GT(dismiss->totalCount, 1);
    Click(dismiss->Object()->Find("btnAdd").get());
    EXPECT_EQ(dismiss->currCount, 2);
    CollectUntranslated();
    CloseAll();

    citytaps::FromMenu(*this, HOSPITAL, "ico_hospital");
    ASSERT_NE(WaitShown<HospitalListView>(WindowID::HOSPITALLISTVIEW_DIALOG), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    citytaps::FromMenu(*this, EMBASSY, "ico_reinforce");
    std::shared_ptr<EmbassyView> embassy;
    ASSERT_TRUE(Until([&] { return (embassy = Shown<EmbassyView>(EmbassyView::WINDOW_ID)) && embassy->itemList.size() == 3u; })) << "the world's three groups";
    auto card = embassy->itemList[1].Get();
    ASSERT_NE(card, nullptr);
    Click(card->Object());
    Run(0.5f); // the card's opening
    ASSERT_TRUE(card->isOpen) << "the tapped card opens";
    CollectUntranslated();
    Click(card->btnSendBack.Get().get());
    std::shared_ptr<ZRAlert> confirm;
    ASSERT_TRUE(Until([&] {
        auto alertWindow = Window(WindowID::ALERT);
        return alertWindow && alertWindow->isShow && (confirm = std::dynamic_pointer_cast<ZRAlert>(alertWindow->getCurrentContent()));
    })) << "the send-home confirmation";
    Click(confirm->btnOk.Get()->Object());
    EXPECT_TRUE(Until([&] { return embassy->itemList.size() == 2u; })) << "the recalled group's card removed";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}
