/*
 * Fills the blocks of the purchase views and carries out what their buttons ask. FillBlock writes
 * a pack's name, prices, gold and bonus into a block, leaving the comparison price to
 * SetComparisonPrice, and MakeRewardTiles adds the reward tiles. In the other direction,
 * ButtonName and PackNamed lead from a button to the pack at its index, while BuyPack and
 * OpenPackDetails take a pack wrapped in std::any.
 */
#include "game/purchase/PurchaseBlocks.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/purchase/IapVO.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"

namespace PurchaseBlocks {

std::string BonusText(int32_t iapValue) { return ZR::Translate("common.iap.itembonus", { { "percent", "+" + std::to_string(iapValue) + "%" } }); }

void SetComparisonPrice(const engine::Weak<engine::UILabel>& buyLabel, const std::string& productID, int32_t iapValue, bool hideEmptyLine)
{
    auto label = buyLabel.Get();
    if (!label)
        return;
    label->SetRtlConvert(false);
    auto payment = PaymentProxy::Instance();
    // The bonus is a percentage: a fraction of the price, not a whole-number quotient.
    label->SetText(payment ? payment->originalPriceString(productID, static_cast<float>(iapValue) / 100.f) : std::string());
    auto* parent = label->Object() ? label->Object()->Parent() : nullptr;
    auto line = parent ? parent->Find("black_line") : nullptr;
    if (!line)
        return;
    // Measured after the text is set, since the line follows the width of the new price.
    if (auto sprite = line->GetComponent<engine::UISprite>())
        sprite->SetWidth(label->Width() + 8);
    // Sets both states, so a reused block gets its line back when a price returns. Without the
    // flag the line's state is not touched.
    if (hideEmptyLine)
        line->SetActive(!label->Text().empty());
}

void FillBlock(IAPAdvanceItem& block, ZRClient::IapVO& pack, const BlockFill& how)
{
    ViewEvents::SetText(block.titleLabel, pack.Name());
    if (how.titleSprite)
        if (auto sprite = block.titleSprite.Get(); sprite && block.titleLabel.Get())
            sprite->SetWidth(block.titleLabel.Get()->Width() + 216);
    // The rewards lie one level under the ribbon: a depth of 10 gives 10, 9 and 10.
    if (how.depth) {
        if (auto p = block.ribbenPanel.Get())
            p->SetDepth(*how.depth);
        if (auto p = block.rewardPanel.Get())
            p->SetDepth(*how.depth - 1);
        if (auto p = block.onlyPanel.Get())
            p->SetDepth(*how.depth);
    }
    const std::string productID = PaymentProxy::getPrefabProductID(pack);
    const int32_t v = pack.IapGDS().iap_value;
    SetComparisonPrice(block.buyLabel, productID, v, how.hideEmptyLine);
    ViewEvents::SetText(block.moreLabel, ZR::Translate("common.more"));
    ViewEvents::SetText(block.priceLabel, PaymentProxy::localizedPriceString(productID));
    ViewEvents::SetText(block.goldLabel, ExtraMethods::FormatWithComma(pack.Gold()));
    ViewEvents::SetText(block.extraRewardLabel, BonusText(v));
}


void BuyPack(const std::any& pack)
{
    // The pointer form of any_cast gives null for another held type instead of throwing, so a
    // wrong or empty argument buys nothing.
    const auto* p = std::any_cast<ZRClient::IapPtr>(&pack);
    auto payment = PaymentProxy::Instance();
    if (!p || !*p || !payment)
        return;
    payment->BuyProductID(PaymentProxy::getPrefabProductID(**p), (*p)->IapId(), *p);
}

void OpenPackDetails(const std::any& pack)
{
    const auto* p = std::any_cast<ZRClient::IapPtr>(&pack);
    if (!p || !*p)
        return;
    ZRFrameManager::Open(WindowID::IAPREWARDVIEW_DIALOG, ContentID::IAPREWARDVIEW_CONTENT, *p, WindowStyle::TRANSFORM_BIG_WINDOW);
}

void MakeRewardTiles(IAPAdvanceItem& block, const IAPRewardItem* tileTemplate, size_t count)
{
    // A block keeps its first tiles: a later call, even with another count, changes nothing.
    if (!block.rewards.empty())
        return;
    auto grid = block.rewardGrid.Get();
    if (!grid || !grid->ObjectPtr() || !tileTemplate || !tileTemplate->Object())
        return;
    for (size_t i = 0; i < count; ++i) {
        auto copy = engine::SceneObject::Instantiate(*tileTemplate->Object(), grid->ObjectPtr());
        copy->SetName(std::to_string(i));
        copy->ResetTransform();
        copy->SetActive(true);
        block.rewards.push_back(copy->GetComponent<IAPRewardItem>());
    }
    // Laid out once, after the last tile is in place.
    grid->Reposition();
}

std::string ButtonName(const std::any& button)
{
    if (const auto* o = std::any_cast<std::shared_ptr<engine::SceneObject>>(&button); o && *o)
        return (*o)->Name();
    return {};
}

std::shared_ptr<ZRClient::IapVO> PackNamed(std::span<const std::shared_ptr<ZRClient::IapVO>> page, const std::string& name)
{
    const auto index = ParseIdText<int32_t>(name);
    // The name "2" picks page[2]. The sign is tested before the cast to an unsigned index, and a
    // name that is no number within the page gives null.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= page.size())
        return nullptr;
    return page[static_cast<size_t>(*index)];
}

void SendPackUp(engine::Component& row, const std::shared_ptr<ZRClient::IapVO>& pack, const std::string& message)
{
    // Without an object or a pack nothing is sent, so a receiver gets no null pack from here.
    if (auto* o = row.Object(); o && pack)
        o->SendMessageUpwards(message, pack);
}

}
