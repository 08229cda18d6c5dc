// The city overlay: flags over their slots and the pending ids behind a tap, job bars and
// the working, sleeping and boost animations, the level-up particles, the troops rising
// from a collect, the special offer flags and the clean-up when the city is left.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/equip/EquipProxy.h"
#include "engine/Application.h"
#include "engine/input/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BigShip.h"
#include "game/city/BuildingElement.h"
#include "game/city/CastleFireFlag.h"
#include "game/city/City.h"
#include "game/city/CityFlag.h"
#include "game/city/CityProxy.h"
#include "game/city/CollectionFlag.h"
#include "game/city/FreeCollection.h"
#include "game/city/HoleBuilding.h"
#include "game/city/InCityUI.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/TrainingBuilding.h"
#include "game/hud/CityWorkerBar.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/troops/TroopCollectAnimation.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/game/city/CitySlots.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;
// Tolerance for positions and scales, which pass through float transforms.
constexpr float EPS = 1e-4f;
// Base for job times and for the clock: Job starts its work at NOW - 60 and ends it at NOW plus
// the seconds left.
constexpr int32_t NOW = 1'800'000'000;

// Sets up an overlay with template objects for its flags, bars and animations; the tests look at
// the copies it makes of them. Place fills a slot with a view, Building makes the data behind a
// collect flag and Job the work behind a help or free flag. The overlay's Show and Remove calls
// bring these together, and names records the two flag notifications they send.
class InCityUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // The clock reads a second past the time it is set to, so it stands at NOW + 1. Remaining
        // times in the tests are one second shorter than the numbers suggest.
        Settings::SetServerTime(NOW);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterMediator(names);
        cityObject = SceneObject::Create("City");
        city = cityObject->AddComponent<City>();
        auto overlayObject = SceneObject::Create("InCityUI", cityObject);
        // The overlay is activated only after the holder and all the templates are in place, since
        // it works from them once it runs.
        overlayObject->SetActive(false);
        overlay = overlayObject->AddComponent<InCityUI>();
        auto holderObject = SceneObject::Create("flag", overlayObject);
        holder = holderObject->AddComponent<CityFlag>();
        holder->helpFlag = Flag<CollectionFlag>("helpFlag");
        holder->helpFlag.Get()->isHelp = true;
        holder->freeFlag = Flag<FreeCollection>("freeFlag");
        // Only the kinds listed here have a template, so a building type that needs another, such
        // as 14, shows nothing. The blacksmith's equipFlag is added by the one test that uses it.
        holder->foodPrefab = Flag<CollectionFlag>("foodPrefab");
        holder->woodPrefab = Flag<CollectionFlag>("woodPrefab");
        holder->troopFlag = Flag<CollectionFlag>("troopFlag");
        holder->castleFireFlag = Flag<CastleFireFlag>("castleFireFlag");
        holder->peddlerFlag = Flag<CollectionFlag>("peddlerFlag");
        // The special offer test reads a marker ID from the cave's flag, and this is the only
        // template that is given a marker.
        holder->peddlerFlag.Get()->Object()->AddComponent<TutorialHighlightTargetMarker>();
        overlay->flag = holder;
        overlay->workeBarPrefab = Bar();
        overlay->TroopCollectingAni = Rise();
        overlay->buildingSleepAni = SceneObject::Create("sleep", overlayObject);
        overlay->BlacksmithWorkingAni = SceneObject::Create("smith", overlayObject);
        auto boost = SceneObject::Create("boost", overlayObject);
        // The child has to be called rotation, because the boost test finds the tinted texture by
        // that name.
        SceneObject::Create("rotation", boost)->AddComponent<engine::UITexture>();
        overlay->resourceUpAni = boost;
        overlay->buildingUpgradeEffect = Effect("Building_ResurrectionLight_Circle");
        overlay->castleUpgradeEffect = Effect("Castle_ResurrectionLight_Circle");
        // Templates are hidden so that only copies can be seen. The flag templates need no such
        // step, as their holder is hidden as a whole.
        for (auto* t : { &overlay->buildingSleepAni, &overlay->BlacksmithWorkingAni, &overlay->resourceUpAni })
            t->Get()->SetActive(false);
        overlayObject->SetActive(true);
        city->cityUI = overlay;

        layer = citytest::MakeLayer(cityObject, { "1", "2", "3", "4", "5", "6", "7", "102" });
        // Each slot stands at x equal to its id, so an x of 3 proves that something was placed
        // over slot 3.
        for (const auto& slot : layer->slotList)
            slot.Get()->Object()->SetPosition({ static_cast<float>(slot.Get()->Id()), 0, 2 });
        app.StepFrames(1);
    }
    void TearDown() override
    {
        // The overlay hangs under the city, so one immediate destroy takes it with its flags while
        // the facade is still filled.
        SceneObject::DestroyImmediate(cityObject);
        testsupport::EmptyFacade();
    }

    // Makes a flag template of class T under the holder, with a collider for its tap area and a
    // ring. T must derive from CollectionFlag, since the result is returned as that base; the
    // object itself remains a T, which is how the castle's flag can be recognised as a
    // CastleFireFlag.
    template <typename T>
    std::shared_ptr<CollectionFlag> Flag(const char* name)
    {
        auto o = SceneObject::Create(name, holder->ObjectPtr());
        o->AddComponent<engine::BoxCollider>();
        auto ring = SceneObject::Create("circle", o)->AddComponent<engine::UISprite>();
        auto f = o->AddComponent<T>();
        f->circle = ring;
        return f;
    }
    // Template of the job bar with the three parts the overlay fills: slider, time and icon.
    std::shared_ptr<CityWorkerBar> Bar()
    {
        auto o = SceneObject::Create("bar", overlay->ObjectPtr());
        auto bar = o->AddComponent<CityWorkerBar>();
        bar->slider = SceneObject::Create("slider", o)->AddComponent<engine::UISlider>();
        bar->lblTime = SceneObject::Create("time", o)->AddComponent<engine::UILabel>();
        bar->ico = SceneObject::Create("ico", o)->AddComponent<engine::UISprite>();
        o->SetActive(false);
        return bar;
    }
    // Template of one troop's rise. Its two tweens matter beyond the looks: a copy is removed when
    // its rise is over, and without tweens there would be nothing to end it.
    std::shared_ptr<TroopCollectAnimation> Rise()
    {
        auto o = SceneObject::Create("rise", overlay->ObjectPtr());
        auto rise = o->AddComponent<TroopCollectAnimation>();
        rise->troopTex = SceneObject::Create("tex", o)->AddComponent<engine::UITexture>();
        rise->troopCount = SceneObject::Create("count", o)->AddComponent<engine::UILabel>();
        auto move = o->AddComponent<engine::TweenPosition>();
        move->To = { 0, 2, 0 };
        rise->tweenPosition = move;
        rise->tweenAlpha = o->AddComponent<engine::TweenAlpha>();
        o->SetActive(false);
        return rise;
    }
    // An upgrade effect with two particle children that start inactive. The overlay has to switch
    // them on itself, so a test can see that the walls leave "CFXM3 Spikes" off.
    Obj Effect(const char* name)
    {
        auto o = SceneObject::Create(name);
        for (const char* system : { "glow", "CFXM3 Spikes" }) {
            auto s = SceneObject::Create(system, o);
            s->AddComponent<engine::ParticleSystem>();
            s->SetActive(false);
        }
        o->SetActive(false);
        return o;
    }
    // A view of the type in the slot; a training building for 5 to 7.
    std::shared_ptr<Slot> Place(int32_t slotId, int32_t type)
    {
        auto slot = layer->FindSlot(slotId);
        auto o = SceneObject::Create("view");
        std::shared_ptr<BaseBuilding> view;
        if (type >= 5 && type <= 7) {
            auto training = o->AddComponent<TrainingBuilding>();
            auto animation = SceneObject::Create("train", o);
            training->trainAnimator = animation;
            // Starts hidden, so a visible train animation means that a job bar has switched it on.
            animation->SetActive(false);
            view = training;
        } else {
            view = o->AddComponent<BuildingElement>();
        }
        view->type_id = type;
        slot->AddBuilding(view, true);
        return slot;
    }
    // Seeds the record through the proxy and looks the building up again by id, so the test shares
    // the object that the proxy's City holds and can change it afterwards.
    ZRClient::BuildingPtr Building(int64_t id, int32_t type, int32_t slot)
    {
        ZRServer::ApiBuildingVO b;
        b.building_id = id;
        b.type_id = type;
        b.level = 3;
        b.slot = slot;
        proxy->SeedBuildings({ b });
        return proxy->City.FindBuildingById(id);
    }
    // A busy job that began a minute before NOW. Only type 10 gets a payload with building and
    // target level; for other types bType, toLevel and bId have no effect.
    ZRClient::WorkerPtr Job(int64_t id, int32_t type, int32_t left, int32_t bType = 16, int32_t toLevel = 4, int64_t bId = 11)
    {
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = id;
        job->type = static_cast<WorkerType>(type);
        job->setStatus(WorkerStatus::BUSY);
        job->start_time = NOW - 60;
        job->end_time = NOW + left;
        if (type == 10) {
            job->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
            job->buildingWorker->b_id = bId;
            job->buildingWorker->b_type = bType;
            job->buildingWorker->to_level = toLevel;
        }
        return job;
    }
    // Null in, null out, so a missing flag can be tested with ASSERT_TRUE on its object.
    static Obj Of(const std::shared_ptr<CollectionFlag>& f) { return f ? f->ObjectPtr() : nullptr; }
    // Counts all notifications of that name since the start of the test, so expected numbers add
    // up from step to step.
    size_t Count(const std::string& name) const { return static_cast<size_t>(std::count(names->seen.begin(), names->seen.end(), name)); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<CityProxy> proxy { std::make_shared<CityProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "show_free_noti", "show_flag_noti" }) };
    Obj cityObject;
    std::shared_ptr<City> city;
    std::shared_ptr<InCityUI> overlay;
    std::shared_ptr<CityFlag> holder;
    std::shared_ptr<BuildingLayer> layer;
};

