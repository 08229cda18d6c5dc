#pragma once
// The settings dialog's pages on a real frame against the devserver: the catalogue's models
// and journal, the templates of the pages, and the outside sign-in services answering as
// each test sets them.
#include "content/LanguageManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/player/AccountProxy.h"
#include "game/player/settings/SettingsTemplates.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/native/ZRFB.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZRWX.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/screen/ZRScreen.h"
#include <string>
#include <vector>

namespace settingstest {

class SettingsTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
public:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        ResetServices();
        // The maker's edition: its switch-user step opens the account page at once.
        ZRPlatform::Instance()->RegisterPlatform();
        FrameTemplates::Register();
        SettingsTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        SettingsTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        // The pages reach the catalogue through the facade.
        facade.RegisterProxy(netProxy);
        MakeFrame();
        player->UserId = 1001;
        AccountProxy::SetUserID(1001);
        AccountProxy::SetFacebookID("");
        AccountProxy::SetGooglePlusID("");
        AccountProxy::SetWechatID("");
        AccountProxy::SetOrgMobileID("dev-device");
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        SetCastle(5);
        app.Step();
        journal->lines.clear();
    }
    void TearDown() override
    {
        ResetServices();
        ZRPlatform::Instance()->RegisterPlatform(std::shared_ptr<IPlatForm>());
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    static void ResetServices()
    {
        ZRFB::UserId.clear();
        ZRFB::loginAnswer = nullptr;
        ZRFB::apiAnswer = nullptr;
        ZRFB::onLogOut = nullptr;
        ZRGoogle::socialID.clear();
        ZRGoogle::authenticateAnswer = nullptr;
        ZRGoogle::signOutLater = false;
        ZRGoogle::onCall = nullptr;
        ZRWX::ResetForTests();
        ZRWX::authenticateAnswer = nullptr;
        ZRWX::answerLater = false;
    }

    void SetCastle(int32_t level) { city->SeedBuildings({ Building(1, static_cast<int32_t>(BuildingConstants::CASTLE), level, 0) }); }

    // The page of the settings window after it opened and its requests were answered.
    template <typename T>
    std::shared_ptr<T> Open(std::string_view content)
    {
        ZRFrameManager::Instance()->Show(std::string(WINDOW), std::string(content), {}, "popbigwindow");
        Settle();
        return Current<T>();
    }
    // The settings window's own page, window and title.
    template <typename T>
    std::shared_ptr<T> Current() const
    {
        return DialogTest::Current<T>(WINDOW);
    }
    std::shared_ptr<ZRWindow> Window() const { return DialogTest::Window(WINDOW); }
    std::string Title() const { return DialogTest::Title(WINDOW); }
    static bool Enabled(const std::shared_ptr<engine::UIButton>& b) { return b && b->IsEnabled(); }
    static std::string StoredIds() { return AccountProxy::FacebookID() + "|" + AccountProxy::GooglePlusID() + "|" + AccountProxy::WechatID(); }

    static constexpr std::string_view WINDOW = "settings_dialog";
    std::shared_ptr<NetProxy> netProxy { std::make_shared<NetProxy>() };

protected:
    // An answer here sends requests: wait for them, which runs the frames too.
    void AfterAnswer() override { Settle(); }
};

}
