/*
 * Drives what a city building looks like. Awake runs SetUp once, which collects the light and flag
 * sprites from child objects and hides the lights and the name; the later calls work on those
 * collected lists. Picture and tint go to the sprite set when atlasSlot is there, otherwise to the
 * mesh material of the "Slot" child. UpdateStatus also creates and destroys the construction
 * animation, and showLights starts a repeating timer that steps the flicker until hideLights
 * cancels it.
 */
#include "game/city/BaseBuilding.h"
#include "content/GDSManager.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/AnimElement.h"
#include "game/city/BaseSlot.h"
#include <algorithm>
#include <cctype>
#include <exception>

namespace {

std::string Lower(std::string text)
{
    // tolower is undefined for negative values, so the lambda takes each character as unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "ground" for a type without a building row.
std::string BuildingTypeName(int32_t typeId)
{
    auto gds = GDSManager::Instance();
    return gds ? gds->FindBuildingType(typeId) : std::string("ground");
}

}

const engine::MethodTable& BaseBuilding::Methods() const
{
    // showLights and hideLights start and stop the timer by this string, so the name must match in
    // all of these places.
    static const engine::MethodTable table =
        engine::MethodTable::Of<BaseBuilding>(Component::Methods(), { { "UpdateFlickerLights", &BaseBuilding::UpdateFlickerLights } });
    return table;
}

void BaseBuilding::Awake()
{
    if (m_setUp)
        return;
    // Set before SetUp runs: a second pass would read alphas already dimmed by the first as new
    // top alphas and draw the flickering lights anew.
    m_setUp = true;
    SetUp();
}

void BaseBuilding::SetUp()
{
    auto* object = Object();
    if (!object)
        return;
    if (auto lights = object->Find("lights")) {
        lightsTransform = lights;
        lightsSprite.clear();
        flickerLights.clear();
        for (const auto& sprite : lights->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            // The position in lightsSprite, not in flickerLights, because the lights that don't
            // flicker are in the first list too.
            const auto index = static_cast<int32_t>(lightsSprite.size());
            lightsSprite.emplace_back(sprite);
            // About half of the lights stay steady.
            if (engine::Random::Value() >= 0.5f)
                continue;
            FlickerLight light;
            light.index = index;
            light.topAlpha = sprite->GetColor().a;
            light.isRise = engine::Random::Value() > 0.5f;
            // A rising light starts at the low end, so a top alpha of 1 begins at 0.6; a falling
            // one starts at its full alpha.
            if (light.isRise) {
                auto c = sprite->GetColor();
                c.a = FLICKER_RANGE * light.topAlpha;
                sprite->SetColor(c);
            }
            flickerLights.push_back(light);
        }
        lights->SetActive(false);
    }
    if (auto flags = object->Find("flags")) {
        flagsTransform = flags;
        flagSprites.clear();
        for (const auto& sprite : flags->GetComponentsInChildren<engine::SpriteRenderer>(true))
            flagSprites.emplace_back(sprite);
    }
    if (auto label = lblBuildName.Get()) {
        label->SetEffectStyle(engine::UILabel::Effect::None);
        label->SetColor(NAME_COLOR);
    }
    HideName();
}

std::shared_ptr<engine::SceneObject> BaseBuilding::renderSlot()
{
    if (auto slot = _slot.Get())
        return slot;
    auto* object = Object();
    auto slot = object ? object->Find("Slot") : nullptr;
    // A failed lookup leaves this empty, so the next call searches again.
    _slot = slot;
    return slot;
}

std::shared_ptr<engine::Material> BaseBuilding::renderMaterial()
{
    if (_material)
        return _material;
    auto slot = renderSlot();
    auto renderer = slot ? slot->GetComponent<engine::MeshRenderer>() : nullptr;
    _material = renderer ? renderer->Material() : nullptr;
    return _material;
}

void BaseBuilding::UpdateColor(engine::Color color)
{
    if (auto slot = atlasSlot.Get()) {
        slot->UpdateColor(color);
        return;
    }
    if (auto material = renderMaterial())
        material->SetColor(color);
}

void BaseBuilding::UpdateFlagColors(engine::Color color)
{
    for (const auto& sprite : flagSprites)
        if (auto s = sprite.Get())
            s->SetColor(color);
}

void BaseBuilding::UpdateStatus(int32_t level, ZRClient::BuildingState state)
{
    if (auto slot = atlasSlot.Get()) {
        slot->ShowLevel(level);
    } else if (auto material = renderMaterial()) {
        const std::string t = BuildingTypeName(type_id);
        // The level plays no part for a textured building: the type name "ground" gives
        // "Textures/Building/ground/ground_1".
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(ROOT_TEXTURE_PATH) + t + "/" + t + "_1"));
    }
    // The check on anim keeps repeated updates from stacking a second animation. States other than
    // Building and NORMAL leave the present one alone.
    if (state == ZRClient::BuildingState::Building && !anim.Get()) {
        auto templates = PrefabManager::Instance();
        std::shared_ptr<engine::Template> tmpl;
        try {
            if (templates)
                tmpl = engine::Resources::LoadTemplate(templates->GetBuildingPath(CONSTRUCTION_TEMPLATE));
        } catch (const std::exception&) {
            // Not in the prefab list: told below like a missing template.
        }
        if (!tmpl) {
            // The view stays without its scaffolding; the building itself is unaffected.
            ZRLog::PrintfWarning("BaseBuilding: no construction animation template");
            return;
        }
        auto object = engine::SceneObject::Instantiate(*tmpl, ObjectPtr());
        // Zeroed before init, which moves the animation again for castle and walls.
        object->SetLocalPosition({});
        auto element = object->GetOrAddComponent<AnimElement>();
        element->init(type_id);
        anim = element;
    } else if (state == ZRClient::BuildingState::NORMAL) {
        if (auto element = anim.Get())
            engine::SceneObject::Destroy(element->ObjectPtr());
        anim.Reset();
    }
}

