#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISlider;
}
class ZRWindow;

// The progress bar of one timed job inside a job dialog: progress, time left, what the
// job makes, a speed-up (or alliance-help) button and a cancel button. Refreshes itself
// once a second until the job ends, then closes its dialog when asked to.
class WorkerSpeedAndCancelBar final : public engine::Cloneable<WorkerSpeedAndCancelBar> {
public:
    static constexpr std::string_view TYPE_NAME = "WorkerSpeedAndCancelBar";

    engine::Weak<engine::UIButton> btnCancel; // runs OnCancel
    engine::Weak<engine::UIButton> btnSpeedup; // runs OnSpeedUp
    engine::Weak<engine::UILabel> lblSpeedup;
    engine::Weak<engine::UISlider> progressBar;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblTime;
    ZRClient::WorkerPtr worker;
    engine::Weak<ZRWindow> window;
    bool isAutoClose { true };

    // Binds the job and its dialog, refreshes at once and then every second.
    void UpdateWorker(ZRClient::WorkerPtr worker, engine::Weak<ZRWindow> window, bool isAutoClose);
    // The once-a-second refresh; at the job's end stops itself.
    void UpdateLeftTime();
    void UpdateDesc();
    // Speed-up items, or the alliance's help for a research or healing job not yet helped.
    void OnSpeedUp();
    // Asks for confirmation, then sends the cancel request of the job's kind.
    void OnCancel();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
