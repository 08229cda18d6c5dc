#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIProgressBar.h"
#include <cstdint>
#include <limits>

// The loading bar: a quick opening sweep to 62 %, then the real progress 0..100 mapped
// onto the remaining 38 %, shown on the frame after it arrives; complete above 99.
class ProgressBar final : public engine::Component {
public:
    static constexpr float DUMMY_PERCENT = 0.62f;
    static constexpr float REALLY_PERCENT = 0.38f;
    static constexpr float DUMMY_SECONDS = 1.5f;

    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::SceneObject> zhip;

    bool dummyComplete { false };
    bool isStart { false };
    float waitPercent { std::numeric_limits<float>::quiet_NaN() };
    float nowPercent { 1 };
    int32_t percent { 0 };

    void StartDummyPercent();
    void SetProgress(int32_t value);
    void GoProgress();
    void OnComplete();

    std::string_view TypeName() const override { return "ProgressBar"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
