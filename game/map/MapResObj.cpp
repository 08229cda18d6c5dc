/*
 * Shows a resource cell on a pooled-style map object whose extras are switched on and off to fit
 * the record. Awake and Hide turn the extras off, LayoutWithMove sizes the picture by kind, and
 * DisplayTexture picks the atlas cut and then settles animation, flag, tag and mask. Since an
 * object can be shown again with another record, each step also undoes what the last one left.
 */
#include "game/map/MapResObj.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapPictures.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "ui/widgets/ViewEvents.h"

namespace {

using ViewEvents::SetActive;

// Alliance site atlas types follow the resource's own, 52 further on.
constexpr int32_t ALLIANCE_ATLAS_OFFSET = 52;

}

void MapResObj::Awake()
{
    SetActive(flagSprite, false);
    SetActive(safeMask, false);
    SetActive(alliance_tag, false);
    SetActive(dragon, false);
}

// Works on the copies that Layout writes back afterwards. Except for alliance sites, the picture
// keeps its own y scale. A raised tile keeps its z, so laying it out again does not drop it.
void MapResObj::LayoutWithMove()
{
    if (!vo)
        return;
    engine::Vector3 group;
    if (vo->isAllianceResourceSite()) {
        scale = { 180, 180, 180 };
        group = { 0.006f, 0.006f, 0.006f };
    } else if (vo->obj_type == static_cast<int32_t>(MapTypeConstants::GOLD)) {
        scale = { 256, scale.y, 256 };
        group = { 0.0044f, 0.0044f, 0.0044f };
    } else {
        scale = { 191, scale.y, 159.5f };
        group = { 0.006f, 0.006f, 0.007f };
    }
    if (auto g = levelgroup.Get())
        g->SetLocalScale(group);
    pos.x = -1;
    if (moveState != 1)
        pos.z = 0.2f;
}

void MapResObj::DisplayTexture()
{
    if (!vo)
        return;
    // A monster's drop is tested first and so wins over the alliance site. Other resources use
    // their own type as it is.
    int32_t atlas = vo->obj_type;
    if (vo->isMonsterDropRes())
        atlas = static_cast<int32_t>(MapTypeConstants::MONSTER_DROP);
    else if (vo->isAllianceResourceSite())
        atlas = vo->obj_type + ALLIANCE_ATLAS_OFFSET;
    if (auto renderer = tile.Get(); renderer && MapProxy::Instance())
        MapProxy::Instance()->setAtlasTexture(renderer->Material().get(), atlas, true, nullptr);

    if (vo->isAllianceResourceSite()) {
        // All four are cleared first, so a site that changes from farm to mine does not play both.
        // This also turns the root off, hence it is switched on again afterwards.
        HideSiteAnimations();
        SetActive(alliance_ani_root, true);
        using T = MapTypeConstants;
        switch (static_cast<T>(vo->obj_type)) {
        case T::FOOD: SetActive(ani_farm, true); break;
        case T::WOOD: SetActive(ani_sawmill, true); break;
        case T::STONE: SetActive(ani_quarry, true); break;
        case T::ORE: SetActive(ani_mine, true); break;
        default: break;
        }
    }
    ShowFlag();
    SetActive(alliance_tag, vo->isAllianceResourceSite());
    ShowMask();
}

// Only an occupied resource has a flag. The player's own occupation is tested before the
// alliance's, so it gets its own sprite even when both tests would hold.
void MapResObj::ShowFlag()
{
    if (!vo->isResource() || !vo->IsOccupy()) {
        SetActive(flagSprite, false);
        SetActive(dragon, false);
        return;
    }
    SetActive(flagSprite, true);
    if (auto flag = flagSprite.Get())
        flag->SetSpriteName(vo->IsBySelfOccupy() ? "ico_gather_tip2" : vo->IsSameAlliance() ? "ico_gather_tip1" : "ico_gather_tip3");
}

// Starts with the mask off, so a cell without states, or whose protection has ended, loses it. One
// matching state is enough: the search stops at the first.
void MapResObj::ShowMask()
{
    SetActive(safeMask, false);
    if (!vo->states)
        return;
    for (const int32_t state : *vo->states) {
        if (state != PROTECTED_STATE)
            continue;
        ShowSafetyMask(safeMask, MapPictures::SAFETY_TEXTURE, { 4.4f, 2, 1.2f }, { 220, 1, 220 });
        return;
    }
}

void MapResObj::HideSiteAnimations()
{
    for (const auto* ani : { &ani_farm, &ani_sawmill, &ani_quarry, &ani_mine })
        SetActive(*ani, false);
    SetActive(alliance_ani_root, false);
}

// Not handed back to the pool: the layer keeps it.
void MapResObj::Hide()
{
    MapDataObj::Hide();
    SetActive(flagSprite, false);
    SetActive(safeMask, false);
    SetActive(alliance_tag, false);
    SetActive(dragon, false);
    HideSiteAnimations();
}
