/*
 * Fills the king page from the throne model and serves its title list row by row. Awake makes the
 * page the list's row source; SetData stores the titles, takes the king from ThroneBattleProxy,
 * then reloads the list. The portrait arrives through a callback, and m_avatarNumber decides
 * whether it is still wanted. LateUpdate keeps the portrait's render queue above the king's panel.
 * Taps on the king and on a slot both end in ShowHolder.
 */
#include "game/war/ThroneTitleInfoKing.h"
#include "content/bundles/Bundles.h"
#include "core/records/ZRGameVO.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/ServerProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleIco.h"
#include "game/war/ThroneTitleInfoItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>

const engine::MethodTable& ThroneTitleInfoKing::Methods() const
{
    using V = ThroneTitleInfoKing;
    // Callers reach these methods by string: the king's button is built with "OnClickKing", and
    // ThroneTitleInfoPlayer::OnClick asks for "OnClickTitle". A rename has to change both ends.
    static const engine::MethodTable t
        = engine::MethodTable::Of<V>(Component::Methods(), { { "OnClickKing", &V::OnClickKing }, { "OnClickTitle", &V::OnClickTitle } });
    return t;
}

void ThroneTitleInfoKing::Awake()
{
    if (auto panel = buffPanel.Get(); panel && panel->Object())
        panel->Object()->SetActive(false);
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak pointer, so it does not keep the page alive.
        list->AskRowsOf(std::weak_ptr<ThroneTitleInfoKing>(std::static_pointer_cast<ThroneTitleInfoKing>(shared_from_this())));
    }
}

void ThroneTitleInfoKing::SetData(const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& list)
{
    // Copies the pointers, not the records: a title that a slot clears when it runs out is cleared
    // in this list too.
    titles = list;
    if (auto b = badge.Get())
        b->SetThroneTitle(ThroneBattleProxy::KING_TITLE);
    auto throne = ThroneBattleProxy::Instance();
    // Null without a proxy or a king; both cases blank the labels and drop the portrait below.
    king = throne ? throne->kingTitle : nullptr;
    if (king) {
        auto servers = ServerProxy::Instance();
        const auto server = servers ? servers->GetCurrentServerVO() : nullptr;
        ViewEvents::SetText(lblKingdom, ZR::Translate("chat.tab.kingdom") + ": " + (server ? std::to_string(server->world_id) : std::string()));
        ViewEvents::SetText(lblKingName, Utils::AddBrackets(king->allianceTag, king->playerName));
        LoadAvatar(king->avatar);
    } else {
        ViewEvents::SetText(lblKingdom, "");
        ViewEvents::SetText(lblKingName, "");
        ReleaseAvatar();
    }
    // The reload comes after titles is set, because the row callbacks read it.
    if (auto l = listView.Get())
        l->ReloadData();
    isInit = true;
}

void ThroneTitleInfoKing::LoadAvatar(int32_t number)
{
    // The same king again (a refresh): his portrait stays.
    if (number == m_avatarNumber)
        return;
    // Must run before the new number is stored: ReleaseAvatar builds the unload key from the old
    // number and then resets it to -1.
    ReleaseAvatar();
    m_avatarNumber = number;
    auto picture = avatar.Get();
    if (!picture)
        return;
    const engine::Weak<ThroneTitleInfoKing> me(std::static_pointer_cast<ThroneTitleInfoKing>(shared_from_this()));
    PlayerProxy::LoadHeroAvatarAnimated(number, avatarIndicator.Get(), picture, AVATAR_AT, AVATAR_SCALE,
        [me, number](const std::shared_ptr<engine::SceneObject>& loaded) {
            auto page = me.Get();
            // Turns away a late result. If the king changes from portrait 5 to 7 while 5 is
            // loading, the member holds 7 when 5 arrives, so 5 is destroyed instead of shown.
            if (!page || page->IsDestroyed() || page->m_avatarNumber != number) {
                engine::SceneObject::DestroyImmediate(loaded);
                return;
            }
            page->animation = loaded;
            // The new object's materials have no queue from this page yet; without the reset an
            // unchanged panel queue would make LateUpdate skip them.
            page->avatarRenderQueue = 0;
        },
        std::string(AVATAR_INDICATOR), std::string(AVATAR_LAYER));
}

