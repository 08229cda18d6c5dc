/*
 * Shows one page of packs in one of three layouts: a large picture pack, a set of advance blocks
 * or a set of plain gold blocks. initData picks the layout, hides the other two and fills the
 * blocks; the first two layouts also start a one-second countdown. Tiles show a pack's optional
 * rewards first and its fixed gifts after them, and the option button steps through the choices.
 * Clicks come up from the blocks by name, are matched to a pack of this page and go on to the
 * dialog.
 */
#include "game/purchase/IAPItem.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include <algorithm>

namespace {

// Accepts a handle to a scene object or to a component; for a component it switches the object the
// component sits on. An expired handle is ignored.
template <typename T>
void Show(const engine::Weak<T>& w, bool on)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
        if (auto o = w.Get())
            o->SetActive(on);
    } else if (auto c = w.Get(); c && c->Object()) {
        c->Object()->SetActive(on);
    }
}

// The option and more buttons have no handles of their own and are reached as the parents of their
// labels. The result is a plain pointer that owns nothing, so use it at once and do not store it.
engine::SceneObject* ParentOf(const engine::Weak<engine::UILabel>& label)
{
    auto l = label.Get();
    return l && l->Object() ? l->Object()->Parent() : nullptr;
}

void MoveX(engine::SceneObject* o, float x)
{
    if (!o)
        return;
    auto p = o->LocalPosition();
    o->SetLocalPosition({ x, p.y, p.z });
}

}

// refreshToNextHourTime has to be in this table because the repeating timer calls it by name; the
// three click names are those the blocks send.
const engine::MethodTable& IAPItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<IAPItem>(ViewListItem::Methods(),
        { { "refreshToNextHourTime", &IAPItem::refreshToNextHourTime }, { "OnClickItemPaymentBuy", &IAPItem::OnClickItemPaymentBuy },
            { "OnClickItemPaymentMore", &IAPItem::OnClickItemPaymentMore }, { "OnClickItemPaymentOption", &IAPItem::OnClickItemPaymentOption } });
    return t;
}

void IAPItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
}

void IAPItem::initData(const IAPItemData& page, int depth, int32_t viewType)
{
    // Without the payment proxy nothing is stored or switched, so the row keeps its former page.
    if (!PaymentProxy::Instance())
        return;
    itemData = page;
    type = viewType;
    const auto& packs = itemData.voList;
    // Tested before the page's own type, so a special page takes this layout whatever
    // itemData.type says.
    if (SpecialPage()) {
        Show(specialGO, true);
        Show(advanceGO, false);
        Show(normalGO, false);
        auto block = specialItem.Get();
        if (!block || packs.empty() || !packs[0])
            return;
        auto& pack = *packs[0];
        if (auto pic = block->picTexture.Get())
            m_picture.Show(ObjectPtr(), pic, PaymentProxy::getIapPic(type, packs[0]));
        Show(specialItem, true);
        setIAPAdvanceItem(pack, *block, depth);
        const int32_t left = pack.LimitLeft();
        // The badge appears only with a positive number of purchases left: 1 gives the "only once"
        // text, 3 gives the text with the number 3.
        Show(block->onlyoneObj, left > 0);
        if (left > 0)
            if (auto label = block->onlyone.Get()) {
                label->SetText(left == 1 ? ZR::Translate("common.onlyonce") : ZR::Translate("common.limited.left", { { "num", std::to_string(left) } }));
                // Has to follow SetText, because the background takes the label's new width plus
                // 80.
                if (auto bg = block->onlyoneBg.Get())
                    bg->SetWidth(label->Width() + 80);
            }
        Show(block->freshObj, true);
        Show(block->goldLabel, true);
        Show(block->goldIcon, true);
        Show(block->payBuilderObj, false);
        if (auto d = block->desc.Get())
            d->SetText(pack.Desc());
        StartCountdown();
        return;
    }
    if (itemData.type == 2) {
        Show(specialGO, false);
        Show(advanceGO, true);
        Show(normalGO, false);
        const size_t shown = std::min(ADVANCE_BLOCKS, packs.size());
        for (size_t i = 0; i < advanceItems.size(); ++i) {
            auto block = advanceItems[i].Get();
            if (!block)
                continue;
            // A block is shown only if the page has a pack at its index; blocks beyond the limit
            // or facing a null entry are hidden, since they may still be visible from an earlier
            // page.
            const bool on = i < shown && packs[i];
            Show(advanceItems[i], on);
            if (on)
                setIAPAdvanceItem(*packs[i], *block, depth);
        }
        StartCountdown();
        return;
    }
    // No countdown is started for this layout. One still running from an earlier page does no
    // harm, because refreshToNextHourTime finds no pack here and returns.
    Show(specialGO, false);
    Show(advanceGO, false);
    Show(normalGO, true);
    const size_t shown = std::min(NORMAL_BLOCKS, packs.size());
    for (size_t i = 0; i < normalItems.size(); ++i) {
        auto block = normalItems[i].Get();
        if (!block)
            continue;
        const bool on = i < shown && packs[i];
        Show(normalItems[i], on);
        // Block i takes the gold pictures at the same index; if there are none, a null pointer is
        // passed and the picture step is skipped.
        if (on)
            setIAPNormalItem(*packs[i], *block, i < iapGolds.size() ? iapGolds[i].Get().get() : nullptr);
    }
}

