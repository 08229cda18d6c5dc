/*
 * Takes the reward block of a reply apart: SeedRewards hands its parts to the models that own
 * them, while the other methods weigh the block's inventory against the counts held. Models are
 * looked up at the moment of use, and a part whose model is not there is skipped.
 */
#include "game/items/GameRewardsProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/equip/EquipProxy.h"
#include "core/utils/IdText.h"
#include "game/items/ItemProxy.h"
#include "game/items/ObtainViewVO.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "net/records/AllianceRecords.h"
#include <algorithm>
#include <limits>

void GameRewardsProxy::SeedRewards(const ZRServer::ApiReceiveRewardsVO& rewards)
{
    if (rewards.inventory)
        if (auto items = ItemProxy::Instance())
            items->ChangePlayerItems(*rewards.inventory);
    if (rewards.equip_list)
        if (auto equipment = EquipProxy::Instance())
            equipment->ChangePlayerEquip(*rewards.equip_list);
    if (auto player = PlayerProxy::Instance()) {
        if (rewards.player_resource)
            player->SeedResource(*rewards.player_resource);
        if (rewards.player_config)
            player->SeedConfig(*rewards.player_config);
    }
    if (rewards.alliance)
        if (auto alliance = AllianceProxy::Instance())
            alliance->SeedAllianceVO(rewards.alliance, std::nullopt, 0, 0);
}

GameRewardsProxy::Counts GameRewardsProxy::GetChangeRewards(const std::optional<Counts>& inventory) const
{
    Counts changes;
    if (!inventory)
        return changes;
    auto items = ItemProxy::Instance();
    for (const auto& [key, count] : *inventory) {
        const auto id = ParseIdText(key);
        // A key that is no id, or a missing ItemProxy, counts as 0 held, so the whole new count
        // becomes the change.
        const int32_t held = id && items ? items->getPlayerItemCount(*id) : 0;
        // Counts in the block are totals, not gains: 5 in the block with 8 held gives -3. The
        // 64-bit subtraction and the clamp keep extreme values from wrapping round.
        const int64_t change = static_cast<int64_t>(count) - held;
        changes[key] = static_cast<int32_t>(std::clamp<int64_t>(change, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    return changes;
}

void GameRewardsProxy::NotifyChestObtainView(const ZRServer::ApiReceiveRewardsVO& rewards)
{
    if (!rewards.inventory)
        return;
    auto items = ItemProxy::Instance();
    auto frames = ZRFrameManager::Instance();
    // Both are needed before the view data is built; without either one no dialog opens.
    if (!items || !frames)
        return;
    auto vo = std::make_shared<ZRView::ObtainViewVO>(items->ItemsDValue(*rewards.inventory, false), true, true, true, nullptr, nullptr, "", "");
    frames->Show(std::string(WindowID::OBTAIN_DIALOG), std::string(ContentID::OBTAIN_CONTENT), std::move(vo), std::string(WindowStyle::TRANSFORM_WINDOW));
}

void GameRewardsProxy::NotifyBreakObtainView(const ZRServer::ApiReceiveRewardsVO& rewards) { NotifyChestObtainView(rewards); }
