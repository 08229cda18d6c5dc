#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class SpriteRenderer;
class UILabel;
class UISprite;
}
class AnimElement;
class BaseSlot;

// The base of every building view of the city: its picture by level (a set of sprites
// or the texture of its render object), the construction animation, the tint, the night
// lights that flicker, the flag colours, the name shown while the city is dragged and
// the level badge.
class BaseBuilding : public engine::Cloneable<BaseBuilding> {
public:
    static constexpr float FLICKER_DELTA_TIME = 0.0625f;
    static constexpr float FLICKER_RANGE = 0.6f;
    static constexpr float FLICKER_FIRST_DELAY = 1;
    static constexpr std::string_view ROOT_TEXTURE_PATH = "Textures/Building/";
    static constexpr std::string_view CONSTRUCTION_TEMPLATE = "BuildingAni";
    static constexpr engine::Color NAME_COLOR { 1, 0xf3 / 255.f, 0xde / 255.f, 1 };
    static constexpr int32_t MIRACLE = 21;

    struct FlickerLight {
        int32_t index { 0 };
        float topAlpha { 1 };
        bool isRise { false };
        float lerpTime { 0 };
    };

    engine::Weak<BaseSlot> atlasSlot;
    engine::Weak<engine::UILabel> lblBuildName;
    engine::Weak<engine::UISprite> bgBuildName;
    int32_t type_id { -1 };
    engine::Weak<AnimElement> anim;
    engine::Weak<engine::SceneObject> lightsTransform;
    std::vector<engine::Weak<engine::SpriteRenderer>> lightsSprite;
    std::vector<FlickerLight> flickerLights;
    engine::Weak<engine::SceneObject> flagsTransform;
    std::vector<engine::Weak<engine::SpriteRenderer>> flagSprites;

    // The child "Slot" and its mesh material, looked up once.
    virtual std::shared_ptr<engine::SceneObject> renderSlot();
    std::shared_ptr<engine::Material> renderMaterial();
    virtual void UpdateColor(engine::Color color);
    virtual void UpdateFlagColors(engine::Color color);
    virtual void UpdateStatus(int32_t level, ZRClient::BuildingState state);
    virtual void ShowUpgrade(bool show) { }
    virtual void UpdateCityState() { }
    void showLights();
    void hideLights();
    void UpdateFlickerLights();
    void ShowName();
    void HideName();
    // The level badge on the first sprite named "Sprite" under trans.
    void RelaceLevelPic(int32_t level, engine::SceneObject* trans);

    std::string_view TypeName() const override { return "BaseBuilding"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    // The set-up when the view is created; overrides run it first.
    virtual void SetUp();

private:
    engine::Weak<engine::SceneObject> _slot;
    std::shared_ptr<engine::Material> _material;
    bool m_setUp { false };
};
