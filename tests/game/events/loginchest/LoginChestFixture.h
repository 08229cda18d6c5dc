/*
 * Puts together the world the event dialog tests in this folder and the seven-day tests run in.
 * SetUp loads the tables, registers the prefab templates and then the models, builds a frame and
 * sets the clocks, and TearDown takes this apart again. Tests put chests into the model through
 * Seed, which goes over the fake server as a real reply would. Reward flights are caught by a
 * mediator on the facade, so a test can check where they start and what they carry without an
 * effect being drawn.
 */
#pragma once
// The login chest, seven-day and evaluation gift dialogs on a real frame over the catalogue fixture: their
// templates, the chest and seven-day models, and the flights they announce.
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/tables/GDS.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/events/evagift/EvaGiftTemplates.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/loginchest/LoginChestTemplates.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/events/sevendays/SevenDaysTemplates.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include <memory>
#include <string>
#include <vector>

namespace loginchesttest {

// Keeps the announced flights in the order they come, so that tests can check them by index.
struct Flights final : ZR::MVC::Mediator {
    Flights() : Mediator("LoginChestFlights") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The cast gives null for a notification of another class, and that null would be stored
        // as well, so the size counts announcements.
        return { { std::string(OpenRewardsEffectNotication::PLAY_REWARDS_EFFECT),
            [this](const ZR::MVC::NotificationPtr& n) { flights.push_back(std::dynamic_pointer_cast<OpenRewardsEffectNotication>(n)); } } };
    }
    std::vector<std::shared_ptr<OpenRewardsEffectNotication>> flights;
};

class LoginChestDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    static constexpr int32_t NOW = 1'767'000'000;

    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The chest keys beside the catalogue's items.
        gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "40907,409,2,item.silverkey,icon_sk,,,,,1,1,0,,0,0\n"
                "40908,409,3,item.goldkey,icon_gk,,,,,1,1,0,,0,0\n");
        FrameTemplates::Register();
        LoginChestTemplates::Register();
        SevenDaysTemplates::Register();
        EvaGiftTemplates::Register();
        // The library is filled and put under LIB_PATH before the PrefabManager is registered and
        // before MakeFrame needs a template.
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        LoginChestTemplates::AddTo(*lib);
        SevenDaysTemplates::AddTo(*lib);
        EvaGiftTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(chests);
        facade.RegisterProxy(days);
        facade.RegisterProxy(gifts);
        facade.RegisterMediator(flights);
        MakeFrame();
        server.SetServerTime(NOW);
        Settle();
        // ChestJson counts from this clock, so it is put back to NOW after Settle and end times
        // start from a known second.
        Settings::SetServerTime(NOW);
        app.Step();
        // Drops what the set-up itself logged, so that a test reads its own lines.
        journal->lines.clear();
    }
    void TearDown() override
    {
        // Objects go first, while the facade and the templates they came from still stand.
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    void Run(double seconds) { Advance(seconds, 0.02); }

    // One chest as the server sends it: opens left seconds from now.
    static std::string ChestJson(int32_t type, int32_t left, int32_t opened, int32_t max, int32_t free, const std::string& rewards = "{{1,4001,{1,2},100}}")
    {
        // Type 2 gives id 6002 and chest_id 201. A negative left puts the end time in the past.
        // The rewards text goes into a JSON string unescaped, so it must hold no double quotes.
        return R"({"id":)" + std::to_string(6000 + type) + R"(,"player_id":1001,"chest_type":)" + std::to_string(type) + R"(,"chest_id":)"
            + std::to_string(type * 100 + 1) + R"(,"start_time":0,"end_time":)" + std::to_string(Settings::ServerTime() + left) + R"(,"continu_count":)" + std::to_string(opened)
            + R"(,"max_count":)" + std::to_string(max) + R"(,"free_opend_count":)" + std::to_string(free) + R"(,"reward_data":")" + rewards + R"("})";
    }
    static std::string ListJson(const std::vector<std::string>& list)
    {
        std::string out = R"({"chest_list":[)";
        for (size_t i = 0; i < list.size(); ++i)
            out += (i ? "," : "") + list[i];
        return out + "]}";
    }
    // The model's list as the reply of 13310 seeds it.
    void Seed(const std::vector<std::string>& list)
    {
        server.SetReply(13310, ListJson(list));
        // CheckResetTime is used because it asks even with a list held, so a test can seed again
        // while a dialog is open.
        ASSERT_TRUE(Handled(13310, [&] { chests->CheckResetTime(); }));
    }

    std::shared_ptr<ActivityLoginProxy> chests { std::make_shared<ActivityLoginProxy>() };
    std::shared_ptr<SevenDaysLoginProxy> days { std::make_shared<SevenDaysLoginProxy>() };
    std::shared_ptr<EvaGiftProxy> gifts { std::make_shared<EvaGiftProxy>() };
    std::shared_ptr<Flights> flights { std::make_shared<Flights>() };
};

}
