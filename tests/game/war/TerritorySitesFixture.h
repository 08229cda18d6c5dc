#pragma once
// What the tests of the territory's resource tab, its multi-site window and the flag purchase
// window share: the frame and the quick window from their templates against the devserver,
// the territory model, and the player as an R4 of alliance 77.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "game/mainscene/SceneProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/TerritorySitesTemplates.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"
#include <memory>
#include <string>

namespace territorytest {

class TerritorySitesTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        TerritorySitesTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        TerritorySitesTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(territory);
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        player->playerVO->setAllianceID(77);
        player->setAlliancePos(4);
        alliance->alliance->allianceFunds = 95000;
        MakeFrame();
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        quick = objects.back()->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // The page the quick window shows, as T.
    template <typename T>
    std::shared_ptr<T> Quick() const
    {
        return quick && quick->IsShowUI() ? std::dynamic_pointer_cast<T>(quick->subContent) : nullptr;
    }

    std::shared_ptr<AllianceTerritoryProxy> territory { std::make_shared<AllianceTerritoryProxy>() };
    std::shared_ptr<QuickWindow> quick;
};

}
