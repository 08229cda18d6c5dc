#pragma once
// What the event dialog tests share: a real frame with the event templates, translations as
// their keys followed by their arguments, and the server's clock at NOW.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityTemplates.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace activitytest {

struct Texts final : II18n {
    std::string T(std::string_view key, const std::map<std::string, std::string>& pairs) override
    {
        std::string text(key);
        for (const auto& [k, v] : pairs)
            text += " " + k + "=" + v;
        return text;
    }
    bool Contain(std::string_view) override { return true; }
};

constexpr int32_t NOW = 1767000000;

class ActivityDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Service<II18n>::Install(std::make_shared<Texts>());
        FrameTemplates::Register();
        ActivityTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        ActivityTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<ActivityProxy>());
        // The pages ask through the registered catalogue.
        if (!NetProxy::Instance())
            facade.RegisterProxy(std::make_shared<NetProxy>());
        RegisterMore(facade);
        MakeFrame();
        Settings::SetServerTime(NOW);
        app.Step();
    }
    void TearDown() override
    {
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        DestroyObjects();
        Service<II18n>::Install(nullptr);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

protected:
    // Models a test's dialogs need beyond the event model and the catalogue.
    virtual void RegisterMore(ZR::MVC::IFacade&) { }
};

}