// Filling the row again must not stack a second timer on the first. The zero delay writes the
// first time without waiting a full second.
void IAPItem::StartCountdown()
{
    if (!IsInvoking("refreshToNextHourTime"))
        InvokeRepeating("refreshToNextHourTime", 0, 1);
}

void IAPItem::setIAPAdvanceItem(ZRClient::IapVO& pack, IAPAdvanceItem& block, int depth)
{
    PurchaseBlocks::FillBlock(block, pack, { .titleSprite = true, .depth = depth, .hideEmptyLine = true });
    // Comes after the general fill; it places the buttons and also fills the reward tiles, which
    // is why there is no separate call for them.
    setOptions(pack, block);
}

void IAPItem::setIAPNormalItem(ZRClient::IapVO& pack, IAPNormalItem& block, IAPGold* gold)
{
    if (gold)
        setGoldIcoSpriteName(*gold, pack.Gold());
    if (auto n = block.name.Get())
        n->SetText(ExtraMethods::FormatWithComma(pack.Gold()));
    if (auto p = block.price.Get())
        p->SetText(PaymentProxy::localizedPriceString(PaymentProxy::getPrefabProductID(pack)));
}

// Maps a gold amount to a picture, small to large, with one scale for four pictures and another
// that runs up to index 5. An amount of 3000 gives 1 with four pictures and 3 otherwise; 10001
// gives 3 or 5. Limits are inclusive, so 500 still gives 0. For any other number of pictures,
// SetGold holds the index within range.
int32_t IAPItem::GoldPictureIndex(int32_t amount, size_t pictures)
{
    const bool four = pictures == 4;
    if (amount <= 500)
        return 0;
    if (amount <= 1000)
        return four ? 0 : 1;
    if (amount <= 2000)
        return four ? 1 : 2;
    if (amount <= 4000)
        return four ? 1 : 3;
    if (amount <= 5000)
        return four ? 2 : 3;
    if (amount <= 10000)
        return four ? 2 : 4;
    return four ? 3 : 5;
}

void IAPItem::setGoldIcoSpriteName(IAPGold& gold, int32_t amount) { gold.SetGold(GoldPictureIndex(amount, gold.golds.size())); }

