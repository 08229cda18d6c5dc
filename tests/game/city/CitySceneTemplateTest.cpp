// The city scene the main scene builds: its slots, the overlay holding the city's radial
// menu, the mediator made with it, and buildings whose templates the prefab list lacks
// shown as bare views.
#include "content/GDSManager.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/services/II18n.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BGLayer.h"
#include "game/city/BuildingLayer.h"
#include "game/city/CityBlockArea.h"
#include "game/city/City.h"
#include "game/city/CityMediator.h"
#include "game/city/CityProxy.h"
#include "game/city/CitySceneTemplate.h"
#include "game/city/CityFlag.h"
#include "game/city/InCityUI.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/city/UnlockFlag.h"
#include "engine/Layers.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListTemplate.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/FrameFixture.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Fixture that puts four proxies into the facade, builds a city scene with its menu under a fresh
// root and steps one frame before the test body. What the scene shares with the rest of the
// process (facade, services, cached camera) outlives a single test, so TearDown has to undo it.
class CitySceneTemplateTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,25\n");
        // Registered before the scene is built, so a lookup made during Build or the first frame
        // finds them. The facade gets the same instances the fixture holds, so data seeded through
        // city is what a retrieval of that proxy sees.
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { city, gds, std::make_shared<PrefabManager>(),
                 std::make_shared<CircleMenuProxy>() })
            ZR::MVC::Facade::Instance().RegisterProxy(p);
        root = engine::SceneObject::Create("MainGame");
        // The menu has to exist first because Build takes it as an argument; the first test checks
        // that the overlay refers to this very object.
        menu = MenuListTemplate::Instantiate(root, MenuList::IN_WHERE::IN_CITY);
        view = CitySceneTemplate::Build(root, menu);
        app.StepFrames(1);
    }
    void TearDown() override
    {
        // The mediator goes before the scene does, so the facade never holds one whose view is
        // already destroyed.
        ZR::MVC::Facade::Instance().RemoveMediator(CityMediator::NAME);
        engine::SceneObject::DestroyImmediate(root);
        // The cache is static and would carry this test's destroyed camera into the next one.
        TouchCamera::cachedCamera.Reset();
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<MenuList> menu;
    std::shared_ptr<City> view;
};

TEST_F(CitySceneTemplateTest, TheSceneHasItsSlotsItsMenuAndItsMediator)
{
    auto layer = view->buildings.Get();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->slotList.size(), static_cast<size_t>(CitySceneTemplate::INNER_SLOTS + CitySceneTemplate::FIELD_SLOTS));
    // Slot ids form two separate runs: 0 to 21 inside the city and 100 to 129 in the fields. The
    // samples take both ends of each run and one id between; 22 and 130 below are the first ids
    // past the ends and must find nothing.
    for (int32_t id : { 0, 15, 21, 100, 119, 129 }) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(layer->FindSlot(id));
        EXPECT_EQ(layer->FindSlot(id)->Id(), id);
    }
    EXPECT_FALSE(layer->FindSlot(22));
    EXPECT_FALSE(layer->FindSlot(130));
    EXPECT_TRUE(view->cityCamera.Get());
    // Compares the static cache with the camera component on the TouchCamera's own object, so a
    // camera left from another scene would fail here.
    EXPECT_EQ(TouchCamera::cachedCamera.Get(), view->cityCamera.Get()->Object()->GetComponent<engine::Camera>());
    auto overlay = view->cityUI.Get();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->circleMenu.Get(), menu->ObjectPtr());
    EXPECT_TRUE(overlay->flag.Get());
    EXPECT_TRUE(ZR::MVC::Facade::Instance().RetrieveMediator(CityMediator::NAME));
}

