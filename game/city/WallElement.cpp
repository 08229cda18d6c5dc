/*
 * Draws the walls' level and tint. renderSlot finds the "Walls" child and wallsRenderers collects
 * the sprites under it; both keep weak references, so UpdateColor can run often without searching
 * the tree and skips sprites that are gone.
 */
#include "game/city/WallElement.h"
#include "content/LanguageManager.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "game/city/BuildingElement.h"
#include <string>

void WallElement::SetUp()
{
    BaseBuilding::SetUp();
    if (auto label = lblLevel.Get(); label && LanguageManager::isGameLangRTL())
        label->SetSpacingX(BuildingElement::RTL_LEVEL_SPACING);
    ShowUpgrade(false);
}

std::shared_ptr<engine::SceneObject> WallElement::renderSlot()
{
    if (auto walls = _walls.Get())
        return walls;
    // Reached on the first call and again whenever the remembered object has been destroyed.
    auto* object = Object();
    auto walls = object ? object->Find("Walls") : nullptr;
    _walls = walls;
    return walls;
}

const std::vector<engine::Weak<engine::SpriteRenderer>>& WallElement::wallsRenderers()
{
    if (!m_renderersFound)
        if (auto walls = renderSlot()) {
            // Set only once the walls object is found, so an earlier call is retried later. After
            // that the list is not rebuilt, even if it came out empty.
            m_renderersFound = true;
            for (const auto& sprite : walls->GetComponentsInChildren<engine::SpriteRenderer>(true))
                _wallsRenderers.emplace_back(sprite);
        }
    return _wallsRenderers;
}

void WallElement::UpdateColor(engine::Color color)
{
    for (const auto& weak : wallsRenderers())
        if (auto sprite = weak.Get())
            if (auto material = sprite->Material())
                material->SetColor(color);
}

void WallElement::UpdateStatus(int32_t newLevel, ZRClient::BuildingState state)
{
    BaseBuilding::UpdateStatus(newLevel, state);
    // Stored before the label check, so the level is right even when there is no label to show it.
    level = newLevel;
    auto label = lblLevel.Get();
    if (!label || !label->Object())
        return;
    label->SetText(std::to_string(newLevel));
    RelaceLevelPic(newLevel, label->Object()->Parent());
}

void WallElement::ShowUpgrade(bool show)
{
    if (auto mark = upgradeIco.Get())
        mark->SetActive(show);
}

void WallElement::RemapReferences(const engine::ReferenceMap& map)
{
    BaseBuilding::RemapReferences(map);
    map.Remap(lblLevel);
    map.Remap(upgradeIco);
}
