/*
 * Declares a small confirmation page and the mediator that drives it. The page holds the record
 * and the labels, while the mediator supplies the data and the click handlers, so the page itself
 * knows nothing of windows or marches.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/EmbassyCapacityVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}

// The room a reinforcement target has left, before the troop selection opens for it.
class ReinforceConfirm final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "reinforce_confirm";
    static constexpr std::string_view CONTENT_ID = "reinforce_confirm";
    static constexpr std::string_view STYLE = "popsmallwindow";

    engine::Weak<engine::UILabel> lblCapacityTitle, lblCapacity, lblDesc, lblCancel, lblReinforce;
    // Null until SetData gives a record; the reinforce handler needs it.
    std::shared_ptr<ZRView::EmbassyCapacityVO> capacity;
    // Set by the mediator between OnRegister and OnRemove; while they are empty, a click does
    // nothing.
    std::function<void()> OnCancelHandler, OnReinforceHandler;

    void SetData(std::shared_ptr<ZRView::EmbassyCapacityVO> vo);
    void OnCancel();
    void OnReinforce();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ReinforceConfirm"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class ReinforceConfirmMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ReinforceConfirmMediator";
    explicit ReinforceConfirmMediator(const std::shared_ptr<ReinforceConfirm>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    // Expects a shared pointer to EmbassyCapacityVO in data and leaves the page unfilled for
    // anything else.
    void OnCreate(const std::any& data) override;
};
