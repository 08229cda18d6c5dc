// The city's staged entry after it has been shown, and the production boost of its
// resource buildings.
#include "game/city/BuildingElement.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/InCityUI.h"
#include "game/city/SkyLayer.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "net/records/CityRecords.h"
#include "tests/game/city/CityCameraFixture.h"
#include "tests/game/city/CitySlots.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include <functional>

namespace {

using engine::SceneObject;

// Puts a City together by hand on top of the camera fixture: sky, overlay and a building layer
// with slots 3 and 4, with the references between them set in SetUp.
class CityRoutinesTest : public citytest::CityCameraFixture {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        CityCameraFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterProxy(buffs);
        facade.RegisterProxy(std::make_shared<PlayerProxy>());
        cityObject = SceneObject::Create("City");
        city = cityObject->AddComponent<City>();
        city->cityCamera = touch;
        city->sky = SceneObject::Create("sky", cityObject)->AddComponent<SkyLayer>();
        auto overlayObject = SceneObject::Create("InCityUI", cityObject);
        overlay = overlayObject->AddComponent<InCityUI>();
        auto boost = SceneObject::Create("boost", overlayObject);
        boost->SetActive(false);
        overlay->resourceUpAni = boost;
        city->cityUI = overlay;
        city->buildings = citytest::MakeLayer(cityObject, { "3", "4" });
        app.StepFrames(1);
        // The tests replace this static function, so the one in place is kept here and put back in
        // TearDown. Without that, later tests would see the tutorial state of the last one.
        saved = PlayerProxy::tutorialSkipped;
    }
    void TearDown() override
    {
        PlayerProxy::tutorialSkipped = saved;
        // The city holds the camera fixture's touch object, so it goes before that fixture is torn
        // down.
        SceneObject::DestroyImmediate(cityObject);
        CityCameraFixture::TearDown();
        testsupport::EmptyFacade();
    }
    // Puts a record straight into the proxy's list. The item argument becomes buff_id, where 0
    // stands for a buff that comes from no item.
    void Buff(int32_t type, int64_t item, int32_t status)
    {
        auto api = std::make_shared<ZRServer::ApiBuffVO>();
        api->type = type;
        api->buff_id = item;
        api->status = status;
        buffs->playBuffs.push_back(std::make_shared<ZRClient::BuffVO>(api));
    }

    PlatformTempFolder folder;
    std::shared_ptr<CityProxy> proxy { std::make_shared<CityProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<SceneObject> cityObject;
    std::shared_ptr<City> city;
    std::shared_ptr<InCityUI> overlay;
    std::function<bool()> saved;
};

// The clock is stepped to just before and just after each deadline: 0.25 and 0.35 s around the
// tint at 0.3, then 1.45 and 1.55 s around the weather at 1.5. A changed delay in the entry steps
// needs these steps changed with it.
TEST_F(CityRoutinesTest, TheEntryStepsWaitInTurnAndTheWeatherComesLastAfterTheTutorial)
{
    PlayerProxy::tutorialSkipped = [] { return true; };
    city->Enter(proxy->City);
    app.StepFor(0.25);
    EXPECT_FALSE(city->IsInvoking("setCityColorByHours")) << "the tint waits 0.1 + 0.2 s";
    app.StepFor(0.1);
    EXPECT_TRUE(city->IsInvoking("setCityColorByHours"));
    app.StepFor(1.1);
    EXPECT_FALSE(city->sky.Get()->IsInvoking("playWeather")) << "the last step runs 1.5 s after the start";
    app.StepFor(0.1);
    EXPECT_TRUE(city->sky.Get()->IsInvoking("playWeather"));
}

// Two seconds are past the 1.5 s of the last step, so the missing weather is not just late. The
// tint still starts, as it does not depend on the tutorial.
TEST_F(CityRoutinesTest, DuringTheTutorialTheEntryShowsNoWeather)
{
    PlayerProxy::tutorialSkipped = [] { return false; };
    city->Enter(proxy->City);
    app.StepFor(2);
    EXPECT_TRUE(city->IsInvoking("setCityColorByHours"));
    EXPECT_FALSE(city->sky.Get()->IsInvoking("playWeather"));
    EXPECT_FALSE(city->sky.Get()->IsInvoking("updateElectricity"));
}

// Type 16 goes with buff 12 and type 18 with buff 13, while type 14 has no boost under buff 12.
// The right pair still fails with item id 0 or with status 0.
TEST_F(CityRoutinesTest, AResourceBuildingShowsItsBoostOnlyUnderAnActiveItemBuffOfItsResource)
{
    struct Case {
        int32_t type, buff;
        int64_t item;
        int32_t status;
        bool boosted;
    };
    for (const Case& c : { Case { 16, 12, 0, 1, false }, Case { 16, 12, 5, 1, true }, Case { 16, 12, 5, 0, false }, Case { 18, 12, 5, 1, false },
                           Case { 18, 13, 5, 1, true }, Case { 14, 12, 5, 1, false } }) {
        SCOPED_TRACE(std::to_string(c.type) + " under " + std::to_string(c.buff));
        buffs->playBuffs.clear();
        Buff(c.buff, c.item, c.status);
        auto slot = city->FindSlot(3);
        city->UpdateSlot(slot, c.type, 1, ZRClient::BuildingState::NORMAL, false);
        // Get() gives null when slot 3 has no boost, so the same check serves both outcomes.
        EXPECT_EQ(overlay->resourceUpAniDic[3].Get() != nullptr, c.boosted);
        // The cases share slot 3. The boost and the building have to go before the next one, or
        // the boost of the second case would still be found in the third, which expects none.
        overlay->RemoveResourceUpAni(slot);
        slot->RemoveBuilding();
    }
}

}
