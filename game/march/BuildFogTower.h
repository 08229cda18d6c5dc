#pragma once
#include "ui/frame/ZRContent.h"
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
}
namespace ZRClient {
struct MapTowerVO;
}
class BuildCost;
class BuildInfoEffect;

// The fog tower build dialog's page (content "build_fog_tower_content"): the towers owned
// against the maximum, the march time, the tower's numbers, its cost, and the buttons to
// the tower list and to the build march.
class BuildFogTower final : public ZRContent {
public:
    std::shared_ptr<ZRClient::MapTowerVO> towerVO;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UILabel> lblMax;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UIButton> btnTowerList;
    engine::Weak<engine::UILabel> lblTowerList;
    engine::Weak<engine::UIButton> btnMarch;
    engine::Weak<engine::UILabel> lblMarch;
    engine::Weak<BuildInfoEffect> towerInfo;
    engine::Weak<BuildCost> cost;

    std::function<void(const std::shared_ptr<ZRClient::MapTowerVO>&)> OnOpenTowerListHandler;
    std::function<void(const std::shared_ptr<ZRClient::MapTowerVO>&)> OnMarchHandler;

    void SetData(const std::shared_ptr<ZRClient::MapTowerVO>& record);
    void InitUI();
    void UpdateCost();
    void OnTowerList();
    void OnMarch();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BuildFogTower"; }
    bool WantsUpdate() const override { return false; }
};
