/*
 * Shows an alliance building on its map cell and keeps the name, status, badge and animations in
 * step with the cell record. Show passes the record to the base class first and then fills in the
 * labels and animations. LayoutWithMove and DisplayPath work by setting inherited members for
 * scale, position and picture path. ShowName and ShowAnimations read the building without a check,
 * so they may be called only after Show has found one.
 */
#include "game/map/MapBuildingObj.h"
#include "core/text/PlayerText.h"
#include "core/text/TextCompose.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/city/AnimElement.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapNameColors.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "ui/widgets/ViewEvents.h"

using ViewEvents::SetActive;

namespace {

// Switches the animation on with the one size variant of the building's kind; the
// attack animation has no middle size and leaves it as it is.
void PlayVariant(AnimElement& anim, bool city, bool tower, bool withMiddle)
{
    if (auto* o = anim.Object())
        o->SetActive(true);
    // A tower under construction gets the middle variant alone. A tower under attack gets the
    // normal one, because withMiddle is false there and the middle object is not touched.
    const bool middle = withMiddle && tower;
    SetActive(anim.big, city);
    if (withMiddle)
        SetActive(anim.middle, middle);
    SetActive(anim.normal, !city && !middle);
}

}

void MapBuildingObj::Awake()
{
    SetActive(icoFlag, false);
    SetActive(flagSprite, false);
}

void MapBuildingObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    // The checks below read the inherited vo, which this class never sets itself, so the base call
    // has to come first.
    MapRenderObj::Show(record, state);
    if (!vo || !vo->building)
        return;
    ShowName();
    ShowAnimations();
}

void MapBuildingObj::LayoutWithMove()
{
    if (!vo || !vo->building)
        return;
    const auto& building = *vo->building;
    if (building.IsCity()) {
        scale.x = scale.z = 400;
        pos.x = 6;
    } else {
        scale.x = scale.z = building.IsTower() ? 280.f : 300.f;
        pos.x = -10;
    }
    // In state 1, the lifted one, pos.z keeps the value it already has.
    if (moveState != 1)
        pos.z = 0.2f;
}

void MapBuildingObj::DisplayPath()
{
    // Without a building the path is empty, so the picture of an earlier record is not kept.
    tilePath = vo && vo->building ? AllianceTerritoryProxy::GetBuildingIco(vo->building->typeId, vo->building->IsDamaged()) : std::string();
}

void MapBuildingObj::ShowName()
{
    const auto& building = *vo->building;
    SetActive(lblName, true);
    SetActive(badge, true);
    auto name = lblName.Get();
    if (name) {
        name->SetText(Utils::AddBrackets(vo->alliance_tag.Markup(), building.buildingName()));
        MapNameColors::Apply(*name, vo->IsSameAlliance());
        auto p = name->Object()->LocalPosition();
        p.z = building.IsCity() ? NAME_Z_CITY : NAME_Z_OTHER;
        name->Object()->SetLocalPosition(p);
    }
    if (auto status = lblStatusName.Get()) {
        status->SetText(building.statusDesc());
        auto p = status->Object()->LocalPosition();
        // The shift is half the difference in width, so a status 120 wide under a name 80 wide
        // moves by 20. The name's text must be set before this, since its width is used; a missing
        // name label counts as 0.
        p.x = static_cast<float>(status->Width() - (name ? name->Width() : 0)) * 0.5f;
        status->Object()->SetLocalPosition(p);
    }
    if (auto b = badge.Get())
        b->SetBadge(ZRClient::AllianceBadgeVO(vo->alliance_icon));
}

void MapBuildingObj::ShowAnimations()
{
    const auto& building = *vo->building;
    // Both animations go off first because the object may still show the one for an earlier
    // status. A status without a case below leaves them off.
    SetActive(animBuilding, false);
    SetActive(animRepairing, false);
    const bool city = building.IsCity(), tower = building.IsTower();
    switch (building.CurrentStatus()) {
    case ZRClient::AllianceBuildingStatus::BUILDING:
    case ZRClient::AllianceBuildingStatus::REPAIRING:
        if (auto anim = animBuilding.Get())
            PlayVariant(*anim, city, tower, true);
        break;
    case ZRClient::AllianceBuildingStatus::BE_ATTACK:
        if (auto anim = animRepairing.Get())
            PlayVariant(*anim, city, tower, false);
        break;
    default:
        break;
    }
    if (auto sickle = towerSickle.Get())
        AllianceTerritoryProxy::SetTowerSickle(*sickle, &building);
    const bool damaged = building.IsDamaged();
    SetActive(flags, city && !damaged);
    // The side effect needs all of these at once: the own alliance, a tower or city, finished and
    // undamaged. A flag never has it.
    SetActive(sideEffect, building.IsSameAlliance() && (tower || city) && building.HaveDone() && !damaged);
}

void MapBuildingObj::Hide()
{
    MapRenderObj::Hide();
    if (auto name = lblName.Get()) {
        auto p = name->Object()->LocalPosition();
        p.z = NAME_Z_HIDDEN;
        name->Object()->SetLocalPosition(p);
    }
    SetActive(lblName, false);
    ViewEvents::SetText(lblStatusName, "");
    SetActive(badge, false);
    SetActive(flags, false);
    SetActive(sideEffect, false);
    // This call gives nothing back to the pool, as MapCache leaves objects with their layer. The
    // resets above therefore matter for the next Show on this same object.
    MapCache::Instance().DeSpawn(Object());
}
