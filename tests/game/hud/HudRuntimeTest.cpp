// What the main scene asks of the HUD: the login dialog by name, and the offer buttons.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "engine/SceneObject.h"
#include "game/events/SevenDaysLoginProxy.h"
#include "game/hud/Chrome.h"
#include "game/hud/RightButtonList.h"
#include "platform/IapVO.h"
#include "platform/PaymentProxy.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

class HudRuntimeTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { catalogue, payment, std::make_shared<SevenDaysLoginProxy>() })
            facade.RegisterProxy(model);
    }
    std::shared_ptr<NetProxy> catalogue { std::make_shared<NetProxy>() };
    std::shared_ptr<PaymentProxy> payment { std::make_shared<PaymentProxy>() };
};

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

TEST_F(HudRuntimeTest, TheLoginDialogCalledByNameShowsTheSevenDaysOrElseThePurchases)
{
    auto hud = engine::SceneObject::Create("Chrome");
    auto chrome = hud->AddComponent<Chrome>();
    struct Case {
        const char* reply;
        const char* shown;
    };
    const Case cases[] = {
        { R"({"itemlist":[],"day":2,"can_cliam":1})", "show sevendays_login_dialog sevendays_login_content popwindow" },
        { R"({"itemlist":[],"day":2,"can_cliam":0})", "show paymentDialog iapview popbigwindow" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.SetReply(13800, c.reply);
        journal->lines.clear();
        chrome->Invoke("ShowLoginDialog", 0);
        ASSERT_TRUE(Pump([&] { return !journal->lines.empty(); }));
        EXPECT_EQ(journal->lines.front(), c.shown);
    }
}

TEST(RightButtonListTest, EachOfferButtonTakesTheFirstOfferOfTypeOneWithItsPicture)
{
    testsupport::EmptyFacade();
    auto payment = std::make_shared<PaymentProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(payment);
    RightButtonList buttons;
    buttons.OnIapChange();
    EXPECT_EQ(buttons.firstIapId, 0);
    payment->iapList = { Offer(1, 2, "p", "e"), Offer(2, 1, "", "e2"), Offer(3, 1, "p3", ""), Offer(4, 1, "p4", "e4") };
    buttons.OnIapChange();
    EXPECT_EQ(buttons.firstIapId, 3);
    EXPECT_EQ(buttons.secondIapId, 2);
    payment->iapList.clear();
    buttons.OnIapChange();
    EXPECT_EQ(buttons.firstIapId, 0) << "no offer: none shown";
    EXPECT_EQ(buttons.secondIapId, 0);
    testsupport::EmptyFacade();
}

}
