#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "game/city/Worker.h"
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISlider;
class UISprite;
}

// One march on the map's march panel: its progress redrawn each frame from the server
// clock and smoothed by frame time between the clock's whole seconds, its state line,
// icon and action button. Taps go up to the panel as messages.
class WorkerBar final : public engine::Cloneable<WorkerBar> {
public:
    static constexpr int32_t HIDE_BAR_NUMBER = 30;
    static constexpr double SAME_FILL = 1e-6;

    // Raised once when the bar fills.
    HandlerList<ZRClient::WorkerPtr> FinishHandler;
    engine::Weak<engine::UISprite> icoType;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UILabel> lblProgress;
    engine::Weak<engine::UISprite> sliderbg;
    engine::Weak<engine::UILabel> lblBtn;
    ZRClient::WorkerPtr worker;
    engine::Weak<engine::UIButton> btn;
    bool isInit { false };
    // The fill last computed from server time, and the frame time since it changed.
    float percent { 0 };
    float passedTime { 0 };

    void Create(const ZRClient::WorkerPtr& job);
    void OnClick();
    void OnButtonClick();
    // Troops stationed at an alliance building.
    bool IsAllianceBuildingWorker() const;
    bool IsGatheringWorker() const;
    int32_t GetTotalTroop() const;

    void Awake() override;
    void Update() override;
    std::string_view TypeName() const override { return "WorkerBar"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // The fill for now and the seconds left.
    void UpdateFill();
    // Stores f when it moved, else adds frame time; the value to show.
    float Smooth(float f, float scale, float rate);
    void UpdateViewState(int32_t left);
    // The alliance building's full value, read from the table once per building type.
    float BuildingBase(int32_t typeId);

    std::optional<int32_t> m_baseTypeId;
    float m_buildingBase { 0 };
};
