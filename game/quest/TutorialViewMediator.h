#pragma once
#include "core/mvc/Mediator.h"
#include "core/mvc/NameMap.h"
#include "engine/SceneObject.h"
#include "game/quest/TutorialStepVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TutorialProxy;
class TutorialView;

// Connects the tutorial view with the proxy: the three tutorial notifications always,
// and while a step is shown its wait and completion names, added and dropped at run time
// by taking the mediator out of the facade and registering it again.
class TutorialViewMediator final : public ZR::MVC::Mediator, public std::enable_shared_from_this<TutorialViewMediator> {
public:
    static constexpr std::string_view NAME = "TutorialView";

    // Ends hidden with the base interests.
    explicit TutorialViewMediator(const std::shared_ptr<TutorialView>& view);

    // The completion name that completed the step being passed; empty for none.
    std::string receivedCompleteStepNoteName;
    TutorialStepVO currentStep;

    const ZR::MVC::NameMap<ZR::MVC::NotificationHandler>& NoteInterests();
    const TutorialStepVO::NotificationsVO& CurrentStepNotifications() const { return currentStep.Notifications; }
    std::shared_ptr<::TutorialView> TutorialView() const;
    static std::shared_ptr<::TutorialProxy> TutorialProxy();

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

    void ResetNoteInterests(bool reRegisterMediator);
    void AddNoteInterest(const std::string& noteName, ZR::MVC::NotificationHandler note);
    void RemoveNoteInterest(const std::string& noteName);
    void RegisterViewEventHandlers();
    void UnRegisterViewEventHandlers();

    void TriggerStep(const ZR::MVC::NotificationPtr& note);
    void StepReady();
    void OnViewCompleteStep(::TutorialView& sender);
    void StopCurrentTask();
    void StopTutorial();
    void OnStartTaskNote(const ZR::MVC::NotificationPtr& note);

private:
    // Out of the facade while edit runs, then in again; only when it was registered.
    template <typename F>
    void ReRegister(F&& edit);
    static engine::Routine StepReadyByWaitNoteCoroutine(std::weak_ptr<TutorialViewMediator> mediator);

    engine::Weak<::TutorialView> m_view;
    std::optional<ZR::MVC::NameMap<ZR::MVC::NotificationHandler>> m_noteInterests;
    uint64_t m_completeStepHandler { 0 };
    uint64_t m_taskAbortHandler { 0 };
};
