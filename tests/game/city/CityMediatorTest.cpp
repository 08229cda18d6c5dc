// The city mediator's registration, slot taps with their camera moves and building menus,
// and the taps and moves asked for on the player's behalf.
#include "content/sound/SoundManager.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "game/city/GotoSlotNotication.h"
#include "game/city/MovePosNotification.h"
#include "game/city/MoveSlotNotication.h"
#include "tests/game/city/CityMediatorFixture.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Drives the mediator through the view's events and the facade and never calls its handlers
// directly, so the wiring between them is tested along with the result.
class CityMediatorTest : public citytest::CityMediatorFixture {
protected:
    // The view's event stands in for a touch. The time given afterwards matters because the menu
    // opens only when the camera move has ended; a test that looks at the state in between raises
    // the event itself.
    void Tap(int32_t slot, bool center = false)
    {
        view->OnClickSlot.Raise(slot, center);
        Glide();
    }
    engine::Vector3 Camera() const { return cameraObject->Position(); }
};

TEST_F(CityMediatorTest, TheSceneObjectsRegistrationMakesTheMediatorOfItsCityAndNothingElse)
{
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->MediatorName(), "CityMediator");
    EXPECT_EQ(mediator->City(), view);
    EXPECT_EQ(mediator->CityProxy(), city);

    // A view that isn't a City, to show that the accessor gives null instead of a wrongly cast
    // pointer.
    const auto other = engine::SceneObject::Create("other")->AddComponent<InCityUI>();
    CityMediator stranger(other);
    EXPECT_EQ(stranger.City(), nullptr);
    // The proxy is taken out before the stranger first asks for it, so the accessor must cope with
    // the facade having none.
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(CityProxy::NAME));
    EXPECT_EQ(stranger.CityProxy(), nullptr);
    // TearDown destroys the city and the camera only, so this object has to go here.
    engine::SceneObject::DestroyImmediate(other->ObjectPtr());
}

// The comparison covers the order as well as the names. Whoever adds, removes or moves an interest
// has to change this list too.
TEST_F(CityMediatorTest, ItListensToTheCitysNotificationsInItsOrder)
{
    Lines names;
    for (const auto& interest : mediator->ListNotificationInterests())
        names.push_back(interest.Name);
    EXPECT_EQ(names,
        (Lines { "showCityNotification", "hideCityNotification", "worker_start", "worker_doing", "reachendtime", "finishworker", "cancelWorker",
            "UpdateBuildingNotication", "ShowResourceNotification", "SHOW_UPGRADE_ICO", "HideMenuListNotification", "goto_slot", "MOVE_SLOT",
            "MOVE_POS", "buff_item_change", "RES_BUILDING_COLLECT", "updateHospitalTroops", "updateTroops", "update_cave_monster_info",
            "UpdateMerchantNotication", "update_dragon_status", "update_dragon_gift", "cityStateUpdate" }));
}

// First shows that the events get through, then that after the removal the same events reach
// nothing, neither the notes nor the server.
TEST_F(CityMediatorTest, TheViewsEventsAreRelayedUntilTheMediatorGoesWithThePendingCalls)
{
    view->OnAdjustCameraComplete.Raise();
    view->OnMoveCameraComplete.Raise();
    view->OnMenuListCompleteShow.Raise();
    EXPECT_EQ(notes->lines, (Lines { "cityAdjustCameraComplete", "cityMoveToSlotComplete", "MenuListShowComplete" }));

    // Starts a delayed call on the view, so there is something pending that the removal has to
    // cancel.
    view->initCityColor();
    ASSERT_TRUE(view->IsInvoking("setCityColorByHours"));
    // The fixture still holds a pointer to the mediator, so the silence checked below comes from
    // unsubscribing and not from the object having been destroyed.
    ZR::MVC::Facade::Instance().RemoveMediator(std::string(CityMediator::NAME));
    EXPECT_FALSE(view->IsInvoking("setCityColorByHours")) << "the city's pending calls go with the mediator";
    notes->lines.clear();
    view->OnAdjustCameraComplete.Raise();
    view->OnClickSlot.Raise(BARRACKS_SLOT, false);
    overlay->OnCollect.Raise(B(FARM));
    // A menu would appear only after the camera move, so without this wait the empty list would
    // prove little.
    Glide();
    EXPECT_TRUE(notes->lines.empty());
    // "none" is what Body gives when no such request was sent: the collect event above never
    // became one.
    EXPECT_EQ(Body(13015), "none");
    EXPECT_TRUE(view->OnClickSlot.Empty() && view->OnClickSlotCenter.Empty() && overlay->OnCollect.Empty());
}

