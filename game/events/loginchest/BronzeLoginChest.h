#pragma once
#include "engine/SceneObject.h"
#include "game/events/loginchest/LoginChestVO.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Sequence;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}

// A chest widget of the login dialog: name, status line, picture and open button. The
// bronze chest opens when its time has run out, until it reaches its maximum.
class BronzeLoginChest : public engine::Cloneable<BronzeLoginChest> {
public:
    static constexpr float EFFECT_SCALE = 1.2f, EFFECT_SCALE_SECONDS = 0.2f;
    static constexpr float EFFECT_ANGLE = 12, EFFECT_TURN_SECONDS = 0.08f, EFFECT_REST_SECONDS = 1;

    engine::Weak<engine::UITexture> statebg;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UITexture> texChest;
    engine::Weak<engine::UILabel> lblStatus;
    engine::Weak<engine::SceneObject> openGroup;
    engine::Weak<engine::UIButton> btnOpen;
    engine::Weak<engine::UILabel> lblBtnOpen;
    ZRClient::LoginChestPtr chest;
    std::shared_ptr<engine::Sequence> chain;

    // None (a list short of this chest) leaves the widget empty, its button disabled.
    virtual void SetData(const ZRClient::LoginChestPtr& vo);
    virtual void UpdateUI();
    virtual void OnOpenChest();
    void PlayChestEffect();
    void StopChestEffect();
    bool IsPlayingEffect() const { return chain != nullptr; }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BronzeLoginChest"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

protected:
    void SetBronzeData(const ZRClient::LoginChestPtr& vo);
};

// Silver: opened through the obtain chest dialog; free opens and keys shown.
class SilverLoginChest : public engine::Cloneable<SilverLoginChest, BronzeLoginChest> {
public:
    static constexpr float KEY_LABEL_X = 230;

    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UISprite> imgKey;

    void SetData(const ZRClient::LoginChestPtr& vo) override;
    void UpdateUI() override;
    virtual int32_t ItemCount() const;
    void UpdateItemCount();
    void AdjustImg();

    std::string_view TypeName() const override { return "SilverLoginChest"; }
};

class GoldLoginChest final : public engine::Cloneable<GoldLoginChest, SilverLoginChest> {
public:
    void SetData(const ZRClient::LoginChestPtr& vo) override;
    int32_t ItemCount() const override;

    std::string_view TypeName() const override { return "GoldLoginChest"; }
};
