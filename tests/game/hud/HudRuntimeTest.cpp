// What the main scene asks of the HUD: the login dialog by name, and the offer buttons.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "engine/SceneObject.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/hud/Chrome.h"
#include "game/hud/RightButtonList.h"
#include "game/purchase/IapVO.h"
#include "game/purchase/PaymentProxy.h"
#include "core/time/Settings.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

// Holds the proxies as members so a test can set their fields directly after SetUp, as the login
// test does with the weekly card times.
class HudRuntimeTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. Members are already built by then, so the proxies registered
        // here are the very objects the tests hold.
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { catalogue, payment, std::make_shared<SevenDaysLoginProxy>() })
            facade.RegisterProxy(model);
    }
    std::shared_ptr<NetProxy> catalogue { std::make_shared<NetProxy>() };
    std::shared_ptr<PaymentProxy> payment { std::make_shared<PaymentProxy>() };
};

// Fills in what the buttons choose by: the type and the two pictures. An empty picture string
// makes an offer unfit for that button only.
std::shared_ptr<ZRClient::IapVO> Offer(int32_t id, int32_t type, const char* picP, const char* picE)
{
    IapGDS gds;
    gds.iap_id = id;
    gds.iap_type = type;
    gds.iap_pic_p = picP;
    gds.iap_pic_e = picE;
    return std::make_shared<ZRClient::IapVO>(id, 0, 0, gds, -1, std::nullopt);
}

}

TEST_F(HudRuntimeTest, TheLoginButtonShowsTheSevenDaysElseTheTimeCardsOnceADayOrTheirClaim)
{
    auto hud = engine::SceneObject::Create("Chrome");
    auto chrome = hud->AddComponent<Chrome>();
    constexpr int32_t DAY = 86400;
    // Taken from the server clock, so a card drawn at this time counts as claimed today.
    const int32_t now = Settings::ServerTime();
    struct Case {
        const char* name;
        bool claimable;
        // In server seconds. An end of 0 means no card; an end ahead of now with a draw time of 0
        // means a claim is due.
        int32_t cardDraw, cardEnd;
        const char* shown;
    };
    const Case cases[] = {
        { "the seven days", true, 0, 0, "show sevendays_login_dialog sevendays_login_content popwindow" },
        { "no card, the first tap of the day", false, 0, 0, "show weekmonthcardview_dialog weekmonthcardview_content popbigwindow" },
        { "no card, the second tap", false, 0, 0, "show paymentDialog iapview popbigwindow" },
        { "a card to claim", false, 0, now + DAY, "show weekmonthcardview_dialog weekmonthcardview_content popbigwindow" },
        { "a card claimed today", false, now, now + DAY, "show paymentDialog iapview popbigwindow" },
    };
    // One chrome serves all rows, and their order matters: rows two and three have the same input
    // and differ only because the first tap of the day has been used up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply(13800, c.claimable ? R"({"itemlist":[],"day":2,"can_cliam":1})" : R"({"itemlist":[],"day":2,"can_cliam":0})");
        payment->weekly_card_draw_time = c.cardDraw;
        payment->weekly_card_end_time = c.cardEnd;
        // Emptied before the tap, so the first line found belongs to this row.
        journal->lines.clear();
        chrome->Invoke("ShowLoginDialog", 0);
        // The dialog opens only some frames after the tap, so the loop is pumped. The ASSERT also
        // keeps front() from being called on an empty list.
        ASSERT_TRUE(Pump([&] { return !journal->lines.empty(); }));
        EXPECT_EQ(journal->lines.front(), c.shown);
    }
    engine::SceneObject::DestroyImmediate(hud);
}

TEST(RightButtonListTest, EachOfferButtonTakesTheFirstOfferOfTypeOneWithItsPicture)
{
    // The facade is shared by the whole process and this test has no fixture, so it is emptied at
    // both ends.
    testsupport::EmptyFacade();
    auto payment = std::make_shared<PaymentProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(payment);
    RightButtonList buttons;
    buttons.OnIapChange();
    EXPECT_EQ(buttons.preIapID, 0);
    // Offer 1 has both pictures but type 2, so it is passed over. Offer 2 has only the second
    // picture and gives preEIapID 2; offer 3 has only the first and gives preIapID 3. Offer 4 fits
    // both but comes too late.
    payment->iapList = { Offer(1, 2, "p", "e"), Offer(2, 1, "", "e2"), Offer(3, 1, "p3", ""), Offer(4, 1, "p4", "e4") };
    buttons.OnIapChange();
    EXPECT_EQ(buttons.preIapID, 3);
    EXPECT_EQ(buttons.preEIapID, 2);
    payment->iapList.clear();
    buttons.OnIapChange();
    EXPECT_EQ(buttons.preIapID, 0) << "no offer: none shown";
    EXPECT_EQ(buttons.preEIapID, 0);
    testsupport::EmptyFacade();
}

}