// Used both for the first fill and after a change of option, so it sets everything that depends on
// the chosen option, the tiles included.
void IAPItem::setOptions(ZRClient::IapVO& pack, IAPAdvanceItem& block)
{
    auto* optionButton = ParentOf(block.optionLabel);
    auto* moreButton = ParentOf(block.moreLabel);
    const bool wide = PicturePage();
    // A pack without a group has no options: the option button goes, and the more button moves
    // left to the place used when it stands alone.
    if (pack.GroupID() < 1) {
        if (optionButton && optionButton->ActiveSelf())
            optionButton->SetActive(false);
        MoveX(moreButton, wide ? 791.f : 249.f);
    } else {
        // The index counts from 0 and the text from 1, so index 1 of three options reads "2/3".
        // Without a group list the total reads 0.
        const size_t options = pack.Groups() ? pack.Groups()->size() : 0;
        if (auto label = block.optionLabel.Get())
            label->SetText(ZR::Translate("iap.optional.pack") + " " + std::to_string(pack.GroupIndex() + 1) + "/" + std::to_string(options));
        if (optionButton)
            optionButton->SetActive(true);
        MoveX(moreButton, wide ? 906.7f : 356.f);
    }
    setRewardItems(pack, block);
}

// Optional rewards take the first tiles and gifts fill the rest. With two options, five gifts and
// four tiles, tiles 0 and 1 show the options and tiles 2 and 3 show gifts 0 and 1. With a single
// gift instead, tile 2 shows it and tile 3 is hidden.
void IAPItem::setRewardItems(ZRClient::IapVO& pack, IAPAdvanceItem& block)
{
    PurchaseBlocks::MakeRewardTiles(block, tempItem.Get().get(), REWARD_TILES);
    // Stays empty for a pack without a group, which makes the option count 0 and lets the gifts
    // start at tile 0. It is kept for the whole function because the tiles are filled from views
    // into it.
    std::optional<RewardList> options;
    if (pack.GroupID() > 0)
        options = pack.RewardChoose();
    const int optionTotal = options ? static_cast<int>(options->size()) : 0;
    const int tiles = static_cast<int>(block.rewards.size());
    // Limited by the number of tiles made as well, so the loop below cannot run past the block's
    // list.
    const int c = std::min({ static_cast<int>(REWARD_TILES), optionTotal, tiles });
    for (int i = 0; i < c; ++i)
        setRewardItem(i, c, (*options)[static_cast<size_t>(i)], block.rewards[static_cast<size_t>(i)].Get().get(), true);
    const auto& gifts = pack.gifts();
    const int a = std::min(static_cast<int>(REWARD_TILES), static_cast<int>(gifts.size()) + optionTotal);
    for (int i = c; i < tiles; ++i) {
        auto* tile = block.rewards[static_cast<size_t>(i)].Get().get();
        // Gifts are counted from their own start, so the first tile after the options shows gift
        // 0.
        const size_t k = static_cast<size_t>(i - c);
        if (i < a && k < gifts.size())
            setRewardItem(i, a, gifts[k], tile, false);
        else
            setRewardItem(i, 0, {}, tile, false);
    }
}

// An index at or above count hides the tile and leaves the reward unread; callers use a count of 0
// with an empty reward to clear a tile.
void IAPItem::setRewardItem(int index, int count, std::span<const int32_t> reward, IAPRewardItem* tile, bool isOption)
{
    if (!tile || !tile->Object())
        return;
    if (index >= count) {
        tile->Object()->SetActive(false);
        return;
    }
    tile->Object()->SetActive(true);
    tile->setItem(reward, index, isOption);
}

// Runs once a second while the timer is active and writes the time left into the layout on show.
void IAPItem::refreshToNextHourTime()
{
    const bool special = SpecialPage();
    // Only the special and advance layouts have a countdown, and both take it from the page's
    // first pack.
    const auto pack = special || itemData.type == 2 ? CurrentPack() : nullptr;
    if (!pack)
        return;
    const int32_t t = PaymentProxy::toNextTime(pack->IapGDS());
    const std::string text = Formatter::FormatTime(t, false);
    if (special) {
        if (auto block = specialItem.Get())
            if (auto label = block->timeLabel.Get())
                label->SetText(text);
    } else {
        // All visible blocks get the same text, since the time is worked out once per page and not
        // per pack.
        for (const auto& weak : advanceItems)
            if (auto block = weak.Get(); block && block->Object() && block->Object()->ActiveSelf())
                if (auto label = block->timeLabel.Get())
                    label->SetText(text);
    }
    if (m_listRefresh.Due(t <= 1, engine::Time::RealtimeSinceStartup()))
        if (auto* o = Object())
            o->SendMessageUpwards("delayTimeRefreshIapList");
}

