/*
 * Builds a dialog frame for a test and hands it over shortly before a day changes. SetUp starts
 * the catalogue fixture, fills one prefab library with the frame and time card templates,
 * registers the proxies and the notice counter, and only then makes the frame. The clock is set
 * after that and the journal emptied last, so a test reads its own entries and not those of the
 * set-up. TearDown destroys the objects before it clears the resources.
 */
#pragma once
// The purchase dialogs on a real frame over the catalogue fixture: their templates, the
// payment model, the platform registered (its store not set up) and a count of the big
// ship's notices.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/TimeCardTemplates.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/native/NativeInvoke.h"
#include "platform/purchase/ZRPayment.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include <memory>
#include <string>

namespace purchasetest {

class BigShipCount final : public ZR::MVC::Mediator {
public:
    BigShipCount() : Mediator("BigShipCount") { }
    int count { 0 };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Counts sends, not changes: two notices about the same state count as two.
        return { { std::string(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS), [this](const ZR::MVC::NotificationPtr&) { ++count; } } };
    }
};

class PurchaseDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    // MIDNIGHT below is 20500 * 86400 = 1,771,200,000, which still fits an int32_t (at most
    // 2,147,483,647).
    static constexpr int32_t DAY = 86400;
    // A UTC midnight.
    static constexpr int32_t MIDNIGHT = 20500 * DAY;

    void SetUp() override
    {
        CatalogueTest::SetUp();
        NativeInvoke::ResetForTests();
        ZRPlatform::Instance()->RegisterPlatform();
        FrameTemplates::Register();
        TimeCardTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        TimeCardTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(payment);
        facade.RegisterMediator(ship);
        MakeFrame();
        Settle();
        // Ten seconds short of MIDNIGHT, so a short run is enough to cross into the next day.
        Settings::SetServerTime(MIDNIGHT - 10);
        app.Step();
        journal->lines.clear();
    }
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
        NativeInvoke::ResetForTests();
        ZRPayment::ResetForTests();
    }
    void Run(double seconds) { Advance(seconds, 0.02); }

    std::shared_ptr<PaymentProxy> payment { std::make_shared<PaymentProxy>() };
    std::shared_ptr<BigShipCount> ship { std::make_shared<BigShipCount>() };
};

}
