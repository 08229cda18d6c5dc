/*
 * Assembles one tutorial step through chained calls. Each setter changes the same held record and
 * returns the builder, and the conversion at the end hands out a copy.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "game/quest/TutorialStepVO.h"
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// Step records as the scripts write them: one clickable highlight with the default
// template, angle 0 and no bounds unless said; no highlight list at all without a target.
class ScriptStep final {
public:
    ScriptStep& Text(std::string translated) { m_step.SpeechText = std::move(translated); return *this; }
    ScriptStep& Target(std::string_view id, float angle = 0, bool widgetBounds = false)
    {
        TutorialStepVO::HighlightVO h;
        h.TargetID = id;
        h.Clickable = true;
        h.Angle = angle;
        h.UseWidgetBounds = widgetBounds;
        // Replaces any earlier list, so a second Target call in a chain leaves only the last
        // highlight.
        m_step.Highlights.emplace({ std::move(h) });
        return *this;
    }
    ScriptStep& SlotTarget(std::string_view id)
    {
        // Has to run first, because it creates the list whose front entry is changed next.
        Target(id);
        m_step.Highlights->front().PrefabID = "Slot";
        return *this;
    }
    ScriptStep& Sends(ZR::MVC::NotificationPtr n) { m_step.Notifications.SendOnStepStart = std::move(n); return *this; }
    ScriptStep& Sends(std::string_view name) { return Sends(std::make_shared<ZR::MVC::Notification>(name)); }
    ScriptStep& Waits(std::string_view name) { m_step.Notifications.WaitBeforeStepReady = name; return *this; }
    ScriptStep& CompletesOn(std::string_view name, int32_t workerType = 0)
    {
        m_step.Notifications.CompleteStepIfReceived = name;
        m_step.Notifications.CompleteStepWorkerType = workerType;
        return *this;
    }
    ScriptStep& Number(int32_t step) { m_step.step = step; return *this; }
    // Overwrites the whole block, so it belongs before Sends, Waits or CompletesOn in a chain;
    // after them it would drop their values.
    ScriptStep& Notifications(TutorialStepVO::NotificationsVO n) { m_step.Notifications = std::move(n); return *this; }

    // Implicit, so that a finished chain can go straight into push_back.
    operator TutorialStepVO() const { return m_step; }

private:
    TutorialStepVO m_step;
};
