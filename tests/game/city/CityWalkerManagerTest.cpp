// The city's walkers come in one by one on their schedules; the groups start together.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "game/city/CityWalkerManager.h"
#include "game/hud/effects/PathMoving3D.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps the manager's object inactive until a test has filled its lists; activating it starts the
// schedules, and the manual clock then moves them on.
class CityWalkerManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = engine::SceneObject::Create("scene");
        templates = engine::SceneObject::Create("templates", scene);
        // The templates hang under an inactive parent, so they are not active in the scene
        // themselves and just their placed copies can walk.
        templates->SetActive(false);
        managerObject = engine::SceneObject::Create("walkers", scene);
        // Inactive before the component is added, otherwise the manager could start on empty
        // lists.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<CityWalkerManager>();
    }
    // Builds one template per name, each with a body to move and a two-point path whose second
    // point lies 3 along x. The returned references are weak; the templates object keeps the
    // walkers alive as its children.
    std::vector<engine::Weak<engine::SceneObject>> Templates(const std::vector<std::string>& names)
    {
        std::vector<engine::Weak<engine::SceneObject>> list;
        for (const auto& name : names) {
            auto walker = engine::SceneObject::Create(name, templates);
            auto moving = walker->AddComponent<PathMoving3D>();
            auto path = engine::SceneObject::Create("path", walker);
            engine::SceneObject::Create("a", path);
            engine::SceneObject::Create("b", path)->SetLocalPosition({ 3, 0, 0 });
            moving->path = path;
            moving->moveObject = engine::SceneObject::Create("body", walker);
            // Far from the expected starting points, so a copy left at its template's position
            // would fail the placement checks.
            walker->SetLocalPosition({ 100, 100, 100 });
            list.emplace_back(walker);
        }
        return list;
    }
    // Active copies directly under the manager.
    int Walking() const
    {
        // Each comparison adds 0 or 1, and the two group containers are left out because their
        // groups are counted separately.
        int n = 0;
        for (const auto& child : managerObject->Children())
            n += child->Name() != "guards" && child->Name() != "soldiers" && child->ActiveSelf();
        return n;
    }
    // A container that has not been created yet counts as 0, which lets the early steps use the
    // same check.
    int ActiveIn(const char* name) const
    {
        auto container = managerObject->Find(name);
        int n = 0;
        if (container)
            for (const auto& child : container->Children())
                n += child->ActiveSelf();
        return n;
    }
    // Counts placed groups whether they walk or wait. Read next to ActiveIn it shows the waiting:
    // at 5.02 six guard groups are placed and none is active.
    size_t CountIn(const char* name) const
    {
        auto container = managerObject->Find(name);
        return container ? container->Children().size() : 0;
    }

    // Declared before the scene objects, so it is constructed first and destroyed after their
    // pointers are released.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> scene, templates, managerObject;
    std::shared_ptr<CityWalkerManager> manager;
};

