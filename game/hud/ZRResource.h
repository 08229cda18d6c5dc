#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HUDText;
class TweenColor;
class UILabel;
class UISprite;
class UIToggle;
}
class TweenNumber;

// The HUD's resource bar: food, wood, stone and ore with their floating changes, and the
// power, which counts up or down to a new value. Stone and ore show "--" until the castle
// unlocks them. Values come preformatted from the player model; one equal to the last shown
// changes nothing.
class ZRResource final : public engine::Cloneable<ZRResource> {
public:
    static constexpr int LOCKED_FONT_SIZE = 28, UNLOCKED_FONT_SIZE = 24;
    static constexpr char LOCKED_TEXT[] = "--";
    static constexpr float POWER_GAP = 5, POWER_BG_PADDING = 30;
    static constexpr float JITTER_MIN = 0.9f, JITTER_MAX = 1.1f;

    engine::Weak<engine::UILabel> lblFood, lblWood, lblStone, lblOre, lblPower;
    engine::Weak<engine::UISprite> powerbg, imgSword;
    engine::Weak<engine::HUDText> hudFood, hudWood, hudStone, hudOre;
    engine::Weak<engine::UIToggle> toggleFood, toggleWood, toggleStone, toggleOre;
    engine::Weak<TweenNumber> powerTweenNumber;
    engine::Weak<engine::SceneObject> storebg, storeico, storeLockIco;
    engine::Weak<engine::SceneObject> orebg, oreico, oreLockIco;
    std::vector<engine::Weak<engine::TweenColor>> collectPowerEffects;
    int32_t powerFontSize { 0 };
    int64_t preFood { -1 }, preWood { -1 }, preStone { -1 }, preOre { -1 }, prePower { -1 };

    void SetFood(const std::string& text, int64_t change);
    void SetWood(const std::string& text, int64_t change);
    void SetStone(const std::string& text, int64_t change);
    void SetOre(const std::string& text, int64_t change);
    // Silver is not on the bar.
    void SetSliver(const std::string&, int64_t) { }
    void SetPower(const std::string& text, int64_t change);
    void SetPowerText(const std::string& text);
    // The lock looks of stone and ore.
    void UpdateRes();
    // Hides the selected look of the four toggles; the quick-get panel calls it on closing.
    void ClearResourceSelectStatus();
    void OnFood();
    void OnWood();
    void OnStone();
    void OnOre();
    void OnPowerChange();
    void OnPowerChangeFinish();
    // Replays the power collection's colour tweens from their start.
    void PlayCollectPowerEffects();

    void Awake() override;
    std::string_view TypeName() const override { return "ZRResource"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// How long a counter runs for a change: |change| / 100 whole seconds within [0.2, 3].
float CounterSeconds(int64_t change);
// A font size scaled by a random factor within [min, max], rounded half to even.
int JitteredFontSize(int32_t size, float min, float max);