TEST_F(InCityUITest, TheFlagHolderIsHiddenAndFlagsStandOverTheirSlots)
{
    EXPECT_FALSE(holder->Object()->ActiveSelf());
    EXPECT_EQ(overlay->wheelGameTitle.Get(), nullptr);
    auto farm = Building(11, 16, 3);
    auto castle = Building(12, 1, 1);
    overlay->ShowResource(Place(3, 16), farm, 0);
    overlay->ShowResource(Place(1, 1), castle, 0);
    auto food = overlay->collectionFlag.at(11);
    auto fire = overlay->collectionFlag.at(12);
    ASSERT_TRUE(food && fire);
    EXPECT_TRUE(std::dynamic_pointer_cast<CastleFireFlag>(fire)) << "the castle's flag is the fire flag";
    const auto o = Of(food);
    // The holder is hidden, so a flag placed under it would be hidden too. It therefore has to
    // stand beside it.
    EXPECT_EQ(o->Parent(), overlay->Object()) << "beside the holder, under its parent";
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_NEAR(o->LocalScale().x, InCityUI::FLAG_SCALE, EPS);
    // The x comes from slot 3, and the 1.5 checked next is the height of the flag above the slot.
    EXPECT_NEAR(o->Position().x, 3, EPS);
    EXPECT_NEAR(o->LocalPosition().y, 1.5f, EPS);
    EXPECT_EQ(o->GetComponent<engine::BoxCollider>()->Center(), InCityUI::COLLIDER_CENTER);
    EXPECT_EQ(o->GetComponent<engine::BoxCollider>()->Size(), InCityUI::FLAG_COLLIDER_SIZE);
    EXPECT_EQ(Of(fire)->GetComponent<engine::BoxCollider>()->Center(), InCityUI::CASTLE_COLLIDER_CENTER);
    EXPECT_FALSE(Of(fire)->ActiveSelf()) << "the castle is never on fire yet";
    EXPECT_TRUE(overlay->HaveCollectFlag(farm));
    // The castle's entry is in the map but its flag is hidden, and HaveCollectFlag says no. An
    // entry in collectionFlag alone does not count as having a flag.
    EXPECT_FALSE(overlay->HaveCollectFlag(castle));
    // One for the farm and one for the castle, whose flag announces itself even though it stays
    // hidden.
    EXPECT_EQ(Count("show_flag_noti"), 2u);
    EXPECT_TRUE(overlay->IsInvoking("updateResource"));
    EXPECT_TRUE(overlay->IsInvoking("updateCastleFire"));

    // Shown again every tick: the same flag, one more notification.
    overlay->ShowResource(layer->FindSlot(3), farm, 0);
    EXPECT_EQ(overlay->collectionFlag.at(11), food);
    EXPECT_EQ(Count("show_flag_noti"), 3u);
    // A type without a template shows nothing.
    overlay->ShowResource(Place(4, 14), Building(13, 14, 4), 0);
    EXPECT_FALSE(overlay->collectionFlag.contains(13));
    EXPECT_EQ(Count("show_flag_noti"), 3u);
}

