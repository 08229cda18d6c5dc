#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/Worker.h"
#include <string_view>

// A job's round progress: a filled circle and the time left, refreshed every second until
// the job has no time left, then hidden. Reversed, the circle empties as the job runs.
class WorkerCircle final : public engine::Cloneable<WorkerCircle> {
public:
    static constexpr std::string_view TEMPLATE = "Prefabs/UI/City/WorkerCircle";

    engine::Weak<engine::UISprite> circle;
    engine::Weak<engine::UILabel> lblTime;
    bool isRevert { false };

    void SetWorker(const ZRClient::WorkerPtr& job);
    const ZRClient::WorkerPtr& Worker() const { return m_worker; }
    void UpdateTime();

    // The built-in template: a panel of its own with the circle and the label.
    static void RegisterTemplate();

    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "WorkerCircle"; }
    bool WantsUpdate() const override { return false; }

private:
    ZRClient::WorkerPtr m_worker;
};
