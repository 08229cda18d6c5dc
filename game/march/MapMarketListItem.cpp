/*
 * Fills one row of the merchant's shop from a good and keeps it current with two repeating timers.
 * SetData binds the good and draws its fixed parts, then UpdateTime counts down to the sale and
 * hands over to SetBuyInfo, which shows the price and decides whether the button works.
 * SetPromoInfo picks the badge and starts UpdateEffects, which scrolls the shine for as long as
 * the badge is active. A click raises clickHandler at once or, for goods paid in items, after a
 * details dialog. The flag for the open description lives in the good, so it outlasts a rebinding
 * of the row.
 */
#include "game/march/MapMarketListItem.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/TextMeasurer.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "game/items/ObtainHeadViewVO.h"
#include "game/items/ObtainViewVO.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <any>
#include <cmath>

namespace {

const std::string UPDATE_TIME = "UpdateTime";
const std::string UPDATE_EFFECTS = "UpdateEffects";
constexpr int PROMO_EXTRA_WIDTH = 32;

// The look of one promotion badge: outline and colour are hex strings for the label, while r, g
// and b are 0 to 255 and tint the shine.
struct Badge {
    MapMerchantBuyType type;
    std::string_view key, outline, colour, sprite;
    int r, g, b;
};
// A buy type without an entry here, such as COMMON, gets no badge.
constexpr Badge BADGES[] {
    { MapMerchantBuyType::GREAT_VALUE, "common.merchantvalue", "432400", "FFF843", "merchant_value", 238, 127, 102 },
    { MapMerchantBuyType::COUNT_LIMIT, "common.merchantcount", "18222E", "3ABDE1", "merchant_count", 115, 129, 234 },
};

engine::Color Hex(std::string_view hex)
{
    engine::Color c;
    engine::TextMeasurer::ParseColor(hex, c);
    return c;
}

bool MerchantOpen()
{
    auto proxy = MapMerchantProxy::Instance();
    // The conditional yields a temporary shared_ptr, whose life the reference extends, so the
    // merchant stays alive to the end of the function even if the proxy replaces it.
    const auto& merchant = proxy ? proxy->CurrentMerchant() : nullptr;
    return merchant && merchant->status == MapMerchantStatus::OPEN;
}

}

// Pairs names with methods. The two timer constants are the same strings that InvokeRepeating and
// CancelInvoke are given, so a renamed timer needs its entry here changed with it.
const engine::MethodTable& MapMarketListItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<MapMarketListItem>(ViewListItem::Methods(),
        { { UPDATE_TIME, &MapMarketListItem::UpdateTime }, { UPDATE_EFFECTS, &MapMarketListItem::UpdateEffects }, { "OnInfo", &MapMarketListItem::OnInfo },
            { "OnClickExchange", &MapMarketListItem::OnClickExchange } });
    return table;
}

// Covers each weak scene reference the class declares. A new one has to be added to the list of
// its kind, or it is left out of the remapping.
void MapMarketListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto* o : { &descGroup, &itemGroup, &promo, &limit, &btnGoldGroup, &btnExchangeGroup })
        map.Remap(*o);
    for (auto* l : { &lblDesc, &lblPromo, &lblNumber, &lblName, &lblLimit, &lblPrice, &lblOriPrice, &lblResCount, &lblExchange, &lblLeftTime })
        map.Remap(*l);
    for (auto* s : { &icoPromo, &icoLimit, &icoGold, &icoOriprice, &icoRes, &icoExchangeItem })
        map.Remap(*s);
    for (auto* t : { &icoItem, &icoQuality, &effect })
        map.Remap(*t);
    map.Remap(btnExchange);
}

// Called without a name, so that it covers the countdown and the shine together.
void MapMarketListItem::OnDestroy() { CancelInvoke(); }

