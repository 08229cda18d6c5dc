/*
 * Inject calls become events in a mutex-guarded queue, and BeginFrame turns that queue into the
 * state the getters read. BeginFrame first ages the last frame's state, then applies events in
 * order until one has to wait. Both injecting and reading call EnsureHooked, which subscribes
 * BeginFrame, followed by GestureRecognizer::ProcessAll, to the running application's heartbeat.
 * The mutex covers the pending queue alone; the rest of the state is used without a lock.
 */
#include "engine/input/Input.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/input/GestureRecognizer.h"
#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {

namespace {
// One record serves all event types, and Apply reads only the fields its type needs: id is a
// finger or a mouse button, point a position or a scroll amount.
struct Event {
    enum class Type { TouchBegin, TouchMove, TouchEnd, TouchCancel, MousePosition, MouseButton, Scroll, Key, Text, Acceleration };
    Type type { Type::MousePosition };
    int id { 0 };
    Vector2 point {};
    Vector3 vector {};
    bool down { false };
    KeyCode key { KeyCode::None };
    std::string text;
};

struct State {
    std::mutex pendingMutex; // the executable may inject from its reader thread
    std::vector<Event> pending;

    std::vector<Touch> touches;
    Vector2 mouse {};
    // held lasts from press to release; down and up mark the frame of the change and are cleared
    // by BeginFrame. The key lists below work the same way.
    bool held[Input::MaxMouseButtons] {}, down[Input::MaxMouseButtons] {}, up[Input::MaxMouseButtons] {};
    Vector2 scroll {};
    std::vector<KeyCode> keysHeld, keysDown, keysUp;
    std::string text;
    Vector3 acceleration { 0, 0, -1 };

