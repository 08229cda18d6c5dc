// The HUD's two mini map rows: view point and throne tower changes rebuild the mini map's
// markers while it is shown.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Notification.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/Floating.h"
#include "game/hud/FloatingTemplate.h"
#include "game/map/MiniMapView.h"
#include "game/march/MapFogProxy.h"
#include <gtest/gtest.h>
#include <string_view>

namespace {

// Drives a ChromeMediator over a HUD built in code and counts the mini map's member markers after
// each notification. SetUp puts the fog proxy into the shared facade, builds the floating part
// under a scene object and gives it to the Chrome that the mediator wraps. The test then writes
// view points into that proxy and fires the mediator's handlers through Send. The facade outlives
// a single test, so it is emptied both before and after one.
class MiniMapRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::Clear();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
        facade.RegisterProxy(fog);
        hud = engine::SceneObject::Create("Chrome");
        floating = FloatingTemplate::Build(hud, nullptr);
        auto chrome = hud->AddComponent<Chrome>();
        chrome->floating = floating;
        mediator = std::make_shared<ChromeMediator>(chrome);
        app.Step();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(hud);
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
    }
    // Runs the mediator's handler of the notification name.
    void Send(std::string_view name)
    {
        // The mediator is not registered with the facade here, so its interest list is searched
        // and the handler called directly. A name missing from the list calls nothing, which the
        // shown case would reveal by a count of 0.
        for (const auto& interest : mediator->ListNotificationInterests())
            if (interest.Name == name)
                interest.Handler(std::make_shared<ZR::MVC::Notification>(name));
    }
    size_t Members() const { return floating->miniMapView.Get()->memberPosList.size(); }

    // Declared first, so it is constructed before the scene pointers below and destroyed after
    // them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<MapFogProxy> fog { std::make_shared<MapFogProxy>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<Floating> floating;
    std::shared_ptr<ChromeMediator> mediator;
};

TEST_F(MiniMapRowsTest, ViewPointAndThroneTowerChangesRebuildTheShownMiniMapOnly)
{
    auto member = std::make_shared<MapViewPoint>();
    member->type = MapViewPointType::CASTLE;
    member->x = 300;
    member->y = 300;
    fog->viewpoints = { member };
    for (std::string_view name : { DefaultNotication::UPDATE_VIEW_POINT, DefaultNotication::THRONE_TOWER_CHANGE }) {
        SCOPED_TRACE(name);
        // Drops the marker left by the previous name, so the hidden check starts from 0 on the
        // second pass too.
        floating->miniMapView.Get()->ClearData();
        floating->miniMapView.Get()->Object()->SetActive(false);
        Send(name);
        EXPECT_EQ(Members(), 0u) << "hidden: nothing built";
        floating->miniMapView.Get()->Object()->SetActive(true);
        Send(name);
        EXPECT_EQ(Members(), 1u);
        // With the same single view point, a handler that appended would give 2 here.
        Send(name);
        EXPECT_EQ(Members(), 1u) << "rebuilt, not added to";
    }
}

}
