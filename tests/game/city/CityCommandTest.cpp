// The switch into the city with its music and pack offer, and the city scene following
// the model: redrawn buildings with their toasts and follow-ups, upgrade marks, boosts,
// the merchant, and what the city does while it is hidden.
#include "content/sound/SoundManager.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/SceneState.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "game/city/BuildingElement.h"
#include "game/city/CheckBuildingUpgradeNotification.h"
#include "engine/Random.h"
#include "game/city/CityCommand.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/march/MapMerchantProxy.h"
#include "game/property/BuffNotication.h"
#include "game/property/BuffVO.h"
#include "game/troops/DrillgroundsTroops.h"
#include "net/records/CityRecords.h"
#include "engine/ui/UILabel.h"
#include "game/purchase/PaymentProxy.h"
#include "tests/game/city/CityMediatorFixture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test sends a notification through the shared facade and then compares text lines: notes
// holds the notifications and menu calls that came out, journal the windows and toasts. Both come
// from the base fixture, as do the buildings reached through B and the slots reached through
// SlotAt. This class adds the city command itself and a sound manager, so the music can be checked
// in the same way. The lists are compared whole, so an extra or reordered entry fails a test just
// as a missing one does.
class CityCommandTest : public citytest::CityMediatorFixture {
protected:
    void SetUp() override
    {
        CityMediatorFixture::SetUp();
        ZR::MVC::Facade::Instance().RegisterCommand(DefaultNotication::CITY_COMMAND, [] { return std::make_shared<CityCommand>(); });
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PaymentProxy>());
        // The clips are stored under the same "Audio/" prefix that is set as the sound manager's
        // root path below. The two must agree, so that a sound asked for as "mx_city" leads to
        // "Audio/mx_city".
        for (const char* name : { "mx_city", "mx_map" })
            engine::Resources::Register<engine::AudioClip>(std::string("Audio/") + name, std::make_shared<engine::AudioClip>(name, 60));
        sound = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        sound->SoundLocationRootPath = "Audio/";
    }
    void TearDown() override
    {
        // The scene state is static and outlives the test. Some tests leave it on MAP, which would
        // send the next test down the way back from the map.
        CurrentScene::state = SceneState::CITY;
        engine::SceneObject::DestroyImmediate(sound->ObjectPtr());
        CityMediatorFixture::TearDown();
    }
    // Gives one line per sound the manager holds, as name@channel with " loop" added for a looping
    // one, for example "mx_city@bgm loop". An empty result means that no sound is held.
    Lines Music() const
    {
        Lines out;
        for (const auto& s : sound->Sounds())
            out.push_back(s->soundName + "@" + s->channelName + (s->loop ? " loop" : ""));
        return out;
    }
    // Keeps the journal's order but drops the lines that are neither a window nor a toast, so that
    // other journal entries cannot upset the comparisons.
    Lines Shown() const
    {
        Lines out;
        for (const auto& line : journal->lines)
            if (line.starts_with("show ") || line.starts_with("toast "))
                out.push_back(line);
        return out;
    }
    // Seeds the engine's random numbers so that its next draw from {0, 1} is draw.
    static void SeedNextDraw(int draw)
    {
        // Tries seeds 0, 1, 2 and so on until one gives the wanted draw. There is no upper bound,
        // so draw must be 0 or 1: any other value would loop forever.
        for (uint64_t seed = 0;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 2) == draw) {
                // The trial draw has already moved the generator on. Seeding again with the same
                // number rewinds it, so the code under test gets the value just seen.
                engine::Random::InitState(seed);
                return;
            }
        }
    }
    // The tests read the outcome straight after this returns, so they count on the notification
    // being handled within the send.
    void Changed(const ZRClient::BuildingPtr& b) { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<UpdateBuildingNotication>(b)); }
    std::shared_ptr<SoundManager> sound;
};

