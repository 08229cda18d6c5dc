/*
 * Draws a job as a filled circle with its time left. SetWorker draws at once and starts a
 * one-second repeat if time is left; UpdateTime redraws from the job's clock-based values and,
 * with no job or no time left, stops the repeat and hides the object.
 */
#include "game/city/WorkerCircle.h"
#include "core/utils/Formatter.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/ui/UIPanel.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {
constexpr int SIZE = 100;
constexpr char UPDATE[] = "UpdateTime";
}

void WorkerCircle::SetWorker(const ZRClient::WorkerPtr& job)
{
    m_worker = job;
    // Ends the repeat of a job bound earlier, so that two do not run side by side.
    CancelInvoke(UPDATE);
    UpdateTime();
    // The first tick waits a second because UpdateTime has just drawn the current state.
    if (m_worker && m_worker->Lefttime() > 0)
        InvokeRepeating(UPDATE, 1, 1);
}

void WorkerCircle::UpdateTime()
{
    if (!m_worker || m_worker->Lefttime() <= 0) {
        CancelInvoke(UPDATE);
        if (auto o = Object())
            o->SetActive(false);
        return;
    }
    const float percent = m_worker->percent();
    // At a percent of 0.25 the circle is a quarter full, or three quarters full when reversed.
    if (auto c = circle.Get())
        c->SetFillAmount(isRevert ? 1 - percent : percent);
    if (auto l = lblTime.Get())
        l->SetText(Formatter::FormatTime(m_worker->Lefttime(), false));
}

void WorkerCircle::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(circle);
    map.Remap(lblTime);
}

const engine::MethodTable& WorkerCircle::Methods() const
{
    // InvokeRepeating names its target by this key.
    static const engine::MethodTable t = engine::MethodTable::Of<WorkerCircle>(Component::Methods(), { { UPDATE, &WorkerCircle::UpdateTime } });
    return t;
}

void WorkerCircle::RegisterTemplate()
{
    engine::Resources::RegisterTemplate(std::string(TEMPLATE), [](const std::shared_ptr<engine::SceneObject>& root) {
        root->AddComponent<engine::UIPanel>();
        auto view = std::make_shared<WorkerCircle>();
        auto sprite = TemplateParts::Child(root, "circle")->AddComponent<engine::UISprite>();
        sprite->SetDimensions(SIZE, SIZE);
        sprite->SetSpriteName("worker_circle");
        sprite->SetType(engine::UISprite::Type::Filled);
        sprite->SetFillDirection(engine::UISprite::FillDirection::Radial360);
        view->circle = sprite;
        view->lblTime = TemplateParts::Label(root, "lblTime");
        root->Attach(view);
    });
}