TEST_F(CityWalkerManagerTest, WalkersArePlacedOnTheirSchedulesAndDisabledOnesSkipped)
{
    // Shorter than the smallest gap between two samples, the 0.07 s from 5.45 to 5.52, so the
    // state just before the groups start and the state after it can be told apart.
    app.GetClock().SetFrameLength(0.05);
    manager->PathMoving3Ds = Templates({ "walker_a", "walker_b" });
    manager->PathMoving2Ds = Templates({ "walker_red_female_moving", "w1", "w2", "w3", "walker_general_moving1", "w5", "w6", "w7", "w8" });
    manager->GuardGroups = Templates({ "g1", "g2", "g3", "g4", "g5", "g6", "walker_guard_group7_moving", "walker_guard_group8_moving" });
    manager->SoldierGroups = Templates({ "s1", "walker_soldier_group_moving3", "walker_soldier_group_moving4", "s4" });
    managerObject->SetActive(true);

    // Expected counts at one moment. At 4.02 seven single walkers are out: the two 3D ones and w1,
    // w2, w3, w5 and w6, because entries 0 and 4 of the 2D list used up their turns at 1 and 3
    // without placing a walker.
    struct Step {
        double at;
        int walking;      // single walkers out
        size_t guards;    // placed guard groups
        int guardsActive; // guard groups walking
        size_t soldiers;
        int soldiersActive;
    };
    // 3D at 1 and 1.7; 2D at 1, 1.5, ... 5 (the 1st and the 5th disabled); guards from 2
    // every 0.5 (the last two disabled); soldiers from 4 (the middle two disabled).
    const std::vector<Step> steps {
        { 0.95, 0, 0, 0, 0, 0 },
        { 1.02, 1, 0, 0, 0, 0 },   // 3D a; 2D #0 is disabled
        { 1.52, 2, 0, 0, 0, 0 },   // 2D w1
        { 1.72, 3, 0, 0, 0, 0 },   // 3D b
        { 2.02, 4, 1, 0, 0, 0 },
        { 3.02, 5, 3, 0, 0, 0 },   // 2D at 2.5 (w3) and 3 (disabled)
        { 4.02, 7, 5, 0, 1, 0 },
        { 5.02, 9, 6, 0, 1, 0 },   // 2D at 5 is the last
        { 5.45, 9, 6, 0, 1, 0 },
        { 5.52, 9, 6, 6, 2, 2 },   // both lists end at 5.5: the groups start together
        { 8.0, 9, 6, 6, 2, 2 },
    };
    for (const auto& s : steps) {
        // The table holds absolute times while StepFor takes a length, so the difference from the
        // exact clock is stepped and an overshoot in one step does not add up over the next.
        app.StepFor(s.at - app.GetClock().TimeExact());
        SCOPED_TRACE(s.at);
        EXPECT_EQ(Walking(), s.walking);
        EXPECT_EQ(CountIn("guards"), s.guards);
        EXPECT_EQ(ActiveIn("guards"), s.guardsActive);
        EXPECT_EQ(CountIn("soldiers"), s.soldiers);
        EXPECT_EQ(ActiveIn("soldiers"), s.soldiersActive);
    }
    EXPECT_FALSE(manager->IsInvoking()) << "every sequence stopped its repeating call";
    // The indexes count disabled entries as well: 9 is the full length of the 2D list, though just
    // seven of its walkers came out.
    EXPECT_EQ(manager->index3D, 2u);
    EXPECT_EQ(manager->index2D, 9u);
}

TEST_F(CityWalkerManagerTest, AWalkerStandsAtItsStartingPointWithItsPathSetUp)
{
    manager->PathMoving3Ds = Templates({ "walker_a", "walker_b" });
    managerObject->SetActive(true);
    // Past the second 3D walker at 1.7 and before the first guard time at 2; the other lists are
    // left empty.
    app.StepFor(1.8);
    ASSERT_EQ(managerObject->ChildCount(), 2) << "two walkers; the group containers come at 2 s and 4 s";
    std::vector<engine::Vector3> placed;
    for (const auto& child : managerObject->Children()) {
        if (child->Name() == "guards" || child->Name() == "soldiers")
            continue;
        placed.push_back(child->LocalPosition());
        auto walker = child->GetComponent<PathMoving3D>();
        ASSERT_EQ(walker->pathNodes.size(), 2u) << "its own copy of the path was read";
        // The node lies 3 along x from the placed walker and not from the template at 100, so the
        // path belongs to the spot where the copy was put.
        EXPECT_EQ(walker->pathNodes[1], (child->LocalPosition() + engine::Vector3 { 3, 0, 0 }));
        EXPECT_FALSE(child->Find("path")) << "and destroyed";
        EXPECT_TRUE(walker->isPlaying()) << "it walks once shown";
        EXPECT_EQ(child->LocalScale(), engine::Vector3::One());
    }
    // Stops the test here if a walker is missing, before the two indexed reads below.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], (engine::Vector3 { 28.98f, 0, 8.36f }));
    EXPECT_EQ(placed[1], (engine::Vector3 { 21.52f, 0, -12.8f }));
    EXPECT_TRUE(CityWalkerManager::isDisable("walker_guard3_moving"));
    // The suffix of an instantiated copy breaks the match, so the check has to be made with the
    // template's name, not the copy's.
    EXPECT_FALSE(CityWalkerManager::isDisable("walker_guard3_moving(Clone)"));
}

}