TEST_F(CityCommandTest, AtStartUpTheCityOpensAtOnceWithTheTutorialAndNoOffer)
{
    CurrentScene::state = SceneState::CITY;
    // One is the draw that brings the offer in the test after this, so the empty list below is not
    // owed to an unlucky draw.
    SeedNextDraw(1);
    DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
    // StartFTE belongs to the start-up alone: the return from the map below expects the same first
    // two lines without it.
    EXPECT_EQ(notes->lines, (Lines { "showCityNotification", "check_upgrade_command", "StartFTE", "hide menu -1" }));
    EXPECT_EQ(Music(), (Lines { "mx_city@bgm loop" }));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CityCommandTest, BackFromTheMapTheCityWaitsForTheMapAndOffersPacksFromCastleSixOnADrawOfOne)
{
    struct Case {
        int32_t castle;
        int32_t draw;
        bool offer;
    };
    // The first two cases each miss one condition, the castle level or the draw, and the third
    // meets both. Castle 5 with a draw of 1 shows that luck alone is not enough, and castle 6 with
    // a draw of 0 that the level alone is not.
    for (const Case c : { Case { 5, 1, false }, Case { 6, 0, false }, Case { 6, 1, true } }) {
        CurrentScene::state = SceneState::MAP;
        B(CASTLE)->level = c.castle;
        // Starting the map's track on the bgm channel gives the command something to stop. Without
        // it the check for empty music would pass whatever the command did.
        sound->PlaySound("mx_map", "bgm", 0, true);
        notes->lines.clear();
        journal->lines.clear();
        DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
        // The command stops half way here: the city's own notifications must not appear until the
        // map reports through mapLeft that it is gone.
        EXPECT_EQ(notes->lines, (Lines { "hide menu -1", "hideMapNotification" })) << c.castle;
        EXPECT_TRUE(Music().empty()) << "the map's music stops";
        ASSERT_TRUE(notes->mapLeft);
        notes->lines.clear();
        // The draw for the offer is made in the callback, not in the command. Seeding right before
        // the callback keeps other draws from using up the chosen value.
        SeedNextDraw(c.draw);
        notes->mapLeft();
        EXPECT_EQ(notes->lines, (Lines { "showCityNotification", "check_upgrade_command" })) << "no tutorial on a return";
        EXPECT_EQ(Music(), (Lines { "mx_city@bgm loop" }));
        EXPECT_EQ(CurrentScene::state, SceneState::CITY);
        EXPECT_EQ(Shown().size(), c.offer ? 1u : 0u) << c.castle << " " << c.draw;
        // Clears this round's city track, so that the next round begins with the map's music
        // alone.
        sound->StopAllSound();
    }

    // Without a castle there is no offer.
    city->City.RemoveBuilding(B(CASTLE));
    CurrentScene::state = SceneState::MAP;
    // The last round ended with an offer in the journal, which would fail the empty check below.
    journal->lines.clear();
    DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
    ASSERT_TRUE(notes->mapLeft);
    notes->mapLeft();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CityCommandTest, LeavingTheCityHidesItAndThenLetsTheMapGoOn)
{
    int left = 0;
    // The lambda is what the map waits for. Counting its calls, instead of setting a flag, also
    // catches a second call once the zoom is over.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloudNotication>(CloudNotication::HIDE_CITY, [&] { ++left; }));
    EXPECT_EQ(left, 0) << "the zoom first";
    Advance(1, 0.05);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(cityObject->ActiveSelf());
}

TEST_F(CityCommandTest, ADemolishedBuildingLeavesAnEmptyPlotWithItsToast)
{
    // A running progress bar is put over the market first, so that the demolition has something to
    // take down.
    overlay->ShowProgressBar(SlotAt(MARKET_SLOT), 0.5f, "x", "ico");
    // A status of -1 is how the model marks a demolished building. The building object itself is
    // still passed along, because the toast needs its name.
    B(MARKET)->status = -1;
    Changed(B(MARKET));
    EXPECT_TRUE(SlotAt(MARKET_SLOT)->isGround());
    // Two outcomes are accepted: the entry has left the dictionary, or it is still there but its
    // bar has been destroyed.
    EXPECT_FALSE(overlay->workerBarDic.contains(MARKET_SLOT) && !overlay->workerBarDic.at(MARKET_SLOT)->IsDestroyed());
    EXPECT_EQ(notes->lines, (Lines { "hide menu 7", "check_upgrade_command" }));
    EXPECT_EQ(Shown(), (Lines { "toast toaster.building.destory building_name=building.market.name | common_tanhao" }));
}

TEST_F(CityCommandTest, ADemolishedBuildingWithoutAShownSlotStillHidesItsMenuAndToasts)
{
    ASSERT_EQ(layer->FindSlot(B(HIDDEN)->slot), nullptr) << "slot 50 is not drawn";
    // The hidden building carries the drill grounds' name too. Remembering the view drawn at the
    // other slot shows that the demolition goes by slot and does not clear a building of the same
    // name.
    const auto drill = SlotAt(DRILL_SLOT)->Building();
    B(HIDDEN)->status = -1;
    Changed(B(HIDDEN));
    // The menu is closed by slot number, here 50, even though nothing is drawn at that slot.
    EXPECT_EQ(notes->lines, (Lines { "hide menu 50", "check_upgrade_command" }));
    EXPECT_EQ(Shown(), (Lines { "toast toaster.building.destory building_name=building.drillgrounds.name | common_tanhao" }));
    EXPECT_EQ(SlotAt(DRILL_SLOT)->Building(), drill) << "no other slot is touched";
}

