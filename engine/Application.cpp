/*
 * Runs the game frame by frame and keeps the lists each phase works through: updating components,
 * deferred calls, routines and destructions. Callbacks may change these lists while they are
 * walked, so the code marks entries, leaves holes or works on copies, and cleans up once the walk
 * is over. Components are mostly held weakly; the update list holds strong pointers so that one
 * cannot vanish during its own call. Callbacks from a walk run on the thread that calls Step.
 */
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include <algorithm>

namespace engine {

namespace {
// Set by the constructor and put back by the destructor, so applications must end in the reverse
// order of their creation.
Application* g_current = nullptr;
constexpr double kFixedStep = 0.02;

std::string HostName(const Component& c)
{
    SceneObject* o = c.Object();
    return std::string(c.TypeName()) + " (" + (o ? o->Path() : std::string("?")) + ")";
}
}

Application::Application(Clock::Mode mode)
    : m_previous(g_current)
    , m_clock(mode)
    , m_scenes(std::make_unique<SceneManager>())
{
    g_current = this;
    SetMainThreadToCurrent();
}

Application::~Application()
{
    // Scene objects go first, while the lists and the current pointer still work, because their
    // teardown can call back into this application.
    m_scenes->DestroyAll();
    m_routines.clear();
    m_invokes.clear();
    m_scenes.reset();
    m_updating.clear();
    m_leftDuringPass.clear();
    // Components that someone else still holds outlive the application; clearing m_app keeps them
    // from reaching a dead one.
    for (auto& w : m_components)
        if (auto c = w.lock(); c && c->m_app == this) {
            c->m_app = nullptr;
            c->m_listed = false;
        }
    g_current = m_previous;
}

Application* Application::Current() { return g_current; }

void Application::Register(const std::shared_ptr<Component>& c)
{
    if (c->m_registered)
        return;
    c->m_registered = true;
    c->m_app = this;
    // The number only grows and is the sort key of m_updating, so a component that leaves and
    // returns gets its old place again.
    c->m_order = m_nextOrder++;
    m_components.push_back(c);
    if (m_components.size() >= m_sweepAt)
        SweepRegistry();
}

void Application::SweepRegistry()
{
    std::erase_if(m_components, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->m_destroyed;
    });
    // Twice the survivors before the next sweep: each registration pays a constant share.
    m_sweepAt = std::max<size_t>(64, m_components.size() * 2);
}

// Safe to call repeatedly: it compares the wanted state with m_listed and acts only on a
// difference. The list stays sorted by m_order, which the binary search depends on.
void Application::Relist(Component& c)
{
    if (c.m_app != this)
        return;
    const bool wanted = c.m_started && c.m_onEnableCalled && !c.m_destroyed && c.m_object && c.WantsUpdate();
    if (wanted == c.m_listed)
        return;
    auto at = std::lower_bound(m_updating.begin(), m_updating.end(), c.m_order, [](const Updating& u, uint64_t order) { return u.order < order; });
    if (!wanted) {
        c.m_listed = false;
        if (at == m_updating.end() || at->component.get() != &c)
            return;
        if (m_passing)
            m_leftDuringPass.push_back(std::move(at->component));
        // The place is emptied, not erased, so that positions after it do not shift under a
        // running pass.
        at->component.reset();
        ++m_updatingHoles;
        return;
    }
    c.m_listed = true;
    // Its own hole is still there, so it is filled again without moving other entries.
    if (at != m_updating.end() && at->order == c.m_order) {
        at->component = c.shared_from_this();
        --m_updatingHoles;
        return;
    }
    const auto index = static_cast<size_t>(at - m_updating.begin());
    m_updating.insert(at, { c.m_order, c.shared_from_this() });
    // One placed before the pass's place moves it on; one placed after it runs this pass.
    if (m_passing && index <= m_cursor)
        ++m_cursor;
}

// Compacts only when more than half the places are empty: of 10 places, 5 holes stay and 6 are
// closed. It must not run during a pass, since erasing would shift the entries under m_cursor.
void Application::CloseUpdateHoles()
{
    if (m_updatingHoles * 2 <= m_updating.size())
        return;
    std::erase_if(m_updating, [](const Updating& u) { return !u.component; });
    m_updatingHoles = 0;
}

void Application::ScheduleStart(const std::shared_ptr<Component>& c)
{
    m_toStart.push_back(c);
}