TEST_F(CitySceneTemplateTest, BuildingsWithoutTemplatesShowAsBareViewsOfTheirKind)
{
    ZRServer::ApiBuildingVO castle;
    castle.building_id = 1;
    castle.type_id = 1;
    castle.level = 3;
    castle.slot = 0;
    city->SeedBuildings({ castle });
    // Capture starts after the seeding, so the error count below covers the showing of the
    // buildings and not the setup.
    LogCapture log;
    view->ShowBuildings(city->City.buildings);
    auto layer = view->buildings.Get();
    auto built = layer->FindSlot(0)->Building();
    ASSERT_TRUE(built);
    EXPECT_NE(built->type_id, -1);
    // No building was seeded for slot 1, yet it holds a view too: an empty slot shows as ground.
    ASSERT_TRUE(layer->FindSlot(1)->Building());
    EXPECT_TRUE(layer->FindSlot(1)->isGround());
    // A table this fixture does not hold reports its error at each use; a missing template
    // is no error at all.
    const auto errors = std::count_if(log.lines.begin(), log.lines.end(),
        [](const LogCapture::Line& l) { return l.type == engine::LogType::Error && l.message.find("GDS: ") == std::string::npos; });
    EXPECT_EQ(errors, 0) << "a missing template is no error of the game";
}

// Each field area is one row of its five slots; the areas 4 to 6 lie under a cover that the
// background tints, with an unlock flag over it that takes taps through the city camera.
TEST_F(CitySceneTemplateTest, EachLockableFieldAreaHasItsRowItsCoverAndItsUnlockFlag)
{
    auto layer = view->buildings.Get();
    ASSERT_TRUE(layer);
    for (int32_t area = 1; area <= BuildingLayer::FIELD_AREAS; ++area) {
        // Areas count from 1, hence the minus one: with five slots to an area, area 4 begins 15
        // slots past FIELD_SLOT_AT. A row means equal z, so each slot is compared with the first
        // of its area.
        const int32_t first = BuildingLayer::FIELD_SLOT_AT + BuildingLayer::FIELD_CHUNK * (area - 1);
        for (int32_t id = first; id < first + BuildingLayer::FIELD_CHUNK; ++id)
            EXPECT_FLOAT_EQ(layer->FindSlot(id)->Object()->Position().z, layer->FindSlot(first)->Object()->Position().z) << "slot " << id;
    }
    ASSERT_EQ(layer->blockAreas.size(), 3u);
    ASSERT_EQ(layer->unlockFlags.size(), 3u);
    auto bg = view->bg.Get();
    ASSERT_TRUE(bg);
    ASSERT_EQ(bg->blockRender.size(), 3u);
    const int inCityUI = engine::Layers::NameToLayer("InCityUI");
    for (size_t i = 0; i < 3; ++i) {
        // Index 0 is area 4 and index 2 is area 6. The covers, the flags and the background's
        // renderers are read with the same index, so the three lists must keep the same order.
        const int32_t area = 4 + static_cast<int32_t>(i);
        SCOPED_TRACE(area);
        auto block = layer->blockAreas[i].Get();
        auto flag = layer->unlockFlags[i].Get();
        ASSERT_TRUE(block && flag);
        EXPECT_EQ(block->blockIndex, area);
        EXPECT_EQ(flag->index, area);
        ASSERT_EQ(block->boxColliders.size(), 1u);
        EXPECT_TRUE(block->effect.Get());
        // The background must hold the cover's own renderer; tinting another one would leave the
        // cover unchanged.
        EXPECT_EQ(bg->blockRender[i].Get(), block->Object()->GetComponent<engine::SpriteRenderer>());
        EXPECT_EQ(flag->Object()->Layer(), inCityUI);
        EXPECT_TRUE(flag->Object()->GetComponent<engine::BoxCollider>());
        const int32_t first = BuildingLayer::FIELD_SLOT_AT + BuildingLayer::FIELD_CHUNK * (area - 1);
        EXPECT_FLOAT_EQ(block->Object()->Position().z, layer->FindSlot(first)->Object()->Position().z) << "the cover lies over its area";
        // The flag is built even when it is not shown. ActiveSelf reads the flag's own switch, so
        // an inactive parent could not make this pass.
        EXPECT_FALSE(flag->Object()->ActiveSelf()) << "no lock map, no flag";
    }
}

}