// RemoveResource takes the flag down and marks the building's id as pending, and ShowResource does
// nothing for a pending id. Either Final call lifts the mark: ShowResourceFinal after a failed
// request, RemoveResourceFinal after a successful one.
TEST_F(InCityUITest, ATappedFarmFlagStaysDownWhileItsCollectRuns)
{
    auto farm = Building(11, 16, 3);
    auto slot = Place(3, 16);
    overlay->ShowResource(slot, farm, 0);
    auto first = Of(overlay->collectionFlag.at(11));
    overlay->RemoveResource(farm);
    EXPECT_FALSE(overlay->HaveCollectFlag(farm));
    EXPECT_TRUE(overlay->isRemoveCollectContains(11));
    overlay->ShowResource(slot, farm, 0);
    EXPECT_FALSE(overlay->HaveCollectFlag(farm)) << "no flag while the request runs";
    // A frame passes before the check, as the flag need not be gone at once, unlike the merchant's
    // flag further down.
    app.StepFrames(1);
    EXPECT_TRUE(first->IsDestroyed());

    overlay->ShowResourceFinal(farm);
    EXPECT_FALSE(overlay->isRemoveCollectContains(11));
    overlay->ShowResource(slot, farm, 0);
    EXPECT_TRUE(overlay->HaveCollectFlag(farm)) << "after a failure the next refresh brings it back";

    // The successful way through: neither the flag nor the pending mark is left, and the flag does
    // not return by itself.
    overlay->RemoveResource(farm);
    overlay->RemoveResourceFinal(farm);
    EXPECT_FALSE(overlay->HaveCollectFlag(farm));
    EXPECT_FALSE(overlay->isRemoveCollectContains(11));
    overlay->RemoveResourceFinal(farm);
    overlay->RemoveHelpFinal(77);
    EXPECT_FALSE(overlay->isRemoveCollectContains(77)) << "removing what is not there is no error";
}

TEST_F(InCityUITest, HelpFlagsGoToBuildingResearchHospitalAndFireJobsOnly)
{
    auto slot = Place(3, 16);
    struct Case {
        int32_t type, bType, toLevel;
        // The last two columns say whether a help flag appears and whether it uses the castle's
        // raised tap area.
        bool flagged, overCastle;
    };
    int64_t id = 100;
    // For building type 1 the target level decides: a job to level 4 gets a flag, one to level 3
    // gets none. Job type 60 uses the castle's tap area although it names no building.
    for (const Case& c : { Case { 10, 16, 4, true, false }, Case { 10, 1, 4, true, true }, Case { 10, 1, 3, false, false },
                           Case { 20, 0, 0, true, false }, Case { 50, 0, 0, true, false }, Case { 60, 0, 0, true, true },
                           Case { 30, 0, 0, false, false }, Case { 41, 0, 0, false, false } }) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.bType) + " to " + std::to_string(c.toLevel));
        // A new id for each row, since a job that already has a flag gets no second one and a
        // repeated id would hide a failure.
        auto job = Job(++id, c.type, 600, c.bType, c.toLevel);
        overlay->ShowHelp(slot, job);
        EXPECT_EQ(overlay->HaveHelpFlag(job), c.flagged);
        if (c.flagged) {
            EXPECT_EQ(Of(overlay->collectionHelpFlag.at(id))->GetComponent<engine::BoxCollider>()->Center(),
                      c.overCastle ? InCityUI::CASTLE_COLLIDER_CENTER : InCityUI::COLLIDER_CENTER);
        }
    }
    // Pending and existing jobs get no new flag; the slot finds its first flag.
    auto job = Job(200, 20, 600);
    overlay->ShowHelp(slot, job);
    auto f = overlay->collectionHelpFlag.at(200);
    overlay->ShowHelp(slot, job);
    EXPECT_EQ(overlay->collectionHelpFlag.at(200), f);
    EXPECT_EQ(f->worker, job);
    // Marks job 200 as pending, so the next ShowHelp is refused until ShowHelpFinal lifts the
    // mark, in the same way as for collect flags.
    overlay->RemoveHelp(200);
    overlay->ShowHelp(slot, job);
    EXPECT_FALSE(overlay->HaveHelpFlag(job));
    overlay->ShowHelpFinal(200);
    overlay->ShowHelp(slot, job);
    EXPECT_TRUE(overlay->HaveHelpFlag(job));
    EXPECT_FALSE(overlay->HaveHelpFlag(nullptr));
    // Slot 3 holds several help flags by now, from the rows above and job 200. One call by slot
    // takes away just one of them.
    const auto before = overlay->collectionHelpFlag.size();
    overlay->RemoveHelpFinalBySlot(slot);
    EXPECT_EQ(overlay->collectionHelpFlag.size(), before - 1);
}