void Application::Step()
{
    m_clock.BeginFrame();
    Input::BeginFrame();
    m_phase = Phase::Queue;
    MainQueue().RunPending();
    m_phase = Phase::Heartbeat;
    m_heartbeat.Beat(m_clock.UnscaledDeltaTime());
    m_scenes->AdvanceLoads();
    m_phase = Phase::Update;
    RunUpdates(false);
    m_phase = Phase::Invokes;
    RunInvokes();
    m_phase = Phase::Routines;
    RunRoutines(false);
    // The walk uses a copy because a pass may add or remove passes. The search by id skips one
    // removed earlier in the same walk; one added now first runs in the next frame.
    auto passes = m_tweenPasses;
    for (auto& [id, pass] : passes)
        if (std::any_of(m_tweenPasses.begin(), m_tweenPasses.end(), [id = id](auto& p) { return p.first == id; }))
            Guarded("tween pass", pass);
    m_phase = Phase::LateUpdate;
    RunUpdates(true);
    m_phase = Phase::EndOfFrame;
    RunRoutines(true);
    m_phase = Phase::Destroy;
    RunDestroys();
    // Whole-scene loads and compaction come last, when no update pass or routine of this frame is
    // still walking.
    m_scenes->ApplyPendingLoads();
    CloseUpdateHoles();
    m_phase = Phase::Idle;
}

void Application::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Step();
}

// The count is rounded to the nearest frame, so with 0.1 s frames 0.04 s runs none and 0.26 s runs
// three. A frame length of 0 or less gives a single frame.
void Application::StepFor(double seconds)
{
    double step = m_clock.FrameLength();
    if (step <= 0) {
        Step();
        return;
    }
    // Count frames rather than summing floats, so 1 s of 0.1 s frames is exactly 10.
    auto frames = static_cast<int64_t>(seconds / step + 0.5);
    for (int64_t i = 0; i < frames; ++i)
        Step();
}

// Time is checked after each frame, so at least one runs unless quitting was already requested. A
// request made inside a frame lets that frame finish.
void Application::Run(double seconds)
{
    double start = m_clock.RealtimeSinceStartup();
    while (!m_quitRequested) {
        Step();
        if (seconds > 0 && m_clock.RealtimeSinceStartup() - start >= seconds)
            break;
    }
    NotifyQuit();
}

void Application::RunUpdates(bool late)
{
    if (!late) {
        std::vector<std::weak_ptr<Component>> starting;
        // The list is swapped out first: a component scheduled by a Start in this loop waits for
        // the next frame.
        starting.swap(m_toStart);
        for (auto& w : starting) {
            auto c = w.lock();
            // An inactive component is dropped from the list here and needs another ScheduleStart
            // to be started.
            if (!c || c->m_started || !c->IsActiveAndEnabled())
                continue;
            c->m_started = true;
            GuardedLazy([&] { c->Start(); }, [&] { return HostName(*c) + ".Start"; });
            // Relist demands m_started, so this is where a newly started component joins the
            // update list, in time for this frame's Update. Start may have cleared m_app, hence
            // the check.
            if (c->m_app)
                c->m_app->Relist(*c);
        }
        m_fixedAccumulator += m_clock.DeltaTime();
    }
    int fixedSteps = 0;
    // A frame of 0.05 s gives two fixed steps and carries 0.01 s over. At most ten run in a frame;
    // the rest of the time stays in the accumulator for later frames.
    if (!late)
        while (m_fixedAccumulator >= kFixedStep && fixedSteps < 10) {
            m_fixedAccumulator -= kFixedStep;
            ++fixedSteps;
        }
    // The last pass is the ordinary Update, after the fixed ones: with two fixed steps, passes 0
    // and 1 call FixedUpdate and pass 2 calls Update. A late run has one pass.
    for (int pass = 0; pass <= fixedSteps; ++pass) {
        bool fixed = !late && pass < fixedSteps;
        m_passing = true;
        // Index and size are read afresh each turn, because a callback can make Relist insert into
        // the vector and move its storage.
        for (m_cursor = 0; m_cursor < m_updating.size(); ++m_cursor) {
            Component* c = m_updating[m_cursor].component.get();
            if (!c)
                continue;
            if (late)
                GuardedLazy([&] { c->LateUpdate(); }, [&] { return HostName(*c) + ".LateUpdate"; });
            else if (fixed)
                GuardedLazy([&] { c->FixedUpdate(); }, [&] { return HostName(*c) + ".FixedUpdate"; });
            else
                GuardedLazy([&] { c->Update(); }, [&] { return HostName(*c) + ".Update"; });
        }
        m_passing = false;
        m_leftDuringPass.clear();
        if (late)
            break;
    }
}

