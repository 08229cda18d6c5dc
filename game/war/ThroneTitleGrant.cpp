/*
 * Feeds the list of titles to grant and sends the grant for one player. SetData stores player and
 * titles, UpdateTitle picks the title he holds and starts a one-second timer, and the list asks
 * for its rows through GetTotalNum and ItemForRowAtIndexPath. A row's click arrives in
 * OnClickGrantTitle, which blocks further grants until one of the two reply callbacks clears
 * isRequestIng.
 */
#include "game/war/ThroneTitleGrant.h"
#include "core/records/ZRGameVO.h"
#include "engine/ReferenceMap.h"
#include "game/player/PlayerVO.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneTitleGrantItem.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

const engine::MethodTable& ThroneTitleGrant::Methods() const
{
    using V = ThroneTitleGrant;
    static const engine::MethodTable t = engine::MethodTable::Of<V>(
        Component::Methods(), { { "UpdateTimeForTitle", &V::UpdateTimeForTitle }, { "OnClickGrantTitle", &V::OnClickGrantTitle } });
    return t;
}

void ThroneTitleGrant::Awake()
{
    if (auto list = listView.Get()) {
        list->Init();
        list->AskRowsOf(std::weak_ptr<ThroneTitleGrant>(std::static_pointer_cast<ThroneTitleGrant>(shared_from_this())));
    }
}

void ThroneTitleGrant::SetData(const std::shared_ptr<ZRClient::PlayerVO>& target, const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& list)
{
    isRequestIng = false;
    player = target;
    titles = list;
    UpdateTitle();
    Reload();
}

void ThroneTitleGrant::UpdateTitle()
{
    playerTitle = nullptr;
    if (player) {
        const auto held = std::find_if(titles.begin(), titles.end(), [&](const auto& t) { return t && t->playerId == player->id && t->LeftTime() > 0; });
        if (held != titles.end())
            playerTitle = *held;
    }
    // UpdateTitle runs again after SetData and after a successful grant; cancelling first keeps a
    // single timer going.
    if (IsInvoking("UpdateTimeForTitle"))
        CancelInvoke("UpdateTimeForTitle");
    InvokeRepeating("UpdateTimeForTitle", 1, 1);
}

void ThroneTitleGrant::UpdateTimeForTitle()
{
    // Nothing happens while the held title has zero or more time left. Below zero, or when no held
    // title was found, the tick sets the player's title to -1, stops the timer and redraws the
    // rows.
    if (playerTitle && playerTitle->LeftTime() >= 0)
        return;
    if (player)
        player->title = -1;
    CancelInvoke("UpdateTimeForTitle");
    Reload();
}

void ThroneTitleGrant::OnClickGrantTitle(int32_t titleType)
{
    auto throne = ThroneBattleProxy::Instance();
    if (isRequestIng || !player || !throne)
        return;
    // Set before the call goes out, so that a reply clears it afterwards and a second click in
    // between is turned away.
    isRequestIng = true;
    Reload();
    // The callbacks hold the page weakly: a reply may come after it is closed, and then does
    // nothing.
    const engine::Weak<ThroneTitleGrant> me(std::static_pointer_cast<ThroneTitleGrant>(shared_from_this()));
    throne->GrantTitleToPlayer(
        player->id, titleType,
        [me, titleType] {
            auto page = me.Get();
            if (!page || page->IsDestroyed())
                return;
            if (page->player)
                page->player->title = titleType;
            page->isRequestIng = false;
            page->UpdateTitle();
            page->Reload();
        },
        [me] {
            // Refused: nothing changed, and every button may be pressed again.
            auto page = me.Get();
            if (!page || page->IsDestroyed())
                return;
            page->isRequestIng = false;
            page->Reload();
        });
}

void ThroneTitleGrant::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

int ThroneTitleGrant::GetTotalNum(ZRListView&) { return static_cast<int>(titles.size()); }

std::shared_ptr<IListItem> ThroneTitleGrant::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || index >= GetTotalNum(list))
        return nullptr;
    auto row = std::dynamic_pointer_cast<ThroneTitleGrantItem>(list.DequeueReusableItem(std::string(ThroneTitleGrantItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    // The row gets a copy of isRequestIng, which is why a change of the flag on this page is
    // followed by Reload.
    row->SetData(std::any(ThroneTitleGrantItem::Row { titles[static_cast<size_t>(index)], player, isRequestIng }));
    return row;
}

void ThroneTitleGrant::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
}