// A flag takes its tap where a player sees it: its ring stands on the centre of its tap
// area, also over the castle, where that area is raised.
TEST_F(InCityUITest, AFlagsRingStandsOnItsTapAreaAlsoOverTheCastle)
{
    struct Case {
        int32_t slot, bType;
        engine::Vector3 tapArea;
    };
    int64_t id = 400;
    for (const Case& c : { Case { 3, 16, InCityUI::COLLIDER_CENTER }, Case { 1, 1, InCityUI::CASTLE_COLLIDER_CENTER } }) {
        SCOPED_TRACE("building type " + std::to_string(c.bType));
        auto slot = Place(c.slot, c.bType);
        // Under 60 s left is within the free time, and the default target level of 4 lets the
        // castle's job have a help flag, so both flags exist in both cases.
        auto job = Job(++id, 10, 60, c.bType);
        overlay->ShowFree(slot, job, nullptr, nullptr);
        overlay->ShowHelp(slot, job);
        for (const auto& f : { overlay->collectionFreeFlag.at(id), overlay->collectionHelpFlag.at(id) }) {
            auto collider = Of(f)->GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(collider);
            EXPECT_EQ(collider->Center(), c.tapArea);
            // Compares world positions, because the collider's centre alone is relative to the
            // flag and says nothing about where the ring stands.
            const auto ring = f->circle.Get()->Object()->Position(), area = collider->WorldBounds().center;
            EXPECT_NEAR(ring.x, area.x, EPS);
            EXPECT_NEAR(ring.y, area.y, EPS);
            EXPECT_NEAR(ring.z, area.z, EPS);
        }
    }
}

// One flag goes through three stages of the same job: too early, free and finished. Calls that
// must be refused follow.
TEST_F(InCityUITest, AFreeFlagShowsOnlyWithinTheFreeBuildingTime)
{
    auto slot = Place(3, 16);
    // 20 minutes left, 5 free.
    auto job = Job(300, 10, 1200);
    int showHelp = 0, removeHelp = 0;
    // With about 1200 s left and only 300 s free, the flag is created but stays hidden, and the
    // first callback runs so that help can be shown instead.
    overlay->ShowFree(slot, job, [&] { ++showHelp; }, [&] { ++removeHelp; });
    auto f = overlay->collectionFreeFlag.at(300);
    EXPECT_FALSE(Of(f)->ActiveSelf());
    EXPECT_FALSE(overlay->HaveFreeFlag(job));
    EXPECT_EQ(showHelp, 1);
    EXPECT_EQ(Count("show_free_noti"), 1u);

    // The clock reads NOW + 901 and the job ends at NOW + 1200, so 299 s are left, just within the
    // 300 s that are free.
    Settings::SetServerTime(NOW + 1200 - 300);
    overlay->ShowFree(slot, job, nullptr, nullptr);
    EXPECT_EQ(overlay->collectionFreeFlag.at(300), f) << "the flag is reused with its callbacks";
    EXPECT_TRUE(Of(f)->ActiveSelf());
    EXPECT_TRUE(overlay->HaveFreeFlag(job));
    // This call passed null callbacks, so the one that ran was kept from the first call.
    EXPECT_EQ(removeHelp, 1);

    // Now a second past the end. A finished job shows no free flag, but the call still sends its
    // notification, the third in this test.
    Settings::SetServerTime(NOW + 1200);
    overlay->ShowFree(slot, job, nullptr, nullptr);
    EXPECT_FALSE(Of(f)->ActiveSelf());
    EXPECT_EQ(Count("show_free_noti"), 3u);

    // No payload, or building id 0, or a pending id: nothing.
    auto bare = Job(301, 20, 100);
    overlay->ShowFree(slot, bare, nullptr, nullptr);
    overlay->ShowFree(slot, Job(302, 10, 100, 16, 4, 0), nullptr, nullptr);
    // Marks 303 as pending before it has ever had a flag, which is enough to refuse the ShowFree
    // that follows.
    overlay->RemoveFree(303);
    overlay->ShowFree(slot, Job(303, 10, 100), nullptr, nullptr);
    // Only job 300 has an entry. The three refused calls added none and sent no notification.
    EXPECT_EQ(overlay->collectionFreeFlag.size(), 1u);
    EXPECT_EQ(Count("show_free_noti"), 3u);
    overlay->RemoveFreeFinalBySlot(slot);
    EXPECT_TRUE(overlay->collectionFreeFlag.empty());
}

