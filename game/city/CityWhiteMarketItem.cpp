/*
 * Shows one good and sells it. SetData parses the price and reward rows into fields that
 * SetBuyInfo, setExchange and ShowTooltip read, so until it has run there is nothing to buy or
 * explain. A purchase disables the button and its answer sends the new offer up to the page, which
 * hands the goods back down through SetData; setExchange then settles the button. Awake writes the
 * fixed texts and looks up the button and the tween if they are not set.
 */
#include "game/city/CityWhiteMarketItem.h"
#include "content/resources/ResourceManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "ui/widgets/ImageEffect.h"
#include "ui/widgets/UIItemTip.h"
#include <array>

namespace {

void Show(const engine::Weak<engine::SceneObject>& object, bool shown)
{
    if (auto o = object.Get())
        o->SetActive(shown);
}

void Write(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

const engine::MethodTable& CityWhiteMarketItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<CityWhiteMarketItem>(
        Component::Methods(), { { "OnClickExchange", &CityWhiteMarketItem::OnClickExchange }, { "ShowTooltip", &CityWhiteMarketItem::ShowTooltip } });
    return table;
}

void CityWhiteMarketItem::Awake()
{
    Show(itemGroup, true);
    if (auto frame = icoQuality.Get(); frame && frame->Object())
        frame->Object()->SetActive(false);
    if (auto label = lblPromo.Get()) {
        // The text goes in first because the widths below are measured from it. A label 40 wide
        // gives a sprite 68 wide and a badge at x = 20 + 55 = 75.
        label->SetText(ZR::Translate("common.merchantvalue"));
        if (auto sprite = icoPromo.Get())
            sprite->SetWidth(label->Width() + PROMO_EXTRA_WIDTH);
        if (auto badge = promo.Get()) {
            const auto at = badge->LocalPosition();
            badge->SetLocalPosition({ static_cast<float>(label->Width() / 2) + PROMO_X, at.y, at.z });
        }
    }
    Write(lblSold, ZR::Translate("common.eliteshop.soldout"));
    // The search starts at the gold group's parent, since setExchange needs the button for both
    // kinds of price while SetBuyInfo hides the group for one of them.
    if (!btnExchange.Get())
        if (auto gold = btnGoldGroup.Get(); gold && gold->Parent())
            btnExchange = gold->Parent()->GetComponentInChildren<engine::UIButton>(true);
    if (!rotation.Get())
        if (auto* object = Object())
            rotation = object->GetComponent<engine::TweenRotation>();
}

void CityWhiteMarketItem::OnDestroy() { CancelInvoke(); }

void CityWhiteMarketItem::SetData(const ZRServer::PeddlerItem& good)
{
    vo = good;
    // Rows and item are dropped first, so that a good without a usable reward doesn't keep those
    // of the good before it.
    priceArr.clear();
    rewardArr.clear();
    good.ParsePrice(priceArr);
    good.ParseItemReward(rewardArr);
    itemVO.reset();
    int32_t count = 0;
    // Only the first row counts, and it needs three numbers: the second identifies the item and
    // the third is its count. A shorter row leaves no item, so no number is shown and ShowTooltip
    // does nothing.
    if (!rewardArr.empty() && rewardArr.front().size() >= 3) {
        count = rewardArr.front()[2];
        itemVO = std::make_shared<ZRClient::ItemVO>(rewardArr.front()[1], count);
        ItemRowParts::ShowIcon(itemVO, icoItem, {}, 0, this);
    }
    if (auto frame = icoQuality.Get(); frame && frame->Object()) {
        const bool framed = itemVO && (itemVO->IsMaterial() || itemVO->IsGem());
        frame->Object()->SetActive(framed);
        if (framed) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*itemVO));
            frame->SetColor(Utils::getQualityColor(itemVO->quality()));
        }
    }
    SetBuyInfo();
    Show(promo, good.discount > 0);
    Show(number, count > 1);
    if (count > 1) {
        Write(lblNumber, ZR::FormatN0(static_cast<int64_t>(count)));
        if (auto label = lblNumber.Get())
            if (auto sprite = spNumberBG.Get())
                sprite->SetWidth(label->Width() + NUMBER_EXTRA_WIDTH);
    }
    setExchange();
}

void CityWhiteMarketItem::SetBuyInfo()
{
    // Points into priceArr, or is null when the first row has fewer than three numbers. {2, 6,
    // 300} shows the gold group with 300; {2, 3, 500} shows the other group with 500 and the icon
    // of resource 3. A null or a row that doesn't start with 2 hides both groups.
    const std::vector<int32_t>* price = !priceArr.empty() && priceArr.front().size() >= 3 ? &priceArr.front() : nullptr;
    const bool resource = price && (*price)[0] == REWARD_RESOURCE;
    const bool gold = resource && (*price)[1] == RESOURCE_GOLD;
    Show(btnGoldGroup, gold);
    Show(btnExchangeGroup, resource && !gold);
    if (gold) {
        Write(lblPrice, ZR::FormatN0(static_cast<int64_t>((*price)[2])));
        Write(lblResPrice, ZR::FormatN0(static_cast<int64_t>(vo ? vo->old_price : 0)));
    } else if (resource) {
        Write(lblResCount, ZR::FormatN0(static_cast<int64_t>((*price)[2])));
        if (auto sprite = icoRes.Get())
            sprite->SetSpriteName(ResourceManager::Instance().GetResourceIco((*price)[1]));
    }
}

