// The overlay following the timed jobs (bars, help and free flags, finish flags and toasts)
// and the collections with their requests, flights and outcomes.
#include "core/mvc/DefaultNotication.h"
#include "game/city/ResBuildingNotication.h"
#include "game/city/ShowResourceNotification.h"
#include "game/city/WorkerNotication.h"
#include "tests/game/city/CityMediatorFixture.h"
#include "ui/widgets/EquipmentDetailData.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class CityMediatorJobsTest : public citytest::CityMediatorFixture {
protected:
    // Delivers a job event as the facade would. The job object is passed along, so the mediator
    // works on the same instance that the test checks afterwards.
    void Job(std::string_view name, const ZRClient::WorkerPtr& job)
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(name, job));
    }
    // Slot ids with a job bar, and the bar's icon.
    Lines Bars() const
    {
        Lines out;
        // A removed bar may still have its entry in the map, so destroyed ones are skipped. The
        // expected lists follow the map's order, ascending by slot number: 6, 7, 100.
        for (const auto& [slot, bar] : overlay->workerBarDic)
            if (bar && !bar->IsDestroyed())
                out.push_back(std::to_string(slot) + " " + bar->ico.Get()->SpriteName());
        return out;
    }
    bool Flag(int64_t building) const { return overlay->HaveCollectFlag(B(building)); }
    // A job with a troop payload, by default 20 of type 10001; the finish toasts take their number
    // and troop name from it. Jobs added with AddJob alone have no payload.
    ZRClient::WorkerPtr Training(int64_t id, WorkerType type, int32_t endIn, int32_t troopType = 10001, int32_t count = 20)
    {
        auto job = AddJob(id, type, endIn);
        job->troopWorker = std::make_shared<ZRClient::TroopWorker>();
        job->troopWorker->t_type = troopType;
        job->troopWorker->t_count = count;
        return job;
    }
    // The troop labels floating over the city (the template stays hidden).
    Lines Floating() const
    {
        Lines out;
        for (const auto& rise : overlay->Object()->GetComponentsInChildren<TroopCollectAnimation>(false))
            out.push_back(rise->troopCount.Get()->Text());
        return out;
    }
};

// A single notification has to bring the whole overlay up to date from the job list, not just the
// job it was sent for: here it carries no job at all.
TEST_F(CityMediatorJobsTest, OneRefreshGivesEveryRunningJobItsBarAndEveryBuildJobItsFreeCheck)
{
    const auto farm = AddBuildJob(60, FARM, 16, 3, FARM_SLOT);
    const auto market = AddBuildJob(61, MARKET, 9, 26, MARKET_SLOT);
    Training(62, WorkerType::BARRACKS, 50);
    // The city has no building for this kind of job, so it must be passed over without a bar.
    Training(63, WorkerType::RANGE, 50) ;
    AddJob(64, WorkerType::HOSPITAL, -5);
    // The payload's building is drawn under construction.
    DefaultNotication::Send(DefaultNotication::WORKER_START);
    EXPECT_EQ(Bars(), (Lines { "6 ico_bu_training", "7 ico_building", "100 ico_building" })) << "no range, a hospital past its end";
    // These flags are keyed by job id, not by building id or slot. Five jobs are running or ended
    // here, yet just the two build jobs get an entry.
    EXPECT_EQ(overlay->collectionFreeFlag.size(), 2u);
    EXPECT_TRUE(overlay->collectionFreeFlag.contains(60) && overlay->collectionFreeFlag.contains(61));
    // The expected text is computed from the farm's own job, which proves that the bar in slot 100
    // shows that job's time and not the market's.
    EXPECT_EQ(overlay->workerBarDic.at(100)->lblTime.Get()->Text(), Formatter::FormatTime(farm->Lefttime(), false));
    EXPECT_TRUE(overlay->collectionHelpFlag.empty()) << "outside an alliance no help is asked";

    // Behind the map nothing is drawn.
    overlay->RemoveAllProgressBar();
    // The bars were removed first, so a bar found afterwards could only have been drawn by the
    // notification sent while the city is inactive.
    cityObject->SetActive(false);
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    cityObject->SetActive(true);
    EXPECT_TRUE(Bars().empty());
}

