#include "platform/PaymentProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/ZRPlatform.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>
#include <vector>

void PaymentProxy::InitIAPForLogic() { ZRPlatform::Instance()->InitIAPForLogic(); }

void PaymentProxy::ShowPaymentView(int32_t type, int32_t iapClass)
{
    if (type == IAPViewTypeConstants::ANY)
        type = IAPViewTypeConstants::NORMAL;
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(PAYMENT_DIALOG), std::string(IAP_VIEW), std::vector<int32_t> { type, iapClass }, std::string(IAP_VIEW_STYLE));
    DefaultNotication::Send(DefaultNotication::SHOW_IAP_VIEW);
}

void PaymentProxy::showScreenIndicator()
{
    SendNotification(std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false));
}

void PaymentProxy::hideScreenIndicator()
{
    SendNotification(std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, true, false));
}

void PaymentProxy::seedTimeCardTime(int32_t weekDraw, int32_t weekEnd, int32_t monthDraw, int32_t monthEnd, int32_t quarterDraw,
    int32_t quarterEnd, int32_t yearDraw, int32_t yearEnd)
{
    weekly_card_draw_time = weekDraw;
    weekly_card_end_time = weekEnd;
    monthly_card_draw_time = monthDraw;
    monthly_card_end_time = monthEnd;
    quarterly_card_draw_time = quarterDraw;
    quarterly_card_end_time = quarterEnd;
    yearly_card_draw_time = yearDraw;
    yearly_card_end_time = yearEnd;
    DefaultNotication::Send(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS);
}
