#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/UILabel.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {

class UIFont;

// Floating text: each Add makes a label child that holds still for its stay time, then
// rises by the offset curve and fades by the alpha curve (both read at the seconds
// since the stay ended); the scale curve pops it in from its start. Newer entries push
// older ones up so they never overlap. An entry goes once both curves have ended.
// Unscaled time.
class HUDText final : public Cloneable<HUDText> {
public:
    AnimationCurve OffsetCurve { { { 0, 0 }, { 3, 40 } } };
    AnimationCurve AlphaCurve { { { 1, 1 }, { 3, 0 } } };
    AnimationCurve ScaleCurve { { { 0, 0 }, { 0.25f, 1 } } };
    std::shared_ptr<UIFont> Font;
    int FontSize { 20 };
    UILabel::Effect EffectStyle { UILabel::Effect::None };
    Color EffectColor { 0, 0, 0, 1 };

    void Add(std::string text, Color color, float stayDuration);
    bool IsVisible() const { return !m_entries.empty(); }
    // The labels on screen now, newest first.
    std::vector<std::shared_ptr<UILabel>> Labels() const;

    // A copy starts with no text on screen.
    std::shared_ptr<Component> CloneComponent() const override;
    std::string_view TypeName() const override { return "HUDText"; }
    void Update() override;
    void OnDisable() override;

private:
    struct Entry {
        std::shared_ptr<UILabel> label;
        double start { 0 };
        float stay { 0 };
        Color color {};
    };
    void Place(double now);
    std::vector<Entry> m_entries; // newest first
};

}
