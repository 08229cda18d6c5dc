#pragma once
// The map scene object over the hex layer of HexLayerFixture, with the main object that
// holds it and a hidden city root, the HUD's bars and floating layer, the radial menu's
// proxy, and recorders of the menu titles and of the notifications the map sends.
#include "game/city/City.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/Floating.h"
#include "game/hud/FloatingTemplate.h"
#include "game/hud/HudRegionTemplates.h"
#include "game/hud/MenuListNotifications.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapDrawLayer.h"
#include "tests/game/map/HexLayerFixture.h"
#include <string>
#include <vector>

namespace maptest {

// Every title list the open menu was given, its lines joined by " | ".
struct Titles final : ZR::MVC::Mediator {
    Titles() : Mediator("MapTestTitles") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { UpdateMenuListTitleNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      std::string joined;
                      for (const auto& line : std::dynamic_pointer_cast<UpdateMenuListTitleNotification>(n)->titles)
                          joined += (joined.empty() ? "" : " | ") + line;
                      seen.push_back(joined);
                  } } };
    }
    std::vector<std::string> seen;
};

class MapSceneFixture : public HexLayerFixture {
protected:
    void SetUp() override
    {
        HexLayerFixture::SetUp();
        app.GetClock().SetFrameLength(1.0 / 64);
        MakeLayer();
        main = engine::SceneObject::Create("MainGame");
        game = main->AddComponent<MainGame>();
        auto cityObject = engine::SceneObject::Create("City", main);
        cityObject->SetActive(false);
        game->city = cityObject->AddComponent<City>();
        view = scene->AddComponent<Map>();
        view->hexLayer = layer;
        view->mapCamera = camera;
        view->drawLayer = engine::SceneObject::Create("DrawLayer", scene)->AddComponent<MapDrawLayer>();
        game->map = view;
        hud = engine::SceneObject::Create("Chrome");
        chrome = hud->AddComponent<Chrome>();
        HudRegionTemplates::BuildRegions(*chrome, hud);
        chrome->floating = FloatingTemplate::Build(hud, nullptr);
        game->chrome = chrome;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<CircleMenuProxy>());
        facade.RegisterMediator(titles);
        facade.RegisterMediator(heard);
        MainGame::state = SceneState::MAP;
    }
    void TearDown() override
    {
        MainGame::state = SceneState::CITY;
        for (auto& o : { main, hud })
            engine::SceneObject::DestroyImmediate(o);
        HexLayerFixture::TearDown();
    }
    // The map shown at a local cell of the own kingdom, its window laid out.
    void ShowAt(int32_t x, int32_t y)
    {
        view->ShowMap(x, y, ZRGameVO::kid, false);
        app.Step();
    }

    std::shared_ptr<engine::SceneObject> main, hud;
    std::shared_ptr<MainGame> game;
    std::shared_ptr<Map> view;
    std::shared_ptr<Chrome> chrome;
    std::shared_ptr<Titles> titles { std::make_shared<Titles>() };
    std::shared_ptr<gametest::Names> heard { std::make_shared<gametest::Names>(std::vector<std::string> {
        "show_map_ready", "HideMenuListNotification", "MenuListShowComplete", "explore_map_fog_ok" }) };
};

}
