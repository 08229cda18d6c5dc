/*
 * Fills one page of up to three daily packs into the pack blocks found beneath the row. initUI
 * collects the blocks and has to run before initData, which pairs block i with pack i and hides
 * blocks that have no pack. Clicks travel the other way: a block sends its own object up, the row
 * turns that object's name into a pack of the current page, and the pack goes further up to the
 * dialog.
 */
#include "game/purchase/DailyIAPItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include <algorithm>

// The names are what the blocks send up the hierarchy, so they must match the strings in
// IAPAdvanceItem exactly. The table is built once, on the first call, on top of the base row's
// table.
const engine::MethodTable& DailyIAPItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<DailyIAPItem>(ViewListItem::Methods(),
        { { "OnClickItemPaymentBuy", &DailyIAPItem::OnClickItemPaymentBuy }, { "OnClickItemPaymentMore", &DailyIAPItem::OnClickItemPaymentMore } });
    return t;
}

void DailyIAPItem::initUI()
{
    auto* o = Object();
    if (!o)
        return;
    o->ResetTransform();
    // Emptied first, so that a second initUI does not list the same blocks twice and shift the
    // pairing of blocks with packs.
    items.clear();
    if (auto root = dailyGO.Get())
        root->Visit(true, [this](const engine::SceneObject& child) {
            // The order of this walk decides which pack a block shows, because initData pairs the
            // two by index.
            if (auto block = child.GetComponent<IAPAdvanceItem>())
                items.push_back(block);
            return true;
        });
}

void DailyIAPItem::initData(const Page& page, int)
{
    if (!PaymentProxy::Instance())
        return;
    itemData = page;
    for (size_t i = 0; i < items.size(); ++i) {
        auto block = items[i].Get();
        if (!block || !block->Object())
            continue;
        // A page always has three slots, but a slot may be null when the daily list ran out, for
        // example two of them on the last page of seven packs.
        const auto& pack = i < itemData.size() ? itemData[i] : nullptr;
        block->Object()->SetActive(pack != nullptr);
        if (pack)
            setIAPAdvanceItem(*pack, *block);
    }
}

void DailyIAPItem::setIAPAdvanceItem(ZRClient::IapVO& pack, IAPAdvanceItem& block)
{
    // No depth is passed, and the title sprite is turned off for these blocks.
    PurchaseBlocks::FillBlock(block, pack, { .titleSprite = false, .depth = std::nullopt, .hideEmptyLine = true });
    setRewardItems(pack, block);
    auto* o = block.Object();
    const bool sold = pack.BoughtCount() > 0;
    // Both buttons are set on each fill, not just the one that appears, because the block may have
    // shown a pack in the other state before.
    if (auto buy = o->Find("buy_button"))
        buy->SetActive(!sold);
    if (auto soldButton = o->Find("sold_button")) {
        soldButton->SetActive(sold);
        if (sold)
            if (auto label = soldButton->Find("label"))
                if (auto text = label->GetComponent<engine::UILabel>())
                    text->SetText(ZR::Translate("common.eliteshop.soldout"));
    }
    if (auto time = block.timeLabel.Get()) {
        const std::string desc = pack.Desc();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "@@abc" hides the line, "abc@@" is shown as it stands.
        const bool hidden = desc.rfind("@@", 0) == 0;
        time->Object()->SetActive(!hidden);
        if (!hidden)
            time->SetText(desc);
    }
}

void DailyIAPItem::setRewardItems(ZRClient::IapVO& pack, IAPAdvanceItem& block)
{
    PurchaseBlocks::MakeRewardTiles(block, tempItem.Get().get(), REWARD_TILES);
    const auto& gifts = pack.gifts();
    // With six gifts the first four are shown; with two gifts tiles 0 and 1 are filled and the
    // others are hidden.
    const size_t shown = std::min(REWARD_TILES, gifts.size());
    for (size_t i = 0; i < block.rewards.size(); ++i) {
        auto tile = block.rewards[i].Get();
        if (!tile || !tile->Object())
            continue;
        tile->Object()->SetActive(i < shown);
        if (i < shown)
            tile->setItem(gifts[i], static_cast<int>(i), false);
    }
}

ZRClient::IapPtr DailyIAPItem::getIapVO(const std::string& name) const { return PurchaseBlocks::PackNamed(itemData, name); }

// The second half of the click's path: the block's object name selects the pack, which goes up
// under a different message name that DailyIapView has in its own method table.
void DailyIAPItem::OnClickItemPaymentBuy(std::any button) { PurchaseBlocks::SendPackUp(*this, getIapVO(PurchaseBlocks::ButtonName(button)), "OnClickPaymentBuy"); }

void DailyIAPItem::OnClickItemPaymentMore(std::any button) { PurchaseBlocks::SendPackUp(*this, getIapVO(PurchaseBlocks::ButtonName(button)), "OnClickPaymentMore"); }

void DailyIAPItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(dailyGO);
    map.Remap(tempItem);
    for (auto& w : items)
        map.Remap(w);
}
