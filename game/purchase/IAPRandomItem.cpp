/*
 * Shows one random pack and passes its button taps up the object hierarchy as messages. The list
 * callbacks are wired in Awake, initData fills the block, and setIAPAdvanceItem stores the pack
 * and reloads the list, which then asks getTotal for the rows and GetItems for their content. Both
 * read iapVO, while the buttons take the pack from itemData. The countdown text comes from a
 * static of IAPRandomView, which must write it before calling refreshToNextHourTime here.
 */
#include "game/purchase/IAPRandomItem.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/purchase/IAPRandomGridItem.h"
#include "game/purchase/IAPRandomView.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/PurchaseBlocks.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace {

constexpr int32_t RANDOM_PAGE = 99;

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

// "common.onlyonce" a word a line.
std::string Stacked(const std::string& text)
{
    // Text such as "only once" becomes "only", a line break and " once": the space is kept at the
    // start of the new line.
    std::string out;
    for (char c : text)
        out += c == ' ' ? std::string("\n ") : std::string(1, c);
    return out;
}

}

const engine::MethodTable& IAPRandomItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<IAPRandomItem>(ViewListItem::Methods(),
        { { "refreshToNextHourTime", &IAPRandomItem::refreshToNextHourTime }, { "OnClickItemPaymentBuy", &IAPRandomItem::OnClickItemPaymentBuy },
            { "OnClickItemPaymentMore", &IAPRandomItem::OnClickItemPaymentMore },
            { "OnClickItemPaymentRefresh", &IAPRandomItem::OnClickItemPaymentRefresh }, { "OnClickRefresh", &IAPRandomItem::OnClickRefresh } });
    return t;
}

void IAPRandomItem::Awake()
{
    ViewListItem::Awake();
    if (auto label = RefreshLabel.Get())
        label->SetText(ZR::Translate("common.refresh_now"));
    auto list = zrList.Get();
    if (!list)
        return;
    // The list keeps these callbacks, so they hold the item weakly; a strong pointer in them could
    // keep the item alive through its own list. Once the item is gone the list gets zero rows.
    const std::weak_ptr<IAPRandomItem> weak(std::static_pointer_cast<IAPRandomItem>(shared_from_this()));
    list->numOfRows = [weak](ZRListView& l) {
        auto self = weak.lock();
        return self ? self->getTotal(l) : 0;
    };
    list->itemForRowAtIndexPath = [weak](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto self = weak.lock();
        return self ? self->GetItems(l, index) : nullptr;
    };
}

void IAPRandomItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
}

void IAPRandomItem::initData(const IAPItemData& page)
{
    // A page of another type leaves the block and its stored pack as they were.
    if (page.type != RANDOM_PAGE)
        return;
    itemData = page;
    Show(specialGO, true);
    auto block = specialItem.Get();
    if (itemData.voList.empty() || !itemData.voList[0] || !block)
        return;
    // The drawn pack's large picture, as a featured pack's row shows it.
    if (auto pic = block->picTexture.Get())
        m_picture.Show(ObjectPtr(), pic, PaymentProxy::getIapPic(RANDOM_PAGE, itemData.voList[0]));
    Show(specialItem, true);
    setIAPAdvanceItem(*itemData.voList[0], *block);
    Show(block->onlyoneObj, true);
    // The badge is measured only while it is visible through all its parents, so specialGO, the
    // block and onlyoneObj have to be switched on before this test.
    if (auto label = block->onlyone.Get(); label && label->Object() && label->Object()->ActiveInHierarchy()) {
        label->SetText(Stacked(ZR::Translate("common.onlyonce")));
        // Read after SetText so that the width is that of the new text; a label 140 wide gets a
        // background of 200.
        if (auto bg = block->onlyoneBg.Get())
            bg->SetWidth(label->Width() + 60);
    }
}

