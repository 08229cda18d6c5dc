#pragma once
#include "engine/Component.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class TweenAlpha;
class UILabel;
class UITexture;
}

// The troop information's large avatar with its description: the picture fades out, the
// next type's avatar loads from the content bundles and fades in. A late avatar of a type
// no longer shown is dropped.
class TroopGroup final : public engine::Cloneable<TroopGroup> {
public:
    static constexpr std::string_view INDICATOR = "troop_img";
    static constexpr engine::Vector3 CHARIOT_AT { 170, -470, 0 };
    static constexpr engine::Vector3 OTHERS_AT { 170, -426, 0 };

    engine::Weak<engine::SceneObject> indictor;
    engine::Weak<engine::UITexture> img;
    engine::Weak<engine::SceneObject> platform;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::TweenAlpha> tween;
    ZRClient::TroopPtr vo;

    static std::string AvatarName(int32_t typeId) { return "troop_avatar_" + std::to_string(typeId); }

    void SetData(const ZRClient::TroopPtr& troop);
    void OnTweenFinished();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TroopGroup"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadAvatar(std::function<void()> then);
    void FadeIn();
    // The avatar this group holds a use of; empty for none.
    std::string m_loaded;
};
