/*
 * Keeps the list of top-level tweens and ticks it once a frame through a hook that a hidden driver
 * component places in the application. Adding a tween makes the driver if there is none, and the
 * hook then calls Update with both frame times. Kills and updates run user callbacks that may come
 * back into the manager, so entries are marked inactive first and erased only when no pass is
 * running.
 */
#include "engine/tween/TweenManager.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tween.h"
#include <algorithm>

namespace engine {

namespace {
// The hook into the frame: lives on a hidden object of the current application, so a
// new application (every test has one) gets a fresh hook and the old tweens go with
// the old one.
class TweenDriver final : public Component {
public:
    std::string_view TypeName() const override { return "TweenDriver"; }
    // The tick comes through the tween pass hooked in Awake, not through component updates.
    bool WantsUpdate() const override { return false; }
    void Awake() override
    {
        m_app = Application::Current();
        if (m_app)
            m_hook = m_app->AddTweenPass([] { TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    }
    void OnDestroy() override
    {
        // The pointer is only compared here, and is used only if that application is still the
        // current one.
        if (m_app && m_app == Application::Current())
            m_app->RemoveTweenPass(m_hook);
        m_app = nullptr;
        // The manager is static and outlives the application, so its tweens must be dropped here
        // or the next application would tick them.
        TweenManager::Instance().Clear();
    }

private:
    Application* m_app { nullptr };
    Application::HookId m_hook { 0 };
};

Weak<TweenDriver>& Driver()
{
    static Weak<TweenDriver> driver;
    return driver;
}
}

TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    return manager;
}

void TweenManager::EnsureDriver()
{
    // Without an application the tween is still listed, and the next Add tries again to make the
    // driver.
    if (Driver() || !Application::Current())
        return;
    auto holder = SceneObject::Create("[Tweens]");
    SceneObject::DontDestroyOnLoad(holder);
    Driver() = holder->AddComponent<TweenDriver>();
}

// Add a tween once only: duplicates are not filtered, and a second entry would be ticked twice a
// frame.
void TweenManager::Add(const std::shared_ptr<Tween>& tween)
{
    if (!tween)
        return;
    EnsureDriver();
    m_tweens.push_back(tween);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta)
{
    m_updating = true;
    // The count is fixed up front, so tweens added by callbacks wait for the next pass.
    size_t n = m_tweens.size();
    for (size_t i = 0; i < n && i < m_tweens.size(); ++i) {
        // The vector only shrinks after the pass, so the tween outlives its callbacks.
        Tween* t = m_tweens[i].get();
        if (!t->m_active || t->m_nested)
            continue;
        if (t->OwnerLost()) {
            t->m_active = false;
            continue;
        }
        t->Update(scaledDelta, unscaledDelta);
    }
    m_updating = false;
    std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->m_active || t->m_nested; });
}

template <typename Pred>
int TweenManager::KillWhere(Pred pred, bool complete)
{
    // Works on a copy because Kill may run callbacks that add or kill tweens; the shared pointers
    // also keep each one alive until its Kill returns.
    std::vector<std::shared_ptr<Tween>> doomed;
    for (auto& t : m_tweens)
        if (t->m_active && !t->m_nested && pred(*t))
            doomed.push_back(t);
    for (auto& t : doomed)
        t->Kill(complete);
    if (!m_updating)
        std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->m_active || t->m_nested; });
    return static_cast<int>(doomed.size());
}

int TweenManager::Kill(const void* target, bool complete)
{
    // Tweens without a target hold null, so a null key would match all of those.
    if (!target)
        return 0;
    return KillWhere([target](const Tween& t) { return t.m_target == target; }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete)
{
    return KillWhere([&id](const Tween& t) { return t.m_id == id; }, complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillWhere([](const Tween&) { return true; }, complete);
}

// A paused tween does not count, nor does one whose owner is gone but which no pass has dropped
// yet.
bool TweenManager::IsTweening(const void* target) const
{
    return target && std::any_of(m_tweens.begin(), m_tweens.end(), [target](auto& t) { return t->m_target == target && t->IsPlaying() && !t->OwnerLost(); });
}

bool TweenManager::IsTweening(const std::string& id) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&id](auto& t) { return t->m_id == id && t->IsPlaying() && !t->OwnerLost(); });
}

std::vector<std::shared_ptr<Tween>> TweenManager::TweensOf(const void* target) const
{
    std::vector<std::shared_ptr<Tween>> out;
    for (auto& t : m_tweens)
        if (t->m_active && !t->m_nested && t->m_target == target)
            out.push_back(t);
    return out;
}

int TweenManager::ActiveCount() const
{
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), [](auto& t) { return t->m_active && !t->m_nested; }));
}

int TweenManager::PlayingCount() const
{
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), [](auto& t) { return t->IsPlaying() && !t->m_nested; }));
}

void TweenManager::Clear()
{
    // During a pass the entries are only marked, since Update is still walking the vector and
    // erases them at its end.
    for (auto& t : m_tweens)
        t->m_active = false;
    if (!m_updating)
        m_tweens.clear();
}

}
