/*
 * Feeds the chest list and sends a chest to the target player. SetData stores the gifts and
 * reloads; the list then asks back for row count, heights and rows. A row's button arrives at
 * OnClickGrantGift, which blocks further grants until the answer brings fresh gifts.
 */
#include "game/war/ThroneTitleInfoGift.h"
#include "core/records/ZRGameVO.h"
#include "engine/ReferenceMap.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneTitleInfoGiftItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& ThroneTitleInfoGift::Methods() const
{
    using V = ThroneTitleInfoGift;
    // Rows reach this handler by its name, so the text must match the one
    // ThroneTitleInfoGiftItem::OnClickGrant passes.
    static const engine::MethodTable t = engine::MethodTable::Of<V>(Component::Methods(), { { "OnClickGrantGift", &V::OnClickGrantGift } });
    return t;
}

void ThroneTitleInfoGift::Awake()
{
    if (auto list = listView.Get()) {
        list->Init();
        const std::weak_ptr<ThroneTitleInfoGift> me(std::static_pointer_cast<ThroneTitleInfoGift>(shared_from_this()));
        // The height given here is that of a one-line row without a button: 230 + 10 = 240.
        // GetHeight supplies the real one per row.
        list->AskRowsAndHeightsOf(me, static_cast<float>(ThroneTitleInfoGiftItem::Height(0, 0)) + ROW_GAP);
    }
}

void ThroneTitleInfoGift::SetData(int32_t target, const std::vector<ZRClient::ThroneGiftVO>& list)
{
    playerId = target;
    gifts = list;
    // New data also ends a pending grant's block on the buttons.
    isRequesting = false;
    ViewEvents::SetActive(empty, gifts.empty());
    Reload();
    isInit = true;
}

void ThroneTitleInfoGift::OnClickGrantGift(int32_t giftId)
{
    auto throne = ThroneBattleProxy::Instance();
    // One grant at a time, and only for a real target: a playerId of 0 means the gifts are just
    // being viewed.
    if (isRequesting || playerId < 1 || !throne)
        return;
    isRequesting = true;
    // Redraws the rows with isRequesting set, which disables their grant buttons.
    Reload();
    const engine::Weak<ThroneTitleInfoGift> me(std::static_pointer_cast<ThroneTitleInfoGift>(shared_from_this()));
    throne->SendThroneGiftToPlayer(playerId, giftId, 1, [me] {
        auto page = me.Get();
        auto proxy = ThroneBattleProxy::Instance();
        if (!page || page->IsDestroyed() || !proxy)
            return;
        page->gifts = proxy->GetThroneInfoByKid(ZRGameVO::kid).gifts;
        page->isRequesting = false;
        page->Reload();
    });
}

void ThroneTitleInfoGift::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

int ThroneTitleInfoGift::GetTotalNum(ZRListView&) { return static_cast<int>(gifts.size()); }

float ThroneTitleInfoGift::GetHeight(int index)
{
    // An index outside the list counts as no rewards, giving the one-line height.
    const size_t count = index >= 0 && static_cast<size_t>(index) < gifts.size() ? gifts[static_cast<size_t>(index)].items().size() : 0;
    return static_cast<float>(ThroneTitleInfoGiftItem::Height(playerId, count)) + ROW_GAP;
}

std::shared_ptr<IListItem> ThroneTitleInfoGift::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || index >= GetTotalNum(list))
        return nullptr;
    // A row scrolled out of view is reused first; a new one is made from the template only when
    // none is free.
    auto row = std::dynamic_pointer_cast<ThroneTitleInfoGiftItem>(list.DequeueReusableItem(std::string(ThroneTitleInfoGiftItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    row->SetData(std::any(ThroneTitleInfoGiftItem::Row { playerId, gifts[static_cast<size_t>(index)], isRequesting }));
    return row;
}

void ThroneTitleInfoGift::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(empty);
}
