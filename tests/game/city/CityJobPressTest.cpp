// A tap on a free or help flag: the flag goes at once and its job is pending until the
// server answers; an error lets the next refresh show the flag again.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/city/CityFlag.h"
#include "game/city/CollectionFlag.h"
#include "game/city/FreeCollection.h"
#include "game/city/InCityUI.h"
#include "core/time/Settings.h"
#include "game/mainscene/MainGame.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/city/CitySlots.h"
#include "tools/devserver/DevServer.h"
#include <string>

namespace {

using engine::SceneObject;

// Builds a small city by hand: the main game, a city with its overlay and two flag templates, one
// slot, and one building job that is still running. A test shows a flag for the job, presses it
// through the flag or through the city proxy, and looks at the overlay before and after Settle,
// which lets the server answer. Between the two the job is marked as pending, and that mark keeps
// a refresh from drawing the flag again.
class CityJobPressTest : public cataloguetest::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(std::make_shared<AllianceHelpProxy>());
        game = SceneObject::Create("Main")->AddComponent<MainGame>();
        cityObject = SceneObject::Create("City");
        auto shown = cityObject->AddComponent<City>();
        game->city = shown;
        auto overlayObject = SceneObject::Create("InCityUI", cityObject);
        // The overlay stays inactive until its flag templates are wired, so that its start-up does
        // not run with them still empty.
        overlayObject->SetActive(false);
        overlay = overlayObject->AddComponent<InCityUI>();
        auto holder = SceneObject::Create("flag", overlayObject)->AddComponent<CityFlag>();
        auto help = SceneObject::Create("helpFlag", holder->ObjectPtr())->AddComponent<CollectionFlag>();
        help->isHelp = true;
        holder->helpFlag = help;
        holder->freeFlag = std::static_pointer_cast<CollectionFlag>(SceneObject::Create("freeFlag", holder->ObjectPtr())->AddComponent<FreeCollection>());
        overlay->flag = holder;
        overlayObject->SetActive(true);
        shown->cityUI = overlay;
        slot = citytest::MakeLayer(cityObject, { "3" })->slotList.front().Get();
        job = std::make_shared<ZRClient::Worker>();
        job->id = 5001;
        job->type = WorkerType::BUILDING;
        job->setStatus(WorkerStatus::BUSY);
        // The job is 100 seconds in with 120 still to go. The finish request below must carry that
        // remainder as "time":120.
        job->start_time = Settings::ServerTime() - 100;
        job->end_time = Settings::ServerTime() + 120;
        job->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
        job->buildingWorker->b_id = 1;
        job->buildingWorker->b_type = 1001;
    }
    void TearDown() override
    {
        // The city goes before the main game, which still refers to it.
        SceneObject::DestroyImmediate(cityObject);
        SceneObject::DestroyImmediate(game->ObjectPtr());
        CatalogueTest::TearDown();
    }

    std::shared_ptr<MainGame> game;
    std::shared_ptr<SceneObject> cityObject;
    std::shared_ptr<InCityUI> overlay;
    std::shared_ptr<Slot> slot;
    ZRClient::WorkerPtr job;
};

TEST_F(CityJobPressTest, AFreeFinishTakesItsFlagDownUntilTheAnswer)
{
    overlay->ShowFree(slot, job, nullptr, nullptr);
    ASSERT_TRUE(overlay->HaveFreeFlag(job));
    // The flags are filed under the job's id, here 5001. Calling OnCollection on the flag takes
    // the same way as a player's tap.
    overlay->collectionFreeFlag.at(5001)->OnCollection();
    EXPECT_FALSE(overlay->collectionFreeFlag.contains(5001)) << "down at once";
    EXPECT_TRUE(overlay->isRemoveCollectContains(5001));
    // The checks for the pending state have to come before this line, because the answer that
    // arrives here clears the mark.
    Settle();
    const auto body = Body(13051);
    EXPECT_NE(body.find("\"time\":120"), std::string::npos) << body;
    // A finish within the free time must cost nothing, so the request names zero gems.
    EXPECT_NE(body.find("\"gems\":0"), std::string::npos) << body;
    EXPECT_FALSE(overlay->isRemoveCollectContains(5001));
    EXPECT_FALSE(overlay->collectionFreeFlag.contains(5001));

    // A failed finish only clears the mark: the next refresh shows the flag again.
    server.SetError(13051, 1, "no");
    overlay->ShowFree(slot, job, nullptr, nullptr);
    // Goes straight to the proxy without the flag's own handler, which shows that the pending mark
    // is set however the press is made.
    city->PressFreeJob(job);
    EXPECT_TRUE(overlay->isRemoveCollectContains(5001));
    // This is the refresh that would bring the flag back too early: the job still qualifies, and
    // only the pending mark holds the flag down.
    overlay->ShowFree(slot, job, nullptr, nullptr);
    EXPECT_FALSE(overlay->collectionFreeFlag.contains(5001)) << "no flag while pending";
    Settle();
    EXPECT_FALSE(overlay->isRemoveCollectContains(5001));
    overlay->ShowFree(slot, job, nullptr, nullptr);
    EXPECT_TRUE(overlay->HaveFreeFlag(job));
}

TEST_F(CityJobPressTest, AHelpRequestTakesItsFlagDownUntilTheAnswer)
{
    overlay->ShowHelp(slot, job);
    ASSERT_TRUE(overlay->HaveHelpFlag(job));
    overlay->collectionHelpFlag.at(5001)->OnCollection();
    EXPECT_FALSE(overlay->HaveHelpFlag(job));
    EXPECT_TRUE(overlay->isRemoveCollectContains(5001));
    Settle();
    // Checks no more than that a help request went out; its contents are left open.
    EXPECT_NE(Body(16063), "none");
    EXPECT_FALSE(overlay->isRemoveCollectContains(5001));
    EXPECT_FALSE(overlay->HaveHelpFlag(job));

    server.SetError(16063, 1, "no");
    overlay->ShowHelp(slot, job);
    city->PressHelpJob(job);
    // The error must clear the pending mark just as a good answer does. Otherwise the job could
    // never show its help flag again.
    Settle();
    EXPECT_FALSE(overlay->isRemoveCollectContains(5001));
    overlay->ShowHelp(slot, job);
    EXPECT_TRUE(overlay->HaveHelpFlag(job)) << "after an error the flag may come back";
}

}
