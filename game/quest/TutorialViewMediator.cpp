/*
 * Drives the tutorial view from notifications and reports finished steps back to the proxy.
 * TriggerStep stores a step, blocks input, adds the names the step listens for and either waits or
 * calls StepReady, which shows the step and gives input back. When the view raises OnCompleteStep,
 * the step's names are dropped and the proxy is asked for the next one.
 * receivedCompleteStepNoteName carries the completing name from one step to the next. StopTutorial
 * hides the view and returns to the base interests.
 */
#include "game/quest/TutorialViewMediator.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "game/city/WorkerNotication.h"
#include "game/quest/StartTutorialNotification.h"
#include "game/quest/TriggerTutorialStepNotification.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "game/quest/TutorialView.h"
#include "ui/popup/QuickWindow.h"

TutorialViewMediator::TutorialViewMediator(const std::shared_ptr<::TutorialView>& view) : Mediator(NAME, view), m_view(view)
{
    // Needs m_view, which is set by now. It also fills m_noteInterests for the first time.
    StopTutorial();
}

std::shared_ptr<TutorialView> TutorialViewMediator::TutorialView() const { return m_view.Get(); }

std::shared_ptr<TutorialProxy> TutorialViewMediator::TutorialProxy() { return ::TutorialProxy::Instance(); }

const ZR::MVC::NameMap<ZR::MVC::NotificationHandler>& TutorialViewMediator::NoteInterests()
{
    if (!m_noteInterests)
        ResetNoteInterests(false);
    return *m_noteInterests;
}

ZR::MVC::NotificationInterests TutorialViewMediator::ListNotificationInterests()
{
    ZR::MVC::NotificationInterests interests;
    const auto& map = NoteInterests();
    for (const auto& name : map.Names())
        interests.emplace_back(name, *map.Find(name));
    return interests;
}

// Interests are handed over when the mediator is registered, so a changed map takes effect only
// through a new registration. That also runs OnRemove and OnRegister, which renew the view's
// handlers.
template <typename F>
void TutorialViewMediator::ReRegister(F&& edit)
{
    auto& facade = ZR::MVC::Facade::Instance();
    // The constructor has no handle on itself yet; nothing is registered then.
    auto self = weak_from_this().lock();
    const bool registered = self && facade.RetrieveMediator(NAME) == self;
    if (registered)
        facade.RemoveMediator(NAME);
    edit();
    if (registered)
        facade.RegisterMediator(self);
}

// Replaces the whole map, so names added by a step are dropped along with it.
void TutorialViewMediator::ResetNoteInterests(bool reRegisterMediator)
{
    const auto reset = [this] {
        ZR::MVC::NameMap<ZR::MVC::NotificationHandler> map;
        map.Set(TutorialNotificationNames::TRIGGER_STEP, [this](const ZR::MVC::NotificationPtr& n) { TriggerStep(n); });
        map.Set(TutorialNotificationNames::STOP_TUTORIAL, [this](const ZR::MVC::NotificationPtr&) { StopTutorial(); });
        map.Set(TutorialNotificationNames::START_TUTORIAL, [this](const ZR::MVC::NotificationPtr& n) { OnStartTaskNote(n); });
        m_noteInterests = std::move(map);
    };
    if (reRegisterMediator)
        ReRegister(reset);
    else
        reset();
}

void TutorialViewMediator::AddNoteInterest(const std::string& noteName, ZR::MVC::NotificationHandler note)
{
    // Makes sure the map exists, as the edit dereferences the optional.
    NoteInterests();
    ReRegister([&] { m_noteInterests->Set(noteName, std::move(note)); });
}

void TutorialViewMediator::RemoveNoteInterest(const std::string& noteName)
{
    if (noteName.empty())
        return;
    NoteInterests();
    ReRegister([&] { m_noteInterests->Erase(noteName); });
}

void TutorialViewMediator::OnRegister() { RegisterViewEventHandlers(); }

void TutorialViewMediator::OnRemove() { UnRegisterViewEventHandlers(); }

void TutorialViewMediator::RegisterViewEventHandlers()
{
    auto view = m_view.Get();
    if (!view)
        return;
    // Drops earlier handlers first; with two of them, one completed step would ask the proxy for
    // the next step twice.
    UnRegisterViewEventHandlers();
    m_completeStepHandler = view->OnCompleteStep.Add([this](::TutorialView& sender) { OnViewCompleteStep(sender); });
    m_taskAbortHandler = view->OnTaskAbort.Add([this] { StopCurrentTask(); });
}

void TutorialViewMediator::UnRegisterViewEventHandlers()
{
    auto view = m_view.Get();
    if (view && m_completeStepHandler)
        view->OnCompleteStep.Remove(m_completeStepHandler);
    if (view && m_taskAbortHandler)
        view->OnTaskAbort.Remove(m_taskAbortHandler);
    // Zero stands for "not subscribed", also when the view has gone and there was nothing to
    // remove from.
    m_completeStepHandler = 0;
    m_taskAbortHandler = 0;
}

