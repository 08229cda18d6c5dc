// The right list of timed shortcuts: the tutorial gate, its two stacked columns, the offer
// timers asking for a fresh list, the event and top-up times.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/scene/SceneState.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/events/ActivityProxy.h"
#include "game/events/ActivityVO.h"
#include "game/hud/HudRegionTemplates.h"
#include "game/hud/RightButtonList.h"
#include "platform/IapVO.h"
#include "platform/PaymentProxy.h"
#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

class RightListTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { catalogue, payment, events })
            facade.RegisterProxy(model);
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        CurrentScene::state = SceneState::CITY;
        hud = engine::SceneObject::Create("hud");
        list = HudRegionTemplates::BuildRightButtonList(hud);
        app.GetClock().SetFrameLength(0.1);
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(hud);
        CatalogueTest::TearDown();
    }
    static bool Shown(const engine::Weak<engine::UILabel>& l) { return l.Get()->Object()->ActiveInHierarchy(); }
    static engine::Vector3 At(const engine::Weak<engine::UILabel>& l) { return l.Get()->Object()->LocalPosition(); }
    static std::shared_ptr<ZRClient::ActivityVO> Event(int32_t left)
    {
        auto e = std::make_shared<ZRClient::ActivityVO>();
        e->end_time = Settings::ServerTime() + left;
        return e;
    }

    std::shared_ptr<NetProxy> catalogue { std::make_shared<NetProxy>() };
    std::shared_ptr<PaymentProxy> payment { std::make_shared<PaymentProxy>() };
    std::shared_ptr<ActivityProxy> events { std::make_shared<ActivityProxy>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<RightButtonList> list;
};

}

TEST_F(RightListTest, ShownButtonsStackInTwoColumnsWithTheGlowBesideThem)
{
    list->iapTexture.Get()->SetMainTexture(std::make_shared<engine::Texture2D>(8, 8));
    events->mainActivity = Event(600);
    list->lblChestTime.Get()->Object()->SetActive(true);
    app.Step();
    EXPECT_EQ(At(list->iapTimeLabel), (engine::Vector3 { -66, 298, 0 }));
    EXPECT_EQ(At(list->lblEvent), (engine::Vector3 { -66, 188, 0 }));
    EXPECT_EQ(At(list->lblChestTime), (engine::Vector3 { -66, 78, 0 })) << "the gift is hidden: the chest takes its row";

    list->watchTower.Get()->SetActive(true);
    list->Layout();
    EXPECT_EQ(list->watchTower.Get()->LocalPosition(), (engine::Vector3 { -206, 298, 0 })) << "column 2 empty";
    events->topupActivity = Event(600);
    app.StepFor(1);
    EXPECT_EQ(At(list->lblTopUp), (engine::Vector3 { -206, 298, 0 }));
    EXPECT_EQ(list->watchTower.Get()->LocalPosition(), (engine::Vector3 { -346, 298, 0 }));
}

TEST_F(RightListTest, DuringTheTutorialNothingShows)
{
    player->playerVO->fte_step = 0;
    list->iapTexture.Get()->SetMainTexture(std::make_shared<engine::Texture2D>(8, 8));
    events->mainActivity = Event(600);
    events->topupActivity = Event(600);
    app.StepFor(2);
    list->SetEventButtonVisible(true);
    list->SetIapButtonVisible(true);
    for (const auto* label : { &list->iapTimeLabel, &list->lblEvent, &list->lblTopUp, &list->lblDailyIapTime, &list->lblDragonTraval })
        EXPECT_FALSE(Shown(*label));
}

TEST_F(RightListTest, AnOfferNewPictureOnlyForANewTopOfferAndARefreshAskedWhenItsTimeRunsOut)
{
    IapGDS row;
    row.iap_id = 5;
    row.iap_type = 1;
    row.iap_pic_p = "pack_a";
    row.time_type = 1;
    row.start_time = "2026-01-01";
    row.end_time = "2027-01-01";
    row.iap_refresh_time = 2;
    payment->iapList = { std::make_shared<ZRClient::IapVO>(5, 0, 0, row, -1, std::nullopt) };
    list->OnIapChange();
    EXPECT_EQ(list->firstIapId, 5);
    auto picture = list->iapTexture.Get();
    picture->SetMainTexture(std::make_shared<engine::Texture2D>(8, 8));
    const auto held = picture->MainTexture();
    list->OnIapChange();
    EXPECT_EQ(picture->MainTexture(), held) << "the same offer changes nothing";

    // A refresh value that leaves no time: a fresh list 1.5 s later, each such second.
    const auto sent = SentBy([&] { app.StepFor(1.6); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13201), 1);
    EXPECT_EQ(Body(13201), R"({"iap_class":0,"iap_type":0})");
    EXPECT_TRUE(Shown(list->iapTimeLabel)) << "a picture: shown";
    EXPECT_EQ(list->iapTimeLabel.Get()->Text(), "00:00:00");
}

TEST_F(RightListTest, TheEventShowsItsTimeInTheCityAndAsksAgainWhenItEnds)
{
    events->mainActivity = Event(90);
    app.Step();
    EXPECT_TRUE(Shown(list->lblEvent));
    EXPECT_EQ(list->lblEvent.Get()->Text(), "00:01:30");
    CurrentScene::state = SceneState::MAP;
    app.StepFor(1);
    EXPECT_FALSE(Shown(list->lblEvent)) << "hidden on the map";
    CurrentScene::state = SceneState::CITY;
    events->mainActivity = Event(0);
    const auto sent = SentBy([&] { app.StepFor(1); });
    EXPECT_FALSE(Shown(list->lblEvent));
    EXPECT_NE(std::find(sent.begin(), sent.end(), 13300), sent.end());
}

}