// Each row sets the state of one building, taps it and compares the whole menu, including the
// order of entries. Jobs decide between upgrade and speed-up, and may also remove or keep the
// building's own entries.
TEST_F(CityMediatorTest, EachBuildingsMenuHoldsItsEntriesByItsJob)
{
    struct Case {
        const char* name;
        int32_t slot;
        std::function<void()> given;
        Lines entries;
    };
    const Lines info { "common.info ico_building_info" };
    // Puts the info entry in front, as every menu begins with it; the rows list only what follows.
    const auto with = [&](Lines rest) {
        Lines all = info;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    const Case cases[] = {
        { "a barracks under upgrade: no training", BARRACKS_SLOT, [&] { AddBuildJob(70, BARRACKS, 5, 4, BARRACKS_SLOT); },
            with({ "common.speedup ico_speedup" }) },
        { "a barracks training at castle 25: both kinds", BARRACKS_SLOT,
            [&] {
                auto job = AddJob(71, WorkerType::BARRACKS, 50);
                job->troopWorker = std::make_shared<ZRClient::TroopWorker>();
            },
            with({ "common.speedup ico_speedup", "common.train ico_train", "common.train.advanced ico_train_advance" }) },
        { "an idle barracks at castle 24: no advanced training", BARRACKS_SLOT, [&] { B(CASTLE)->level = 24; },
            with({ "common.upgrade ico_upgrade", "common.train ico_train" }) },
        { "walls under upgrade lose the traps", WALLS_SLOT, [&] { AddBuildJob(72, WALLS, 2, 5, WALLS_SLOT); },
            with({ "common.speedup ico_speedup", "common.defense ico_defense" }) },
        { "walls training traps keep them", WALLS_SLOT, [&] { AddJob(73, WorkerType::TRAP, 50); },
            with({ "common.speedup ico_speedup", "common.defense ico_defense", "common.trap ico_trap_collect" }) },
        { "a farm under upgrade: nothing to collect", FARM_SLOT, [&] { AddBuildJob(74, FARM, 16, 3, FARM_SLOT); },
            with({ "common.speedup ico_speedup" }) },
        { "an idle farm collects", FARM_SLOT, [] {}, with({ "common.upgrade ico_upgrade", "common.collect ico_menu_food" }) },
        { "the medical tent: the common two", TENT_SLOT, [] {}, with({ "common.upgrade ico_upgrade" }) },
        { "the market at its top level", MARKET_SLOT, [] {}, with({ "common.upgrade ico_upgrade (off)", "common.resourcehelp ico_resourcehelp" }) },
        { "a crafting blacksmith", SMITH_SLOT, [&] { AddJob(75, WorkerType::EQUIPMENT, 50); },
            with({ "common.speedup ico_speedup", "common.craft ico_forge", "common.storage_box ico_storagebox" }) },
        { "a researching college", COLLEGE_SLOT, [&] { AddJob(76, WorkerType::RESEARCH, 50); },
            with({ "common.speedup ico_speedup", "common.research ico_research" }) },
        { "a healing hospital", HOSPITAL_SLOT, [&] { AddJob(77, WorkerType::HOSPITAL, 50); },
            with({ "common.speedup ico_speedup", "building.hospital.name ico_hospital" }) },
        { "the castle", CASTLE_SLOT, [] {}, with({ "common.upgrade ico_upgrade (off)" }) },
    };
    // The rows share one city, so the state that an earlier row may have changed is reset first.
    for (const auto& c : cases) {
        city->City.workers.clear();
        // One row lowers the castle to 24 to lose the advanced training, which needs 25; the rows
        // after it expect the full level again.
        B(CASTLE)->level = 25;
        c.given();
        // Without this, a tap that opened no menu would be compared with the menu of the row
        // before.
        notes->lastMenu.reset();
        Tap(c.slot);
        EXPECT_EQ(Entries(), c.entries) << c.name;
        ASSERT_TRUE(notes->lastMenu) << c.name;
        const auto& menu = *notes->lastMenu;
        // Three titles are always passed: the building's name key and two empty ones. The building
        // is found through its slot, so the title must belong to the slot tapped.
        EXPECT_EQ(menu.titles, (Lines { "building." + B(city->City.FindBuildingBySlot(c.slot)->id)->type_name() + ".name", "", "" })) << c.name;
        EXPECT_EQ(std::any_cast<int32_t>(menu.obj), city->City.FindBuildingBySlot(c.slot)->type_id) << c.name;
        for (const auto& e : menu.menuList) {
            EXPECT_EQ(e.color, "47FDFFFF");
            EXPECT_TRUE(e.desc.empty());
            EXPECT_FALSE(e.processIco);
        }
    }
}

// The advanced training depends on the castle's level, so a missing castle must count as too low
// and not be read through a null pointer. The rest of the menu stays as it is.
TEST_F(CityMediatorTest, WithoutACastleABarracksOffersNoAdvancedTraining)
{
    city->City.RemoveBuilding(B(CASTLE));
    ASSERT_EQ(city->City.getCastleBuilding(), nullptr);
    Tap(BARRACKS_SLOT);
    EXPECT_EQ(Entries(), (Lines { "common.info ico_building_info", "common.upgrade ico_upgrade", "common.train ico_train" }));
}

// The entries of one menu can be pressed one after another, since the recorded menu remains after
// an action. The journal keeps the dialogs in the order pressed.
TEST_F(CityMediatorTest, TheEntriesOpenTheirDialogsWithTheirData)
{
    Tap(BARRACKS_SLOT);
    Press("ico_train_advance");
    auto options = std::any_cast<std::map<std::string, int32_t>>(journal->lastShown);
    // Both training entries open the same dialog and differ in optype alone: 1 for the advanced
    // kind, 0 for the plain one. The type_id 5 is the barracks' type, not its building id 2.
    EXPECT_EQ(options, (std::map<std::string, int32_t> { { "optype", 1 }, { "type_id", 5 } }));
    Press("ico_train");
    options = std::any_cast<std::map<std::string, int32_t>>(journal->lastShown);
    EXPECT_EQ(options.at("optype"), 0);
    Press("ico_upgrade");
    EXPECT_EQ(std::any_cast<ZRClient::BuildingPtr>(journal->lastShown), B(BARRACKS));
    Press("ico_building_info");
    EXPECT_EQ(journal->lines, (Lines { "show trainTroops trooplist popwindow", "show trainTroops trooplist popwindow",
                                  "show upgradeBuilding buildingdetail popwindow", "show buildingInfo buildinginfo popwindow" }));

    // At the top level the upgrade entry only toasts.
    journal->lines.clear();
    Tap(MARKET_SLOT);
    // The market is at level 25 of 25. Its entry is marked as off but still has an action, which
    // answers with the toast and opens no dialog.
    Press("ico_upgrade");
    EXPECT_EQ(journal->lines, (Lines { "toast common.maxlevel | common_tanhao" }));
}

// The same menu entry is pressed twice with no new tap between. The second press opens the other
// dialog, so membership is checked when the entry is pressed and not when the menu is built.
TEST_F(CityMediatorTest, TheMarketHelpsWithinTheAllianceAndIntroducesItOutside)
{
    player->playerVO->setAllianceID(0);
    Tap(MARKET_SLOT);
    journal->lines.clear();
    Press("ico_resourcehelp");
    EXPECT_EQ(journal->lines, (Lines { "show alliance_tutorial_dialog alliance_tutorial_content popalliancewindow" })) << "outside an alliance";
    journal->lines.clear();

    player->playerVO->setAllianceID(77);
    ASSERT_TRUE(alliance->HasAlliance());
    Press("ico_resourcehelp");
    ASSERT_EQ(journal->lines, (Lines { "show alliancemembersview_dialog alliancemembersview_content popbigwindow" }));
    // The dialog's data is an untyped pair, the alliance id as int64_t and then an int32_t. The
    // casts demand exactly these types, so a change of either type fails here.
    const auto data = std::any_cast<std::vector<std::any>>(journal->lastShown);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(std::any_cast<int64_t>(data[0]), 77);
    EXPECT_EQ(std::any_cast<int32_t>(data[1]), 1);
}

TEST_F(CityMediatorTest, ATapMovesTheCameraThenOpensTheMenuWithItsSound)
{
    // The key is the sound manager's root path followed by the sound name, "Audio/" +
    // "sfx_castle"; both parts must match for the clip to be found.
    engine::Resources::Register<engine::AudioClip>("Audio/sfx_castle", std::make_shared<engine::AudioClip>("sfx_castle", 1));
    engine::Resources::Register<engine::AudioClip>("Audio/sfx_barracks", std::make_shared<engine::AudioClip>("sfx_barracks", 1));
    // This local hides the fixture's player of the same name for the rest of the test.
    auto player = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
    player->SoundLocationRootPath = "Audio/";
    const auto sounds = [&] {
        Lines names;
        for (const auto& s : player->Sounds())
            names.push_back(s->soundName + "@" + s->channelName + (s->loop ? " loop" : ""));
        return names;
    };
    // The offset is the one passed on to the camera's aim: 40 for the castle, 0 for the barracks.
    struct Case {
        int32_t slot;
        float offset;
        const char* sound;
    };
    for (const Case c : { Case { CASTLE_SLOT, 40, "sfx_castle@sound_effect" }, Case { BARRACKS_SLOT, 0, "sfx_barracks@sound_effect" } }) {
        // Where a move to the aim of that offset ends.
        const auto at = SlotAt(c.slot)->Object()->Position();
        cameraObject->SetPosition({ 0, 30, 0 });
        // Finds the expected end point by making the move directly, with the same start and offset
        // as the tap that follows. The test thus doesn't repeat the view's own calculation.
        view->MoveCameraToPos(view->GetMinCameraPosForVisibility(at, c.offset), 0.3f, nullptr);
        Glide();
        const auto aimed = Camera();
        player->StopAllSound();
        // Back to the same start as the reference move, so that the two end points can be
        // compared.
        cameraObject->SetPosition({ 0, 30, 0 });
        notes->lines.clear();
        // Raised without waiting, because the next two checks look at the moment between the tap
        // and the end of the move: the sound is there, the menu isn't.
        view->OnClickSlot.Raise(c.slot, false);
        EXPECT_EQ(sounds(), (Lines { c.sound })) << "the sound comes with the start of the move";
        EXPECT_TRUE(notes->lines.empty()) << "the menu waits for the camera";
        Glide();
        EXPECT_EQ(notes->lines, (Lines { "cityMoveToSlotComplete", "menu " + std::to_string(c.slot) }));
        EXPECT_NEAR(Camera().x, aimed.x, 1e-3) << c.slot;
        EXPECT_NEAR(Camera().z, aimed.z, 1e-3) << c.slot;
        // The menu is placed by the slot's position in the world, not by where the camera ended.
        EXPECT_EQ(notes->lastMenuAt.x, at.x);
        EXPECT_EQ(mediator->currentslot(), SlotAt(c.slot));
    }
    // The castle's wider menu needs its own aim at the right edge.
    const auto castleAt = SlotAt(CASTLE_SLOT)->Object()->Position();
    // Shows that the castle's row above means something: if offsets 40 and 0 led to the same aim,
    // that row would pass without the offset being used.
    EXPECT_TRUE(view->GetMinCameraPosForVisibility(castleAt, 40).x != view->GetMinCameraPosForVisibility(castleAt, 0).x
        || view->GetMinCameraPosForVisibility(castleAt, 40).z != view->GetMinCameraPosForVisibility(castleAt, 0).z);

    // An empty plot: the build list for that slot once the camera is there, silently.
    player->StopAllSound();
    notes->lines.clear();
    // An empty plot has no building and so no menu; the tap leads straight to the build list,
    // which receives the slot number to build on.
    view->OnClickSlot.Raise(PLOT_SLOT, true);
    EXPECT_EQ(journal->lines, Lines {});
    Glide();
    EXPECT_EQ(journal->lines, (Lines { "show createBuilding buildinglist popwindow" }));
    EXPECT_EQ(std::any_cast<int32_t>(journal->lastShown), PLOT_SLOT);
    EXPECT_NEAR(Camera().x, SlotAt(PLOT_SLOT)->Object()->Position().x, 1e-3) << "centred: the slot itself";
    EXPECT_TRUE(sounds().empty());
    // The sound manager belongs to this test alone and isn't destroyed by TearDown.
    engine::SceneObject::DestroyImmediate(player->ObjectPtr());
}

// A tap on a building whose flag is up moves the camera to it but opens no menu, even though this
// farm otherwise has one.
TEST_F(CityMediatorTest, ATapWhileAFlagShowsOnlyCentresAndOtherTapsDoNothing)
{
    overlay->ShowResource(SlotAt(FARM_SLOT), B(FARM), 0);
    ASSERT_TRUE(overlay->HaveCollectFlag(B(FARM)));
    Tap(FARM_SLOT);
    EXPECT_EQ(notes->lines, (Lines { "cityMoveToSlotComplete" }));
    // The tap didn't ask for centring, yet the camera ends on the slot itself: the flag is what
    // changes the aim.
    EXPECT_NEAR(Camera().x, SlotAt(FARM_SLOT)->Object()->Position().x, 1e-3);

    // A slot without a model building, and one that is not visible.
    notes->lines.clear();
    Tap(DRILL_SLOT);
    // The reverse of the drill slot: the model has a building in slot 50, but the layer has no
    // slot object for it.
    Tap(50);
    EXPECT_TRUE(notes->lines.empty());
    // The drill slot became the current one even without a menu, and the tap on 50 changed
    // nothing.
    EXPECT_EQ(mediator->currentslot(), SlotAt(DRILL_SLOT));
}

TEST_F(CityMediatorTest, GotoSlotTapsCentredOnlyInTheShownCity)
{
    // A negative slot is ignored entirely; not even the closing of an open menu is sent.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(-1));
    Glide();
    EXPECT_TRUE(notes->lines.empty());

    cameraObject->SetPosition({ 0, 30, 0 });
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(BARRACKS_SLOT));
    Glide();
    // The open menu is closed first, with -1 for whichever slot it belongs to; after that the
    // request runs like a tap.
    EXPECT_EQ(notes->lines, (Lines { "hide menu -1", "cityMoveToSlotComplete", "menu 6" }));
    EXPECT_NEAR(Camera().x, SlotAt(BARRACKS_SLOT)->Object()->Position().x, 1e-3) << "aimed at the slot itself";

    notes->lines.clear();
    // The request is dropped and not put off: the city is active again before the wait, and still
    // nothing happens.
    cityObject->SetActive(false);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(BARRACKS_SLOT));
    cityObject->SetActive(true);
    Glide();
    EXPECT_TRUE(notes->lines.empty()) << "not behind the map";
}

