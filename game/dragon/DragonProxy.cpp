// Seeding the dragons, their level-ups and the dragon requests.
#include "game/dragon/DragonProxy.h"
#include "core/logging/ZRLog.h"
#include "core/utils/SeedIndex.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/player/LevelupData.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>
#include <string>

namespace {

using Rewards = std::function<void(const ZRServer::ApiReceiveRewardsVO*)>;

constexpr int32_t Code(DRAGON_ACTION action) { return static_cast<int32_t>(action); }

// A caller's plain callback in the place of the one that may carry the travel reward.
Rewards Plain(DragonProxy::Callback callback)
{
    // An empty callback stays empty. Wrapping it would give a function that looks callable but
    // throws as soon as the reply invokes it.
    if (!callback)
        return {};
    return [callback = std::move(callback)](const ZRServer::ApiReceiveRewardsVO*) { callback(); };
}

// The action request through the catalogue; the type -1 sends no type.
void SetDragonInfo(DRAGON_ACTION action, int32_t dragon_type, Rewards callback = {}, DragonProxy::Callback itemCallBack = {}, DragonProxy::Callback error = {},
    const std::string& name = {}, int64_t dragonId = 0)
{
    // The order differs from this helper's own parameters: name, id and type come after the item
    // callback. Without a NetProxy nothing is sent and none of the callbacks runs.
    if (auto net = NetProxy::Instance())
        net->SetDragonInfo(Code(action), std::move(callback), 0, 0, 0, std::move(itemCallBack), name, dragonId, dragon_type, std::move(error));
}

// Guards the requests that read the type from the dragon: a null one is logged under the
// operation's name and the caller skips the request.
bool Named(const DragonProxy::DragonPtr& dragon, const char* operation)
{
    if (!dragon)
        ZRLog::PrintfWarning(std::string("DragonProxy: ") + operation + " without a dragon; nothing sent");
    return dragon != nullptr;
}

// Tells whether a screen that can answer the level-up notification is open; with no frame yet, the
// answer is no.
bool DragonScreensOpen()
{
    const auto frames = ZRFrameManager::Instance();
    const auto frame = frames ? frames->ZRFrame() : nullptr;
    return frame && (frame->HasWindow(WindowID::DRAGON_DIALOG) || frame->HasWindow(WindowID::DRAGON_PROP_DIALOG));
}

}

void DragonProxy::SeedDragon(const std::vector<ZRServer::DragonInfoApi>& list, bool)
{
    // The current dragons go to the pool first, so that the same objects are used again for the
    // same types and screens holding a pointer to one see the new values. With types 1 and 2 held
    // and a reply of 2 and 3, record 2 is reused, 3 is created and 1 stays in the pool.
    dragonPool.insert(dragonPool.end(), dragonList.begin(), dragonList.end());
    dragonList.clear();
    // The pooled records are found through an index; the ones taken leave the pool in one
    // sweep at the end.
    std::unordered_set<const DragonVO*> taken;
    // A taken record still stands in the pool until the sweep; giving no type for it keeps it from
    // being handed out twice when the reply names a type more than once.
    const auto typeIfPooled = [&](const DragonVO& d) { return taken.count(&d) ? std::nullopt : std::optional<int32_t>(d.dragon_type); };
    ZR::SeedIndex<int32_t, DragonPtr> pooled(dragonPool, [](const DragonVO& d) { return d.dragon_type; });
    for (const auto& info : list) {
        DragonPtr dragon = pooled.Find(info.dragon_type);
        if (dragon) {
            taken.insert(dragon.get());
            pooled.Removed(info.dragon_type, dragon, dragonPool, typeIfPooled);
        } else {
            dragon = std::make_shared<DragonVO>();
        }
        // Called without its own notification, because the loop sends one itself after the dragon
        // has been put in the list, where receivers can find it.
        SeedDragon(dragon, info, false);
        dragonList.push_back(dragon);
        SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, dragon));
    }
    // Leaves the pool with only the records this reply did not use; these are the ones that lose
    // their effects below.
    if (!taken.empty())
        std::erase_if(dragonPool, [&](const DragonPtr& d) { return d && taken.count(d.get()); });
    // A dragon the reply no longer lists takes its bonuses with it.
    for (const auto& pooledDragon : dragonPool)
        if (pooledDragon)
            pooledDragon->UnregisterEffects();
}

