// Building and research: the research board, and the city's locked field areas (4 to 6 in
// the world's lock map) whose unlock flags show; area 5's flag asks to confirm and its
// unlock opens the area's slots.
#include "tests/integration/Journey.h"
#include "tests/integration/CityTaps.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingLayer.h"
#include "game/city/City.h"
#include "game/city/Slot.h"
#include "game/city/UnlockFlag.h"
#include "game/mainscene/MainGame.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class BuildJourneyTest : public Journey {
public:
    using Journey::Click;
    using Journey::Run;
    using Journey::TapWidget;
};

TEST_F(BuildJourneyTest, TheResearchBoardOpensAndALockedAreaIsUnlockedThroughItsFlag)
{
    // A player past the first-time tutorial, which holds every tap while it runs.
    const SkippedTutorial skip;
    Enter();
    OpensAndShows({ "researchboardview_dialog", "researchboardview_content", std::string(WindowStyle::POP_WINDOW) });

    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    auto layer = city ? city->buildings.Get() : nullptr;
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->unlockFlags.size(), 3u);
    auto area5 = layer->unlockFlags[1].Get();
    ASSERT_TRUE(area5 && area5->Object()->ActiveInHierarchy()) << "no unlock flag over area 5";
    citytaps::OverCity(*this, area5->Object()->Position());
    Click(area5->Object());
    std::shared_ptr<ZRAlert> confirm;
    ASSERT_TRUE(Until([&] {
        auto alertWindow = Window(WindowID::ALERT);
        return alertWindow && alertWindow->isShow && (confirm = std::dynamic_pointer_cast<ZRAlert>(alertWindow->getCurrentContent()));
    })) << "the unlock's confirmation";
    Run(0.5f);
    CollectUntranslated();
    Click(confirm->btnOk.Get()->Object());
    EXPECT_TRUE(Until([&] { return !area5->Object()->ActiveSelf(); })) << "the unlock's reply";
    for (int32_t slot = 120; slot < 125; ++slot)
        EXPECT_TRUE(layer->FindSlot(slot)->Object()->ActiveSelf()) << "slot " << slot << " of the unlocked area";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}