void IAPRandomItem::setIAPAdvanceItem(ZRClient::IapVO& pack, IAPSpecialItem& block)
{
    // Set before ReloadData, since the list's callbacks read iapVO rather than itemData.
    iapVO = itemData.voList.empty() ? nullptr : itemData.voList[0];
    PurchaseBlocks::FillBlock(block, pack, { .titleSprite = true, .depth = std::nullopt, .hideEmptyLine = false });
    if (auto list = zrList.Get())
        list->ReloadData();
}

int IAPRandomItem::getTotal(ZRListView&)
{
    if (!iapVO)
        return 0;
    const size_t gifts = iapVO->gifts().size();
    // Rounds up to whole rows: seven gifts give (7 + 2) / 3 = 3 rows, and none give 0.
    return static_cast<int>((gifts + PER_ROW - 1) / PER_ROW);
}

std::shared_ptr<IListItem> IAPRandomItem::GetItems(ZRListView& list, int index)
{
    auto tmpl = itemTemplate.Get();
    if (!tmpl)
        return nullptr;
    std::shared_ptr<IListItem> row = list.DequeueReusableItem(std::string(IAPRandomGridItem::TYPE_NAME));
    // Only a row made from the template needs initUI; a recycled one has had it.
    if (!row) {
        row = list.CreateNewItem(std::static_pointer_cast<IListItem>(tmpl));
        if (auto created = std::dynamic_pointer_cast<ViewListItem>(row))
            created->initUI();
    }
    auto grid = std::dynamic_pointer_cast<IAPRandomGridItem>(row);
    if (!grid || !iapVO || index < 0)
        return row;
    const auto& gifts = iapVO->gifts();
    std::vector<std::vector<int32_t>> rewards;
    // Row 2 of seven gifts starts at k = 6 and stops at the end of the list, so it gets a single
    // reward.
    for (size_t k = PER_ROW * static_cast<size_t>(index); k < gifts.size() && k < PER_ROW * (static_cast<size_t>(index) + 1); ++k)
        rewards.push_back(gifts[k]);
    grid->SetData(rewards);
    return row;
}

void IAPRandomItem::refreshToNextHourTime()
{
    auto go = specialGO.Get();
    auto block = specialItem.Get();
    if (!go || !go->ActiveInHierarchy() || !block)
        return;
    if (auto label = block->timeLabel.Get())
        label->SetText(Formatter::FormatTime(IAPRandomView::refreshIapTime, false));
}

ZRClient::IapPtr IAPRandomItem::getIapVO(const std::string&) const { return itemData.voList.empty() ? nullptr : itemData.voList[0]; }

void IAPRandomItem::OnClickItemPaymentBuy(std::any)
{
    auto pack = getIapVO({});
    if (auto* o = Object(); o && pack)
        o->SendMessageUpwards("OnClickPaymentBuy", pack);
}

void IAPRandomItem::OnClickItemPaymentMore(std::any)
{
    auto pack = getIapVO({});
    if (auto* o = Object(); o && pack)
        o->SendMessageUpwards("OnClickPaymentMore", pack);
}

void IAPRandomItem::OnClickItemPaymentRefresh(std::any button)
{
    const auto* b = std::any_cast<std::shared_ptr<engine::SceneObject>>(&button);
    if (!b || !*b)
        return;
    // Unlike buy and more, this is sent even without a pack; IAPRandomView ignores the argument
    // and asks for the list again.
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickPaymentRefresh", getIapVO({}));
}

void IAPRandomItem::OnClickRefresh()
{
    auto label = RefreshLabel.Get();
    auto* parent = label && label->Object() ? label->Object()->Parent() : nullptr;
    // Without a parent an empty any is passed, the cast in OnClickItemPaymentRefresh yields null
    // and nothing is sent.
    OnClickItemPaymentRefresh(parent ? std::any(parent->shared_from_this()) : std::any());
}

void IAPRandomItem::OnDestroy()
{
    m_picture.Release();
    ViewListItem::OnDestroy();
}

void IAPRandomItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(specialGO);
    map.Remap(RefreshLabel);
    map.Remap(specialItem);
    map.Remap(zrList);
    map.Remap(itemTemplate);
}