// Updates a single dragon in place and leaves the others alone. An unknown type gets a new record
// in the list before seeding, so it is already there when the notifications go out.
void DragonProxy::SeedDragon(const ZRServer::DragonInfoApi& info, bool sendNoti)
{
    DragonPtr dragon = getDragonVOByType(info.dragon_type);
    if (!dragon) {
        dragon = std::make_shared<DragonVO>();
        dragonList.push_back(dragon);
    }
    SeedDragon(dragon, info, sendNoti);
}

// A record never seeded before shows no level-up: its level comes from the server, not
// from a rise.
void DragonProxy::SeedDragon(const DragonPtr& dragon, const ZRServer::DragonInfoApi& info, bool sendNoti)
{
    if (!dragon)
        return;
    // Both values have to be read before Seed overwrites them, as the level-up is found by
    // comparing old with new. From 4 to 5 counts as a rise; a second reply with 5 does not.
    const int32_t heldStage = dragon->stage;
    const int32_t heldLevel = dragon->level;
    dragon->Seed(info);
    if (heldStage != DragonVO::NEVER_SEEDED && info.level > heldLevel) {
        // The quick window is closed first, so it does not stay open over the level effect or the
        // dialog.
        if (auto quick = QuickWindow::instance.Get())
            quick->Hide();
        // The property view plays its level effect and opens the dialog itself.
        if (DragonScreensOpen())
            SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::OPEN_DRAGON_UPGRADELEVEL, dragon));
        else
            OpenDragonUpgradeLevel(dragon);
    }
    if (sendNoti)
        SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, dragon));
}

void DragonProxy::OpenDragonUpgradeLevel(const DragonPtr& dragon)
{
    // While a player level-up is being shown, the dragon's is queued in the player's list instead
    // of opening a second dialog over it. The view's delayed call after its effect comes through
    // here too.
    if (auto player = PlayerProxy::Instance(); player && player->isLevelUping) {
        player->levelups.push_back(LevelupData { LevelupData::LEVELUP_TYPE::Dragon, dragon });
        return;
    }
    ZRFrameManager::Open(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG, ContentID::DRAGON_UPGRADE_SUCCESS, dragon, WindowStyle::SMALL_DETAIL_WINDOW);
}

void DragonProxy::GetDragonInfo(Callback callback)
{
    // The type -1 stands where the other overload sends a dragon type, so this request names no
    // single dragon. The view uses it when an evolution job has ended.
    if (auto net = NetProxy::Instance())
        net->GetDragonInfo(-1, std::move(callback));
}

void DragonProxy::GetDragonInfo(int32_t dragon_type)
{
    if (auto net = NetProxy::Instance())
        net->GetDragonInfo(dragon_type);
}

void DragonProxy::StartEgg(const DragonPtr& dragon)
{
    if (!Named(dragon, "StartEgg"))
        return;
    // Copied out so that the callback keeps only the number and not the dragon. The proxy is
    // likewise looked up again when the reply arrives, and the gift is asked for only then.
    const int32_t type = dragon->DragonType();
    SetDragonInfo(DRAGON_ACTION::INCUBATE, type, [type](const ZRServer::ApiReceiveRewardsVO*) {
        if (auto dragons = DragonProxy::Instance())
            dragons->GetDragonGift(type);
    });
}

void DragonProxy::Stroke(int32_t dragon_type, Callback callback, Callback error)
{
    // The callback takes no arguments, so Plain adapts it to the reward signature and drops the
    // reward.
    SetDragonInfo(DRAGON_ACTION::TOUCH, dragon_type, Plain(std::move(callback)), {}, std::move(error));
}