// A negative delay counts as 0, and a period of 0 or less means a single call. The raw pointer
// serves only for comparing, so it may outlive its component.
void Application::AddInvoke(const std::shared_ptr<Component>& c, const std::string& method, float delay, float period)
{
    m_invokes.push_back({ c, c.get(), method, m_clock.TimeExact() + static_cast<double>(std::max(0.f, delay)), period, false, m_invokeOrder++ });
    m_nextInvokeDue = std::min(m_nextInvokeDue, m_invokes.back().due);
}

// Entries are only marked, as RunInvokes may be walking them by index; it also erases them. A null
// method matches all calls of the component.
void Application::CancelInvokes(const Component* c, const std::string* method)
{
    for (auto& e : m_invokes)
        if (e.raw == c && (!method || e.method == *method))
            e.cancelled = true;
}

size_t Application::PendingInvokeCount() const
{
    return static_cast<size_t>(std::count_if(m_invokes.begin(), m_invokes.end(), [](const InvokeEntry& e) { return !e.cancelled; }));
}

bool Application::HasInvoke(const Component* c, const std::string* method) const
{
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.raw == c && (!method || e.method == *method);
    });
}

void Application::RunInvokes()
{
    // The tolerance keeps rounding in the summed times from pushing a call to the next frame.
    double now = m_clock.TimeExact() + Clock::kTolerance;
    if (m_nextInvokeDue > now)
        return;
    // Indexes are gathered before any call is made. Calls added meanwhile go to the end and wait
    // for a later frame even with no delay, and nothing is erased until the loop ends, so the
    // indexes stay valid.
    std::vector<size_t> due;
    for (size_t i = 0; i < m_invokes.size(); ++i)
        if (!m_invokes[i].cancelled && m_invokes[i].due <= now)
            due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        auto& x = m_invokes[a];
        auto& y = m_invokes[b];
        // Calls due at the same time run in the order they were added.
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    for (size_t i : due) {
        if (m_invokes[i].cancelled)
            continue;
        auto target = m_invokes[i].target.lock();
        std::string method = m_invokes[i].method;
        // The entry is settled before the call, so that a cancel from inside the method is not
        // undone. The next time counts from the due time, not from now: due at 1.0 with period 0.5
        // and run at 1.3, it is next due at 1.5. A late repeating call runs once per frame until
        // it has caught up.
        if (m_invokes[i].period > 0)
            m_invokes[i].due += m_invokes[i].period;
        else
            m_invokes[i].cancelled = true;
        if (!target || target->m_destroyed) {
            m_invokes[i].cancelled = true;
            continue;
        }
        if (!target->CallByName(method))
            Log::Error("Trying to Invoke method: " + std::string(target->TypeName()) + "." + method + " couldn't be called.");
    }
    std::erase_if(m_invokes, [](const InvokeEntry& e) { return e.cancelled; });
    // Rebuilt from what is left; with no entries it stays infinite, and later frames return early.
    m_nextInvokeDue = std::numeric_limits<double>::infinity();
    for (const auto& e : m_invokes)
        m_nextInvokeDue = std::min(m_nextInvokeDue, e.due);
}

