/*
 * Wraps an item id as a rune: the constructor derives the level, and the queries look up the item
 * and player proxies on each call, falling back to zero or false when a proxy, the player data or
 * the active set is absent.
 */
#include "game/equip/Rune.h"
#include "core/reward/DisplayLookups.h"
#include "game/equip/RuneProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include <algorithm>

namespace ZRClient {

// The last two digits of the id are the level: 1307 gives 7.
Rune::Rune(int32_t itemId) : item(std::make_shared<ItemVO>(itemId, 0)), id(itemId), level(itemId % 100) { }

int32_t Rune::count() const
{
    auto items = ItemProxy::Instance();
    const auto held = items ? items->getPlayerItemVO(id) : nullptr;
    return held ? held->count : 0;
}

std::string Rune::formatLevel() const { return Utils::intToRoman(level); }

std::string Rune::ico() const { return "Textures/Item/" + item->IconName(); }

bool Rune::IsOccupy() const
{
    auto runes = RuneProxy::Instance();
    auto player = PlayerProxy::Instance();
    if (!runes || !player || !player->playerVO)
        return false;
    const auto set = runes->FindSet(player->playerVO->activeRuneID);
    if (!set)
        return false;
    const auto& list = set->runeList();
    return std::any_of(list.begin(), list.end(), [&](const RunePtr& r) { return r && r->id == id; });
}

}