void CityWhiteMarketItem::setExchange()
{
    // With a limit of 3, two bought leave the good on sale and three sell it out. Having no good
    // counts as sold out.
    const bool available = vo && vo->buy_count < vo->limit;
    Show(goSold, !available);
    if (auto button = btnExchange.Get())
        button->SetIsEnabled(available);
    if (available)
        ImageEffect::TurnNormal(icoItem.Get().get());
    else
        ImageEffect::TurnGray(icoItem.Get().get());
}

void CityWhiteMarketItem::OnClickExchange()
{
    auto net = NetProxy::Instance();
    if (!vo || !net)
        return;
    // Disabled until the answer, so one press makes one purchase; setExchange in either callback
    // decides afresh whether it can be pressed again.
    if (auto button = btnExchange.Get())
        button->SetIsEnabled(false);
    std::array<float, 3> position { 0, 0, 0 };
    if (auto icon = icoItem.Get(); icon && icon->Object()) {
        const auto at = icon->Object()->Position();
        position = { at.x, at.y, at.z };
    }
    engine::Weak<CityWhiteMarketItem> self(std::static_pointer_cast<CityWhiteMarketItem>(shared_from_this()));
    net->BuyPeddlerItem(
        vo->iid, position,
        [self](const ZRServer::BuyPeddlerItemVO& reply) {
            auto cell = self.Get();
            if (!cell || !cell->btnExchange.Get() || !cell->Object())
                return;
            // The page fills the cells from the new offer during this call, so vo already holds
            // the new bought count when setExchange runs below.
            cell->Object()->SendMessageUpwards("RefreshPeddlerItemList", reply.time_limit_shop, false);
            // Needed although SetData ends with setExchange: the page drops a reply without an
            // offer, and the button would then stay disabled.
            if (auto again = self.Get())
                again->setExchange();
        },
        [self] {
            if (auto cell = self.Get(); cell && cell->btnExchange.Get())
                cell->setExchange();
        });
}

void CityWhiteMarketItem::ShowTooltip()
{
    auto icon = icoItem.Get();
    auto* at = icon ? icon->Object() : nullptr;
    if (!itemVO || !at)
        return;
    const auto root = engine::UIRoot::Find(*at);
    const float rootScale = root && root->Object() ? root->Object()->LocalScale().x : 1.f;
    auto world = at->Position();
    // Moves the tip's point up by half the icon's height, scaled by the root: 100 high at a scale
    // of 0.01 gives 0.5.
    world.y += static_cast<float>(icon->Height()) / 2 * rootScale;
    engine::Vector3 screen = world;
    engine::Camera* camera = engine::UICamera::CurrentCamera();
    // Keeps a camera found by layer alive while the raw pointer to it is in use.
    std::shared_ptr<engine::Camera> found;
    if (!camera) {
        found = engine::Camera::FindForLayer(at->Layer());
        camera = found.get();
    }
    if (camera)
        screen = camera->WorldToScreenPoint(world);
    UIItemTip::Show(itemVO->name(), itemVO->desc(), 0, screen.x, screen.y, screen.z, true, nullptr);
}

void CityWhiteMarketItem::StartSpin()
{
    if (auto tween = rotation.Get()) {
        tween->TweenStyle = engine::UITweener::Style::Loop;
        tween->PlayForward();
    }
}

void CityWhiteMarketItem::StopSpin()
{
    if (auto tween = rotation.Get()) {
        tween->TweenStyle = engine::UITweener::Style::Once;
        tween->PlayForward();
    }
}

// The page copies the cell template eight times, and here each copy's references are led to its
// own parts. A new reference field needs a line too, or the copies would go on pointing at the
// template's part.
void CityWhiteMarketItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(itemGroup);
    map.Remap(promo);
    map.Remap(icoPromo);
    map.Remap(lblPromo);
    map.Remap(icoItem);
    map.Remap(number);
    map.Remap(lblNumber);
    map.Remap(spNumberBG);
    map.Remap(bg);
    map.Remap(icoQuality);
    map.Remap(btnGoldGroup);
    map.Remap(icoGold);
    map.Remap(lblPrice);
    map.Remap(lblResPrice);
    map.Remap(btnExchangeGroup);
    map.Remap(icoRes);
    map.Remap(lblResCount);
    map.Remap(goSold);
    map.Remap(lblSold);
    map.Remap(btnExchange);
    map.Remap(rotation);
}
