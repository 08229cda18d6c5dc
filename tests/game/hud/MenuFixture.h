#pragma once
// A radial menu from its built-in template under a scene object that hears the menu's
// message upwards, on the manual clock, with the models the menu reads: the city (a
// castle on slot 0 at cell (100, 200)), the player's explore points and the fog.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/MenuListTemplate.h"
#include "game/march/MapFogProxy.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace hudtest {

// The scene object above a menu: counts the menu's "shown" message and when it came.
class MenuHost final : public engine::Component {
public:
    std::vector<double> heard;
    void OnMenuListCompleteShowMessage() { heard.push_back(engine::Application::Current()->GetClock().TimeExact()); }
    const engine::MethodTable& Methods() const override
    {
        static const engine::MethodTable t
            = engine::MethodTable::Of<MenuHost>(Component::Methods(), { { "OnMenuListCompleteShowMessage", &MenuHost::OnMenuListCompleteShowMessage } });
        return t;
    }
    bool WantsUpdate() const override { return false; }
};

class MenuTest : public ::testing::Test {
protected:
    static constexpr int32_t CASTLE_SLOT = 0;

    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n103001,max,20\n103003,cost,3\n");
        auto castle = std::make_shared<ZRClient::BuildingVO>();
        castle->type_id = 1;
        castle->slot = CASTLE_SLOT;
        city->City.buildings.push_back(castle);
        city->City.xCoord = 100;
        city->City.yCoord = 200;
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { gds, player, city, fog, menus })
            facade.RegisterProxy(model);
        hostObject = engine::SceneObject::Create("scene");
        host = hostObject->AddComponent<MenuHost>();
        // Exact in binary: no animation ends on a frame's edge.
        app.GetClock().SetFrameLength(1.0 / 128);
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(hostObject);
        testsupport::EmptyFacade();
    }

    std::shared_ptr<MenuList> Menu(MenuList::IN_WHERE where)
    {
        auto menu = MenuListTemplate::Instantiate(hostObject, where);
        app.Step();
        return menu;
    }
    // A menu of buttons by sprite name, each with its caption "t" + index.
    static std::shared_ptr<ZRView::MenuListItemVO> Record(const std::vector<std::string>& sprites, std::any kind = {})
    {
        auto record = std::make_shared<ZRView::MenuListItemVO>();
        for (size_t i = 0; i < sprites.size(); ++i)
            record->Add(ZRView::MenuItemVO("t" + std::to_string(i), "", sprites[i], [] { }));
        record->obj = std::move(kind);
        return record;
    }
    // Past the open animation.
    void Opened() { app.StepFor(0.3); }

    static float Angle(float degrees)
    {
        float a = std::fmod(degrees, 360.f);
        if (a > 180)
            a -= 360;
        if (a <= -180)
            a += 360;
        return std::fabs(a) < 1e-3f ? 0.f : a;
    }
    static std::shared_ptr<engine::SceneObject> Button(const MenuList& menu, size_t i) { return menu.items.at(i).Get()->ObjectPtr(); }
    static std::shared_ptr<engine::SceneObject> Title(const MenuList& menu, size_t t) { return menu.titleList.at(t).Get()->ObjectPtr(); }
    // Where title placement puts a label beside button k on line i, in the view's space.
    static engine::Vector3 Beside(const MenuList& menu, size_t k, int line)
    {
        const auto at = menu.Object()->InverseTransformPoint(Button(menu, k)->Position());
        return { at.x + 55, at.y + 24.f * static_cast<float>(line) + 24, at.z };
    }
    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<MapFogProxy> fog { std::make_shared<MapFogProxy>() };
    std::shared_ptr<CircleMenuProxy> menus { std::make_shared<CircleMenuProxy>() };
    std::shared_ptr<engine::SceneObject> hostObject;
    std::shared_ptr<MenuHost> host;
};

}
