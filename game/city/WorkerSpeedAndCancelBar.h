#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include <string_view>

namespace engine {
class UILabel;
class UIProgressBar;
}
class ZRWindow;

// The bar of a running job inside a dialog: its progress and time left, refreshed every
// second. With auto close the dialog's window closes once the job has ended.
class WorkerSpeedAndCancelBar final : public engine::Cloneable<WorkerSpeedAndCancelBar> {
public:
    engine::Weak<engine::UIProgressBar> progress;
    engine::Weak<engine::UILabel> lblTime;
    ZRClient::WorkerPtr worker;
    engine::Weak<ZRWindow> window;
    bool isAutoClose { false };

    void UpdateWorker(const ZRClient::WorkerPtr& job, const std::shared_ptr<ZRWindow>& owner, bool autoClose);
    // The once-a-second refresh.
    void UpdateTime();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WorkerSpeedAndCancelBar"; }
    bool WantsUpdate() const override { return false; }

private:
    // Progress and time on the widgets; whether the job still runs.
    bool ShowWorker() const;
};
