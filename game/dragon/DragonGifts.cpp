// The dragons' seven-day gifts and the dragon dialogs.
#include "core/logging/ZRLog.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"

// Brings one gift from a reply into the lists: the dragon is found or added first, then its gift
// is refreshed or created, and listeners are told once at the end.
void DragonProxy::SeedDragonGift(const ZRServer::DragonSevenDaysReward& reward)
{
    // Dragon and gift are matched by the dragon's type, so a reward without a dragon has no key
    // and changes nothing.
    if (!reward.player_dragon) {
        ZRLog::PrintfWarning("DragonProxy: a seven-day gift without its dragon; ignored");
        return;
    }
    const int32_t type = reward.player_dragon->dragon_type;
    // Gifts are found through their dragon: one the list does not hold yet comes in with
    // its gift, else every reply would add another gift.
    if (!getDragonVOByType(type))
        SeedDragon(*reward.player_dragon, true);
    // Looked up again because SeedDragon may just have added it; the gift is tied to the list's
    // own object, not to the one inside the reward.
    const auto dragon = getDragonVOByType(type);
    auto gift = getDragonGiftVOByType(type);
    // A known gift is updated in place, so holders of the shared pointer see the new state; only
    // an unknown type adds to giftList.
    if (gift) {
        gift->Seed(dragon, reward);
    } else {
        gift = std::make_shared<DragonGiftVO>(dragon, reward);
        giftList.push_back(gift);
    }
    SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, gift));
}

void DragonProxy::GetDragonGift(int32_t dragon_type)
{
    if (auto net = NetProxy::Instance())
        net->GetDragonGift(dragon_type);
}

// Without a NetProxy instance nothing is sent and the callback is dropped uncalled, so a caller
// can't count on hearing back.
void DragonProxy::OnClaimDragonSevenDaysItem(int32_t day, int32_t dragon_type, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callback,
    std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->OnClaimDragonSevenDaysItem(day, dragon_type, std::move(callback), std::move(indicator));
}

void DragonProxy::OpenDragonDialog(const DragonPtr& dragon)
{
    ZRFrameManager::Open(WindowID::DRAGON_DIALOG, ContentID::DRAGON_CONTENT, dragon, WindowStyle::POP_BIG_WINDOW);
}

void DragonProxy::OpenDragonAbility(const DragonPtr& dragon)
{
    ZRFrameManager::Open(WindowID::DRAGON_ABILITY_DIALOG, ContentID::DRAGON_ABILITY, dragon, WindowStyle::SMALL_DETAIL_WINDOW);
}

void DragonProxy::OpenDragonTraval(const DragonPtr& dragon)
{
    ZRFrameManager::Open(WindowID::DRAGON_TRVAL_DIALOG, ContentID::DRAGON_TRAVAL_CONFIRM, dragon, WindowStyle::POP_SMALL_WINDOW);
}

void DragonProxy::OpenDragonUpgradeConfirm(const DragonPtr& dragon)
{
    ZRFrameManager::Open(WindowID::DRAGON_STAGE_SUCCESS_DIALOG, ContentID::DRAGON_STAGE_SUCCESS, dragon, WindowStyle::SMALL_DETAIL_WINDOW);
    // Sent after the dialog is opened; the dragon travels along so that listeners can tell which
    // one it concerns.
    SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::HIDE_DRAGON_UPGRADE_BUTTONEFFECT, dragon));
}

void DragonProxy::OpenDragonStepConfirm(const DragonPtr& dragon)
{
    ZRFrameManager::Open(WindowID::DRAGON_STEP_SUCCESS_DIALOG, ContentID::DRAGON_STEP_SUCCESS, dragon, WindowStyle::SMALL_DETAIL_WINDOW);
}
