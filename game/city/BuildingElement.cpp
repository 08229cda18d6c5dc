/*
 * Adds a level label and an upgrade mark to the base view: set-up hides the mark, and a status
 * update writes the level and passes the label's parent on for the level picture.
 */
#include "game/city/BuildingElement.h"
#include "content/LanguageManager.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include <string>

void BuildingElement::SetUp()
{
    BaseBuilding::SetUp();
    if (auto label = lblLevel.Get(); label && LanguageManager::isGameLangRTL())
        label->SetSpacingX(RTL_LEVEL_SPACING);
    ShowUpgrade(false);
}

void BuildingElement::UpdateStatus(int32_t level, ZRClient::BuildingState state)
{
    BaseBuilding::UpdateStatus(level, state);
    auto label = lblLevel.Get();
    // The base status is already applied here, so a view without a label still follows its state.
    if (!label || !label->Object())
        return;
    label->SetText(std::to_string(level));
    label->Object()->SetLocalEulerAngles(LEVEL_ROTATION);
    RelaceLevelPic(level, label->Object()->Parent());
}

void BuildingElement::ShowUpgrade(bool show)
{
    if (auto mark = upgradeIco.Get())
        mark->SetActive(show);
}

void BuildingElement::RemapReferences(const engine::ReferenceMap& map)
{
    BaseBuilding::RemapReferences(map);
    map.Remap(lblLevel);
    map.Remap(upgradeIco);
}