TEST_F(CityCommandTest, ABuildingReseededAtItsLevelRedrawsSilentlyAndARaisedOneToasts)
{
    auto barracks = std::dynamic_pointer_cast<BuildingElement>(SlotAt(BARRACKS_SLOT)->Building());
    ASSERT_TRUE(barracks);
    // The model has not changed, so this stands for the same data arriving again. The view must be
    // kept and no toast shown, yet the upgrade check is still asked for.
    Changed(B(BARRACKS));
    EXPECT_EQ(SlotAt(BARRACKS_SLOT)->Building(), barracks) << "the same view";
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(notes->lines, (Lines { "check_upgrade_command" }));

    B(BARRACKS)->SetLevel(4);
    // This flag tells a real level change from repeated data, and the toast below depends on it.
    // Asserting it here separates a fault in the model from one in the view.
    ASSERT_TRUE(B(BARRACKS)->IsLevelChange);
    Changed(B(BARRACKS));
    EXPECT_EQ(Shown(), (Lines { "toast toaster.building.finished buildname=building.barracks.name | common_tanhao" }));
}

TEST_F(CityCommandTest, TheCastleAtTheMiracleLevelOpensTheMiracleSlotAndAWallUpgradeRebuildsTheWalls)
{
    auto miracle = engine::SceneObject::Create("15", layer->ObjectPtr())->AddComponent<Slot>();
    layer->slotList.emplace_back(miracle);
    // The new slot is entered in both the list and the dictionary, so that it is found whether the
    // layer is walked through or asked for slot 15.
    layer->slotDic[15] = miracle;
    miracle->SetVisible(false);
    for (const int32_t level : { 24, 25 }) {
        // Stepping from one level below makes the second call a real change: 23 to 24 in the first
        // round, 24 to 25 in the second. The slot must stay hidden at 24 and open at 25.
        B(CASTLE)->SetLevel(level - 1);
        B(CASTLE)->SetLevel(level);
        Changed(B(CASTLE));
        EXPECT_EQ(miracle->Visible(), level == 25) << level;
    }
    EXPECT_TRUE(miracle->isGround()) << "drawn as an empty plot";

    // Holding the old view keeps its object alive, so a rebuilt one cannot get the same address
    // and be taken for the old one.
    const auto walls = SlotAt(WALLS_SLOT)->Building();
    B(WALLS)->SetLevel(5);
    notes->lines.clear();
    Changed(B(WALLS));
    ASSERT_TRUE(SlotAt(WALLS_SLOT)->Building());
    EXPECT_NE(SlotAt(WALLS_SLOT)->Building(), walls);
    // Just the last entry is checked: whatever else the rebuild sends, the upgrade check must come
    // at the end.
    EXPECT_EQ(notes->lines.back(), "check_upgrade_command");
}

TEST_F(CityCommandTest, UpgradeMarksAndRedrawsWaitWhileTheCityIsHidden)
{
    auto barracks = std::dynamic_pointer_cast<BuildingElement>(SlotAt(BARRACKS_SLOT)->Building());
    auto mark = engine::SceneObject::Create("upgradeIco", barracks->ObjectPtr());
    barracks->upgradeIco = mark;
    mark->SetActive(false);
    // The list mixes a drawn building, one without a drawn slot and the id 999, which belongs to
    // none of the buildings used here. The last two must be passed over without stopping the first
    // from being marked.
    const auto upgradable = [&](bool reach) {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CheckBuildingUpgradeNotification>(std::vector<int64_t> { BARRACKS, HIDDEN, 999 }, reach));
    };
    cityObject->SetActive(false);
    upgradable(true);
    B(MARKET)->status = -1;
    Changed(B(MARKET));
    // The city is shown again before anything is checked. The checks therefore also prove that
    // what was sent while it was hidden is not caught up on by merely activating it.
    cityObject->SetActive(true);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(SlotAt(MARKET_SLOT)->isGround());
    EXPECT_TRUE(notes->lines.empty());
    upgradable(true);
    EXPECT_TRUE(mark->ActiveSelf());
    upgradable(false);
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(CityCommandTest, AProductionBuffBoostsEveryBuildingOfItsResourceOnly)
{
    // Builds the buff from a server record, as an answer would. A status of 1 switches the boost
    // on and 0 switches it off; the buff_id plays no part in the checks.
    const auto buff = [&](int32_t type, int32_t status) {
        auto record = std::make_shared<ZRServer::ApiBuffVO>();
        record->type = type;
        record->status = status;
        record->buff_id = 9;
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<BuffNotication>(BuffNotication::BUFF_ITEM_CHANGE, std::make_shared<ZRClient::BuffVO>(record)));
    };
    buff(12, 1);
    EXPECT_EQ(overlay->resourceUpAniDic.size(), 0u) << "no boost template here: the show is asked but draws nothing";
    bool asked = false;
    // With a template in place the same notification can now draw. The template stays inactive, so
    // that it is not itself seen as a boost.
    overlay->resourceUpAni = engine::SceneObject::Create("boost", overlay->ObjectPtr());
    overlay->resourceUpAni.Get()->SetActive(false);
    // Type 15 goes first, while the dictionary is empty, so an entry at the farm afterwards can
    // only come from type 12.
    buff(15, 1);
    EXPECT_TRUE(overlay->resourceUpAniDic.empty());
    buff(12, 1);
    asked = overlay->resourceUpAniDic.contains(FARM_SLOT);
    EXPECT_TRUE(asked);
    buff(12, 0);
    // Either the entry is gone or it no longer refers to a live object; both count as taken down.
    EXPECT_FALSE(overlay->resourceUpAniDic.contains(FARM_SLOT) && overlay->resourceUpAniDic.at(FARM_SLOT).Get());
    // A change without a buff must be survived. Nothing is compared, so reaching the end of the
    // test is the check.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<BuffNotication>(BuffNotication::BUFF_ITEM_CHANGE, nullptr));
}