void TutorialViewMediator::TriggerStep(const ZR::MVC::NotificationPtr& note)
{
    auto trigger = std::dynamic_pointer_cast<TriggerTutorialStepNotification>(note);
    auto view = m_view.Get();
    if (!trigger || !view || !view->Object()) {
        ZRLog::PrintfWarning("TutorialViewMediator: a step without its record or without the view is not shown");
        return;
    }
    // Kept alive through the re-registrations below.
    auto self = weak_from_this().lock();
    view->Object()->SetActive(true);
    currentStep = trigger->Step();
    // Input stays off until StepReady, so taps cannot reach a step that is still being prepared.
    view->SetIsInteractivityEnabled(false);

    bool waiting = false;
    const std::string wait = currentStep.Notifications.WaitBeforeStepReady;
    if (wait.empty()) {
        receivedCompleteStepNoteName.clear();
    } else {
        // A name that just completed the previous step has already come and is not awaited again.
        // If one step completes on "A" and the next waits for "A", the next is ready at once. The
        // stored name is cleared either way, so it counts for one step only.
        const bool differs = wait != receivedCompleteStepNoteName;
        receivedCompleteStepNoteName.clear();
        if (differs) {
            std::weak_ptr<TutorialViewMediator> weak = weak_from_this();
            AddNoteInterest(wait, [this, weak](const ZR::MVC::NotificationPtr&) {
                if (auto v = m_view.Get())
                    v->StartCoroutine(StepReadyByWaitNoteCoroutine(weak));
            });
            waiting = true;
        }
    }
    const std::string complete = currentStep.Notifications.CompleteStepIfReceived;
    if (!complete.empty()) {
        const int32_t workerType = currentStep.Notifications.CompleteStepWorkerType;
        AddNoteInterest(complete, [this, complete, workerType](const ZR::MVC::NotificationPtr& n) {
            // The filter applies to worker notifications with a positive type: with workerType 3,
            // a job of type 5 is ignored. With 0, or for another kind of notification, the name
            // alone is enough.
            if (const auto* worker = dynamic_cast<const WorkerNotication*>(n.get()); worker && workerType > 0) {
                // A job of no type matches no filter.
                if (!worker->worker || static_cast<int32_t>(worker->worker->type) != workerType)
                    return;
            }
            // Stored before completing, because OnViewCompleteStep and the next TriggerStep both
            // read it.
            receivedCompleteStepNoteName = complete;
            if (auto v = ::TutorialView::instance.Get())
                v->CompleteCurrentStepOnNotification();
        });
    }
    // Sent only after both names are listened for, since the answer may come while this call still
    // runs.
    if (currentStep.Notifications.SendOnStepStart)
        SendNotification(currentStep.Notifications.SendOnStepStart);
    if (waiting)
        view->HighlightsHandlerMakeStepReady();
    else
        StepReady();
}

engine::Routine TutorialViewMediator::StepReadyByWaitNoteCoroutine(std::weak_ptr<TutorialViewMediator> weak)
{
    // Dropped before the pause, so a repeat of the name during that frame starts no second
    // routine.
    if (auto me = weak.lock())
        me->RemoveNoteInterest(me->currentStep.Notifications.WaitBeforeStepReady);
    co_await engine::NextFrame();
    if (auto me = weak.lock())
        me->StepReady();
}

void TutorialViewMediator::StepReady()
{
    auto view = m_view.Get();
    if (!view)
        return;
    // The step is in place before input returns, so the first tap already meets its box and
    // highlights.
    view->MakeStepReady(currentStep);
    view->SetIsInteractivityEnabled(true);
}

void TutorialViewMediator::OnViewCompleteStep(::TutorialView&)
{
    // Keeps the mediator alive while the removals below take it out of the facade.
    auto self = weak_from_this().lock();
    if (!currentStep.Notifications.CompleteStepIfReceived.empty())
        RemoveNoteInterest(currentStep.Notifications.CompleteStepIfReceived);
    // Completed before its awaited name came: the wait ends with the step, so that a late
    // one cannot show a later step early and a later step may wait for the name again.
    const std::string& wait = currentStep.Notifications.WaitBeforeStepReady;
    if (!wait.empty() && NoteInterests().Contains(wait))
        RemoveNoteInterest(wait);
    // The argument is true when a notification completed the step, false when a tap did.
    if (auto proxy = TutorialProxy())
        proxy->TriggerNextStep(!receivedCompleteStepNoteName.empty());
}

void TutorialViewMediator::StopCurrentTask()
{
    auto self = weak_from_this().lock();
    if (auto proxy = TutorialProxy())
        proxy->StopCurrentTask();
    if (auto view = m_view.Get())
        view->Clear();
}

void TutorialViewMediator::StopTutorial()
{
    auto self = weak_from_this().lock();
    // The quick window is shared with other content, so it is hidden only while it shows the
    // tutorial's speech box.
    if (auto window = ::QuickWindow::instance.Get(); window && window->CurrentContentId() == TutorialSpeechBoxQuickWindow::CONTENT_ID)
        window->Hide();
    auto view = m_view.Get();
    if (view && view->Object())
        view->Object()->SetActive(false);
    ResetNoteInterests(true);
    // Hiding the view ends a running completion before it can turn input back on, and a waiting
    // step leaves it off too, so it is restored here.
    if (view)
        view->SetIsInteractivityEnabled(true);
}

void TutorialViewMediator::OnStartTaskNote(const ZR::MVC::NotificationPtr& note)
{
    auto start = std::dynamic_pointer_cast<StartTutorialNotification>(note);
    auto view = m_view.Get();
    // The view reads this flag on each release to decide whether a tap elsewhere leaves the task.
    if (start && view)
        view->IsTaskAbordable = start->IsTaskAbordable();
}
