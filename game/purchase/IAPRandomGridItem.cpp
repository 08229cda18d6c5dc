/*
 * Fills the fixed slots of one grid row from a list of rewards, looking each item up in ItemProxy
 * and handing its slot a freshly built RewardVO. Slots beyond the list are hidden, so a recycled
 * row can go from three rewards to one without leftovers.
 */
#include "game/purchase/IAPRandomGridItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "ui/widgets/RewardListItem.h"
#include <memory>

namespace {

// A recycled slot must not keep the reward of an earlier row.
void Empty(RewardListItem& slot)
{
    slot.SetData(RewardPtr {});
    if (auto icon = slot.ico_item.Get())
        icon->SetMainTexture(nullptr);
    if (auto number = slot.lblNumber.Get(); number && number->Object())
        number->Object()->SetActive(false);
}

}

void IAPRandomGridItem::SetData(const std::vector<std::vector<int32_t>>& rewards)
{
    const auto items_ = ItemProxy::Instance();
    for (size_t i = 0; i < items.size(); ++i) {
        auto slot = items[i].Get();
        if (!slot || !slot->Object())
            continue;
        slot->Object()->SetActive(i < rewards.size());
        if (i >= rewards.size())
            continue;
        const auto& reward = rewards[i];
        // The size test comes first because reward[1] and reward[2] are read without a further
        // check; a kind other than 1, a missing proxy or an id without a record leaves info.record
        // empty.
        auto info = reward.size() >= 3 && reward[0] == 1 && items_ ? items_->getGdsItemVO(reward[1]) : IItemDisplay::ItemInfo {};
        if (!info.record.has_value()) {
            Empty(*slot);
            continue;
        }
        auto vo = std::make_shared<ZRClient::RewardVO>();
        vo->item_ico = info.icon;
        vo->itemCount = reward[2];
        vo->itemName = info.name;
        vo->itemDesc = info.desc;
        vo->item = info.record;
        slot->SetData(vo);
    }
}

void IAPRandomGridItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto& w : items)
        map.Remap(w);
}