// A ring shows what is produced as a share of the capacity: 50 / 200 = 0.25 for the farm. The wood
// building would get 10 / 100 = 0.1, but its flag has a worker, so the refresh passes over it and
// the ring stays full.
TEST_F(InCityUITest, TheRefreshFillsEveryFlagButTheCastlesAndThoseOfJobs)
{
    auto farm = Building(11, 16, 3);
    auto wood = Building(14, 17, 4);
    auto castle = Building(12, 1, 1);
    farm->currentProduceNum = 50;
    farm->totalCapacity = 200;
    wood->currentProduceNum = 10;
    wood->totalCapacity = 100;
    overlay->ShowResource(Place(3, 16), farm, 0);
    overlay->ShowResource(Place(4, 17), wood, 0);
    overlay->ShowResource(Place(1, 1), castle, 0);
    overlay->collectionFlag.at(14)->worker = Job(1, 41, 100);
    // A little over a second lets the repeating updateResource run.
    app.StepFor(1.05);
    EXPECT_FLOAT_EQ(overlay->collectionFlag.at(11)->circle.Get()->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(overlay->collectionFlag.at(14)->circle.Get()->FillAmount(), 1) << "a job's flag keeps its fill";
}

TEST_F(InCityUITest, OneJobBarPerSlotKeepsItsFirstIcon)
{
    auto barracks = Place(5, 5);
    auto stables = Place(6, 6);
    auto hospital = Place(4, 15);
    // Put to sleep before any job, so the test can see the job bar wake the barracks.
    overlay->ShowBuildingSleepAni(barracks);
    overlay->ShowBuildingSleepAni(hospital);
    EXPECT_EQ(overlay->buildingSleepAniDic.size(), 1u) << "hospitals do not sleep";
    overlay->ShowProgressBar(barracks, 0.25f, "00:10", "ico_a");
    overlay->ShowProgressBar(stables, 0.5f, "00:20", "ico_b");
    overlay->ShowProgressBar(hospital, 0.75f, "00:30", "ico_c");
    // A second call for slot 5 updates the existing bar: value and time change, but the new icon
    // name is ignored.
    overlay->ShowProgressBar(barracks, 0.3f, "00:09", "ico_other");
    ASSERT_EQ(overlay->workerBarDic.size(), 3u);
    auto bar = overlay->workerBarDic.at(5);
    EXPECT_EQ(bar->ico.Get()->SpriteName(), "ico_a");
    EXPECT_FLOAT_EQ(bar->slider.Get()->Value(), 0.3f);
    EXPECT_EQ(bar->lblTime.Get()->Text(), "00:09");
    EXPECT_NEAR(bar->Object()->LocalPosition().y, -1.66f, EPS);
    EXPECT_NEAR(bar->Object()->LocalScale().x, InCityUI::FLAG_SCALE, EPS);
    EXPECT_TRUE(bar->Object()->ActiveSelf());
    // Indexing with [] would add an empty entry for a missing slot, so the check asks whether
    // there is a living object and not whether the key exists.
    EXPECT_FALSE(overlay->buildingSleepAniDic[5].Get()) << "a working building does not sleep";
    auto training = std::static_pointer_cast<TrainingBuilding>(barracks->Building());
    EXPECT_TRUE(training->trainAnimator.Get()->ActiveSelf());
    // The barracks and the stables. The hospital, type 15, has a bar but no train animation.
    EXPECT_EQ(overlay->trainbuildingWorkingAniDic.size(), 2u);

    // Removing the bar ends the work as a whole: the entry goes, the train animation is switched
    // off and the barracks fall asleep again without a call to ShowBuildingSleepAni.
    overlay->RemoveProgressBar(barracks);
    EXPECT_FALSE(overlay->workerBarDic.contains(5));
    EXPECT_TRUE(overlay->buildingSleepAniDic[5].Get());
    EXPECT_FALSE(training->trainAnimator.Get()->ActiveSelf());
    EXPECT_EQ(overlay->trainbuildingWorkingAniDic.size(), 1u);
    auto asleep = overlay->buildingSleepAniDic[5].Get();
    overlay->RemoveProgressBar(barracks);
    EXPECT_EQ(overlay->buildingSleepAniDic[5].Get(), asleep) << "one sleep animation a slot";
}

// The overlay keeps one blacksmith animation and not one per slot: in spite of its name,
// blacksmithWorkingAniDic is a single reference. Showing the bar again must keep the running
// object.
TEST_F(InCityUITest, TheBlacksmithWorksAtMostOnce)
{
    auto smith = Place(3, 11);
    overlay->ShowProgressBar(smith, 0.1f, "1", "ico");
    auto working = overlay->blacksmithWorkingAniDic.Get();
    ASSERT_TRUE(working);
    EXPECT_NEAR(working->LocalScale().x, InCityUI::ANIMATION_SCALE, EPS);
    overlay->ShowProgressBar(smith, 0.2f, "1", "ico");
    EXPECT_EQ(overlay->blacksmithWorkingAniDic.Get(), working);
    overlay->RemoveProgressBar(Place(5, 5));
    EXPECT_TRUE(overlay->blacksmithWorkingAniDic.Get()) << "another slot's bar leaves it";
    overlay->RemoveProgressBar(smith);
    EXPECT_FALSE(overlay->blacksmithWorkingAniDic.Get());
}

TEST_F(InCityUITest, CollectedTroopsRiseOneSecondApart)
{
    auto barracks = Place(5, 5);
    // Counts by troop type before the collect; what rises is the gain. Type 101 gains 250 - 200 =
    // 50, type 102 had no entry and gains all 3, and type 103 stays at 7 and is left out.
    std::map<int32_t, int32_t> before { { 101, 200 }, { 103, 7 } };
    std::vector<ZRClient::TroopPtr> after;
    for (auto [type, count] : { std::pair { 101, 250 }, std::pair { 102, 3 }, std::pair { 103, 7 } }) {
        auto t = std::make_shared<ZRClient::TroopVO>();
        t->type_id = type;
        t->count = count;
        after.push_back(t);
    }
    overlay->ShowTroopCollectAni(barracks, &before, &after);
    std::vector<std::shared_ptr<TroopCollectAnimation>> rises;
    // The template is a child of the overlay as well, so only active children count as rises.
    for (const auto& child : overlay->Object()->Children())
        if (auto rise = child->GetComponent<TroopCollectAnimation>(); rise && child->ActiveSelf())
            rises.push_back(rise);
    ASSERT_EQ(rises.size(), 2u);
    EXPECT_EQ(rises[0]->troopCount.Get()->Text(), "troops.101.name x 50");
    EXPECT_EQ(rises[1]->troopCount.Get()->Text(), "troops.102.name x 3");
    EXPECT_FLOAT_EQ(rises[0]->tweenPosition.Get()->Delay, 0);
    // The second rise starts 1 s after the first. The delay has to be on both tweens, or the
    // picture would fade before it moves; one is read here from each.
    EXPECT_FLOAT_EQ(rises[1]->tweenAlpha.Get()->Delay, 1);
    EXPECT_NEAR(rises[1]->Object()->Position().x, 5, EPS);
    // Each goes when its rise is over.
    app.StepFor(2.5);
    EXPECT_TRUE(rises[0]->IsDestroyed());
    EXPECT_TRUE(rises[1]->IsDestroyed());
    overlay->ShowTroopCollectAni(barracks, nullptr, &after);
    int shown = 0;
    for (const auto& child : overlay->Object()->Children())
        shown += child->GetComponent<TroopCollectAnimation>() && child->ActiveSelf();
    EXPECT_EQ(shown, 0) << "nothing without the counts before";
}

TEST_F(InCityUITest, ACollectRiseWithNothingToPlayLeavesNoObjectBehind)
{
    // A template without tweens: nothing would ever end its rise.
    auto still = SceneObject::Create("still", overlay->ObjectPtr());
    // Replaces the fixture's template by one without tweens, picture or label.
    overlay->TroopCollectingAni = still->AddComponent<TroopCollectAnimation>();
    still->SetActive(false);
    auto troop = std::make_shared<ZRClient::TroopVO>();
    troop->type_id = 101;
    troop->count = 5;
    const std::map<int32_t, int32_t> before;
    const std::vector<ZRClient::TroopPtr> after { troop };
    // The counts before are empty but not null, so all 5 troops are a gain and a rise is really
    // asked for. With null nothing would be tried at all.
    overlay->ShowTroopCollectAni(Place(5, 5), &before, &after);
    // Two frames leave time for a copy to be removed at the end of a frame.
    app.StepFrames(2);
    // A copy carries its template's name with "(Clone)" added, so a leftover is found by name
    // while the template itself may stay.
    for (const auto& child : overlay->Object()->Children())
        EXPECT_NE(child->Name(), "still(Clone)");
}

TEST_F(InCityUITest, TheBoostIsTintedByItsResource)
{
    struct Case {
        int32_t slot, type;
        engine::Color color;
    };
    // Types 16 to 19 each have a tint of their own. Type 14 has none and gets white, which leaves
    // the texture's colours as they are.
    for (const Case& c : { Case { 3, 16, { 0.5f, 0.99f, 0.5f, 1 } }, Case { 4, 17, { 0.99f, 0.99f, 0, 1 } }, Case { 5, 18, { 0, 0.99f, 0.99f, 1 } },
                           Case { 6, 19, { 0.5f, 0.5f, 0.99f, 1 } }, Case { 7, 14, { 1, 1, 1, 1 } } }) {
        SCOPED_TRACE(c.type);
        auto slot = Place(c.slot, c.type);
        overlay->ShowResourceUpAni(slot);
        auto boost = overlay->resourceUpAniDic.at(c.slot).Get();
        ASSERT_TRUE(boost);
        EXPECT_EQ(boost->Find("rotation")->GetComponent<engine::UITexture>()->GetColor(), c.color);
        overlay->ShowResourceUpAni(slot);
        EXPECT_EQ(overlay->resourceUpAniDic.at(c.slot).Get(), boost) << "once a slot";
    }
    // The entry itself has to go, not just the object it refers to.
    overlay->RemoveResourceUpAni(layer->FindSlot(3));
    EXPECT_FALSE(overlay->resourceUpAniDic.contains(3));
}

// A running effect is found under the overlay by its fixed name and moved to the next slot, so a
// second upgrade starts no second object and does not put off the first one's end. The castle has
// an effect of its own under another name.
TEST_F(InCityUITest, UpgradeParticlesAreOneObjectEachAndGoASecondAfterTheirFirstStart)
{
    auto walls = Place(2, 2);
    auto field = Place(102, 16);
    overlay->showBuildingUpgradeEffect(walls);
    auto effect = overlay->Object()->Find(InCityUI::BUILDING_EFFECT_NAME);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->LocalScale().x, 2, EPS);
    // 270 degrees is the same turn as -90. The tolerance is wider than EPS, because an angle read
    // back from a rotation is less exact.
    EXPECT_NEAR(effect->LocalEulerAngles().x, 270, 0.05f);
    EXPECT_TRUE(effect->Find("glow")->ActiveSelf());
    EXPECT_FALSE(effect->Find("CFXM3 Spikes")->ActiveSelf()) << "the walls keep their spikes off";

    app.StepFor(0.5);
    overlay->showBuildingUpgradeEffect(field);
    EXPECT_EQ(overlay->Object()->Find(InCityUI::BUILDING_EFFECT_NAME), effect) << "the same object moves";
    EXPECT_NEAR(effect->LocalScale().x, 1, EPS);
    EXPECT_NEAR(effect->Position().x, 102, EPS);
    EXPECT_TRUE(effect->Find("CFXM3 Spikes")->ActiveSelf());
    overlay->showBuildingUpgradeEffect(Place(3, 16));
    // Slots 102 and 3 both hold type 16, yet the effect has scale 1 at the first and 1.5 at the
    // second, so the size depends on the slot and not on the type alone.
    EXPECT_NEAR(effect->LocalScale().x, 1.5f, EPS);
    // This is 0.5 + 0.6 = 1.1 s after the first start but only 0.6 s after the last, so the effect
    // would still be there if each start had renewed its second.
    app.StepFor(0.6);
    EXPECT_TRUE(effect->IsDestroyed()) << "the first start's hide";
    overlay->showBuildingUpgradeEffect(Place(1, 1));
    EXPECT_TRUE(overlay->Object()->Find(InCityUI::CASTLE_EFFECT_NAME));
    app.StepFor(1.1);
    EXPECT_FALSE(overlay->Object()->Find(InCityUI::CASTLE_EFFECT_NAME));
}

