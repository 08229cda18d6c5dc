#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UITexture;
class UIWidget;
}

// The portrait picker inside the profile dialog: eight portraits with a selection frame
// and an animated preview. It reports upward by message name: "clickChangePlayerAvatar"
// with the portrait chosen, "clickChangePlayerAvatarClose".
class ChangePlayerAvatarListView final : public engine::Cloneable<ChangePlayerAvatarListView> {
public:
    static constexpr int32_t HERO_AVATAR_MAX = 8;
    static constexpr engine::Vector3 PREVIEW_AT { 274, -614, 0 };
    static constexpr engine::Vector3 PREVIEW_SCALE { 100, 100, 100 };
    static constexpr std::string_view INDICATOR = "ChangePlayerAvatar";
    static constexpr std::string_view LAYER = "UI";

    engine::Weak<engine::UITexture> avatarTexture;
    engine::Weak<engine::SceneObject> icos, okButton, indictor;
    engine::Weak<engine::UIWidget> avatarWidget;
    std::vector<engine::Weak<engine::UITexture>> icoTextures;
    std::vector<engine::Weak<engine::SceneObject>> icoSelects;
    // Portrait number -> index in icoTextures.
    std::map<int32_t, size_t> icoIds;
    int32_t currentId { 0 };
    int32_t avatar { 0 };
    int32_t preAvatar { 0 };
    int32_t avatarRenderQueue { 0 };
    bool isInitUI { false };
    engine::Weak<engine::SceneObject> animation;

    void show();
    void hide();
    bool isShow() const;
    void SelectAvatar(int32_t number);
    // An icon's click: the portrait its object is named by.
    void clickIcon();
    void clickIconNamed(const std::string& name);
    void clickOK();
    void clickClose();
    bool ButtonsEnabled() const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ChangePlayerAvatarListView"; }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitUI();
    void Preview();
    void SetButtonsEnabled(bool enabled);
    int32_t PlayerAvatar() const;
};