void DragonProxy::Traval(const DragonPtr& dragon, Callback callback, Callback error)
{
    // Here the callback goes in the item slot and the reward slot stays empty, unlike Stroke and
    // Talk, which use the reward slot. FinishTraval does the same.
    if (Named(dragon, "Traval"))
        SetDragonInfo(DRAGON_ACTION::TRAVEL, dragon->DragonType(), {}, std::move(callback), std::move(error));
}

void DragonProxy::FinishTraval(const DragonPtr& dragon, Callback callback, Callback error)
{
    if (Named(dragon, "FinishTraval"))
        SetDragonInfo(DRAGON_ACTION::TRAVEL_STOP, dragon->DragonType(), {}, std::move(callback), std::move(error));
}

void DragonProxy::Talk(int32_t dragon_type, Callback callback, Callback error)
{
    SetDragonInfo(DRAGON_ACTION::TALK, dragon_type, Plain(std::move(callback)), {}, std::move(error));
}

void DragonProxy::ClaimTravalReward(const DragonPtr& dragon, std::function<void(const ZRServer::ApiReceiveRewardsVO*)> callback, Callback error)
{
    // The one request here that passes the reward on to its caller, so the callback goes through
    // without Plain. It receives a pointer.
    if (Named(dragon, "ClaimTravalReward"))
        SetDragonInfo(DRAGON_ACTION::CLAIM_TRAVEL_REWARD, dragon->DragonType(), std::move(callback), {}, std::move(error));
}

void DragonProxy::OpenDragonEgg(int32_t dragon_type, Callback callback)
{
    SetDragonInfo(DRAGON_ACTION::REAR, dragon_type, Plain(std::move(callback)));
}

void DragonProxy::ChangeDragonName(const std::string& dragonName, int32_t dragonType)
{
    // The three empty arguments are the reward, item and error callbacks, so the caller hears
    // nothing back directly.
    SetDragonInfo(DRAGON_ACTION::RENAME, dragonType, {}, {}, {}, dragonName);
}

void DragonProxy::Garrison(int64_t dragon_id, Callback callback, Callback error)
{
    // The dragon is named by its id alone, which is why the type is -1 and the name is empty.
    SetDragonInfo(DRAGON_ACTION::GARRISON, -1, Plain(std::move(callback)), {}, std::move(error), {}, dragon_id);
}

void DragonProxy::UpgradeDragon(const DragonPtr& dragon, int32_t gold)
{
    // Starts the stage upgrade. The property view calls it after its effect, or at once when no
    // effect is played; the gold amount is passed on unchanged.
    if (auto net = NetProxy::Instance())
        net->UpgradeDragon(Code(DRAGON_ACTION::UPGRADE_STAGE), dragon, gold);
}

void DragonProxy::UseDragonTalent(int32_t talentId, int64_t dragonId, int32_t gold, int32_t dragon_type, Callback error)
{
    if (auto net = NetProxy::Instance())
        net->UseDragonTalent(Code(DRAGON_ACTION::APPLY_TALENT), talentId, dragonId, gold, dragon_type, std::move(error));
}

void DragonProxy::ConfirmUpgrade(int64_t dragonId, int32_t dragon_type)
{
    // Second step of an evolution: UpgradeDragon starts the stage, and this confirms it under a
    // separate action code.
    if (auto net = NetProxy::Instance())
        net->ConfirmUpgrade(Code(DRAGON_ACTION::UPGRADE_STAGE_CONFIRM), dragonId, dragon_type);
}

void DragonProxy::UpgradeSkillStar(int32_t skillId, int64_t dragonId, int32_t dragon_type)
{
    if (auto net = NetProxy::Instance())
        net->UpgradeSkillStar(Code(DRAGON_ACTION::UPGRADE_SKILL), skillId, dragonId, dragon_type);
}

void DragonProxy::FeedDragonExp(const DragonPtr& dragon, int32_t gold, int32_t item_type, Callback callback, Callback error)
{
    // Both callbacks are moved into the request; without a NetProxy neither is called, so a caller
    // must not wait for one of them unconditionally.
    if (auto net = NetProxy::Instance())
        net->FeedDragonXP(Code(DRAGON_ACTION::EXP_FEED), dragon, gold, item_type, std::move(callback), std::move(error));
}
