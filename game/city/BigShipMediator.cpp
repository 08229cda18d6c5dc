/*
 * Listens for two notifications on behalf of the ship view. A closing menu ends the ship's
 * highlight, and a change of claim status is worked out afresh from the payment and seven-day
 * models, then shown both in the city overlay and on the ship. The view is held weakly, so a
 * notification that arrives after the ship is gone does nothing.
 */
#include "game/city/BigShipMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "game/city/BigShip.h"
#include "game/city/City.h"
#include "game/city/InCityUI.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"
#include "game/purchase/PaymentProxy.h"

namespace {

std::shared_ptr<InCityUI> OverlayOf(const BigShip& ship)
{
    auto city = City::Of(ship.Object());
    return city ? city->cityUI.Get() : nullptr;
}

}

BigShipMediator::BigShipMediator(const std::shared_ptr<BigShip>& view) : Mediator(NAME, engine::Weak<BigShip>(view)), m_view(view) { }

ZR::MVC::NotificationInterests BigShipMediator::ListNotificationInterests()
{
    return {
        { HideMenuListNotification::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto hide = std::dynamic_pointer_cast<HideMenuListNotification>(n);
                auto ship = m_view.Get();
                // Menus of other slots close without touching the ship; ANY_SLOT counts as a match
                // for it.
                if (hide && ship && (hide->slot == BigShip::MENU_PARAM || hide->slot == CircleMenuProxy::ANY_SLOT))
                    ship->RemoveHightLight();
            } },
        { DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS, [this](const ZR::MVC::NotificationPtr&) { updateBigShipClaimedStatus(); } },
    };
}

void BigShipMediator::updateBigShipClaimedStatus()
{
    auto ship = m_view.Get();
    auto payment = PaymentProxy::Instance();
    if (!ship || !payment)
        return;
    auto sevenDays = SevenDaysLoginProxy::Instance();
    // A true isSevenDaysLoginClaimed counts as something to claim; without that model the time
    // cards alone decide.
    const bool claimable = payment->isTimeCardClaim() || (sevenDays && sevenDays->isSevenDaysLoginClaimed);
    // With no city or overlay the glow is still updated.
    if (auto overlay = OverlayOf(*ship)) {
        if (claimable)
            overlay->ShowBigshipPeddlerFlag();
        else
            overlay->RemoveBigshipPeddlerFlag();
    }
    if (auto glow = ship->effectGO.Get())
        glow->SetActive(claimable);
}