void ThroneTitleInfoKing::ReleaseAvatar()
{
    // Nothing was asked for, so calling this repeatedly does no harm.
    if (m_avatarNumber < 0)
        return;
    if (auto picture = avatar.Get(); picture && picture->Object())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(std::string(PlayerProxy::ANIMATED_AVATAR_KEY_PREFIX) + std::to_string(m_avatarNumber),
            typeid(engine::Template), ZR::AssetBundles::AssetOwner(picture->Object()->ParentPtr()));
    if (auto old = animation.Get())
        engine::SceneObject::DestroyImmediate(old);
    animation = {};
    // Also makes a load still running fail the number check in its callback.
    m_avatarNumber = -1;
}

void ThroneTitleInfoKing::LateUpdate()
{
    auto shown = animation.Get();
    auto panel = kingPanel.Get();
    // Runs on, past this point, only for a new portrait or when the panel's starting queue has
    // moved.
    if (!shown || !panel || panel->StartingRenderQueue() == avatarRenderQueue)
        return;
    const int32_t start = panel->StartingRenderQueue();
    auto picture = avatar.Get();
    const int32_t depth = picture ? picture->Depth() : 0;
    for (const auto& renderer : shown->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->SharedMaterials())
            if (material)
                material->SetRenderQueue(start + depth + 1);
    avatarRenderQueue = start;
}

void ThroneTitleInfoKing::OnDestroy()
{
    ReleaseAvatar();
    Component::OnDestroy();
}

int ThroneTitleInfoKing::GetTotalNum(ZRListView&)
{
    // Rounds up so that a part-filled row counts: 16 titles give 2 rows, 9 give (9 + 7) / 8 = 2,
    // none give 0.
    return static_cast<int>((titles.size() + TITLES_A_ROW - 1) / TITLES_A_ROW);
}

std::shared_ptr<IListItem> ThroneTitleInfoKing::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || index >= GetTotalNum(list))
        return nullptr;
    // A spare row is reused first; the template is cloned only when the list has none to give.
    auto row = std::dynamic_pointer_cast<ThroneTitleInfoItem>(list.DequeueReusableItem(std::string(ThroneTitleInfoItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    ThroneTitleInfoItem::Row data;
    data.index = index;
    const size_t first = static_cast<size_t>(index) * TITLES_A_ROW;
    // The last row may be short: with 12 titles, row 1 takes 8 to 11. The index check above keeps
    // first below the size, so both iterators stay in range.
    const size_t end = std::min(titles.size(), first + TITLES_A_ROW);
    data.titles.assign(titles.begin() + static_cast<std::ptrdiff_t>(first), titles.begin() + static_cast<std::ptrdiff_t>(end));
    row->SetData(std::any(std::move(data)));
    return row;
}

void ThroneTitleInfoKing::OnClickKing()
{
    // The king's record is not passed on as it is: a fresh one carries the king's title, and
    // without a king its holder stays unset.
    ZRClient::ThroneTitleVO shown;
    shown.titleType = ThroneBattleProxy::KING_TITLE;
    if (king) {
        shown.playerId = king->playerId;
        shown.playerName = king->playerName;
    }
    ShowHolder(shown);
}

void ThroneTitleInfoKing::OnClickTitle(const std::shared_ptr<ZRClient::ThroneTitleVO>& title)
{
    if (title)
        ShowHolder(*title);
}

void ThroneTitleInfoKing::ShowHolder(const ZRClient::ThroneTitleVO& title)
{
    auto panel = buffPanel.Get();
    if (!panel)
        return;
    panel->Show(ThroneKingBuff::FROM_KING_PAGE);
    panel->SetData(title, nullptr);
}

void ThroneTitleInfoKing::RemapReferences(const engine::ReferenceMap& map)
{
    // Points the page's weak references at a clone's own parts. Each weak field in the header is
    // listed, and a new one has to be added here as well.
    Component::RemapReferences(map);
    map.Remap(badge);
    map.Remap(lblKingdom);
    map.Remap(lblKingName);
    map.Remap(avatar);
    map.Remap(avatarIndicator);
    map.Remap(kingPanel);
    map.Remap(buffPanel);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(animation);
}
