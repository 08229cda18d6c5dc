// Every target the tutorial scripts name is carried by a marker of the composed client: in a
// screen's template, on an object start-up composed, or put on a row by the code that shows
// it. Ids a script builds from a table's ids are taken for every row of that table.
#include "tests/integration/ComposedClient.h"
#include "content/GDSManager.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/quest/BuildingQuestTutorialTask.h"
#include "game/quest/BuildingTutorialTask.h"
#include "game/quest/CollegeTutorialTask.h"
#include "game/quest/DragonSmallTutorialTask.h"
#include "game/quest/DragonTutorialTask.h"
#include "game/quest/ForgeTutorialTask.h"
#include "game/quest/HospitalTutorialTask.h"
#include "game/quest/JoinAllianceTutorialTask.h"
#include "game/quest/LeaderboardTutorialTask.h"
#include "game/quest/NewFTETutorialTask.h"
#include "game/quest/ResearchQuestTutorialTask.h"
#include "game/quest/RuneTutorialTask.h"
#include "game/quest/SkillTutorialTask.h"
#include "game/quest/SmallGameTutorialTask.h"
#include "game/quest/SpeedupTutorialTask.h"
#include "game/quest/TentTutorialTask.h"
#include "game/quest/TroopQuestTutorialTask.h"
#include "game/quest/TutorialBuildingItemMarker.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialTroopItemMarker.h"
#include "game/quest/VipTutorialTask.h"
#include "game/quest/WishTreeTutorialTask.h"
#include "tests/support/SourceScan.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Ids = std::set<std::string>;

void Collect(const TutorialTaskVO& task, Ids& ids)
{
    for (const auto& step : task)
        if (step.Highlights)
            for (const auto& h : *step.Highlights)
                ids.insert(h.TargetID);
}

TaskGDS Quest(int32_t missionType, int32_t target, int32_t count)
{
    TaskGDS row;
    row.mission_type = missionType;
    row.type_target = target;
    row.count = count;
    return row;
}

// A dragon that may travel, so that the young dragon's script runs its long branch.
std::shared_ptr<DragonVO> TravelReadyDragon()
{
    auto dragon = std::make_shared<DragonVO>();
    dragon->status = DragonStatus::IDLE;
    dragon->loveEndTime = Settings::ServerTime() + 100'000;
    dragon->travalRewardStatus = DragonTravalRewardStatus::CLAIMED;
    dragon->_maxLoveValue = 50;
    return dragon;
}

Ids ScriptTargets()
{
    Ids ids;
    Collect(NewFTETutorialTask(), ids);
    for (int32_t type = 9; type <= 12; ++type)
        Collect(BuildingTutorialTask(type), ids);
    Collect(WishTreeTutorialTask(), ids);
    Collect(ForgeTutorialTask(), ids);
    Collect(RuneTutorialTask(), ids);
    Collect(SpeedupTutorialTask(), ids);
    Collect(SkillTutorialTask(), ids);
    Collect(VipTutorialTask(), ids);
    Collect(LeaderboardTutorialTask(), ids);
    Collect(CollegeTutorialTask(), ids);
    Collect(HospitalTutorialTask(), ids);
    Collect(TentTutorialTask(), ids);
    Collect(JoinAllianceTutorialTask(), ids);
    Collect(DragonTutorialTask(), ids);
    Collect(SmallGameTutorialTask(), ids);
    if (auto dragons = DragonProxy::Instance()) {
        const auto kept = dragons->dragonList;
        dragons->dragonList = { TravelReadyDragon() };
        Collect(DragonSmallTutorialTask(), ids);
        dragons->dragonList = kept;
    }
    // The quest hints for every building, unit and research a quest can name.
    auto gds = GDSManager::Instance();
    if (!gds)
        return ids;
    for (const auto& row : gds->buildingGDS())
        if (row) {
            Collect(BuildingQuestTutorialTask(Quest(16, row->ID, 1), false), ids);
            Collect(BuildingQuestTutorialTask(Quest(1, row->ID, 2), true), ids);
        }
    for (const auto& row : gds->unitsGDS())
        if (row)
            Collect(TroopQuestTutorialTask(Quest(2, row->ID, 1), false), ids);
    for (const auto& [id, row] : gds->researchGDS())
        if (row)
            Collect(ResearchQuestTutorialTask(Quest(3, row->ID, 1), false), ids);
    return ids;
}

