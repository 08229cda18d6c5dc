#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TweenColor;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}

// The HUD's portrait panel: level, the experience ring (run full once on a level-up, then
// eased to the new share), action points, stamina, the VIP captions (pulsing while VIP is
// active), the unspent skill point marker, item buffs and the ash item.
class ZRAvatar final : public engine::Cloneable<ZRAvatar> {
public:
    static constexpr engine::Color TEXT_COLOR_GRAY { 0.92156863f, 0.9137255f, 0.8980392f, 1 };
    static constexpr engine::Color TEXT_EFFECT_COLOR_GRAY { 0, 0, 0, 1 };
    static constexpr float EXP_PERIOD = 0.1f, EXP_ROUND_STEP = 0.1f, EXP_EASE_STEP = 0.05f;
    static constexpr float SKILL_PERIOD = 0.05f, SKILL_STEP = 0.04f, SKILL_MIN_ALPHA = 0.7f;

    engine::Weak<engine::UITexture> avatarIco;
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UIProgressBar> sliderExp, sliderStamina;
    engine::Weak<engine::UILabel> lblVIP, lblVIPNumber;
    engine::Weak<engine::SceneObject> objVIPFlag, bomb_animation;
    engine::Weak<engine::UISprite> skillStatus;
    std::vector<engine::Weak<engine::TweenColor>> collectXPEffects;
    engine::Weak<engine::SceneObject> buffOn, buffOff;
    engine::Weak<engine::UISprite> player_exp;
    engine::Weak<engine::UITexture> ashItem;
    bool skillStatusColorUp { true };
    engine::Color vipColor, vipNumberColor, vipEffectColor, vipNumberEffectColor;
    bool isRound { false };
    float target_rate { 0 };
    float speed { 0 };
    int32_t preItemID { 0 };

    void SetAvatar(int32_t avatar);
    void SetLevel(int32_t level);
    void SetExp(int64_t current, int64_t total);
    void SetAction(int32_t current, int32_t total);
    void SetStamina(int64_t current, int64_t total);
    void SetVIP(const std::string& text);
    void updateVIPActive();
    void SetSkillStatus();
    void SetBuffEffect();
    void SetAshStatus();
    void OnClickAvatar();
    void OnClickVIP();
    void OnClickBuffs();
    void updateEXP();
    void UpdateSkillStatus();
    void PlayCollectXPEffects();
    void PlayVipAnimation();

    void Awake() override;
    std::string_view TypeName() const override { return "ZRAvatar"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// current / total for a bar; 0 for a total of 0 or less.
float Share(double current, double total);