// Research differs from the other timed jobs: reaching the end changes nothing on screen, and the
// finish event is what removes the bar.
TEST_F(CityMediatorJobsTest, ResearchKeepsItsBarPastItsEndUntilTheServerFinishesIt)
{
    // Already 10 seconds past its end, where a hospital job, for example, would get no bar.
    const auto research = AddJob(65, WorkerType::RESEARCH, -10);
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    EXPECT_EQ(Bars(), (Lines { "10 ico_researching" }));
    Job(WorkerNotication::WORKER_REACH_ENDTIME, research);
    EXPECT_EQ(Bars(), (Lines { "10 ico_researching" }));
    Job(WorkerNotication::WORKER_FINISH, research);
    EXPECT_TRUE(Bars().empty());
    // Finishing also closes the menu of the college, which stands in slot 10, because its entries
    // depend on the job.
    EXPECT_EQ(notes->lines, (Lines { "hide menu 10" }));
}

// Runs the same end-of-job steps for three kinds of job. The jobs are built by functions and not
// up front, because each round clears the job list before adding its own.
TEST_F(CityMediatorJobsTest, AFinishedJobFlagsItsBuildingOnceWithItsToast)
{
    struct Case {
        const char* name;
        std::function<ZRClient::WorkerPtr()> job;
        int64_t building;
        int32_t slot;
        Lines toasts;
    };
    const Case cases[] = {
        { "training", [&] { return Training(66, WorkerType::BARRACKS, -5); }, BARRACKS, BARRACKS_SLOT,
            { "toast toaster.troop.finished num=20 playername=DevLord troopname=troops.10001.name | common_tanhao" } },
        { "healing", [&] {
             // The toast's count is the sum over the troop list: 4 + 3 = 7.
             auto job = AddJob(67, WorkerType::HOSPITAL, -5);
             job->hospitalWorker = std::make_shared<ZRClient::HospitalWorker>();
             job->hospitalWorker->troop_list = std::map<std::string, int32_t> { { "10001", 4 }, { "10002", 3 } };
             return job;
         },
            HOSPITAL, HOSPITAL_SLOT, { "toast toaster.hospital.heal_finished count=7 | ico_hospital" } },
        { "crafting without its payload: a bare flag, no toast", [&] { return AddJob(68, WorkerType::EQUIPMENT, -5); }, SMITH, SMITH_SLOT, {} },
    };
    for (const auto& c : cases) {
        // Leaves the current job as the only one, so a flag or toast can't come from the round
        // before.
        city->City.workers.clear();
        const auto job = c.job();
        DefaultNotication::Send(DefaultNotication::WORKER_DOING);
        // A bar is put up by hand because the job is already past its end; without it, the check
        // that the event removes the bar would have nothing to remove.
        overlay->ShowProgressBar(SlotAt(c.slot), 0.5f, "x", "ico");
        journal->lines.clear();
        notes->lines.clear();
        Job(WorkerNotication::WORKER_REACH_ENDTIME, job);
        EXPECT_TRUE(Flag(c.building)) << c.name;
        // Both outcomes count as removed: no entry for the slot, or an entry whose bar has been
        // destroyed.
        EXPECT_FALSE(overlay->workerBarDic.contains(c.slot) && !overlay->workerBarDic.at(c.slot)->IsDestroyed()) << c.name;
        Lines toasts;
        for (const auto& line : journal->lines)
            if (line.starts_with("toast"))
                toasts.push_back(line);
        EXPECT_EQ(toasts, c.toasts) << c.name;
        // The menu is closed together with the toast. The craft without payload gets its flag but
        // neither of the two.
        EXPECT_EQ(notes->lines, c.toasts.empty() ? Lines {} : (Lines { "hide menu " + std::to_string(c.slot) })) << c.name;

        journal->lines.clear();
        notes->lines.clear();
        // The same event for the same job while its flag is still up must add nothing, since it
        // may arrive repeatedly.
        Job(WorkerNotication::WORKER_REACH_ENDTIME, job);
        EXPECT_TRUE(journal->lines.empty()) << c.name << ": once a job";
        EXPECT_TRUE(notes->lines.empty()) << c.name;
    }
}

