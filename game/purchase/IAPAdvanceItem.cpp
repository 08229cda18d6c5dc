/*
 * Turns presses on a pack block's buttons into messages for the row above and switches the gold
 * pictures. The blocks know nothing of packs: they send their own scene object, and the receiver
 * works out the pack from its name. The remaining code redirects weak handles when a block is
 * cloned.
 */
#include "game/purchase/IAPAdvanceItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/purchase/IAPRewardItem.h"
#include <algorithm>

namespace {

// The object is both the sender and the argument, so the receiver can read its name. A block
// without an object sends nothing.
void SendUp(engine::Component& block, const std::string& method)
{
    if (auto o = block.ObjectPtr())
        o->SendMessageUpwards(method, o);
}

}

const engine::MethodTable& IAPAdvanceItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<IAPAdvanceItem>(engine::Component::Methods(),
        { { "OnBuy", &IAPAdvanceItem::OnBuy }, { "OnMore", &IAPAdvanceItem::OnMore }, { "OnOption", &IAPAdvanceItem::OnOption } });
    return t;
}

void IAPAdvanceItem::OnBuy() { SendUp(*this, "OnClickItemPaymentBuy"); }
void IAPAdvanceItem::OnMore() { SendUp(*this, "OnClickItemPaymentMore"); }
void IAPAdvanceItem::OnOption() { SendUp(*this, "OnClickItemPaymentOption"); }

// Covers the reward tiles as well, since they are held in a list; a handle left out would keep a
// cloned block writing into the template's labels.
void IAPAdvanceItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(titleLabel);
    map.Remap(titleSprite);
    map.Remap(moreLabel);
    map.Remap(buyLabel);
    map.Remap(optionLabel);
    map.Remap(goldLabel);
    map.Remap(goldIcon);
    map.Remap(timeLabel);
    map.Remap(priceLabel);
    map.Remap(extraRewardLabel);
    map.Remap(rewardGrid);
    for (auto& tile : rewards)
        map.Remap(tile);
    map.Remap(ribbenPanel);
    map.Remap(rewardPanel);
    map.Remap(onlyPanel);
}

// The base call handles the shared block fields; only the handles added by this type follow.
void IAPSpecialItem::RemapReferences(const engine::ReferenceMap& map)
{
    IAPAdvanceItem::RemapReferences(map);
    map.Remap(picTexture);
    map.Remap(onlyone);
    map.Remap(onlyoneBg);
    map.Remap(onlyoneObj);
    map.Remap(freshObj);
    map.Remap(payBuilderObj);
    map.Remap(desc);
}

const engine::MethodTable& IAPNormalItem::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<IAPNormalItem>(engine::Component::Methods(), { { "OnBuyGold", &IAPNormalItem::OnBuyGold } });
    return t;
}

// Sends the same message as the buy button of an advance block, so one handler in the row serves
// both layouts.
void IAPNormalItem::OnBuyGold() { SendUp(*this, "OnClickItemPaymentBuy"); }

void IAPNormalItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(name);
    map.Remap(price);
}

void IAPGold::SetGold(int32_t index)
{
    // Without pictures the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (golds.empty())
        return;
    // With four pictures, index 5 becomes 3 and index -1 becomes 0.
    const auto shown = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(golds.size()) - 1));
    for (size_t i = 0; i < golds.size(); ++i)
        if (auto g = golds[i].Get())
            g->SetActive(i == shown);
}

void IAPGold::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    for (auto& g : golds)
        map.Remap(g);
}
