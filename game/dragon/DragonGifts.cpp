// The dragons' seven-day gifts and their success dialogs.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "game/dragon/DragonProxy.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>

void DragonProxy::SeedDragonGift(const ZRServer::DragonSevenDaysReward& reply)
{
    if (!reply.player_dragon) {
        ZRLog::PrintfWarning("DragonProxy: a seven-day gift without its dragon; ignored");
        return;
    }
    const int32_t type = reply.player_dragon->dragon_type;
    auto it = std::find_if(dragonGifts.begin(), dragonGifts.end(), [&](const auto& g) { return g && g->dragon_type == type; });
    if (it == dragonGifts.end())
        it = dragonGifts.insert(dragonGifts.end(), std::make_shared<DragonGiftVO>());
    auto& gift = **it;
    gift.dragon_type = type;
    const auto dragon = std::find_if(dragonList.begin(), dragonList.end(), [&](const auto& d) { return d && d->DragonType() == type; });
    gift.dragon = dragon != dragonList.end() ? *dragon : nullptr;
    gift.reward = reply;
    SendNotification(std::make_shared<DragonGiftNotication>(*it));
}

void DragonProxy::OpenDragonUpgradeConfirm(const DragonPtr& dragon)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show("dragon_stage_success_dialog", "dragon_stage_success", dragon, "smalldetailwindow");
    SendNotification(std::make_shared<DefaultNotication>("hide_dragon_upgrade_buttoneffect"));
}

void DragonProxy::OpenDragonStepConfirm(const DragonPtr& dragon)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show("dragon_step_success_dialog", "dragon_step_success", dragon, "smalldetailwindow");
}
