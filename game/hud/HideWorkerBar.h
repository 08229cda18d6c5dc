#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}
class Left;

// The march panel's fold button, shown below the last row while more marches run than
// the folded panel shows.
class HideWorkerBar final : public engine::Cloneable<HideWorkerBar> {
public:
    static constexpr bool DEFAULT_STATUS = false;

    engine::Weak<engine::UISprite> sprite;
    engine::Weak<engine::UISprite> up, down;
    engine::Weak<engine::UILabel> lblTitle;
    bool isFolder { DEFAULT_STATUS };
    // The panel it folds: the HUD's march panel.
    engine::Weak<Left> left;

    bool IsFolder() const { return isFolder; }
    float height() const;
    void OnClick();
    // Hiding also unfolds.
    void SetActive(bool isActive);
    void Reset();
    void UpdateUI();

    std::string_view TypeName() const override { return "HideWorkerBar"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