// Each offer has one reference in the overlay and one named object. The three buildings stand
// apart, so a flag put beside the wrong one would fail on its position.
TEST_F(InCityUITest, SpecialFlagsStandBesideTheirBuildingsOnceEach)
{
    auto building = [&](const char* name, engine::Vector3 at) {
        auto o = SceneObject::Create(name, cityObject);
        o->SetPosition(at);
        return o;
    };
    city->holeBuilding = building("hole", { 10, 0, 10 })->AddComponent<HoleBuilding>();
    city->merchantBuilding = building("merchant", { 20, 0, 0 })->AddComponent<MerchantBuilding>();
    city->bigShip = building("ship", { 30, 0, 0 })->AddComponent<BigShip>();
    overlay->ShowSmallGameFreeFlag();
    overlay->ShowMerchantPeddlerFlag();
    overlay->ShowBigshipPeddlerFlag();
    // Asks for the cave's flag a second time; the count by name below must still find one.
    overlay->ShowSmallGameFreeFlag();
    auto cave = Of(overlay->smallGameFreeFlag.Get());
    auto merchant = Of(overlay->merchantPeddlerFlag.Get());
    auto ship = Of(overlay->bigshipPeddlerFlag.Get());
    ASSERT_TRUE(cave && merchant && ship);
    EXPECT_EQ(cave->Name(), "SmallGameFreeFlag");
    EXPECT_NEAR(cave->LocalPosition().x, 10.5f, EPS);
    EXPECT_NEAR(cave->LocalPosition().y, 1.2f, EPS);
    // A box without size leaves no area to tap, so the cave's flag is only there to be seen.
    EXPECT_EQ(cave->GetComponent<engine::BoxCollider>()->Size(), (engine::Vector3 { 0, 0, 0 }));
    EXPECT_EQ(cave->GetComponent<TutorialHighlightTargetMarker>()->ID, "FreeSmallGame");
    EXPECT_EQ(merchant->Name(), "MerchantPeddler");
    EXPECT_EQ(merchant->LocalPosition(), (engine::Vector3 { 25.14f, 4.22f, 4.9f }));
    EXPECT_EQ(ship->Name(), "BigShipPeddler");
    EXPECT_EQ(ship->LocalPosition(), (engine::Vector3 { 10.93f, 11.47f, 4.9f }));
    EXPECT_NEAR(ship->LocalScale().x, InCityUI::FLAG_SCALE, EPS);
    int caves = 0;
    // Counted over all children, because smallGameFreeFlag refers to one object only and would not
    // reveal a double.
    for (const auto& child : overlay->Object()->Children())
        caves += child->Name() == "SmallGameFreeFlag";
    EXPECT_EQ(caves, 1);
    overlay->RemoveMerchantPeddlerFlag();
    EXPECT_TRUE(merchant->IsDestroyed()) << "at once";
    EXPECT_FALSE(overlay->merchantPeddlerFlag.Get());
}