// What the markers under an object carry once refreshed: their ids, and the stems of the
// rows whose id comes from the row's data only when it is shown.
struct Carried {
    Ids ids;
    Ids stems;

    void Read(const engine::SceneObject& root)
    {
        for (const auto& marker : root.GetComponentsInChildren<TutorialHighlightTargetMarker>(true)) {
            marker->Refresh();
            if (!marker->ID.empty())
                ids.insert(marker->ID);
            if (std::dynamic_pointer_cast<TutorialTroopItemMarker>(marker))
                stems.insert("TroopItem_");
            if (std::dynamic_pointer_cast<TutorialBuildingItemMarker>(marker))
                stems.insert("BuildListItem_");
        }
    }
    bool Holds(const std::string& id) const
    {
        if (ids.count(id))
            return true;
        for (const auto& stem : stems)
            if (id.rfind(stem, 0) == 0)
                return true;
        return false;
    }
};

// Markers the code puts on what it shows (a map cell, a slot, a dialog's rows), with the
// source that places each one.
struct RunTimeMarker {
    const char* idOrStem;
    const char* source;
};
constexpr RunTimeMarker RUN_TIME_MARKERS[] {
    { "ExploreSmogCell", "game/quest/FTECommand.h" },
    { "QuestTutorialSlot", "game/quest/QuestTutorialMonitorMediator.h" },
    { "SmallFTETutorialSlot", "game/quest/SmallFTEMonitorMediator.h" },
    { "RecommendedQuestItemButton", "game/quest/TaskItem.h" },
    { "DialogCloseButton", "game/quest/TaskView.cpp" },
    { "SpeedupItem_", "game/items/GetAndUseItemWindow.cpp" },
    { "FlangedButton", "game/equip/EquipTypeItem.h" },
    { "RuneItemListButton", "game/equip/RuneDialog.cpp" },
    { "RuneItemButton", "game/equip/RuneDialog.cpp" },
    { "SkillBtn", "game/dragon/DragonPropView.cpp" },
    { "TalentBtn", "game/dragon/DragonPropView.cpp" },
};

class TutorialTargetsTest : public ComposedClient { };

TEST_F(TutorialTargetsTest, EveryTargetTheScriptsNameIsCarriedByAMarker)
{
    LogIn();
    const Ids targets = ScriptTargets();
    ASSERT_GT(targets.size(), 40u) << "the scripts and the quest hints of every table row";

    Carried carried;
    auto& scenes = engine::Application::Current()->Scenes();
    for (const auto& scene : scenes.Scenes())
        for (const auto& root : scene->RootObjects())
            if (root)
                carried.Read(*root);
    for (const auto& root : scenes.KeptAcrossLoads().RootObjects())
        if (root)
            carried.Read(*root);
    // Every template of the library (window styles, dialog pages, city buildings), copied
    // under a sleeping holder so that nothing of it wakes.
    auto holder = engine::SceneObject::Create("templates");
    holder->SetActive(false);
    auto prefabs = PrefabManager::Instance();
    ASSERT_TRUE(prefabs && prefabs->lib());
    for (const auto* list : { &prefabs->lib()->styles, &prefabs->lib()->windows, &prefabs->lib()->buildings })
        for (const auto& entry : *list)
            if (auto tmpl = engine::Resources::LoadTemplate(entry.prefabPath))
                carried.Read(*engine::SceneObject::Instantiate(*tmpl, holder));
    engine::SceneObject::DestroyImmediate(holder);

    const auto sources = testsupport::ReadSources(testsupport::SourceDir(), { "game" });
    const auto placedAtRunTime = [&](const std::string& id) {
        for (const auto& marker : RUN_TIME_MARKERS)
            if (id.rfind(marker.idOrStem, 0) == 0)
                for (const auto& source : sources)
                    if (source.path == marker.source && source.text.find('"' + std::string(marker.idOrStem) + '"') != std::string::npos)
                        return true;
        return false;
    };
    std::vector<std::string> missing;
    for (const auto& id : targets)
        if (!carried.Holds(id) && !placedAtRunTime(id))
            missing.push_back(id);
    EXPECT_EQ(missing, std::vector<std::string> {}) << "targets no marker carries";
    EXPECT_TRUE(carried.ids.count("CircleMenu_slot1")) << "the radial menu's items name themselves by their position";
    EXPECT_TRUE(std::any_of(carried.ids.begin(), carried.ids.end(), [](const std::string& id) { return id.rfind("CitySlot_town_", 0) == 0; }))
        << "the city's built slots name themselves";
}

}
