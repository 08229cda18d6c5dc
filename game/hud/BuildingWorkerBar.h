#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "game/city/Worker.h"
#include <cstdint>
#include <string_view>

namespace engine {
class Animator;
class TweenAlpha;
class UILabel;
class UISprite;
}

// One builder button of the HUD's left list: the running building job's time left, the
// working builder or the sleeping one, the free tag while the job may be finished for free
// and, for the rented second builder, the rental time on a fading label. A tap raises
// OnJobHandler with the held job; the HUD mediator decides what it does.
class BuildingWorkerBar final : public engine::Cloneable<BuildingWorkerBar> {
public:
    static constexpr float PERIOD = 1;
    static constexpr int LIFE_BG_WIDTH_PAD = 12, LIFE_BG_HEIGHT_PAD = 6;

    engine::Weak<engine::UILabel> lblTime, lblLifeTime;
    engine::Weak<engine::UISprite> lblLifeTimeBg;
    engine::Weak<engine::TweenAlpha> lblLifeTimeObj;
    engine::Weak<engine::Animator> animator;
    engine::Weak<engine::UILabel> free;
    HandlerList<ZRClient::WorkerPtr> OnJobHandler;
    ZRClient::WorkerPtr worker;
    engine::Weak<engine::SceneObject> sleepingAnimation, activie_effect;
    int32_t last_life_time { 0 };
    bool isClickPayBuilder { false };

    void AddWorker(const ZRClient::WorkerPtr& job);
    void RemoveWorker(const ZRClient::WorkerPtr& job);
    void ActivePayWorker(const ZRClient::WorkerPtr& record, bool isPlay);
    void OnJob();
    void OnTweenComplete() { isClickPayBuilder = false; }
    void checkPayTime();
    void refreshBuildingWork();

    void Awake() override;
    std::string_view TypeName() const override { return "BuildingWorkerBar"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    // The rental time left on its label, faded in unless it shows already.
    void PlayTweenBuilder();
    // The drop of a finished job.
    void Drop(const ZRClient::WorkerPtr& job);
};