// The routine runs up to its first wait before this returns. The host must not be null; its
// m_routines count goes up here and down when the finished routine is freed.
RoutineHandle Application::StartRoutine(const std::shared_ptr<Component>& host, Routine routine)
{
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->host = host;
    state->hostRaw = host.get();
    ++host->m_routines;
    m_routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void Application::StartNested(const std::shared_ptr<Component>& host, Routine inner, Routine::Handle outer)
{
    auto state = std::make_shared<RoutineState>();
    state->handle = inner.Release();
    state->host = host;
    state->hostRaw = host.get();
    ++host->m_routines;
    m_routines.push_back(state);
    // The outer routine's wait is set before the inner one runs, so an inner routine that finishes
    // at once already counts as done when the outer is next looked at.
    outer.promise().wait = {};
    outer.promise().wait.kind = Routine::WaitKind::Routine;
    outer.promise().wait.inner = state;
    auto running = m_runningRoutine;
    Resume(state);
    m_runningRoutine = running;
}

void Application::StopRoutine(const std::shared_ptr<RoutineState>& state)
{
    // Only marked: the routine may be stopping itself, and its coroutine frame must not be
    // destroyed while it runs.
    if (state)
        state->done = true;
}

void Application::StopRoutinesOf(const Component* host)
{
    // Most components host none: no walk for them.
    if (!host || host->m_routines == 0)
        return;
    for (auto& s : m_routines)
        if (s->hostRaw == host)
            s->done = true;
}

// Runs a routine to its next wait and records when it may go on. Returns false when there was
// nothing to run.
bool Application::Resume(const std::shared_ptr<RoutineState>& s)
{
    if (s->done || !s->handle || s->handle.done())
        return false;
    auto previous = m_runningRoutine;
    // A routine can start another while it runs, so the previous one is remembered and put back.
    m_runningRoutine = s;
    s->handle.promise().wait = {};
    s->handle.resume();
    m_runningRoutine = previous;
    auto& promise = s->handle.promise();
    if (promise.error) {
        auto error = promise.error;
        promise.error = nullptr;
        auto host = s->host.lock();
        std::string where = "routine of " + (host ? HostName(*host) : std::string("?"));
        // Thrown again inside the guard, so that a routine's exception is handled like one from
        // any other callback; the routine then ends.
        Guarded(where, [&] { std::rethrow_exception(error); });
        s->done = true;
    }
    if (s->handle.done())
        s->done = true;
    if (s->done)
        return true;
    auto& w = promise.wait;
    // A suspension that named no wait means waiting for the next frame.
    if (w.kind == Routine::WaitKind::None)
        w.kind = Routine::WaitKind::NextFrame;
    // Frame and phase of the suspension let RunRoutines tell a wait begun in this frame from an
    // older one.
    s->waitFrame = m_clock.FrameCount();
    s->waitPhase = static_cast<int>(m_phase);
    s->armed = true;
    // The deadline is fixed when the wait begins, on the scaled clock for Seconds and on the real
    // one for RealSeconds.
    if (w.kind == Routine::WaitKind::Seconds)
        w.until = m_clock.TimeExact() + static_cast<double>(w.seconds);
    else if (w.kind == Routine::WaitKind::RealSeconds)
        w.until = m_clock.RealtimeSinceStartup() + static_cast<double>(w.seconds);
    return true;
}

void Application::RunRoutines(bool endOfFrame)
{
    // Routines started during this pass lie beyond n; they have already run to their first wait.
    size_t n = m_routines.size();
    int64_t frame = m_clock.FrameCount();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        auto s = m_routines[i];
        if (s->done)
            continue;
        auto host = s->host.lock();
        // A host that is gone or destroyed ends its routine; one that is merely inactive does not.
        if (!host || host->m_destroyed) {
            s->done = true;
            continue;
        }
        const auto& w = s->handle.promise().wait;
        bool laterFrame = frame > s->waitFrame;
        bool ready = false;
        switch (w.kind) {
        case Routine::WaitKind::None:
        case Routine::WaitKind::NextFrame: ready = !endOfFrame && laterFrame; break;
        case Routine::WaitKind::EndOfFrame:
            // A wait begun in Update ends in the same frame; one begun during the end-of-frame
            // pass itself waits for the next frame, or the routine would run twice in one.
            ready = endOfFrame && (laterFrame || s->waitPhase < static_cast<int>(Phase::EndOfFrame));
            break;
        case Routine::WaitKind::Seconds: ready = !endOfFrame && laterFrame && m_clock.TimeExact() + Clock::kTolerance >= w.until; break;
        case Routine::WaitKind::RealSeconds: ready = !endOfFrame && laterFrame && m_clock.RealtimeSinceStartup() + Clock::kTolerance >= w.until; break;
        case Routine::WaitKind::Until: {
            if (endOfFrame || !laterFrame)
                break;
            bool holds = false;
            auto condition = w.condition;
            // A condition that fails under the guard ends the routine, so it is not tried again
            // each frame.
            if (!GuardedLazy([&] { holds = condition && condition(); }, [&] { return "routine condition of " + HostName(*host); }))
                s->done = true;
            ready = holds && !s->done;
            break;
        }
        // No later frame is required here. A nested routine stands after its outer one in the
        // list, so when it finishes in this pass the outer one goes on in the next frame.
        case Routine::WaitKind::Routine: ready = !endOfFrame && (!w.inner || w.inner->done); break;
        }
        if (ready)
            Resume(s);
    }
    // Finished frames are freed here, never while one of them is running.
    if (!m_runningRoutine)
        std::erase_if(m_routines, [](const std::shared_ptr<RoutineState>& s) {
            if (!s->done)
                return false;
            if (s->handle) {
                // Destroying the coroutine frame also destroys the locals of a routine stopped
                // halfway.
                s->handle.destroy();
                s->handle = {};
            }
            // Balances the increment made at the start; StopRoutinesOf trusts a count of 0 to mean
            // there is nothing to stop.
            if (auto host = s->host.lock())
                --host->m_routines;
            return true;
        });
}