// Fills nearly every collection of the overlay first, so that an empty one afterwards is the work
// of removeAllAnimation. Sleep animations and special offer flags must survive it.
TEST_F(InCityUITest, LeavingForTheMapClearsAllButSleepAndSpecialFlags)
{
    auto farm = Building(11, 16, 3);
    // Marks the farm as reported. The clean-up has to take that back, or the farm's flag would be
    // gone with nothing to bring it up again.
    farm->ShowCollectResource();
    auto barracks = Place(5, 5);
    auto smith = Place(4, 11);
    auto farmSlot = Place(3, 16);
    overlay->ShowResource(farmSlot, farm, 0);
    overlay->ShowHelp(farmSlot, Job(1, 20, 100));
    overlay->ShowFree(farmSlot, Job(2, 10, 100), nullptr, nullptr);
    // Leaves a pending id that has no flag behind it, for the clean-up to clear as well.
    overlay->RemoveHelp(9);
    overlay->ShowProgressBar(barracks, 0.5f, "1", "i");
    overlay->ShowProgressBar(smith, 0.5f, "1", "i");
    overlay->ShowResourceUpAni(farmSlot);
    overlay->ShowBuildingSleepAni(Place(6, 6));
    city->bigShip = SceneObject::Create("ship", cityObject)->AddComponent<BigShip>();
    overlay->ShowBigshipPeddlerFlag();

    overlay->removeAllAnimation();
    EXPECT_TRUE(overlay->collectionFlag.empty() && overlay->collectionHelpFlag.empty() && overlay->collectionFreeFlag.empty());
    EXPECT_TRUE(overlay->removeCollectFlags.empty());
    EXPECT_TRUE(overlay->workerBarDic.empty());
    EXPECT_TRUE(overlay->resourceUpAniDic.empty());
    EXPECT_TRUE(overlay->trainbuildingWorkingAniDic.empty());
    EXPECT_FALSE(overlay->blacksmithWorkingAniDic.Get());
    // This animation belongs to the building's view and not to the overlay, so emptying the map is
    // not enough: it has to be switched off too.
    EXPECT_FALSE(std::static_pointer_cast<TrainingBuilding>(barracks->Building())->trainAnimator.Get()->ActiveSelf());
    EXPECT_FALSE(farm->haveCollectResource) << "the next check reports the farm again";
    EXPECT_TRUE(overlay->buildingSleepAniDic[6].Get());
    EXPECT_TRUE(overlay->bigshipPeddlerFlag.Get());
    // Sleep animations have a clean-up of their own, which drops the entries along with the
    // objects.
    overlay->RemoveAllBuildingSleepAni();
    EXPECT_TRUE(overlay->buildingSleepAniDic.empty());
}

