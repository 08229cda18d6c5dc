#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class TweenRotation;
class UIButton;
class UILabel;
class UISprite;
}

// The HUD corner that switches between the city, the map and the kingdom list, and the
// adviser button with its count of idle queues, counted every 2 s while the city shows.
class ZRSwitch final : public engine::Cloneable<ZRSwitch> {
public:
    static constexpr float HELPER_PERIOD = 2;

    engine::Weak<engine::UIButton> btnCity, btnMap, btnWorldList;
    engine::Weak<engine::UILabel> lblWorldList;
    engine::Weak<engine::UISprite> activityTip;
    engine::Weak<engine::UIButton> btnHelper;
    engine::Weak<engine::TweenRotation> helpRotation;
    engine::Weak<engine::UILabel> lblIdleWorker;

    void SwitchCity();
    void SwitchMap();
    void SwitchWorldList();
    void CheckTipState();
    void ShowHelper();
    void HideHelper();
    void CheckHelperCount();
    // Hidden below the adviser's castle level.
    void CheckHelper();
    // The adviser's "new" mark.
    void ShowHideHelperEffect(bool isVisible);
    void OnHelper();

    void Awake() override;
    std::string_view TypeName() const override { return "ZRSwitch"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