TEST_F(CityCommandTest, AMerchantIsShownWhilePreparedOrOpenAndHiddenOnceClosed)
{
    auto merchantObject = engine::SceneObject::Create("merchant", cityObject);
    auto merchant = merchantObject->AddComponent<MerchantBuilding>();
    auto nameObject = engine::SceneObject::Create("name", merchantObject);
    // The label sits one level below "name", and it is the label's parent that is switched on and
    // off. That is why the checks look at nameObject and not at the label.
    merchant->monsterName = engine::SceneObject::Create("label", nameObject)->AddComponent<engine::UILabel>();
    view->merchantBuilding = merchant;
    struct Case {
        std::shared_ptr<MapMerchantVO> record;
        bool shown;
    };
    const auto with = [](MapMerchantStatus status) {
        auto vo = std::make_shared<MapMerchantVO>();
        vo->status = status;
        return vo;
    };
    // The cases alternate between shown and hidden, so from the second one on each has to undo
    // what the one before it left. The null record stands for having no merchant at all and must
    // hide it as well.
    for (const auto& c : { Case { with(MapMerchantStatus::PREPARE), true }, Case { with(MapMerchantStatus::CLOSE), false },
             Case { with(MapMerchantStatus::OPEN), true }, Case { nullptr, false } }) {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<UpdateMerchantNotication>(c.record));
        EXPECT_EQ(nameObject->ActiveSelf(), c.shown) << (c.record ? static_cast<int>(c.record->status) : -1);
    }
}

TEST_F(CityCommandTest, ABuildingWithoutAVisibleSlotStillToastsAndAsksForTheCheck)
{
    B(HIDDEN)->SetLevel(3);
    Changed(B(HIDDEN));
    EXPECT_EQ(Shown(), (Lines { "toast toaster.building.finished buildname=building.drillgrounds.name | common_tanhao" }));
    // Unlike a demolition, a level change closes no menu, so the upgrade check stands alone here.
    EXPECT_EQ(notes->lines, (Lines { "check_upgrade_command" }));
}

}

namespace {

TEST_F(CityCommandTest, TheDrillGroundsViewBringsItsTroopsWhichRefreshOnlyInTheShownCity)
{
    auto drill = SlotAt(DRILL_SLOT)->Building();
    ASSERT_TRUE(drill);
    auto troops = engine::SceneObject::Create("troops", drill->ObjectPtr())->AddComponent<DrillgroundsTroops>();
    // The view is searched for its troops component, which the city then keeps. The call below
    // with the market's view finds none and must leave the kept one in place.
    view->TakeDrillGroundTroops(*drill);
    ASSERT_EQ(view->drillgroundsTroops.Get(), troops);
    // Another kind of view brings none.
    view->TakeDrillGroundTroops(*SlotAt(MARKET_SLOT)->Building());
    EXPECT_EQ(view->drillgroundsTroops.Get(), troops);

    // Drops calls that are already scheduled, so that a pending updateTroops seen later can only
    // come from a notification.
    troops->CancelInvoke();
    cityObject->SetActive(false);
    DefaultNotication::Send(DefaultNotication::UPDATE_TROOPS);
    cityObject->SetActive(true);
    EXPECT_FALSE(troops->IsInvoking("updateTroops")) << "behind the map";
    DefaultNotication::Send(DefaultNotication::UPDATE_TROOPS);
    // The notification schedules the refresh instead of running it at once, so the test looks for
    // the pending call and not for redrawn troops.
    EXPECT_TRUE(troops->IsInvoking("updateTroops"));
}

}