// OnCollection plays the tap. The flag passes on the building it was shown for, here id 11, and
// the handlers run in the order in which they were added.
TEST_F(InCityUITest, ATappedFlagReachesTheCollectHandlersInOrder)
{
    auto farm = Building(11, 16, 3);
    overlay->ShowResource(Place(3, 16), farm, 0);
    std::vector<std::string> calls;
    // The id is kept because Remove needs it: lambdas cannot be compared, so a handler cannot be
    // found by its value.
    const auto first = overlay->OnCollect.Add([&](ZRClient::BuildingPtr b) { calls.push_back("a" + std::to_string(b->id)); });
    overlay->OnCollect.Add([&](ZRClient::BuildingPtr b) { calls.push_back("b" + std::to_string(b->id)); });
    overlay->collectionFlag.at(11)->OnCollection();
    EXPECT_EQ(calls, (std::vector<std::string> { "a11", "b11" }));
    overlay->OnCollect.Remove(first);
    overlay->collectionFlag.at(11)->OnCollection();
    EXPECT_EQ(calls.back(), "b11");
    // Two calls from the first tap and one from the second, after the first handler was removed.
    EXPECT_EQ(calls.size(), 3u);
}

}

namespace {

// Follows a class number from the flag to a picture: the class selects a row of the equipment
// table, and the row's ICON names the texture.
TEST_F(InCityUITest, TheBlacksmithsFlagShowsTheIconOfTheCraftedClass)
{
    // A small table handed straight to the manager. The class is in column C: class 20 has two
    // rows with different icons, so the test can tell which of them was taken.
    auto gds = std::make_shared<GDSManager>();
    gds->SetGDSText(GDS::GDS_equip, "ID,C,Q,ICON,BG,BUFF,RT,DEC,P,SET,H1,H2,H3,H4\n"
                                    "1001,10,1,icon_sword,bg,[],,[],5,0,0,0,0,0\n"
                                    "2001,20,3,icon_helm,bg,[],,[],7,0,3,0,0,0\n"
                                    "2002,20,3,icon_other,bg,[],,[],7,0,3,0,0,0\n");
    ZR::MVC::Facade::Instance().RegisterProxy(gds);
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<EquipProxy>());
    auto helm = std::make_shared<engine::Texture2D>(2, 2);
    helm->SetName("icon_helm");
    // The texture is registered under a folder path ending in the ICON value of row 2001.
    // icon_other has none, so taking row 2002 could not give this texture.
    engine::Resources::Register<engine::Texture2D>("Textures/Equip/icon_helm", helm);
    auto smithFlag = Flag<CollectionFlag>("equipFlag");
    SceneObject::Create("icon", smithFlag->ObjectPtr())->AddComponent<engine::UITexture>();
    // Has to be set before ShowResource below, as the flag is copied from this template, icon
    // child included.
    holder->equipFlag = smithFlag;

    auto smith = Place(3, 11);
    // For the blacksmith the last argument is the class of the crafted piece: 20 matches rows 2001
    // and 2002, while the 77 used further down matches none.
    overlay->ShowResource(smith, Building(11, 11, 3), 20);
    auto shown = overlay->collectionFlag.at(11)->Object()->GetComponentInChildren<engine::UITexture>(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->MainTexture(), helm) << "the first row of the class";
    // A class without a row leaves the flag without an icon.
    overlay->ShowResource(Place(4, 11), Building(12, 11, 4), 77);
    EXPECT_FALSE(overlay->collectionFlag.at(12)->Object()->GetComponentInChildren<engine::UITexture>(true)->MainTexture());
    // The fixture's TearDown empties the facade but not the resources, so the texture registered
    // here has to be dropped by the test itself.
    engine::Resources::Clear();
}

}
