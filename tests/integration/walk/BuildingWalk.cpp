/*
 * Adds rows for constructing, upgrading and destroying buildings, for research, for collecting
 * resources and for speeding up a running job. Barracks stands for a finished building and
 * BuildingJob for work in progress, and each lambda builds its own copy, so no row sees what
 * another did to a sample. Construct and levelup share code 13011 and send the same building.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/city/BuildingVO.h"
#include "game/city/Worker.h"
#include <memory>

namespace {

// Building 2, of type 1002, at level 3 in slot 1. It is returned by value, so a row may hand it
// over without anyone else holding it.
ZRClient::BuildingVO Barracks()
{
    ZRClient::BuildingVO b;
    b.id = 2;
    b.type_id = 1002;
    b.level = 3;
    b.slot = 1;
    return b;
}

// A job on another building than Barracks: building 3, of type 1016, going to level 1 in slot 2.
// The type and the buildingWorker part belong together: a job marked BUILDING carries its details
// there.
std::shared_ptr<ZRClient::Worker> BuildingJob()
{
    auto job = std::make_shared<ZRClient::Worker>();
    job->id = 5001;
    job->type = WorkerType::BUILDING;
    job->sub_type = 1;
    // The details must be allocated before the lines below write through the pointer.
    job->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
    job->buildingWorker->b_id = 3;
    job->buildingWorker->b_type = 1016;
    job->buildingWorker->to_level = 1;
    job->buildingWorker->slot = 2;
    return job;
}

[[maybe_unused]] const bool added = walk::Add({
    { "OnBuildingConstruct", 13011, [](NetProxy& n) { n.OnBuildingConstruct(0, Barracks(), nullptr); } },
    { "OnBuildingLevelup", 13011, [](NetProxy& n) { n.OnBuildingLevelup(0, Barracks(), nullptr); } },
    { "OnBuildingCancelJob", 13014, [](NetProxy& n) { n.OnBuildingCancelJob(*BuildingJob()); } },
    { "OnBuildingDestruct", 13013, [](NetProxy& n) { n.OnBuildingDestruct(0, Barracks()); } },
    { "OnBuildingInstantConstruct", 13016, [](NetProxy& n) { n.OnBuildingInstantConstruct(Barracks(), 50, [] { }); } },
    { "OnStudyResearch", 13121, [](NetProxy& n) { n.OnStudyResearch("1001", 0, 5003, nullptr); } },
    { "OnInstantStudyResearch", 13122, [](NetProxy& n) { n.OnInstantStudyResearch("1001", 0, 30); } },
    { "OnCancelResearch", 13123, [](NetProxy& n) { n.OnCancelResearch(5003); } },
    { "OnResourceCollect", 13015, [](NetProxy& n) { n.OnResourceCollect(Barracks(), [] { }); } },
    { "OnJobWorkerSpeedupByItems", 13050, [](NetProxy& n) { n.OnJobWorkerSpeedupByItems(BuildingJob(), 4001, 1, 0, [] { }); } },
    { "OnInstantJob", 13051, [](NetProxy& n) { n.OnInstantJob(BuildingJob(), 120, 20, [] { }); } },
    { "OnUnLockFieldAreaSlot", 13085, [](NetProxy& n) { n.OnUnLockFieldAreaSlot(3, [] { }); } },
});

}