// Without a delay the object goes in the next Destroy phase, which is this frame's if that has not
// run yet.
void Application::DestroyLater(const std::shared_ptr<SceneObject>& o, float delay)
{
    m_destroys.push_back({ o, {}, m_clock.TimeExact() + static_cast<double>(std::max(0.f, delay)) });
}

void Application::DestroyLater(const std::shared_ptr<Component>& c)
{
    m_destroys.push_back({ {}, c, m_clock.TimeExact() });
}

void Application::RunDestroys()
{
    double now = m_clock.TimeExact() + Clock::kTolerance;
    size_t n = m_destroys.size();
    std::vector<DestroyEntry> due;
    std::vector<DestroyEntry> later;
    for (size_t i = 0; i < n; ++i)
        (m_destroys[i].due <= now ? due : later).push_back(m_destroys[i]);
    for (size_t i = n; i < m_destroys.size(); ++i)
        later.push_back(m_destroys[i]);
    // The list is replaced before anything is destroyed, so requests made by teardown code land in
    // it and wait for the next frame.
    m_destroys = std::move(later);
    for (auto& e : due) {
        // The entries are weak, so an object freed in the meantime is skipped.
        if (auto o = e.object.lock())
            SceneObject::DestroyImmediate(o);
        if (auto c = e.component.lock())
            SceneObject::DestroyImmediate(c);
    }
}

Application::HookId Application::AddTweenPass(std::function<void()> pass)
{
    m_tweenPasses.emplace_back(m_nextHook, std::move(pass));
    return m_nextHook++;
}

void Application::RemoveTweenPass(HookId id)
{
    std::erase_if(m_tweenPasses, [id](auto& p) { return p.first == id; });
}

void Application::SetPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    // Handlers may register components and so change m_components; the copy keeps this walk valid.
    // Step does not read the paused flag.
    auto components = m_components;
    for (auto& w : components)
        if (auto c = w.lock(); c && c->IsActiveAndEnabled())
            Guarded(HostName(*c) + ".OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Application::NotifyQuit()
{
    if (m_quitNotified)
        return;
    // Set before the calls, so a handler that asks for the notice again does not start a second
    // round.
    m_quitNotified = true;
    auto components = m_components;
    for (auto& w : components)
        if (auto c = w.lock(); c && c->IsActiveAndEnabled())
            Guarded(HostName(*c) + ".OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

namespace Time {
namespace {
Clock& C()
{
    // Stands in when no application is current, so the Time functions can be called at any moment;
    // no frame here advances it.
    static Clock idle(Clock::Mode::Manual);
    auto* app = Application::Current();
    return app ? app->GetClock() : idle;
}
}
float TimeSinceStart() { return C().Time(); }
float UnscaledTime() { return C().UnscaledTime(); }
float DeltaTime() { return C().DeltaTime(); }
float UnscaledDeltaTime() { return C().UnscaledDeltaTime(); }
float SmoothDeltaTime() { return C().SmoothDeltaTime(); }
double RealtimeSinceStartup() { return C().RealtimeSinceStartup(); }
float TimeScale() { return C().TimeScale(); }
void SetTimeScale(float scale) { C().SetTimeScale(scale); }
int64_t FrameCount() { return C().FrameCount(); }
Clock::WallTime UtcNow() { return C().UtcNow(); }
Clock::WallTime LocalNow() { return C().LocalNow(); }
}

}
