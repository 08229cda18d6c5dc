#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include <memory>
#include <string_view>

namespace engine {
class Material;
class UILabel;
class UISprite;
class UITexture;
}
class WorkerCircle;

// One trap type in the trap list: count, icon, name, level numeral and lock state, and
// the circular timer while this very type is being built. A tap sends "ClickTrap" up.
class TrapCellItem final : public engine::Cloneable<TrapCellItem> {
public:
    static constexpr std::string_view BG_OPEN = "common_troopbg";
    static constexpr std::string_view BG_LOCKED = "common_troopbg_gray";

    engine::Weak<WorkerCircle> workerCircle;
    engine::Weak<engine::UILabel> lblTrapName, lblTrapCount, lblLevel;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UISprite> bg;
    ZRClient::TroopPtr _trapVO;
    ZRClient::WorkerPtr worker;

    void SetData(const ZRClient::WorkerPtr& job, const ZRClient::TroopPtr& data);
    void checkLock();
    void PlayEffect();
    void HideEffect();
    void HandleOnRenderCallback(const std::shared_ptr<engine::Material>& mat);
    void onClickTrap();

    std::string_view TypeName() const override { return "TrapCellItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
