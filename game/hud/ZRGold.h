#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}
class TweenNumber;

// The HUD's gold counter: the gold counts to a new value, padded so that one or two digits
// keep the group's width steady; a tap opens the purchase view.
class ZRGold final : public engine::Cloneable<ZRGold> {
public:
    static constexpr float GAP = 5, BG_PADDING = 50;
    static constexpr float JITTER_MIN = 0.9f, JITTER_MAX = 1.0f;

    engine::Weak<engine::UISprite> goldico, plus, bg;
    engine::Weak<engine::UILabel> lblGold;
    int32_t goldFontSize { 0 };
    engine::Weak<TweenNumber> goldTweenNumber;

    void SetGold(const std::string& text, int32_t change);
    void UpdateGoldText(const std::string& text);
    void OnGold();
    void OnGoldChange();
    void OnGoldChangeFinish();

    void Awake() override;
    std::string_view TypeName() const override { return "ZRGold"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// " 7 " and " 42": one and two characters are padded; longer texts stay.
std::string PadGoldText(const std::string& text);
