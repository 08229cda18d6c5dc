// The hospital view's wounded lights, set up with the view and refreshed by the city.
#include "game/city/BuildingFacatory.h"
#include "game/city/BuildingLayer.h"
#include "game/city/City.h"
#include "game/city/Slot.h"
#include "game/troops/HospitalBuilding.h"
#include "tests/game/troops/TroopFixture.h"

namespace {

using engine::SceneObject;

// The fixture builds a city view with a building layer, and View adds slots with either a hospital
// or a plain building. Tests then change the wounded in the proxy and compare the lights before
// and after the city or the view refreshes them.
class HospitalBuildingTest : public trooptest::TroopFixture {
protected:
    void SetUp() override
    {
        Start("ID,TYPE,LEVEL\n101,1,1\n");
        city->SeedTroops({ { "101", 1 } });
        root = SceneObject::Create("city");
        // The root stays inactive until the layer is assigned to the city view, so neither starts
        // half wired.
        root->SetActive(false);
        cityView = root->AddComponent<City>();
        layer = SceneObject::Create("buildings", root)->AddComponent<BuildingLayer>();
        cityView->buildings = layer;
        root->SetActive(true);
    }
    // A view in a new slot; the lights are on until the view sets them up.
    std::shared_ptr<BuildingElement> View(const char* slot, int32_t type, bool hospital)
    {
        auto slotObject = SceneObject::Create(slot, layer->ObjectPtr());
        // The order of the View calls is the order of the slot list, and that decides which
        // hospital counts as the first.
        layer->slotList.emplace_back(slotObject->AddComponent<Slot>());
        auto view = SceneObject::Create("view", slotObject);
        // Type and lights are assigned while the view is inactive, because activating it sets up
        // the lights.
        view->SetActive(false);
        std::shared_ptr<BuildingElement> element;
        if (hospital) {
            auto building = view->AddComponent<HospitalBuilding>();
            building->blueLights = SceneObject::Create("blue", view);
            building->redLights = SceneObject::Create("red", view);
            element = building;
        } else
            element = view->AddComponent<BuildingElement>();
        element->type_id = type;
        view->SetActive(true);
        return element;
    }
    // Gives "blue" or "red" for one light, "bluered" if both are on and an empty text if neither
    // is, so a comparison checks both lights at once.
    static std::string Lights(const HospitalBuilding& view)
    {
        return std::string(view.blueLights.Get()->ActiveSelf() ? "blue" : "") + (view.redLights.Get()->ActiveSelf() ? "red" : "");
    }

    std::shared_ptr<SceneObject> root;
    std::shared_ptr<BuildingLayer> layer;
    std::shared_ptr<City> cityView;
};

// Four slots in list order: a building of another type, a hidden hospital and two visible ones.
// The refresh has to pass over the first two and stop after the third.
TEST_F(HospitalBuildingTest, OneLightShowsWhetherAnybodyIsWoundedOnceTheCityAsks)
{
    View("3", 5, false);
    auto hidden = std::static_pointer_cast<HospitalBuilding>(View("7", 15, true));
    auto first = std::static_pointer_cast<HospitalBuilding>(View("8", 15, true));
    auto second = std::static_pointer_cast<HospitalBuilding>(View("9", 15, true));
    // Hides the slot, the parent of the view's object; the view's own active flag is left alone.
    hidden->Object()->Parent()->SetActive(false);
    EXPECT_EQ(Lights(*first), "blue") << "set up with the view";

    // Changing the wounded does not touch the lights by itself; they turn red with the call to
    // UpdateHospitalLights.
    hospital->SeedHospital(HospitalProxy::Counts { { "101", 2 } });
    EXPECT_EQ(Lights(*first), "blue") << "until the city asks";
    cityView->UpdateHospitalLights();
    EXPECT_EQ(Lights(*first), "red") << "the first visible hospital";
    EXPECT_EQ(Lights(*second), "blue");
    EXPECT_EQ(Lights(*hidden), "blue");

    hospital->SeedHospital(HospitalProxy::Counts { { "101", 0 } });
    // The view can also be refreshed directly, without going through the city.
    first->SetHospitalWoundedLights();
    EXPECT_EQ(Lights(*first), "blue");
}

TEST_F(HospitalBuildingTest, TheFactoryMakesAHospitalAViewWithBothLights)
{
    // The cast gives null for a plain BuildingElement, so the assertion proves the type as well as
    // the creation.
    auto view = std::dynamic_pointer_cast<HospitalBuilding>(BuildingFacatory::CreateBuilding(15, 1));
    ASSERT_TRUE(view) << "without a template: the hospital's own view";
    EXPECT_TRUE(view->blueLights.Get());
    EXPECT_TRUE(view->redLights.Get());
    // The view is not under the fixture's root, so the test removes it itself.
    SceneObject::DestroyImmediate(view->ObjectPtr());
}

}
