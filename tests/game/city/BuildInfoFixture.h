#pragma once
// The building information window on a real frame against the devserver: the catalogue's
// models and journal, the information and level table pages, the quick window with the
// quick shop, the city's buildings and jobs of each test.
#include "content/I18n.h"
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "game/city/BuildInfo.h"
#include "game/city/BuildInfoDetails.h"
#include "game/city/BuildInfoTemplates.h"
#include "game/items/QuickShopTemplate.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/game/city/CityPanelFixture.h"
#include "ui/alert/AlertVO.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/screen/ZRScreen.h"
#include <map>
#include <string>
#include <vector>

namespace citytest {

// The texts a test names; any other key shows itself and its arguments.
struct Texts final : II18n {
    std::map<std::string, std::string, std::less<>> texts;
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        if (auto it = texts.find(key); it != texts.end())
            return it->second;
        return gametest::EchoI18n().T(key, pair);
    }
    bool Contain(std::string_view) override { return true; }
};

// The windows asked to hide.
class Hides final : public ZR::MVC::Mediator {
public:
    Hides() : Mediator("BuildInfoHides") { }
    std::vector<std::string> ids;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { HideFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto h = std::dynamic_pointer_cast<HideFrameNotication>(n))
                          ids.push_back(h->ID);
                  } } };
    }
};

class BuildInfoTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    static constexpr int32_t NOW = 1767000000;
    static constexpr int32_t DESTRUCT = 13013;

    void SetUp() override
    {
        CatalogueTest::SetUp();
        Service<II18n>::Install(texts);
        FrameTemplates::Register();
        BuildInfoTemplates::Register();
        QuickShopTemplate::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        BuildInfoTemplates::AddTo(*lib);
        QuickShopTemplate::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(netProxy);
        facade.RegisterProxy(properties);
        facade.RegisterMediator(hides);
        // The tables of these tests in place of the catalogue's.
        gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buildings, BUILDING_TYPES);
        facade.RegisterProxy(gds);
        MakeFrame();
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        quick = objects.back()->GetComponent<QuickWindow>();
        Settle();
        Settings::SetServerTime(NOW);
        app.Step();
        journal->lines.clear();
    }
    void TearDown() override
    {
        DestroyObjects();
        ZR::I18N::I18n::ResetForTests();
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    void Levels(const std::string& rows) { gds->SetGDSText(GDS::GDS_building_levels, std::string(LEVEL_HEADER) + rows); }
    ZRClient::BuildingPtr Place(int64_t id, int32_t type, int32_t level, int32_t slot)
    {
        city->SeedBuilding(Building(id, type, level, slot), false);
        return city->City.FindBuildingById(id);
    }
    // A building job on a slot, running for seconds more (or idle).
    void Job(int64_t id, int32_t slot, int32_t seconds, bool busy = true)
    {
        auto job = CatalogueTest::Job(id, WorkerType::BUILDING, NOW + seconds,
            { { "b_id", 900 + id }, { "b_type", 16 }, { "to_level", 2 }, { "slot", slot } });
        job.start_time = NOW - 10;
        job.status = busy ? 1 : 0;
        city->SeedWorker(job, false);
    }

    // The page shown after the window opened with data.
    template <typename T>
    std::shared_ptr<T> Open(std::string_view windowId, std::string_view content, std::any data)
    {
        // The city opens the window afresh for each building.
        ZRFrameManager::Instance()->Hide(std::string(windowId));
        app.Step();
        ZRFrameManager::Instance()->Show(std::string(windowId), std::string(content), std::move(data), "popwindow");
        app.Step();
        return Current<T>(windowId);
    }
    std::shared_ptr<BuildInfo> OpenInfo(const ZRClient::BuildingPtr& building)
    {
        return Open<BuildInfo>(WindowID::BUILDING_INFO, ContentID::BUILDING_INFO, building);
    }

    std::shared_ptr<Texts> texts { std::make_shared<Texts>() };
    std::shared_ptr<NetProxy> netProxy { std::make_shared<NetProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<Hides> hides { std::make_shared<Hides>() };
    std::shared_ptr<QuickWindow> quick;

protected:
    // An answer here sends requests: wait for them too.
    void AfterAnswer() override
    {
        app.Step();
        Settle();
    }
};

}
