/*
 * Fills one row of the build list from a building record and handles its taps. Filling stores the
 * record, writes the texts and picture, checks whether the type can be built and restores the
 * folded state. Taps send the row's data up to the list, then write the folded state back to the
 * record. Because CanBuild, BuildTip and IsInfoStatus live on the record and not in the row, they
 * survive when the row is reused for another building.
 */
#include "game/city/BuildListItem.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityVO.h"
#include "game/quest/TutorialBuildingItemMarker.h"
#include <string>

namespace {

void SetShown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

void SetHexColor(const engine::Weak<engine::UILabel>& label, std::string_view hex)
{
    engine::Color colour;
    // Text that does not parse as a colour leaves the label's present colour alone.
    if (auto l = label.Get(); l && engine::TextMeasurer::ParseColor(hex, colour))
        l->SetColor(colour);
}

}

const engine::MethodTable& BuildListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BuildListItem>(ViewListItem::Methods(),
        { { "OnInfo", &BuildListItem::OnInfo }, { "OnBuild", &BuildListItem::OnBuild }, { "HideInfo", &BuildListItem::HideInfo } });
    return t;
}

void BuildListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // Only a non-null building record reaches the typed overload; the base class has been given
    // the value in either case.
    if (const auto* vo = std::any_cast<ZRClient::BuildingPtr>(&value); vo && *vo)
        SetData(*vo);
}

void BuildListItem::SetData(const ZRClient::BuildingPtr& vo)
{
    buildingVO = vo;
    // Without a record the widgets are left as they are; the requirement check and the tutorial
    // marker then do nothing either.
    if (!vo)
        return;
    if (auto label = lblName.Get())
        label->SetText(ZR::Translate("building." + vo->type_name() + ".name"));
    auto icon = imgIco.Get();
    if (icon)
        icon->SetMainTexture(engine::Resources::Load<engine::Texture2D>(vo->picPath()));

    std::string count = ZR::Translate("common.built") + ": " + std::to_string(vo->count());
    // A limit below 1 is not shown: 2 built with a limit of 5 ends in "2/5", with a limit of 0 in
    // "2".
    if (vo->maxCount() >= 1)
        count += "/" + std::to_string(vo->maxCount());
    if (auto label = lblCount.Get())
        label->SetText(count);

    if (auto label = lblDesc.Get())
        label->SetText(vo->Desc());
    SetShown(group, true);
    SetShown(descGroup, false);
    CheckRequirements();

    if (icon) {
        // Held weakly, since a strong reference in the callback would let the picture keep its row
        // alive. Each fill replaces the callback of the one before.
        const engine::Weak<BuildListItem> self(std::static_pointer_cast<BuildListItem>(shared_from_this()));
        icon->OnRender = [self](const std::shared_ptr<engine::Material>& material) {
            if (auto row = self.Get())
                row->HandleOnRenderCallback(material);
        };
    }
    // Exactly one of the two is shown, as the record remembers it. A reused row may still carry
    // the fold of the building it showed before.
    SetShown(group, !vo->IsInfoStatus);
    SetShown(descGroup, vo->IsInfoStatus);

    if (auto label = lblName.Get()) {
        label->SetEffectStyle(engine::UILabel::Effect::Outline);
        SetHexColor(lblName, ColorConstants::HEX_GREEN);
    }
    SetHexColor(lblCount, ColorConstants::HEX_BLACK);
    SetHexColor(lblDesc, ColorConstants::HEX_BLACK);
    if (auto label = lblLock.Get())
        label->ObjectPtr()->SetActive(false);
    if (icon)
        icon->SetAlpha(1);
    if (auto* o = Object())
        if (auto button = o->GetComponent<engine::UIButton>())
            button->SetEnabled(true);
}

void BuildListItem::CheckRequirements()
{
    const auto& vo = buildingVO;
    if (!vo)
        return;
    // Starts again from true because the same record is checked on every fill and may hold an
    // earlier refusal.
    vo->CanBuild = true;
    if (vo->ReachMaxCount()) {
        vo->BuildTip = ZR::Translate("common.reachmaxcount");
        vo->CanBuild = false;
        return;
    }
    const auto* city = vo->city;
    // With no city the required buildings cannot be looked up, and CanBuild stays true.
    if (!city)
        return;
    for (const auto& [type, level] : vo->require().buildings) {
        const auto highest = city->FindHighLevelBuildingByType(type);
        // The city's highest building of the type decides: if level 3 is required, a highest level
        // of 2 refuses and 3 passes. The first unmet requirement ends the check.
        if (!highest || highest->level < level) {
            vo->CanBuild = false;
            return;
        }
    }
}

void BuildListItem::OnInfo()
{
    // A fill leaves one of the two groups shown, so flipping both swaps the face and the
    // description.
    if (auto o = group.Get())
        o->SetActive(!o->ActiveSelf());
    if (auto o = descGroup.Get())
        o->SetActive(!o->ActiveSelf());
    // Sent before UpdateStatus, so a listener that reads IsInfoStatus during the call still sees
    // the state from before the tap.
    if (auto* o = Object())
        o->SendMessageUpwards("OnInfoClick", data);
    UpdateStatus();
}

void BuildListItem::OnBuild()
{
    if (auto* o = Object())
        o->SendMessageUpwards("OnBuildClick", data);
    UpdateStatus();
}

void BuildListItem::HideInfo()
{
    SetShown(group, true);
    SetShown(descGroup, false);
    UpdateStatus();
}

void BuildListItem::UpdateStatus()
{
    if (buildingVO) {
        auto desc = descGroup.Get();
        // Asks for the state in the whole hierarchy: a description under a hidden parent counts as
        // folded in.
        buildingVO->IsInfoStatus = desc && desc->ActiveInHierarchy();
    }
    if (auto label = lblLock.Get())
        label->ObjectPtr()->SetActive(false);
}

void BuildListItem::HandleOnRenderCallback(const std::shared_ptr<engine::Material>& material)
{
    const std::string name(GRAY_PROPERTY);
    if (material && buildingVO && material->HasProperty(name))
        material->SetInt(name, buildingVO->CanBuild ? 1 : 0);
}

void BuildListItem::HandleTutorialMarker()
{
    auto* o = Object();
    if (!o || !buildingVO)
        return;
    // Adds the marker only if the row has none, so a repeated call just renames it for the record
    // now shown.
    o->GetOrAddComponent<TutorialBuildingItemMarker>()->ID = "BuildListItem_" + buildingVO->type_name();
}

void BuildListItem::RemapReferences(const engine::ReferenceMap& map)
{
    // A copied row still refers to the template's widgets until the map exchanges them for its
    // own. A widget reference added to the class needs its line here too.
    ViewListItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(imgIco);
    map.Remap(lblCount);
    map.Remap(group);
    map.Remap(descGroup);
    map.Remap(lblDesc);
    map.Remap(lblLock);
}
