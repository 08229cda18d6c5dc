#include "game/dragon/DragonProxy.h"
#include "core/mvc/Facade.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonGiftVO.h"
#include <algorithm>

void DragonProxy::GetDragonInfo(std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->GetDragonInfo(-1, std::move(callback));
}

DragonProxy::DragonPtr DragonProxy::getDefaultDragon() const
{
    const auto home = std::find_if(dragonList.begin(), dragonList.end(), [](const DragonPtr& d) { return d && d->status == DragonStatus::IDLE; });
    if (home != dragonList.end())
        return *home;
    return dragonList.empty() ? nullptr : dragonList.front();
}

bool DragonProxy::isShowEgg(const DragonPtr& dragon) { return dragon && (dragon->IsEgg() || dragon->IsNotOpen() || dragon->IsPrePare()); }

bool DragonProxy::isShowDragonChest(const DragonPtr& dragon)
{
    if (!dragon || dragon->IsNotOpen())
        return false;
    if (dragon->IsDragon() && dragon->HasGift())
        return dragon->IsPaymentCall();
    return dragon->HasGift();
}

std::shared_ptr<DragonGiftVO> DragonProxy::getDragonGiftVOByType(int32_t dragonType) const
{
    for (const auto& gift : dragonGifts)
        if (gift && gift->dragon_type == dragonType)
            return gift;
    return nullptr;
}

void DragonVO::changePrepare()
{
    if (status != DragonStatus::EGG)
        return;
    have_summon_rewards = 0;
    status = DragonStatus::PREPARE;
    auto dragons = DragonProxy::Instance();
    auto gift = dragons ? dragons->getDragonGiftVOByType(dragon_type) : nullptr;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DragonGiftNotication>(std::move(gift)));
}
