#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include <string_view>

namespace engine {
class Animator;
}
class BuildingWorkerBar;

// The HUD's left list in the city: the free builder's button and the rented second
// builder's, each taking the building jobs of its queue.
class LeftButtonList final : public engine::Cloneable<LeftButtonList> {
public:
    static constexpr float CHAIN_SECONDS = 8;

    engine::Weak<BuildingWorkerBar> freeBuildingWorker, payBuildingWorker;
    engine::Weak<engine::Animator> animatorFreeWorker, animatorPayWorker;

    void InitPayBuilder();
    void UpdateBuildingWorker(const ZRClient::WorkerPtr& job);
    void RemoveBuilderWorker(const ZRClient::WorkerPtr& job);
    void playChromeChainAni();

    void Awake() override;
    std::string_view TypeName() const override { return "LeftButtonList"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<BuildingWorkerBar> BarFor(const ZRClient::Worker& job) const;
};
