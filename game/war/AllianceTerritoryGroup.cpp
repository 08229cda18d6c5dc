/*
 * Fills one building's row from a territory and a building record, choosing one of three faces:
 * locked with its warning, open but not yet placed, or placed with coordinates and defence value.
 * SetData is the way in and keeps both records, so the timer method can read the building again
 * without arguments. While the building has time left, a call repeated each second by name
 * rewrites the defence label, and it ends itself when the time is up. Awake writes the fixed
 * captions, which SetData leaves alone.
 */
#include "game/war/AllianceTerritoryGroup.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "ui/widgets/ImageEffect.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

void ShowPicture(engine::UITexture& picture, const std::string& path)
{
    // An empty path clears the texture, so a refilled row doesn't keep the picture of its last
    // building.
    if (path.empty()) {
        picture.SetMainTexture(nullptr);
        return;
    }
    // The map keeps its pictures loaded; without it the row loads its own.
    if (auto map = MapProxy::Instance())
        map->setMainTexture(picture, path);
    else
        picture.SetMainTexture(engine::Resources::Load<engine::Texture>(path));
}

}

const engine::MethodTable& AllianceTerritoryGroup::Methods() const
{
    // SetData starts the timer by this name, so the table has to pair the name with its method.
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceTerritoryGroup>(Component::Methods(), {
        { std::string(DEFEND_TIMER), &AllianceTerritoryGroup::updateDefendValue },
    });
    return t;
}

void AllianceTerritoryGroup::Awake()
{
    ViewEvents::SetText(lblPlace, ZR::Translate("common.placealliancecity"));
    ViewEvents::SetText(lblWarning, ZR::Translate("common.require.alliancecity"));
    ViewEvents::SetText(lblViewFucntion, ZR::Translate("common.lookat"));
}

void AllianceTerritoryGroup::SetData(const AllianceTerritoryVO& shown, const ZRClient::AllianceBuildingPtr& vo)
{
    // A refilled row starts its countdown again only when its building needs one.
    CancelInvoke(std::string(DEFEND_TIMER));
    // Both records are stored before the null check: a null building ends the countdown but leaves
    // the labels as they were.
    territory = shown;
    building = vo;
    if (!building)
        return;
    const int32_t kind = building->typeId;
    ViewEvents::SetText(lblTitle, ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(kind));
    if (auto picture = imgCity.Get())
        ShowPicture(*picture, AllianceTerritoryProxy::GetBuildingIco(kind, building->IsDamaged()));
    ViewEvents::SetActive(flags, building->IsCity() && !building->IsDamaged());
    const bool cityOrTower = building->IsCity() || building->IsTower();
    // Either condition locks the row, and the return keeps the countdown off. A flag's picture
    // isn't grayed, since cityOrTower is false for it.
    if (!territory.HasBeenBuildCity(kind) || !building->isUnlockExtra()) {
        if (cityOrTower)
            SetPictureGray(true);
        ViewEvents::SetActive(place, false);
        ViewEvents::SetActive(warning, true);
        return;
    }
    ViewEvents::SetActive(warning, false);
    ViewEvents::SetActive(place, true);
    if (building->HavePlace()) {
        ViewEvents::SetActive(noPlace, false);
        ViewEvents::SetActive(havaPlace, true);
        ViewEvents::SetText(lblCoord, "X: " + std::to_string(building->x) + " Y: " + std::to_string(building->y));
        ViewEvents::SetText(lblBuildingStatus, building->statusDesc());
        ShowDefendValue();
        if (building->leftTime() >= 1)
            InvokeRepeating(std::string(DEFEND_TIMER), 0, 1);
    } else {
        ViewEvents::SetActive(noPlace, true);
        ViewEvents::SetActive(havaPlace, false);
        // The sprite is a hint; the button isn't disabled here.
        if (auto button = btnPlace.Get())
            button->SetNormalSprite(AllianceTerritoryVO::CanPlace() ? "greenbtn" : "graybtn");
    }
    // Takes back the gray that a refilled row may still have from a locked building.
    if (cityOrTower)
        SetPictureGray(false);
}

void AllianceTerritoryGroup::ShowDefendValue()
{
    // With 0 seconds left the building formats its own value; with 30 left, the build progress is
    // formatted instead.
    const std::string value = building->leftTime() < 1 ? building->FormatValue() : building->FormatValue(building->leftBuildValue());
    ViewEvents::SetText(lblCityDefenseValue, ZR::Translate("common.citydefensevalue") + ": " + value);
}

void AllianceTerritoryGroup::updateDefendValue()
{
    if (!building || building->leftTime() < 1) {
        CancelInvoke(std::string(DEFEND_TIMER));
        return;
    }
    ShowDefendValue();
}

void AllianceTerritoryGroup::SetPictureGray(bool gray)
{
    // One choice of effect for both pictures, so the building and its mark can't differ.
    const auto paint = gray ? &ImageEffect::TurnGray : &ImageEffect::TurnNormal;
    paint(imgCity.Get().get());
    if (auto sickle = towerSickle.Get()) {
        paint(sickle.get());
        AllianceTerritoryProxy::SetTowerSickle(*sickle, building.get());
    }
}

void AllianceTerritoryGroup::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    for (auto* label : { &lblTitle, &lblWarning, &lblBuildingStatus, &lblCityDefenseValue, &lblCoord, &lblPlace, &lblViewFucntion })
        map.Remap(*label);
    map.Remap(imgCity);
    map.Remap(towerSickle);
    for (auto* panel : { &warning, &place, &havaPlace, &noPlace, &flags })
        map.Remap(*panel);
    map.Remap(btnPlace);
    map.Remap(btnInfo);
}
