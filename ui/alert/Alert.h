#pragma once
#include "core/services/AlertInfo.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include <memory>

// The loading screen's own alert panel, used before the window stack exists. Its owner
// hides it; the buttons only run their callbacks.
class Alert final : public engine::Cloneable<Alert> {
public:
    static constexpr int TITLE_MARGIN = 225;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> titleBg;
    engine::Weak<engine::UILabel> lblContent;
    engine::Weak<engine::UILabel> lblOK;
    engine::Weak<engine::UILabel> lblCancel;
    engine::Weak<engine::UIButton> btnOk;
    engine::Weak<engine::UIButton> btnCanel;
    engine::Weak<engine::UISprite> red;
    engine::Weak<engine::UISprite> normal;
    std::shared_ptr<AlertInfo> info;

    void setData(const std::shared_ptr<AlertInfo>& data);
    void OnOK();
    void OnCancel();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "Alert"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
