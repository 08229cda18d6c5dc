#pragma once
// The dragon views on a real frame and quick window over the catalogue fixture: the dragon
// tables of the ability fixture, unlock conditions for types 1 (dragon type 0 at level 10
// and ten of item 20702) and 2 (one pair only), and the translations of the ability tests.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "game/dragon/DragonTemplates.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/game/dragon/DragonAbilityFixture.h"
#include "tests/support/BuiltInTexture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"
#include <string>

namespace dragontest {

class DragonViewsTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Service<II18n>::Install(std::make_shared<Texts>());
        FrameTemplates::Register();
        DragonTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        DragonTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        // The placeholder every icon shows first.
        testsupport::BuiltInTexture("Textures/Item/default");
        gds->SetGDSText(GDS::GDS_dragon, ABILITY_LEVELS);
        gds->SetGDSText(GDS::GDS_dragon_skill, ABILITY_SKILLS);
        gds->SetGDSText(GDS::GDS_dragon_stage, ABILITY_STEPS);
        gds->SetGDSText(GDS::GDS_dragon_talent, ABILITY_TALENTS);
        gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "20702,207,1,item.soul,soul_icon,,,,,1,1,0,,0,0\n");
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n"
                                             "151005,SECOND_DRAGON_UNLOCK_CONDITION,\"[{0,10},{20702,10}]\"\n"
                                             "151006,THIRD_DRAGON_UNLOCK_CONDITION,\"[{0,10}]\"\n"
                                             "151007,DRAGON_COULD_CAMPAIGN_NEED_CLOSE_PERCENT,50\n");
        MakeFrame();
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        quick = objects.back()->GetComponent<QuickWindow>();
        Settle();
        // The server time reads one second on.
        Settings::SetServerTime(NOW - 1);
        app.Step();
        journal->lines.clear();
    }
    void TearDown() override
    {
        DestroyObjects();
        Service<II18n>::Install(nullptr);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // A dragon of the type seeded into the proxy.
    std::shared_ptr<DragonVO> Seed(ZRServer::DragonInfoApi info)
    {
        dragons->SeedDragon(info, false);
        return dragons->getDragonVOByType(info.dragon_type);
    }
    // The quick window's page after it opened with data.
    template <typename T>
    std::shared_ptr<T> Quick(std::string_view content, std::any data)
    {
        quick->forceHide();
        app.Step();
        quick->TopWindow::Show(std::string(content), std::move(data));
        app.Step();
        return std::dynamic_pointer_cast<T>(quick->subContent);
    }
    bool QuickShown() const { return quick->IsShowUI(); }

    std::shared_ptr<QuickWindow> quick;
};

}