// Cancelling treats job kinds differently: the training goes idle and loses its bar, the build job
// keeps both its bar and its busy state.
TEST_F(CityMediatorJobsTest, ACancelledTrainingLosesItsBarAndACraftIdlesEvenBehindTheMapButABuildJobStays)
{
    const auto training = Training(69, WorkerType::BARRACKS, 50);
    const auto build = AddBuildJob(70, FARM, 16, 3, FARM_SLOT);
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    Job(WorkerNotication::WORKER_CANCEL, training);
    Job(WorkerNotication::WORKER_CANCEL, build);
    EXPECT_EQ(Bars(), (Lines { "100 ico_building" }));
    EXPECT_TRUE(training->IsIdle());
    EXPECT_TRUE(build->isBusy());

    const auto crafting = AddJob(76, WorkerType::EQUIPMENT, 50);
    // The overlay isn't updated while the city is inactive, but the job's own state must change
    // regardless, or the craft would still count as busy when the city is shown again.
    cityObject->SetActive(false);
    Job(WorkerNotication::WORKER_CANCEL, crafting);
    cityObject->SetActive(true);
    EXPECT_TRUE(crafting->IsIdle());
}

// The icons fly and the store empties once the server has taken the collection; a refusal
// leaves the store and its amount as they were, and the next check shows the flag again.
TEST_F(CityMediatorJobsTest, AFarmsCollectionFliesAndEmptiesTheStoreOnlyWhenTheServerTakesIt)
{
    Lines flights;
    // Kept so that the hook can be put back at the end; the lambda below refers to the local
    // flights list.
    const auto hudFlight = CityMediator::collectionResource;
    // Records whether the store was still full at the moment of the flight. The expected "4 full"
    // therefore also proves the order: first the icons fly, then the store is emptied.
    CityMediator::collectionResource = [&](const ZRClient::BuildingPtr& b) {
        flights.push_back(std::to_string(b->id) + (b->haveCollectResource ? " full" : " empty"));
    };
    // The answer describes the farm just as the fixture seeded it, so any change seen later comes
    // from the collection and not from a new level or slot.
    server.SetReply(13015, R"({"building": {"building_id": 4, "type_id": 16, "level": 2, "slot": 100, "status": 0}})");
    // The taken round comes first, because the error set for the second round is never lifted
    // again.
    for (const bool fails : { false, true }) {
        SCOPED_TRACE(fails ? "refused" : "taken");
        if (fails)
            server.SetError(13015, 1, "no");
        flights.clear();
        notes->lines.clear();
        overlay->ShowResource(SlotAt(FARM_SLOT), B(FARM), 0);
        // Fills the store anew each round, as the successful first round has emptied it.
        B(FARM)->ShowCollectResource();
        B(FARM)->currentProduceNum = 500;
        // From the tap until the answer the building carries a pending mark. The checks before
        // Settle see this state: the request is under way, but nothing has flown and the store is
        // untouched.
        overlay->collectionFlag.at(FARM)->OnCollection();
        EXPECT_TRUE(flights.empty()) << "nothing flies before the answer";
        EXPECT_TRUE(B(FARM)->haveCollectResource);
        EXPECT_TRUE(overlay->isRemoveCollectContains(FARM));
        Settle();
        EXPECT_EQ(Body(13015), R"({"building_id":4})");
        // The mark must go on success and on refusal alike; if it stayed after a refusal, the flag
        // could not come back.
        EXPECT_FALSE(overlay->isRemoveCollectContains(FARM));
        EXPECT_FALSE(Flag(FARM));
        EXPECT_EQ(flights, fails ? Lines {} : Lines { "4 full" });
        EXPECT_EQ(B(FARM)->haveCollectResource, fails);
        EXPECT_EQ(B(FARM)->currentProduceNum, fails ? 500 : 0);
        // The success notification is counted, so one sent twice would fail the test as well as
        // one sent after a refusal.
        EXPECT_EQ(std::count(notes->lines.begin(), notes->lines.end(), "collect_resource_ok"), fails ? 0 : 1);
    }
    CityMediator::collectionResource = hudFlight;
}

// Covers two choices: which job is collected, and which troops float. The range job comes first in
// the list but is of the wrong kind, so job 5101, the first barracks job, is sent and 72 is left
// alone.
TEST_F(CityMediatorJobsTest, TroopsCollectedByTheFirstJobOfTheirKindFloatWhatGrew)
{
    // Gives the player a troop type that the collection doesn't touch, to show that unchanged
    // counts produce no label.
    city->SeedTroops({ { "10002", 50 } });
    Training(71, WorkerType::RANGE, -5);
    Training(5101, WorkerType::BARRACKS, -5);
    Training(72, WorkerType::BARRACKS, -5);
    overlay->ShowResource(SlotAt(BARRACKS_SLOT), B(BARRACKS), 0);
    EXPECT_EQ(SentBy([&] { overlay->collectionFlag.at(BARRACKS)->OnCollection(); }), (std::vector<int32_t> { 13024 }));
    // The label shows the difference and not the new total: 120 now and 20 floating means there
    // were 100 before.
    EXPECT_EQ(city->getTroopCount(10001), 120) << "the reply seeded";
    EXPECT_EQ(Body(13024), R"({"jw_id":5101})");
    EXPECT_FALSE(overlay->isRemoveCollectContains(BARRACKS));
    EXPECT_EQ(Floating(), (Lines { "troops.10001.name x 20" })) << "10002 did not change";
}

