/*
 * Draws one good of the shop as a list row and reports the click on its button. SetData shows up
 * to two prices against what the player holds, then the good and the count left, and from these
 * and the merchant's state decides whether the button works. Both ways through it end in Finish,
 * which sets the caption and the striping. OnClickExchange relies on the good kept by the last
 * SetData.
 */
#include "game/city/CityBlackMarketItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/RewardVO.h"
#include <any>

namespace {

constexpr std::string_view SOLD_OUT = "common.eliteshop.soldout";
constexpr std::string_view PURCHASED = "common.havepurchase";
constexpr std::string_view EXCHANGE = "common.exchange";

// The item must not be null. The count is passed separately because a price uses the item's own
// count and the offered good uses the record's.
RewardPtr Reward(const ItemPtr& item, int32_t count)
{
    auto reward = std::make_shared<ZRClient::RewardVO>();
    reward->item_ico = item->getIcoPath();
    reward->itemCount = count;
    reward->item = item;
    reward->itemName = item->name();
    reward->itemDesc = item->desc();
    return reward;
}

void Active(const engine::Weak<engine::SceneObject>& o, bool on)
{
    if (auto object = o.Get())
        object->SetActive(on);
}

template <typename T>
void Active(const engine::Weak<T>& c, bool on)
{
    if (auto component = c.Get(); component && component->Object())
        component->Object()->SetActive(on);
}

}

const engine::MethodTable& CityBlackMarketItem::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<CityBlackMarketItem>(ViewListItem::Methods(), { { "OnClickExchange", &CityBlackMarketItem::OnClickExchange } });
    return table;
}

void CityBlackMarketItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblStatus);
    map.Remap(lblLeftCount);
    map.Remap(resItem1);
    map.Remap(resItem2);
    map.Remap(desItem);
    map.Remap(bg);
}

// The button is found by searching upwards from the caption's parent, so lblStatus has to stay
// beneath it. Null when the caption or its parent is missing; callers check for that.
std::shared_ptr<engine::UIButton> CityBlackMarketItem::ExchangeButton() const
{
    auto label = lblStatus.Get();
    auto* parent = label && label->Object() ? label->Object()->Parent() : nullptr;
    return parent ? parent->GetComponentInParent<engine::UIButton>() : nullptr;
}

// Returns true when the player holds too few. The price index must be below buyItems.size(), which
// SetData checks; without an item proxy the player counts as holding 0.
bool CityBlackMarketItem::ShowPrice(RewardListItem& row, size_t price)
{
    const auto& item = vo->buyItems[price];
    row.SetData(Reward(item, item->count));
    auto items = ItemProxy::Instance();
    const int32_t held = items ? items->getPlayerItemCount(item->id()) : 0;
    const bool isShort = held < item->count;
    if (auto number = row.lblNumber.Get()) {
        // Only the held number changes colour: 3 held of 5 gives a 3 in SHORT_COLOR, then "/5" in
        // HELD_COLOR. Holding exactly 5 is enough.
        number->SetText(std::string(isShort ? SHORT_COLOR : HELD_COLOR) + std::to_string(held) + std::string(HELD_COLOR) + "/" + std::to_string(item->count));
        if (number->Object())
            number->Object()->SetActive(true);
    }
    return isShort;
}

void CityBlackMarketItem::SetData(const std::shared_ptr<MapMerchantItemVO>& good, int index)
{
    vo = good;
    if (!vo)
        return;
    const size_t prices = vo->buyItems.size();
    Active(resItem2, prices > 1);
    bool isShort = false;
    if (auto row = resItem1.Get(); row && prices > 0)
        isShort = ShowPrice(*row, 0) || isShort;
    // ShowPrice stands first in the "or" because it also draws the row; with isShort first, a
    // shortage in the first price would leave the second undrawn.
    if (auto row = resItem2.Get(); row && prices > 1)
        isShort = ShowPrice(*row, 1) || isShort;

    if (auto row = desItem.Get(); row && vo->item) {
        row->SetData(Reward(vo->item, vo->count()));
        Active(row->lblNumber, vo->count() > 1);
    }

    // A good with a limit counts by limitCount alone, any other by personlimitCount. At 0 or less
    // the label is hidden and the good is sold out.
    const int32_t left = vo->HasLimit() ? vo->limitCount() : vo->personlimitCount();
    if (auto label = lblLeftCount.Get()) {
        label->Object()->SetActive(left >= 1);
        if (left >= 1)
            label->SetText(ZR::Translate("common.limited.left", { { "num", std::to_string(left) } }));
    }

    auto button = ExchangeButton();
    const auto setEnabled = [&](bool on) {
        if (button)
            button->SetIsEnabled(on);
    };
    // A shortage only disables the button and keeps the usual caption, while nothing left also
    // replaces the caption. Holding 3 of 5 with 2 left gives a disabled button; with 0 left it
    // reads as sold out, even if HasPurchase is set.
    if (isShort || left < 1) {
        setEnabled(false);
        if (left < 1) {
            Finish(std::string(SOLD_OUT), index);
            return;
        }
    } else {
        auto merchants = MapMerchantProxy::Instance();
        const auto& merchant = merchants ? merchants->CurrentMerchant() : nullptr;
        // With enough held and some left, the button still waits for the good's LeftTime to drop
        // below 1 and for an open merchant.
        setEnabled(vo->LeftTime() < 1 && merchant && merchant->status == MapMerchantStatus::OPEN);
    }
    Finish(std::string(vo->HasPurchase ? PURCHASED : EXCHANGE), index);
}

void CityBlackMarketItem::Finish(const std::string& captionKey, int index)
{
    if (auto label = lblStatus.Get())
        label->SetText(ZR::Translate(captionKey));
    // Even indexes (0, 2, 4) show the background, odd ones hide it.
    Active(bg, index % 2 == 0);
}

void CityBlackMarketItem::OnClickExchange()
{
    if (clickHandler.Empty() || !vo)
        return;
    // Disabled before the handlers run, so a second click can't start another exchange; the next
    // SetData decides its state anew. The check above comes first so that a click nobody listens
    // to leaves the button as it was.
    if (auto button = ExchangeButton())
        button->SetIsEnabled(false);
    // Stays at the origin when the good's icon can't be reached; the exchange is raised all the
    // same.
    engine::Vector3 at {};
    auto icon = desItem.Get() ? desItem.Get()->ico_item.Get() : nullptr;
    if (icon && icon->Object())
        at = icon->Object()->Position();
    clickHandler.Raise(vo, at);
}
