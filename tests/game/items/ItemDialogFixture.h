#pragma once
// The item and store dialogs in the frame: their templates, the item, store, city and player
// models over the test's tables, the quick window, the toasts, a translator that shows its
// arguments and the manual clock.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Notification.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemBagTemplates.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffDialogTemplates.h"
#include "game/property/BuffProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/popup/QuickWindow.h"
#include <memory>
#include <string>

namespace itemdialogtest {

class ItemDialogTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        ItemBagTemplates::Register();
        ItemBagTemplates::AddTo(*lib);
        BuffDialogTemplates::Register();
        BuffDialogTemplates::AddTo(*lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { items, store, city, player, buffs })
            facade.RegisterProxy(proxy);
        gametest::RegisterToasts(toasts);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        player->playerVO->id = 1234;
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    void Table(std::string_view name, std::string text) { gds->SetGDSText(name, std::move(text)); }
    // The castle at a level; then the building notification with its record.
    void Castle(int32_t level)
    {
        ZRServer::ApiBuildingVO b;
        b.building_id = 1;
        b.type_id = 1;
        b.level = level;
        b.slot = 1;
        // The city model announces the castle's record.
        city->SeedBuilding(b, false);
    }
    // The content the window shows now, as T; null when it is not open.
    template <typename T>
    std::shared_ptr<T> Content(const std::string& windowId) const
    {
        auto window = frame->GetWindow(windowId);
        return window ? std::dynamic_pointer_cast<T>(window->getCurrentContent()) : nullptr;
    }
    static void Click(const engine::Component& widget) { engine::UICamera::Notify(widget.Object(), "OnClick"); }

    PlatformTempFolder folder;
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<StoreProxy> store { std::make_shared<StoreProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    std::shared_ptr<QuickWindow> quick;
};

}
