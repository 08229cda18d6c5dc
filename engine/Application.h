#pragma once
#include "engine/Clock.h"
#include "engine/HeartbeatManager.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class SceneObject;

// The frame loop. One frame, in order: work posted from other threads; heartbeat
// subscribers; scene loads advance; Start then Update (and FixedUpdate) of active
// components; due deferred and repeating calls; routines; LateUpdate; end-of-frame
// routines; deferred destruction and whole-scene loads.
// Exactly one Application is current at a time; it owns the scenes.
class Application final {
public:
    explicit Application(Clock::Mode mode = Clock::Mode::Manual);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application; null when there is none.
    static Application* Current();

    Clock& GetClock() { return m_clock; }
    HeartbeatManager& Heartbeat() { return m_heartbeat; }
    SceneManager& Scenes() { return *m_scenes; }

    void Step();
    void StepFrames(int frames);
    // Manual clock: frames of the clock's frame length until the time has passed.
    void StepFor(double seconds);
    // Real clock: runs until Quit or until the seconds have passed (<= 0: no limit).
    void Run(double seconds);
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    void SetPaused(bool paused);
    bool Paused() const { return m_paused; }
    // Sends OnApplicationQuit to every component (once).
    void NotifyQuit();

    // Which phase the loop is in, for the rules of what runs when.
    enum class Phase { Idle, Queue, Heartbeat, Update, Invokes, Routines, LateUpdate, EndOfFrame, Destroy };
    Phase CurrentPhase() const { return m_phase; }

    // Used by components and objects.
    void Register(const std::shared_ptr<Component>& c);
    // Puts a component on the list of those that update, or takes it off, as its state
    // now asks: started, enabled on an active object, not destroyed, and of a class that
    // updates.
    void Relist(Component& c);
    void ScheduleStart(const std::shared_ptr<Component>& c);
    void AddInvoke(const std::shared_ptr<Component>& c, const std::string& method, float delay, float period);
    void CancelInvokes(const Component* c, const std::string* method);
    bool HasInvoke(const Component* c, const std::string* method) const;
    size_t PendingInvokeCount() const;
    RoutineHandle StartRoutine(const std::shared_ptr<Component>& host, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutinesOf(const Component* host);
    void StartNested(const std::shared_ptr<Component>& host, Routine inner, Routine::Handle outer);
    size_t RoutineCount() const { return m_routines.size(); }
    void DestroyLater(const std::shared_ptr<SceneObject>& o, float delay);
    void DestroyLater(const std::shared_ptr<Component>& c);
    // Extra work in the frame, after routines and before LateUpdate (the tween libraries).
    using HookId = uint64_t;
    HookId AddTweenPass(std::function<void()> pass);
    void RemoveTweenPass(HookId id);

    // The routine being resumed now (its host, for nested routines).
    std::shared_ptr<RoutineState> RunningRoutine() const { return m_runningRoutine; }

private:
    struct InvokeEntry {
        std::weak_ptr<Component> target;
        const Component* raw;
        std::string method;
        double due;
        float period;
        bool cancelled { false };
        uint64_t order;
    };
    struct DestroyEntry {
        std::weak_ptr<SceneObject> object;
        std::weak_ptr<Component> component;
        double due;
    };
    void RunUpdates(bool late);
    void CloseUpdateHoles();
    void SweepRegistry();
    void RunInvokes();
    void RunRoutines(bool endOfFrame);
    bool Resume(const std::shared_ptr<RoutineState>& s);
    void RunDestroys();

    Application* m_previous { nullptr };
    Clock m_clock;
    HeartbeatManager m_heartbeat;
    std::unique_ptr<SceneManager> m_scenes;
    Phase m_phase { Phase::Idle };
    bool m_quitRequested { false };
    bool m_paused { false };
    bool m_quitNotified { false };
    // Every component registered, in order; the destroyed ones are swept out now and then.
    std::vector<std::weak_ptr<Component>> m_components;
    size_t m_sweepAt { 64 };
    uint64_t m_nextOrder { 0 };
    // The components that update, by registration order; an empty place where one left.
    struct Updating {
        uint64_t order;
        std::shared_ptr<Component> component;
    };
    std::vector<Updating> m_updating;
    size_t m_updatingHoles { 0 };
    bool m_passing { false };
    size_t m_cursor { 0 };
    // Taken off during a pass: held until it ends, as one may be running.
    std::vector<std::shared_ptr<Component>> m_leftDuringPass;
    std::vector<std::weak_ptr<Component>> m_toStart;
    std::vector<InvokeEntry> m_invokes;
    uint64_t m_invokeOrder { 0 };
    // No pending call is due before this: frames before it look at none of them.
    double m_nextInvokeDue { std::numeric_limits<double>::infinity() };
    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::shared_ptr<RoutineState> m_runningRoutine;
    std::vector<DestroyEntry> m_destroys;
    std::vector<std::pair<HookId, std::function<void()>>> m_tweenPasses;
    HookId m_nextHook { 1 };
    double m_fixedAccumulator { 0 };
};

// Time as game code reads it, from the current application's clock.
namespace Time {
float TimeSinceStart();     // scaled seconds since start
float UnscaledTime();
float DeltaTime();
float UnscaledDeltaTime();
float SmoothDeltaTime();
double RealtimeSinceStartup();
float TimeScale();
void SetTimeScale(float scale);
int64_t FrameCount();
Clock::WallTime UtcNow();
Clock::WallTime LocalNow();
}

}