// Follows the flag through a refused request: gone at the tap, held back while the request is
// pending, and back at the next end-of-job event after the refusal.
TEST_F(CityMediatorJobsTest, AFailedTroopCollectShowsTheFlagAgainAtTheNextCheck)
{
    const auto job = Training(73, WorkerType::BARRACKS, -5);
    Job(WorkerNotication::WORKER_REACH_ENDTIME, job);
    server.SetError(13024, 1, "no");
    overlay->collectionFlag.at(BARRACKS)->OnCollection();
    EXPECT_FALSE(Flag(BARRACKS));
    // The server hasn't answered yet, so this event must not put up a flag that could be tapped
    // for a second request.
    Job(WorkerNotication::WORKER_REACH_ENDTIME, job);
    EXPECT_FALSE(Flag(BARRACKS)) << "pending: no flag";
    Settle();
    // Drops the toast of the first showing, so the list below proves that a second one was made.
    journal->lines.clear();
    Job(WorkerNotication::WORKER_REACH_ENDTIME, job);
    EXPECT_TRUE(Flag(BARRACKS));
    EXPECT_EQ(journal->lines, (Lines { "toast toaster.troop.finished num=20 playername=DevLord troopname=troops.10001.name | common_tanhao" }))
        << "the steps toast again once the flag is back";
    EXPECT_TRUE(Floating().empty());
}

TEST_F(CityMediatorJobsTest, AFullStorageBoxStopsTheCraftCollectionBeforeAnyRequest)
{
    // One slot and one piece in it: the box is exactly full.
    player->playerVO->equip_max_slot = 1;
    equip->playerEquips.push_back(std::make_shared<ZRClient::EquipVO>());
    // A finished craft is there to be collected, so the full box is the sole reason for sending
    // nothing.
    AddJob(74, WorkerType::EQUIPMENT, -5);
    overlay->ShowResource(SlotAt(SMITH_SLOT), B(SMITH), 0);
    EXPECT_TRUE(SentBy([&] { overlay->collectionFlag.at(SMITH)->OnCollection(); }).empty());
    EXPECT_FALSE(Flag(SMITH));
    EXPECT_FALSE(overlay->isRemoveCollectContains(SMITH)) << "nothing asked: no pending mark";
    overlay->ShowResource(SlotAt(SMITH_SLOT), B(SMITH), 0);
    EXPECT_TRUE(Flag(SMITH)) << "the next check shows the flag again";
}

// A flag tapped where no job is found asks nothing and leaves no mark: the next check
// shows the flag again.
TEST_F(CityMediatorJobsTest, ACollectionWithoutAJobLeavesNoPendingMark)
{
    // Covers the three buildings whose collection looks for a job. The test adds none, so each tap
    // has to end without a request.
    struct Case {
        int64_t building;
        int32_t slot;
    };
    // Room in the storage box: the smith's flag asks for its job.
    player->playerVO->equip_max_slot = 6;
    for (const Case& c : { Case { BARRACKS, BARRACKS_SLOT }, Case { SMITH, SMITH_SLOT }, Case { HOSPITAL, HOSPITAL_SLOT } }) {
        SCOPED_TRACE(c.building);
        overlay->ShowResource(SlotAt(c.slot), B(c.building), 0);
        // Makes sure the flag is really up before it is tapped; otherwise the later checks would
        // prove nothing.
        ASSERT_TRUE(Flag(c.building));
        EXPECT_TRUE(SentBy([&] { overlay->collectionFlag.at(c.building)->OnCollection(); }).empty());
        EXPECT_FALSE(Flag(c.building));
        EXPECT_FALSE(overlay->isRemoveCollectContains(c.building));
        // A leftover pending mark would block this call, so the flag coming back shows that the
        // tap left none.
        overlay->ShowResource(SlotAt(c.slot), B(c.building), 0);
        EXPECT_TRUE(Flag(c.building)) << "shown again";
    }
}

