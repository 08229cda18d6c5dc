/*
 * Holds the loaded scenes and carries out queued scene loads. LoadScene only queues a request;
 * AdvanceLoads moves the progress of async ones, and ApplyPendingLoads later activates those that
 * are due, in queue order. Activation tears down old scenes in Single mode, runs the registered
 * builder, then marks the operation done and calls its callbacks. Builders are shared by all
 * managers, while scenes and pending loads belong to one.
 */
#include "engine/Scene.h"
#include "engine/Guard.h"
#include "engine/LevelTime.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include <algorithm>
#include <map>

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& Builders()
{
    // Created on first use, so scenes can be registered from static initializers in other files.
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
}

std::shared_ptr<SceneObject> Scene::FindRoot(std::string_view name) const
{
    for (auto& r : m_roots)
        if (r->Name() == name && !r->IsDestroyed())
            return r;
    return nullptr;
}

void Scene::AddRoot(const std::shared_ptr<SceneObject>& o)
{
    // A plain back pointer: it stays valid while m_scenes grows because each scene is held by
    // unique_ptr and does not move.
    o->m_scene = this;
    m_roots.push_back(o);
}

void Scene::RemoveRoot(const SceneObject* o)
{
    std::erase_if(m_roots, [o](const std::shared_ptr<SceneObject>& r) { return r.get() == o; });
}

void AsyncOperation::OnCompleted(std::function<void()> callback)
{
    if (!callback)
        return;
    // A callback added after completion runs at once, since the stored list has already been
    // called.
    if (m_done)
        Guarded("scene load completed", callback);
    else
        m_completed.push_back(std::move(callback));
}

SceneManager::SceneManager()
    : m_kept(std::make_unique<Scene>("DontDestroyOnLoad"))
{
    // The kept scene lives outside m_scenes, so neither a Single load nor UnloadScene destroys its
    // objects.
    m_kept->m_loaded = true;
    LevelTime::Forget(*this);
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_scenes.back()->m_loaded = true;
    m_active = m_scenes.back().get();
}

SceneManager::~SceneManager() { LevelTime::Forget(*this); }

void SceneManager::Register(const std::string& name, Builder builder)
{
    Builders()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name)
{
    return Builders().count(name) > 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    m_pending.push_back({ name, mode, op, false });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto op = LoadScene(name, mode);
    // LoadScene has just pushed this request, so it is the last in the queue.
    if (op)
        m_pending.back().async = true;
    return op;
}

void SceneManager::AdvanceLoads()
{
    for (auto& p : m_pending)
        if (p.async && p.op->m_progress < 0.9f)
            p.op->m_progress = std::min(0.9f, p.op->m_progress + 0.45f);
}

void SceneManager::ApplyPendingLoads()
{
    // A load waiting for activation holds back the ones queued after it, as the engine does.
    while (!m_pending.empty()) {
        Pending& p = m_pending.front();
        if (p.async && (p.op->m_progress < 0.9f || !p.op->m_allowActivation))
            return;
        // Copied and removed before activation, because a builder or callback may queue another
        // load and invalidate p. The loop then handles that new request in this same call if it is
        // due.
        Pending due = p;
        m_pending.erase(m_pending.begin());
        Activate(due);
    }
}

void SceneManager::Activate(const Pending& p)
{
    auto builder = Builders()[p.name];
    if (p.mode == LoadSceneMode::Single) {
        // The old scenes leave the list before their objects are destroyed, so lookups made during
        // teardown no longer find them. The local vector keeps them alive until the block ends.
        auto old = std::move(m_scenes);
        m_scenes.clear();
        m_active = nullptr;
        LevelTime::Loaded(*this);
        for (auto& scene : old) {
            // Iterates over a copy, since destroying a root may change m_roots; the copy also
            // keeps the objects alive meanwhile.
            auto roots = scene->m_roots;
            for (auto& r : roots)
                SceneObject::DestroyImmediate(r);
        }
    }
    m_scenes.push_back(std::make_unique<Scene>(p.name));
    Scene* scene = m_scenes.back().get();
    Scene* previous = m_active;
    // The new scene is active while its builder runs, even for an additive load, which gives the
    // role back to the previous scene afterwards.
    m_active = scene;
    if (builder)
        Guarded("scene " + p.name, [&] { builder(*scene); });
    scene->m_loaded = true;
    if (p.mode == LoadSceneMode::Additive && previous)
        m_active = previous;
    p.op->m_progress = 1;
    p.op->m_done = true;
    // m_done is already true, so a callback that calls OnCompleted on this operation runs its
    // function directly and cannot grow the list being walked.
    auto callbacks = std::move(p.op->m_completed);
    for (auto& cb : callbacks)
        Guarded("scene load completed", cb);
}

void SceneManager::UnloadScene(const std::string& name)
{
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s->Name() == name; });
    if (it == m_scenes.end())
        return;
    auto roots = (*it)->m_roots;
    for (auto& r : roots)
        SceneObject::DestroyImmediate(r);
    bool wasActive = it->get() == m_active;
    m_scenes.erase(it);
    if (wasActive) {
        // Unloading the last scene leaves an empty "Untitled" one, so there is still a scene to
        // make active.
        if (m_scenes.empty()) {
            m_scenes.push_back(std::make_unique<Scene>("Untitled"));
            m_scenes.back()->m_loaded = true;
        }
        m_active = m_scenes.front().get();
    }
}

Scene& SceneManager::ActiveScene()
{
    if (!m_active) {
        m_scenes.push_back(std::make_unique<Scene>("Untitled"));
        m_scenes.back()->m_loaded = true;
        m_active = m_scenes.back().get();
    }
    return *m_active;
}

Scene* SceneManager::GetScene(const std::string& name)
{
    for (auto& s : m_scenes)
        if (s->Name() == name)
            return s.get();
    return name == m_kept->Name() ? m_kept.get() : nullptr;
}

void SceneManager::DestroyAll()
{
    // Dropping queued loads first keeps them from being activated later. The scenes themselves
    // stay in the list, and the kept scene's roots go last.
    m_pending.clear();
    for (auto& scene : m_scenes) {
        auto roots = scene->m_roots;
        for (auto& r : roots)
            SceneObject::DestroyImmediate(r);
    }
    auto kept = m_kept->m_roots;
    for (auto& r : kept)
        SceneObject::DestroyImmediate(r);
}

}