    // The application and frame number last applied, by which BeginFrame knows a repeated call.
    const Application* frameApp { nullptr };
    int64_t frame { -1 };
    const Application* hookApp { nullptr };
    std::weak_ptr<int> hookToken;
    // Raised by Reset, so that heartbeat subscriptions made before it do nothing.
    uint64_t generation { 0 };
};

State& S()
{
    static State s;
    return s;
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode k)
{
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// The running application's heartbeat applies the input at the start of each frame.
// Only the main thread hooks; another thread's events wait for the main thread's next read.
void EnsureHooked()
{
    if (!IsMainThread())
        return;
    auto* app = Application::Current();
    State& s = S();
    // The address alone can't identify the application, since a later one may be created at the
    // same place. The token is owned by the subscribed callback, so it expires when that callback
    // is destroyed, and then a new hook is made.
    if (!app || (s.hookApp == app && !s.hookToken.expired()))
        return;
    auto token = std::make_shared<int>(0);
    s.hookToken = token;
    s.hookApp = app;
    app->Heartbeat().Subscribe([token, app, gen = s.generation](float) {
        // A callback that outlives a Reset sees another generation and returns; otherwise the old
        // and the new hook would both run the recognisers in one frame.
        if (Application::Current() != app || S().generation != gen)
            return;
        Input::BeginFrame();
        GestureRecognizer::ProcessAll();
    });
}

Touch* FindTouch(int id)
{
    for (auto& t : S().touches)
        if (t.fingerId == id)
            return &t;
    return nullptr;
}

// A lifted finger moves again only in the next frame, as a new touch would.
bool MoveTouch(Touch& t, Vector2 to)
{
    // False makes Apply hold the event back until BeginFrame has removed the finished touch.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
        return false;
    // Adds up the moves within a frame: from x 0 to 3 and then to 5 gives a delta of 5, not 2.
    t.deltaPosition = t.deltaPosition + (to - t.position);
    t.position = to;
    // A touch that lands and moves in one frame stays Began, so readers looking for new touches
    // don't miss it.
    if (t.phase != TouchPhase::Began)
        t.phase = TouchPhase::Moved;
    return true;
}

// False when the event must wait for the next frame (a release in the frame of its press).
bool Apply(const Event& e)
{
    State& s = S();
    switch (e.type) {
    case Event::Type::TouchBegin:
        // A finger already down just moves.
        if (Touch* t = FindTouch(e.id))
            return MoveTouch(*t, e.point);
        s.touches.push_back({ e.id, e.point, {}, TouchPhase::Began, 1 });
        return true;
    case Event::Type::TouchMove:
        // A move for a finger that isn't down is dropped, not kept waiting; an end or cancel for
        // one is dropped as well.
        if (Touch* t = FindTouch(e.id))
            return MoveTouch(*t, e.point);
        return true;
    case Event::Type::TouchEnd:
    case Event::Type::TouchCancel:
        if (Touch* t = FindTouch(e.id)) {
            // Holds the release back so that Began is seen for a whole frame.
            if (t->phase == TouchPhase::Began)
                return false;
            t->phase = e.type == Event::Type::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        return true;
    case Event::Type::MousePosition:
        s.mouse = e.point;
        return true;
    case Event::Type::MouseButton: {
        if (e.id < 0 || e.id >= Input::MaxMouseButtons)
            return true;
        auto b = static_cast<size_t>(e.id);
        // A repeated press or release changes nothing and sets no down or up mark.
        if (e.down == s.held[b])
            return true;
        // A button or key changes at most once a frame. Press, release, press takes three frames:
        // the release waits while down is set, and the second press waits while up is set.
        if (e.down ? s.up[b] : s.down[b])
            return false;
        s.held[b] = e.down;
        (e.down ? s.down[b] : s.up[b]) = true;
        return true;
    }
    case Event::Type::Scroll:
        s.scroll = s.scroll + e.point;
        return true;
    case Event::Type::Key: {
        bool held = Contains(s.keysHeld, e.key);
        // Ignoring a key already held keeps auto-repeat from marking it down again and keeps
        // keysHeld free of duplicates.
        if (e.down == held)
            return true;
        if (e.down ? Contains(s.keysUp, e.key) : Contains(s.keysDown, e.key))
            return false;
        if (e.down) {
            s.keysHeld.push_back(e.key);
            s.keysDown.push_back(e.key);
        } else {
            std::erase(s.keysHeld, e.key);
            s.keysUp.push_back(e.key);
        }
        return true;
    }
    case Event::Type::Text:
        s.text += e.text;
        return true;
    case Event::Type::Acceleration:
        s.acceleration = e.vector;
        return true;
    }
    return true;
}

Event Make(Event::Type type, int id = 0, Vector2 point = {})
{
    Event e;
    e.type = type;
    e.id = id;
    e.point = point;
    return e;
}

void Queue(Event e)
{
    EnsureHooked();
    State& s = S();
    std::lock_guard lock(s.pendingMutex);
    s.pending.push_back(std::move(e));
}

const State& Read()
{
    EnsureHooked();
    return S();
}
}

void Input::BeginFrame()
{
    State& s = S();
    if (auto* app = Application::Current()) {
        int64_t frame = app->GetClock().FrameCount();
        // A second call in the same frame must stop here, or it would clear the down and up marks
        // before readers saw them. Without an application there is no frame number, and each call
        // counts as a new frame.
        if (app == s.frameApp && frame == s.frame)
            return;
        s.frameApp = app;
        s.frame = frame;
    }
    // Finished touches were readable for one frame and go now. This must come before the events
    // are applied, so that a finger id can begin again.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        // The default for a touch with no event this frame; MoveTouch turns it to Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (int b = 0; b < MaxMouseButtons; ++b)
        s.down[b] = s.up[b] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.scroll = {};
    s.text.clear();

    std::vector<Event> events;
    {
        std::lock_guard lock(s.pendingMutex);
        // Takes the whole queue in one swap, so the lock isn't held while events are applied.
        events.swap(s.pending);
    }
    size_t applied = 0;
    // Stops at the first event that must wait, and those behind it wait too, which keeps their
    // order. For begin, end and a key press queued together, this frame applies the begin; the end
    // and the key press come in the next.
    while (applied < events.size() && Apply(events[applied]))
        ++applied;
    if (applied < events.size()) {
        std::lock_guard lock(s.pendingMutex);
        // Goes in at the front, because another thread may have queued newer events since the
        // swap.
        s.pending.insert(s.pending.begin(), std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(applied)),
                         std::make_move_iterator(events.end()));
    }
}

void Input::Reset()
{
    State& s = S();
    {
        std::lock_guard lock(s.pendingMutex);
        s.pending.clear();
    }
    s.touches.clear();
    s.mouse = {};
    for (int b = 0; b < MaxMouseButtons; ++b)
        s.held[b] = s.down[b] = s.up[b] = false;
    s.scroll = {};
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    s.acceleration = { 0, 0, -1 };
    // With the frame forgotten, BeginFrame can run again within the same frame number.
    s.frameApp = nullptr;
    s.frame = -1;
    s.hookApp = nullptr;
    s.hookToken.reset();
    ++s.generation;
}

int Input::TouchCount() { return static_cast<int>(Read().touches.size()); }

Touch Input::GetTouch(int index)
{
    const auto& touches = Read().touches;
    // Catches negative indexes before the cast to size_t would turn them into huge ones.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return {};
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return Read().touches; }
Vector2 Input::MousePosition() { return Read().mouse; }

bool Input::GetMouseButton(int button)
{
    // The range is tested first, so a button outside 0 to 2 reads as not held and never indexes
    // the array.
    return button >= 0 && button < MaxMouseButtons && Read().held[button];
}

bool Input::GetMouseButtonDown(int button)
{
    return button >= 0 && button < MaxMouseButtons && Read().down[button];
}

bool Input::GetMouseButtonUp(int button)
{
    return button >= 0 && button < MaxMouseButtons && Read().up[button];
}

Vector2 Input::MouseScrollDelta() { return Read().scroll; }
bool Input::GetKey(KeyCode key) { return Contains(Read().keysHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return Contains(Read().keysDown, key); }
bool Input::GetKeyUp(KeyCode key) { return Contains(Read().keysUp, key); }

bool Input::AnyKeyDown()
{
    const State& s = Read();
    // Counts mouse buttons as well as keys, but only those pressed this frame, not ones still
    // held.
    return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}

const std::string& Input::InputString() { return Read().text; }
Vector3 Input::Acceleration() { return Read().acceleration; }

void Input::InjectTouchBegin(int fingerId, Vector2 position) { Queue(Make(Event::Type::TouchBegin, fingerId, position)); }
void Input::InjectTouchMove(int fingerId, Vector2 position) { Queue(Make(Event::Type::TouchMove, fingerId, position)); }
void Input::InjectTouchEnd(int fingerId) { Queue(Make(Event::Type::TouchEnd, fingerId)); }
void Input::InjectTouchCancel(int fingerId) { Queue(Make(Event::Type::TouchCancel, fingerId)); }
void Input::InjectMousePosition(Vector2 position) { Queue(Make(Event::Type::MousePosition, 0, position)); }

void Input::InjectMouseButton(int button, bool down)
{
    Event e = Make(Event::Type::MouseButton, button);
    e.down = down;
    Queue(std::move(e));
}

void Input::InjectScroll(Vector2 delta) { Queue(Make(Event::Type::Scroll, 0, delta)); }

void Input::InjectKey(KeyCode key, bool down)
{
    Event e = Make(Event::Type::Key);
    e.key = key;
    e.down = down;
    Queue(std::move(e));
}

void Input::InjectText(std::string_view text)
{
    Event e = Make(Event::Type::Text);
    e.text = std::string(text);
    Queue(std::move(e));
}

void Input::InjectAcceleration(Vector3 g)
{
    Event e = Make(Event::Type::Acceleration);
    e.vector = g;
    Queue(std::move(e));
}

}
