// Unlocking a field area from the city: the confirmation, request 13085 and the slots
// shown again after the answer.
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/BaseBuilding.h"
#include "tests/game/city/CitySlots.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "ui/alert/AlertVO.h"
#include <string>

namespace {

// Puts a City on its own scene object over the catalogue fixture and gives it three slots: 5,
// which lies in no field area named here, and 110 and 115, the first slots of areas 3 and 4.
class CityUnlockTest : public cataloguetest::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        cityObject = engine::SceneObject::Create("City");
        city = cityObject->AddComponent<City>();
        city->buildings = citytest::MakeLayer(cityObject, { "5", "110", "115" });
    }
    void TearDown() override
    {
        // The city goes first, while what the base fixture set up still stands.
        engine::SceneObject::DestroyImmediate(cityObject);
        CatalogueTest::TearDown();
    }

    std::shared_ptr<engine::SceneObject> cityObject;
    std::shared_ptr<City> city;
};

TEST_F(CityUnlockTest, AConfirmedUnlockAsksTheServerAndShowsTheSlotsAgain)
{
    // Sent from a child object, so the message has to climb to the City on the parent; 4 is the
    // field area.
    engine::SceneObject::Create("flag", cityObject)->SendMessageUpwards("OnUnLockSlots", int32_t { 4 }, true);
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "confirm.notice.unlock.slots");
    EXPECT_EQ(alert->title, "common.notice");
    EXPECT_EQ(alert->flag, 6);
    EXPECT_TRUE(SentBy([] { }).empty()) << "nothing before the answer";

    alert->cancelCallback();
    Settle();
    // The cancel path is settled before the check, so a request sent late would still be seen.
    EXPECT_EQ(Body(13085), "none") << "cancel does nothing";

    // The answer opens field area 4 (slots 115 to 119) and keeps area 3 (110 to 114) open.
    auto area3 = city->FindSlot(110);
    auto area4 = city->FindSlot(115);
    ASSERT_TRUE(area3 && area4);
    // Both slots are hidden by hand, so finding them visible later proves that the answer set them
    // up again.
    area3->SetVisible(false);
    area4->SetVisible(false);
    // Emptied just before the confirmation, so a toast found below comes from the unlock.
    journal->lines.clear();
    alert->confirmCallBack();
    Settle();
    EXPECT_NE(Body(13085).find("\"slot_pos\":4"), std::string::npos) << Body(13085);
    EXPECT_TRUE(area4->Visible()) << "the locked slots are set up again from the answer";
    EXPECT_TRUE(area3->Visible()) << "the locked slots are set up again from the answer";
    EXPECT_TRUE(City::ViewOf(*city->FindSlot(5)->Object())) << "the slots are shown again";
    bool toast = false;
    for (const auto& line : journal->lines)
        toast = toast || line.find("toaster.unlock.slot") != std::string::npos;
    EXPECT_TRUE(toast);
}

}
