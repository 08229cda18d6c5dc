#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string>

namespace engine {
class UILabel;
class UIProgressBar;
}

// A progress bar of two layers, a fixed part and a current part, with a title and the
// two values.
class ExtProgressbar final : public engine::Cloneable<ExtProgressbar> {
public:
    static constexpr std::string_view RED_VALUE_COLOR = "ff6815";

    engine::Weak<engine::UIProgressBar> fixSlider;
    engine::Weak<engine::UIProgressBar> slider;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblFixValue;
    engine::Weak<engine::UILabel> lblValue;

    // isRed colours the current value; otherwise its colour stays as it is.
    void SetValue(const std::string& title, float fixPercent, float percent, const std::string& fixValue, const std::string& value, bool isRed);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ExtProgressbar"; }
    bool WantsUpdate() const override { return false; }
};