// Can run again on a row that already showed another good, so each part is set or hidden
// explicitly instead of relying on its earlier state. A null good is stored and leaves the visible
// parts as they were.
void MapMarketListItem::SetData(const std::shared_ptr<MapMerchantItemVO>& good)
{
    vo = good;
    if (!vo)
        return;
    ViewEvents::SetActive(descGroup, vo->IsInfoStatus);
    ViewEvents::SetActive(itemGroup, !vo->IsInfoStatus);
    ViewEvents::SetText(lblDesc, vo->desc());
    SetPromoInfo();

    ItemRowParts::ShowIcon(vo->item, icoItem, {}, 0, this);
    // The quality frame belongs to materials and gems. For other goods it is switched off, since
    // the row may still carry the frame of the good before.
    if (auto frame = icoQuality.Get(); frame && frame->Object()) {
        const bool framed = vo->item && (vo->item->IsMaterial() || vo->item->IsGem());
        frame->Object()->SetActive(framed);
        if (framed) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*vo->item));
            frame->SetColor(Utils::getQualityColor(vo->item->quality()));
        }
    }

    // Without an item the amount is empty rather than "0".
    const std::string amount = vo->item ? std::to_string(vo->count()) : std::string();
    ViewEvents::SetText(lblNumber, amount);
    if (auto name = lblName.Get()) {
        // For right-to-left languages the label's own conversion is switched off and the name
        // alone is converted by hand, which keeps the colour tags and the amount out of the
        // conversion. The amount is also put before the name.
        if (LanguageManager::isGameLangRTL()) {
            name->SetRtlConvert(false);
            name->SetText("[242217]" + amount + " [9D1E0C]x[-] " + ZRRTL::Convert(vo->itemName()));
        } else {
            name->SetText("[242217]" + vo->itemName() + " [9D1E0C]x[-] " + amount);
        }
    }

    ViewEvents::SetActive(limit, true);
    // Picks the count under the limit that applies; the other one is UNLIMITED and would print as
    // a huge number. With a LIMIT of 100 and 30 sold, the label gets 70.
    const int32_t left = vo->HasLimit() ? vo->limitCount() : vo->personlimitCount();
    const std::string limitText = ZR::Translate("common.limited.left", { { "num", std::to_string(left) } });
    if (auto label = lblLimit.Get()) {
        if (LanguageManager::isGameLangRTL()) {
            label->SetRtlConvert(false);
            label->SetText("[242217]" + ZRRTL::Convert(limitText));
        } else {
            label->SetText("[242217]" + limitText);
        }
    }

    // Both price groups start hidden because SetBuyInfo switches on the one it needs and does not
    // hide the other.
    ViewEvents::SetActive(btnGoldGroup, false);
    ViewEvents::SetActive(btnExchangeGroup, false);
    ViewEvents::SetActive(lblLeftTime, true);
    if (auto button = btnExchange.Get())
        button->SetIsEnabled(false);
    // Ends the countdown of the good shown before, which matters most for a purchased good, as
    // that path returns without starting a new one.
    CancelInvoke(UPDATE_TIME);
    // A purchased good keeps its button disabled and shows neither countdown nor price.
    if (vo->HasPurchase) {
        ViewEvents::SetText(lblLeftTime, ZR::Translate("common.havepurchase"));
        return;
    }
    // Scheduled before the direct call, so that UpdateTime can cancel the timer straight away when
    // the good is already on sale. The direct call fills the label without waiting for the first
    // tick.
    InvokeRepeating(UPDATE_TIME, 0, 1);
    UpdateTime();
}

void MapMarketListItem::UpdateTime()
{
    if (!vo)
        return;
    const int32_t left = vo->LeftTime();
    // LeftTime goes to zero and below once the sale has begun, so this also catches goods that
    // were on sale before the row was bound. The timer ends here and the row changes to its price.
    if (left < 1) {
        CancelInvoke(UPDATE_TIME);
        SetBuyInfo();
        return;
    }
    ViewEvents::SetText(lblLeftTime, ZR::Translate("dialog.watchtower.arrivein") + "\n" + Formatter::FormatTime(left, false));
}

// Reached from UpdateTime when the countdown is over. The merchant's status and the counts are
// read at that moment, so a later change shows on the button after the next SetData.
void MapMarketListItem::SetBuyInfo()
{
    if (!vo)
        return;
    ViewEvents::SetActive(lblLeftTime, false);
    if (auto button = btnExchange.Get()) {
        // Both counts can be tested without asking which limit applies, because the other is
        // UNLIMITED and cannot fall below 1.
        const bool exhausted = vo->buyType() == MapMerchantBuyType::COUNT_LIMIT && (vo->personlimitCount() < 1 || vo->limitCount() < 1);
        button->SetIsEnabled(!exhausted && MerchantOpen());
    }
    switch (vo->coinType()) {
    // Payment in items has no price group of its own: the countdown label, hidden just above, is
    // shown again with the exchange text.
    case MapMerchantItemVO::CoinType::ITEM:
        ViewEvents::SetActive(lblLeftTime, true);
        ViewEvents::SetText(lblLeftTime, ZR::Translate("common.exchange"));
        break;
    case MapMerchantItemVO::CoinType::RES:
        ViewEvents::SetActive(btnExchangeGroup, true);
        ViewEvents::SetText(lblExchange, ZR::Translate("common.exchange"));
        if (auto sprite = icoRes.Get())
            sprite->SetSpriteName(vo->ResName());
        ViewEvents::SetText(lblResCount, std::to_string(vo->resCount));
        ViewEvents::SetActive(icoExchangeItem, false);
        break;
    case MapMerchantItemVO::CoinType::GOLD:
        ViewEvents::SetActive(btnGoldGroup, true);
        ViewEvents::SetText(lblPrice, std::to_string(vo->price()));
        ViewEvents::SetText(lblOriPrice, std::to_string(vo->oriPrice()));
        break;
    }
}

