// The built-in building views take a tap from the city camera above on their slot's square,
// and on no neighbour's, whatever their picture's cut: an empty plot as well as a building.
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Physics.h"
#include "game/city/BaseBuilding.h"
#include "game/city/CityBuildingTemplates.h"
#include "game/city/Slot.h"
#include "game/city/BuildingVO.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class CityBuildingTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { CityBuildingTemplates::Register(); }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(city);
        engine::Resources::Clear();
    }
    // The view of the template on the slot, placed as the slot places it and drawn at its state.
    void Place(const std::string& name, int32_t slotId, engine::Vector3 at)
    {
        auto slotObject = engine::SceneObject::Create(std::to_string(slotId), city);
        slotObject->SetPosition(at);
        auto slot = slotObject->AddComponent<Slot>();
        auto tmpl = engine::Resources::LoadTemplate(CityBuildingTemplates::PathOf(name));
        ASSERT_TRUE(tmpl) << name;
        auto view = engine::SceneObject::Instantiate(*tmpl)->GetComponent<BaseBuilding>();
        ASSERT_TRUE(view) << name;
        slot->AddBuilding(view, true);
        view->UpdateStatus(1, ZRClient::BuildingState::NORMAL);
    }
    // What a ray straight down from the camera's height meets first at the ground point.
    static engine::SceneObject* TapFromAbove(float x, float z)
    {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(engine::Ray({ x, 30, z }, { 0, -1, 0 }), hit, 100))
            return nullptr;
        return hit.Object();
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> city { engine::SceneObject::Create("City") };
};

TEST_F(CityBuildingTemplatesTest, AViewTakesTheTapsOnItsSlotsSquareOnly)
{
    struct Case {
        const char* name;
        int32_t slot;
    };
    constexpr float STEP = 4;
    for (const Case c : { Case { "ground", 101 }, Case { "ground", 6 }, Case { "farm", 102 }, Case { "barracks", 7 } }) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.slot));
        const engine::Vector3 at { -16, 0, -6 };
        Place(c.name, c.slot, at);
        auto* hit = TapFromAbove(at.x, at.z);
        ASSERT_NE(hit, nullptr) << "the tap on its centre";
        auto slot = hit->GetComponentInParent<Slot>();
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->Id(), c.slot);
        EXPECT_EQ(TapFromAbove(at.x + STEP, at.z), nullptr) << "the next slot's";
        EXPECT_EQ(TapFromAbove(at.x, at.z - STEP), nullptr) << "the next row's";
        for (const auto& child : std::vector<std::shared_ptr<engine::SceneObject>>(city->Children()))
            engine::SceneObject::DestroyImmediate(child);
    }
}

}