// Unlike a tap on request, plain moves don't depend on the city being shown. The object stays
// inactive through both moves, one to a slot and one to a free position.
TEST_F(CityMediatorTest, CameraMovesOnRequestRunAlsoWhileHidden)
{
    int done = 0;
    cityObject->SetActive(false);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MoveSlotNotication>(FARM_SLOT, 0.3f, [&] { ++done; }));
    Glide();
    // Slot 100 stands at x = 100 / 10 = 10, well away from the start at 0, so a move that didn't
    // run would be noticed.
    EXPECT_NEAR(Camera().x, SlotAt(FARM_SLOT)->Object()->Position().x, 1e-3);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MovePosNotification>(engine::Vector3 { 12, 0, 7 }, 0.3f, [&] { ++done; }));
    Glide();
    EXPECT_NEAR(Camera().x, 12, 1e-3);
    EXPECT_NEAR(Camera().z, 7, 1e-3);
    // Each move calls its continuation once when it ends; a lost or doubled call would change the
    // sum.
    EXPECT_EQ(done, 2);
}

TEST_F(CityMediatorTest, AClosingMenuDropsTheHighlightOfItsOwnSlotOnly)
{
    Tap(BARRACKS_SLOT);
    ASSERT_EQ(mediator->currentslot(), SlotAt(BARRACKS_SLOT));
    struct Case {
        int32_t slot;
        bool kept;
    };
    // A menu closing for the market leaves the barracks selected, while -1 stands for any slot and
    // clears the selection. The order matters, as the second case needs the selection that the
    // first has kept.
    for (const Case c : { Case { MARKET_SLOT, true }, Case { -1, false } }) {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<HideMenuListNotification>(c.slot));
        EXPECT_EQ(mediator->currentslot() != nullptr, c.kept) << c.slot;
    }
    // Selects the barracks again, since the loop has ended with nothing selected.
    Tap(BARRACKS_SLOT);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<HideMenuListNotification>(BARRACKS_SLOT));
    EXPECT_EQ(mediator->currentslot(), nullptr);
}

}
