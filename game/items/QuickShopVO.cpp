/*
 * Holds a quick shop request and works out what the player lacks for it. The resource differences
 * go through MissingResource and the item differences through MissingItems, and both end in
 * Missing, which keeps the result from going below zero. Nothing is cached, so two calls can
 * differ if the holdings change in between.
 */
#include "game/items/QuickShopVO.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <utility>

namespace ZRView {

namespace {

// With 500 needed and 320 held this gives 180; with 900 held the difference of -400 becomes 0.
int64_t Missing(int64_t needed, int64_t held) { return std::max<int64_t>(needed - held, 0); }

// Without an item proxy nothing counts as held, so the whole need is missing.
int32_t MissingItems(int32_t id, int32_t needed)
{
    const auto items = ItemProxy::Instance();
    const int64_t held = items ? items->getPlayerItemCount(id) : 0;
    return static_cast<int32_t>(Missing(needed, held));
}

// Held is a pointer to a PlayerProxy getter, so one body serves the four resources. Until the
// player's record is there the holding counts as 0 and the full need is returned.
template <typename Held>
int64_t MissingResource(int64_t needed, Held held)
{
    const auto player = PlayerProxy::Instance();
    return Missing(needed, player && player->playerVO ? ((*player).*held)() : 0);
}

}

QuickShopVO::QuickShopVO(ZRClient::WorkerPtr busyWorker, int64_t needFood, int64_t needWood, int64_t needStore, int64_t needOre, Callback callBack,
    int32_t itemId, int32_t itemCount, int32_t itemId2, int32_t itemcount2)
    : callback(std::move(callBack))
    , busyWorker(std::move(busyWorker))
    , needFood(needFood)
    , needWood(needWood)
    , needStone(needStore)
    , needOre(needOre)
    , itemId(itemId)
    , itemCount(itemCount)
    , itemId2(itemId2)
    , itemCount2(itemcount2)
{
}

int64_t QuickShopVO::DiffFood() const { return MissingResource(needFood, &PlayerProxy::Food); }
int64_t QuickShopVO::DiffWood() const { return MissingResource(needWood, &PlayerProxy::Wood); }
int64_t QuickShopVO::DiffStore() const { return MissingResource(needStone, &PlayerProxy::Stone); }
int64_t QuickShopVO::DiffOre() const { return MissingResource(needOre, &PlayerProxy::Ore); }
int32_t QuickShopVO::DiffItemCount() const { return MissingItems(itemId, itemCount); }
int32_t QuickShopVO::DiffItemCount2() const { return MissingItems(itemId2, itemCount2); }

std::string QuickShopVO::GetItemPath() const
{
    // Id 0 means that no item was asked for.
    if (itemId == 0)
        return {};
    return ItemProxy::getItemIconPath(ItemProxy::getItemIconName(itemId));
}

std::string QuickShopVO::GetItemPath2() const
{
    if (itemId2 == 0)
        return {};
    // Unlike the first item's path, this one is the icon field of the item's table record, so it
    // needs the proxy instance and is empty without it.
    const auto items = ItemProxy::Instance();
    return items ? items->getGdsItemVO(itemId2).icon : std::string();
}

}