// Looks the first pack up again by its id, in the main list and then in the function list, and
// falls back to the page's own copy if neither has it. An empty page or a null first entry gives
// null.
ZRClient::IapPtr IAPItem::CurrentPack() const
{
    const auto& packs = itemData.voList;
    if (packs.empty() || !packs[0])
        return nullptr;
    // A list that came since the page was built holds the pack anew, with its new end.
    if (auto payment = PaymentProxy::Instance())
        for (const auto* list : { &payment->iapList, &payment->iapFunctionList })
            for (const auto& pack : *list)
                if (pack && pack->Id() == packs[0]->Id())
                    return pack;
    return packs[0];
}

ZRClient::IapPtr IAPItem::getIapVO(const std::string& name) const
{
    const auto& packs = itemData.voList;
    // A picture page shows a single pack, so the button's name is not consulted; on other pages
    // the name selects the pack.
    if (PicturePage())
        return packs.empty() ? nullptr : packs[0];
    return PurchaseBlocks::PackNamed(packs, name);
}

void IAPItem::OnClickItemPaymentBuy(std::any button) { PurchaseBlocks::SendPackUp(*this, getIapVO(PurchaseBlocks::ButtonName(button)), "OnClickPaymentBuy"); }

void IAPItem::OnClickItemPaymentMore(std::any button) { PurchaseBlocks::SendPackUp(*this, getIapVO(PurchaseBlocks::ButtonName(button)), "OnClickPaymentMore"); }

// Moves the pack to its next option and redraws the block that was clicked. Packs without a group
// or with an empty group list are left alone, so there is at least one option beyond this check.
void IAPItem::OnClickItemPaymentOption(std::any button)
{
    const std::string name = PurchaseBlocks::ButtonName(button);
    auto pack = getIapVO(name);
    if (!pack || pack->GroupID() < 1 || !pack->Groups() || pack->Groups()->empty())
        return;
    const int32_t options = static_cast<int32_t>(pack->Groups()->size());
    int32_t next = pack->GroupIndex() + 1;
    // Wraps round: with three options, index 2 goes to 3 and then back to 0. A single option stays
    // at 0.
    if (next >= options)
        next = 0;
    // The choice is kept on the shared pack and not in the row, so it has to be stored before
    // setOptions reads it back for the label and the tiles.
    pack->GroupIndex(next);
    IAPAdvanceItem* block = nullptr;
    if (PicturePage()) {
        block = specialItem.Get().get();
    } else if (itemData.type == 2) {
        // The object's name is the block's index as text. A name that does not parse or lies out
        // of range leaves block null, and nothing is redrawn.
        const auto index = ParseIdText<int32_t>(name);
        if (index && *index >= 0 && static_cast<size_t>(*index) < advanceItems.size())
            block = advanceItems[static_cast<size_t>(*index)].Get().get();
    }
    // Redraws the option label, the buttons and the tiles; the title and the prices are not filled
    // again.
    if (block)
        setOptions(*pack, *block);
}

void IAPItem::OnDestroy()
{
    // The timer is stopped and the picture released before the base class clears up, so no tick
    // reaches a row that is half destroyed.
    CancelInvoke();
    m_picture.Release();
    ViewListItem::OnDestroy();
}

// The block lists are remapped entry by entry, which keeps their order; clicks, packs and gold
// pictures are all matched by that index.
void IAPItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(specialGO);
    map.Remap(advanceGO);
    map.Remap(normalGO);
    map.Remap(indicator);
    map.Remap(tempItem);
    map.Remap(specialItem);
    for (auto& w : advanceItems)
        map.Remap(w);
    for (auto& w : normalItems)
        map.Remap(w);
    for (auto& w : iapGolds)
        map.Remap(w);
}