// Chooses the badge by the good's buy type and starts or stops the shine with it.
void MapMarketListItem::SetPromoInfo()
{
    ViewEvents::SetActive(promo, true);
    // Points into the constant table, so it stays valid after the loop.
    const Badge* badge = nullptr;
    for (const auto& b : BADGES)
        if (vo && b.type == vo->buyType())
            badge = &b;
    if (!badge) {
        ViewEvents::SetActive(promo, false);
        CancelInvoke(UPDATE_EFFECTS);
        return;
    }
    if (auto label = lblPromo.Get()) {
        label->SetText(ZR::Translate(badge->key));
        label->SetEffectColor(Hex(badge->outline));
        label->SetColor(Hex(badge->colour));
        // The width has to be read after the text is set, as the background follows the translated
        // text: a label 100 wide gives a sprite 132 wide.
        if (auto sprite = icoPromo.Get())
            sprite->SetWidth(label->Width() + PROMO_EXTRA_WIDTH);
    }
    if (auto sprite = icoPromo.Get())
        sprite->SetSpriteName(std::string(badge->sprite));
    // Scales the channels to the range 0 to 1, so that 238 becomes about 0.93, at full opacity.
    if (auto shine = effect.Get())
        shine->SetColor({ badge->r / 255.f, badge->g / 255.f, badge->b / 255.f, 1 });
    // The check keeps a rebound row from starting a second timer, which would make the shine run
    // faster.
    if (!IsInvoking(UPDATE_EFFECTS))
        InvokeRepeating(UPDATE_EFFECTS, 0, EFFECT_PERIOD);
}

// One step of the shine. It cancels its own timer once the badge is gone or inactive, and
// SetPromoInfo starts it again.
void MapMarketListItem::UpdateEffects()
{
    auto badge = promo.Get();
    if (!badge || !badge->ActiveSelf()) {
        CancelInvoke(UPDATE_EFFECTS);
        return;
    }
    if (auto shine = effect.Get()) {
        auto uv = shine->UVRect();
        // Moves the texture from 0 towards -1. At 0.015 a step it wraps after 67 ticks, about 2.2
        // seconds at the period of 0.033.
        uv.y = std::lerp(0.f, -1.f, effectTime);
        shine->SetUVRect(uv);
    }
    effectTime = std::min(1.f, effectTime + EFFECT_STEP);
    if (effectTime >= 1.f)
        effectTime = 0;
}

void MapMarketListItem::OnInfo()
{
    if (!vo)
        return;
    auto desc = descGroup.Get();
    // Flips what is on screen; a missing description group counts as closed. The result is saved
    // in the good, where SetData reads it back.
    const bool showDesc = !(desc && desc->ActiveSelf());
    ViewEvents::SetActive(descGroup, showDesc);
    ViewEvents::SetActive(itemGroup, !showDesc);
    vo->IsInfoStatus = showDesc;
}

void MapMarketListItem::HideInfo()
{
    ViewEvents::SetActive(itemGroup, true);
    ViewEvents::SetActive(descGroup, false);
    if (vo)
        vo->IsInfoStatus = false;
}

// Falls back to the zero vector when the icon or its object is gone.
engine::Vector3 MapMarketListItem::IconPosition() const
{
    auto icon = icoItem.Get();
    return icon && icon->Object() ? icon->Object()->Position() : engine::Vector3 {};
}

void MapMarketListItem::Raise()
{
    if (vo)
        clickHandler.Raise(vo, IconPosition());
}

// Goods paid in items go through a dialog that lists them first; gold and resource goods are
// raised directly.
void MapMarketListItem::OnClickExchange()
{
    if (!vo)
        return;
    if (vo->coinType() == MapMerchantItemVO::CoinType::ITEM)
        OnClickBuyItems();
    else
        Raise();
}

void MapMarketListItem::OnClickBuyItems()
{
    if (!vo)
        return;
    // The dialog's callback holds the row weakly and the good strongly. If the row is destroyed
    // meanwhile, confirming does nothing; if it is bound to another good, the one the dialog was
    // opened for is still raised.
    const engine::Weak<MapMarketListItem> self(std::static_pointer_cast<MapMarketListItem>(shared_from_this()));
    const auto good = vo;
    auto head = std::make_shared<ZRView::ObtainHeadViewVO>(vo->item, lblName.Get() ? lblName.Get()->Text() : std::string(), ZR::Translate("common.exchangeitem.desc"));
    auto data = std::make_shared<ZRView::ObtainViewVO>(vo->buyItems, false, true, false, head,
        [self, good] {
            // The icon's position is taken when the player confirms, not when the dialog opens,
            // since the row may have moved in between.
            if (auto row = self.Get())
                row->clickHandler.Raise(good, row->IconPosition());
        },
        ZR::Translate("common.exchangetitle"), ZR::Translate("common.exchange"));
    ZRFrameManager::Open(WindowID::MAP_MARKET_DETAILS_DIALOG, ContentID::MAP_MARKET_DETAILS, std::any(data), WindowStyle::TRANSFORM_WINDOW);
}