void BaseBuilding::showLights()
{
    auto lights = lightsTransform.Get();
    if (!lights)
        return;
    lights->SetActive(true);
    // A repeated call must not start a second timer, which would double the flicker speed.
    if (!flickerLights.empty() && !IsInvoking("UpdateFlickerLights"))
        InvokeRepeating("UpdateFlickerLights", FLICKER_FIRST_DELAY, FLICKER_DELTA_TIME);
}

void BaseBuilding::hideLights()
{
    auto lights = lightsTransform.Get();
    if (!lights || !lights->ActiveSelf())
        return;
    lights->SetActive(false);
    CancelInvoke("UpdateFlickerLights");
}

void BaseBuilding::UpdateFlickerLights()
{
    for (auto& light : flickerLights) {
        if (light.index < 0 || static_cast<size_t>(light.index) >= lightsSprite.size())
            continue;
        auto sprite = lightsSprite[static_cast<size_t>(light.index)].Get();
        if (!sprite)
            continue;
        // Each tick adds 0.0625, so one leg takes 16 ticks, about a second. The blend starts from
        // the current alpha, not the leg's first one: rising from 0.6 to 1 gives 0.625, then about
        // 0.672, and at a lerpTime of 1 it lands on the target.
        light.lerpTime += FLICKER_DELTA_TIME;
        auto c = sprite->GetColor();
        const float target = light.isRise ? light.topAlpha : FLICKER_RANGE * light.topAlpha;
        c.a = engine::Mathf::Lerp(c.a, target, engine::Mathf::Clamp01(light.lerpTime));
        sprite->SetColor(c);
        if (light.lerpTime >= 1) {
            light.lerpTime = 0;
            light.isRise = !light.isRise;
        }
    }
}

void BaseBuilding::ShowName()
{
    auto label = lblBuildName.Get();
    if (label && label->Object())
        label->Object()->SetActive(true);
    if (auto bg = bgBuildName.Get(); bg && bg->Object())
        bg->Object()->SetActive(true);
    // Without a table row the label shows the text it already had. A TYPE of "ABC" looks up
    // "building.abc.name".
    auto gds = GDSManager::Instance();
    auto row = gds ? gds->GetBuildingGDS(type_id) : nullptr;
    if (label && row)
        label->SetText(ZR::Translate("building." + Lower(row->TYPE) + ".name"));
}

void BaseBuilding::HideName()
{
    if (auto label = lblBuildName.Get(); label && label->Object())
        label->Object()->SetActive(false);
    if (auto bg = bgBuildName.Get(); bg && bg->Object())
        bg->Object()->SetActive(false);
}

void BaseBuilding::RelaceLevelPic(int32_t level, engine::SceneObject* trans)
{
    auto found = trans ? trans->FindDeep("Sprite") : nullptr;
    auto sprite = found ? found->GetComponent<engine::UISprite>() : nullptr;
    if (!sprite)
        return;
    // Level 30 still gets the plain badge and 31 the tall one, mirrored by the negative x scale;
    // MIRACLE gets the tall one at any level.
    if (level > 30 || type_id == MIRACLE) {
        sprite->SetSpriteName("ico_maplevelbg2");
        found->SetLocalPosition({ 0, 0, 2.1f });
        found->SetLocalScale({ -1, 1, 1 });
        sprite->SetDimensions(34, 43);
    } else {
        sprite->SetSpriteName("ico_buildlevelbg");
        found->SetLocalPosition({ 0, 0, 0 });
        found->SetLocalScale({ 1, 1, 1 });
        sprite->SetDimensions(34, 32);
    }
}

void BaseBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(atlasSlot);
    map.Remap(lblBuildName);
    map.Remap(bgBuildName);
}
