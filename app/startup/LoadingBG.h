#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/UITexture.h"

// The loading screen's background and logo: the wide logo and a lower background on
// screens of 16:10 and wider, the narrow one otherwise; the logo texture holds the
// Chinese and the other logo one above the other.
class LoadingBG final : public engine::Component {
public:
    static constexpr float WIDE_ASPECT = 1.6f;
    static constexpr float CHINESE_LOGO_Y = 0.2861f;
    static constexpr float OTHER_LOGO_Y = 0.6777f;

    engine::Weak<engine::UITexture> bg;
    engine::Weak<engine::SceneObject> logo;
    engine::Weak<engine::SceneObject> logo1;

    void AdjustPosition();
    void setLogos();

    std::string_view TypeName() const override { return "LoadingBG"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnDestroy() override;
};
