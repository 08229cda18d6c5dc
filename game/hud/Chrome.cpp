/*
 * Publishes the HUD as a service from Awake to OnDestroy, binds it to its mediator at program
 * start and decides what the login-reward button opens. That choice waits for the answer to a
 * request, then goes from the seven-day dialog to the time cards and last to the general purchase
 * view.
 */
#include "game/hud/Chrome.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/Service.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/hud/effects/CollectionEffect.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <memory>
#include <string>

namespace {
// Here: this unit is linked in wherever the HUD is.
const bool registered = ZR::MVC::RegisterAttribute::Register<Chrome, ChromeMediator>();
}

// Install is given a shared pointer of the exact type, which shared_from_this alone does not
// yield, hence the cast.
void Chrome::Awake() { m_service.Install(std::dynamic_pointer_cast<Chrome>(shared_from_this())); }

void Chrome::OnDestroy() { m_service.Release(); }

// The effects are components of the HUD's own tree, alive while it is.
IChrome::ICollectItemEffect* Chrome::collectItemEffect() { return levelUpCollectEffect.Get().get(); }

IChrome::ICollectionEffect* Chrome::collectionEffect() { return resourceCollectEffect.Get().get(); }

const engine::MethodTable& Chrome::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<Chrome>(engine::Component::Methods(), { { "ShowLoginDialog", &Chrome::ShowLoginDialog } });
    return t;
}

void Chrome::ShowLoginDialog()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The callback captures nothing of the HUD and looks up each proxy afresh, so it does not
    // depend on this object still existing when the answer arrives.
    net->OnGetCanClaimSevenDay([](const std::shared_ptr<ZRClient::SevenDaysViewVO>& days) {
        if (days && days->canClaim()) {
            if (auto frames = ZRFrameManager::Instance())
                frames->Show(std::string(WindowID::SEVENDAYS_LOGIN_DIALOG), std::string(ContentID::SEVENDAYS_LOGIN_CONTENT), days,
                    std::string(WindowStyle::POP_WINDOW));
            return;
        }
        auto payment = PaymentProxy::Instance();
        if (!payment)
            return;
        // A running card leads to its claim; without one the cards are offered once a day.
        const bool cards = payment->haveActiveTimeCard() ? payment->isTimeCardClaim() : !payment->IsTimeCardOpenedToday();
        // A running card with nothing to claim, or no card when the cards were already opened
        // today, ends at the purchase view.
        if (cards)
            payment->OpenTimeCard();
        else
            payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    });
}
