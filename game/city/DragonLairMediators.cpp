/*
 * Connects the lair and the chest to the dragon and payment proxies. OnRegister puts handlers into
 * the views, taps come back through them, and notifications make the views show the default dragon
 * again. Opening an egg joins the two: the reply sends UPDATE_DRAGON_GIFT, on which the chest's
 * mediator refreshes the chest, and then starts the lair's hatching show.
 */
#include "game/city/DragonLairMediators.h"
#include "game/city/DragonBuilding.h"
#include "game/city/DragonChest.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/purchase/PaymentProxy.h"
#include "game/quest/TutorialNotificationNames.h"

namespace {

std::shared_ptr<DragonVO> DefaultDragon()
{
    // Null without a proxy, which makes the lair hide itself.
    const auto dragons = DragonProxy::Instance();
    return dragons ? dragons->getDefaultDragon() : nullptr;
}

}

DragonBuildingMediator::DragonBuildingMediator(const std::shared_ptr<DragonBuilding>& view)
    : Mediator(NAME, engine::Weak<DragonBuilding>(view)), m_view(view) { }

ZR::MVC::NotificationInterests DragonBuildingMediator::ListNotificationInterests()
{
    return { { TutorialNotificationNames::STOP_TUTORIAL, [this](const ZR::MVC::NotificationPtr&) {
                  if (auto lair = m_view.Get())
                      lair->Show(DefaultDragon());
              } } };
}

void DragonBuildingMediator::OnRegister()
{
    if (auto lair = m_view.Get()) {
        lair->ClickHandler = [this](const auto& dragon) { ClickHandler(dragon); };
        lair->OpenDragonEggHandler = [this](const auto& dragon) { OpenDragonEggHandler(dragon); };
    }
}

void DragonBuildingMediator::OnRemove()
{
    // The handlers hold a bare pointer to this mediator, so they must leave the view before the
    // mediator goes.
    if (auto lair = m_view.Get()) {
        lair->ClickHandler = {};
        lair->OpenDragonEggHandler = {};
    }
}

void DragonBuildingMediator::ClickHandler(const std::shared_ptr<DragonVO>& dragon) { DragonProxy::OpenDragonDialog(dragon); }

void DragonBuildingMediator::OpenDragonEggHandler(const std::shared_ptr<DragonVO>& dragon)
{
    const auto dragons = DragonProxy::Instance();
    if (!dragon || !dragons)
        return;
    const int32_t type = dragon->DragonType();
    const engine::Weak<DragonBuilding> lair = m_view;
    // The callback takes the type and a weak view instead of this mediator, so a late reply does
    // not depend on the mediator still being there.
    dragons->OpenDragonEgg(type, [type, lair] {
        // Sent whether or not the lair still exists, as the chest listens for it by itself.
        if (auto proxy = DragonProxy::Instance())
            proxy->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, proxy->getDragonGiftVOByType(type)));
        // A reply after the city is gone has no show to play.
        if (auto view = lair.Get())
            view->ShowTransforming();
    });
}

DragonChestMediator::DragonChestMediator(const std::shared_ptr<DragonChest>& view) : Mediator(NAME, engine::Weak<DragonChest>(view)), m_view(view) { }

ZR::MVC::NotificationInterests DragonChestMediator::ListNotificationInterests()
{
    return { { DragonUpgradeNotication::UPDATE_DRAGON_GIFT, [this](const ZR::MVC::NotificationPtr&) {
                  if (auto chest = m_view.Get())
                      chest->Show(DefaultDragon());
              } } };
}

void DragonChestMediator::OnRegister()
{
    // Captures nothing; the dragon comes from the chest as its last Show stored it.
    if (auto chest = m_view.Get())
        chest->ClickHandler = [](const std::shared_ptr<DragonVO>& dragon) { PaymentProxy::OpenDragonGift(dragon); };
}

void DragonChestMediator::OnRemove()
{
    if (auto chest = m_view.Get())
        chest->ClickHandler = {};
}
