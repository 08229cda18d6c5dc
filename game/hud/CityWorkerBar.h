#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include <string_view>

// The small job bar under a city building; the city overlay fills its three widgets.
class CityWorkerBar final : public engine::Cloneable<CityWorkerBar> {
public:
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UISprite> ico;

    std::string_view TypeName() const override { return "CityWorkerBar"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};