TEST_F(CityMediatorJobsTest, ProduceShowsOnlyOnBuildingsNotUnderWork)
{
    AddBuildJob(75, FARM, 16, 3, FARM_SLOT);
    // One building of each sort: the farm has a build job, the hospital is free, and 999 is no
    // building of the city and must be skipped without stopping the rest.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ShowResourceNotification>(std::vector<int64_t> { FARM, HOSPITAL, 999 }));
    EXPECT_FALSE(Flag(FARM));
    EXPECT_TRUE(Flag(HOSPITAL));
    EXPECT_TRUE(B(HOSPITAL)->haveCollectResource);

    // The phone's shake collects one resource building.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ResBuildingNotication>(ResBuildingNotication::RES_BUILDING_COLLECT, B(FARM)));
    // An empty building pointer must be accepted and ignored.
    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<ResBuildingNotication>(ResBuildingNotication::RES_BUILDING_COLLECT, ZRClient::BuildingPtr {}));
    Settle();
    EXPECT_EQ(Body(13015), R"({"building_id":4})");
}

}

namespace {

// The jobs have distinct ids that the requests must name. Each case sets up its own state and
// lists the dialogs it should open; the healing opens none and is judged by its floating label
// after the loop.
TEST_F(CityMediatorJobsTest, AReadyCraftOrHealingIsCollectedByItsJobAndItsFlagGoesForGood)
{
    struct Case {
        const char* name;
        int64_t building;
        int32_t slot;
        std::function<void()> given;
        int32_t code;
        const char* body;
        Lines shown;
    };
    const Case cases[] = {
        { "a craft opens the piece", SMITH, SMITH_SLOT,
            [&] {
                // Room for more than the one piece added below; a full box would stop the
                // collection before the request.
                player->playerVO->equip_max_slot = 10;
                // The piece must already be in the player's list, because the dialog is expected
                // to receive this very object, found by its id.
                auto piece = std::make_shared<ZRClient::EquipVO>();
                piece->PlayerEquipID = 7003;
                equip->playerEquips.push_back(piece);
                AddJob(5201, WorkerType::EQUIPMENT, -5);
            },
            13630, R"({"job_id":5201})", { "show equip_detail_dialog equip_detail_content transformwindow" } },
        { "healing floats the troops back", HOSPITAL, HOSPITAL_SLOT, [&] { AddJob(5202, WorkerType::HOSPITAL, -5); }, 13073, R"({"jw_id":5202})", {} },
    };
    for (const auto& c : cases) {
        // Removes the job of the case before, so that the request can only name the job added by
        // this one.
        city->City.workers.clear();
        c.given();
        overlay->ShowResource(SlotAt(c.slot), B(c.building), 0);
        journal->lines.clear();
        EXPECT_EQ(SentBy([&] { overlay->collectionFlag.at(c.building)->OnCollection(); }), (std::vector<int32_t> { c.code })) << c.name;
        EXPECT_EQ(Body(c.code), c.body) << c.name;
        Lines shown;
        // Other journal lines are left out; the trailing space keeps to lines that record an
        // opened dialog.
        for (const auto& line : journal->lines)
            if (line.starts_with("show "))
                shown.push_back(line);
        EXPECT_EQ(shown, c.shown) << c.name;
        if (!shown.empty()) {
            // Read only where a dialog was opened: a cast of an any that holds something else
            // would throw. In the healing case there is no detail data to look at.
            const auto detail = std::any_cast<EquipmentDetailData>(journal->lastShown);
            EXPECT_EQ(std::any_cast<EquipProxy::EquipPtr>(detail.equipVO), equip->getPlayerEquipVO(7003));
            EXPECT_EQ(detail.type, 1);
        }
        EXPECT_FALSE(overlay->isRemoveCollectContains(c.building)) << c.name;
        EXPECT_FALSE(Flag(c.building)) << c.name;
    }
    // Checked after both cases, so it also shows that the craft floated nothing.
    EXPECT_EQ(Floating(), (Lines { "troops.10001.name x 20" }));

    // A job not yet done sends nothing.
    city->City.workers.clear();
    // The flag is put up by hand although 50 seconds are left, a state in which the tap itself has
    // to check the job's end.
    AddJob(5203, WorkerType::HOSPITAL, 50);
    overlay->ShowResource(SlotAt(HOSPITAL_SLOT), B(HOSPITAL), 0);
    EXPECT_TRUE(SentBy([&] { overlay->collectionFlag.at(HOSPITAL)->OnCollection(); }).empty());
}

}
