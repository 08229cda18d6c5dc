// The payment model's first calls: the store set-up, its counted indicator and the pack
// dialog's page.
#include "content/tables/ItemTables.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "game/purchase/IapVO.h"
#include "game/purchase/PaymentProxy.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/facade/SDKNotification.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/native/NativeInvoke.h"
#include "platform/purchase/ZRPayment.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/PlatformWatch.h"
#include <gtest/gtest.h>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using Watch = testsupport::PlatformWatch;

// Drives PaymentProxy with two recorders around it: the watch notes the notifications it hears, in
// sending order, and NativeInvoke notes the calls made towards the platform. The tests compare
// whole lists, so an extra, missing or reordered entry fails them.
class PaymentView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The call log is static and outlives a test, so it is emptied before the platform is
        // registered.
        NativeInvoke::ResetForTests();
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
        ZRPlatform::Instance()->RegisterPlatform();
    }
    void TearDown() override
    {
        // The facade is a singleton: a proxy left registered here could answer the next test's
        // lookups.
        testsupport::EmptyFacade();
        NativeInvoke::ResetForTests();
        ZRPayment::ResetForTests();
    }
    static std::vector<std::string> Methods()
    {
        std::vector<std::string> out;
        for (const auto& c : NativeInvoke::Calls())
            out.push_back(c.method);
        return out;
    }

    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    // The watch hears the notifications named here. A test that wants to see another one must have
    // its name added to this list first.
    std::shared_ptr<Watch> watch = std::make_shared<Watch>(std::vector<std::string> { std::string(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR),
        std::string(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR), std::string(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS),
        std::string(DefaultNotication::SHOW_IAP_VIEW), std::string(ShowFrameNotication::NAME) });
};

}

TEST_F(PaymentView, PaymentModelStartsTheStoreSetUpAndCountsItsIndicator)
{
    auto payment = std::make_shared<PaymentProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(payment);
    ASSERT_EQ(PaymentProxy::Instance(), payment);
    payment->InitIAPForLogic();
    // The full list is compared, so registering the platform in SetUp must not leave a native call
    // in the log either.
    EXPECT_EQ(Methods(), (std::vector<std::string> { "ZRPayment.InitIAPForLogic" }));

    payment->showScreenIndicator();
    payment->hideScreenIndicator();
    payment->seedTimeCardTime(1, 2, 3, 4, 5, 6, 7, 8);
    // seedTimeCardTime announces itself too, which gives the third entry after the pair from the
    // indicator.
    EXPECT_EQ(watch->seen, (std::vector<std::string> { "show_screen_indicator counted", "hide_screen_indicator counted", "update_bigship_claimed_status" }));
    // Eight different numbers in argument order, draw before end for each card. A swapped pair,
    // such as 2 and 1 for the weekly card, would show up at once.
    EXPECT_EQ((std::vector<int32_t> { payment->weekly_card_draw_time, payment->weekly_card_end_time, payment->monthly_card_draw_time,
                  payment->monthly_card_end_time, payment->quarterly_card_draw_time, payment->quarterly_card_end_time, payment->yearly_card_draw_time,
                  payment->yearly_card_end_time }),
        (std::vector<int32_t> { 1, 2, 3, 4, 5, 6, 7, 8 }));
}

TEST_F(PaymentView, ThePurchaseViewOpensOnTheGiftPagesOrTheNormalOneWhenAnyPageWillDo)
{
    auto payment = std::make_shared<PaymentProxy>();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(payment);
    ASSERT_EQ(PaymentProxy::Instance(), payment);
    // Before the main scene registers the frame manager only the notification goes out.
    payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    EXPECT_EQ(watch->seen, (std::vector<std::string> { "show_iap_view" }));

    watch->seen.clear();
    // From here on an opening gives two entries, the frame request and then show_iap_view. With no
    // offers in the list ANY falls back to page 3, while GIFT_2 keeps page 2 and passes its second
    // argument, 7, through.
    facade.RegisterProxy(std::make_shared<ZRFrameManager>());
    payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    payment->ShowPaymentView(IAPViewTypeConstants::GIFT_2, 7);
    EXPECT_EQ(watch->seen, (std::vector<std::string> { "ShowFrameNotication paymentDialog iapview popbigwindow 3 0", "show_iap_view",
                               "ShowFrameNotication paymentDialog iapview popbigwindow 2 7", "show_iap_view" }));

    // Any page opens on a gift page while an offer has its picture.
    IapGDS row;
    row.iap_type = 1;
    row.iap_pic_e = "beginner";
    // One offer with iap_pic_e filled and iap_pic_p empty: ANY now resolves to page 2 instead of
    // 3.
    payment->iapList = { std::make_shared<ZRClient::IapVO>(1, 0, 0, row, -1, std::nullopt) };
    watch->seen.clear();
    payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    row.iap_pic_p = "beginner";
    // The added offer has both pictures, so both gift pages qualify, and page 1 wins over page 2.
    payment->iapList.push_back(std::make_shared<ZRClient::IapVO>(2, 0, 0, row, -1, std::nullopt));
    payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    EXPECT_EQ(watch->seen, (std::vector<std::string> { "ShowFrameNotication paymentDialog iapview popbigwindow 2 0", "show_iap_view",
                               "ShowFrameNotication paymentDialog iapview popbigwindow 1 0", "show_iap_view" }));
}
