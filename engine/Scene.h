#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its root objects.
class Scene final {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) { }
    const std::string& Name() const { return m_name; }
    bool IsLoaded() const { return m_loaded; }
    const std::vector<std::shared_ptr<SceneObject>>& RootObjects() const { return m_roots; }
    std::shared_ptr<SceneObject> FindRoot(std::string_view name) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    void AddRoot(const std::shared_ptr<SceneObject>& o);
    void RemoveRoot(const SceneObject* o);
    std::string m_name;
    bool m_loaded { false };
    std::vector<std::shared_ptr<SceneObject>> m_roots;
};

// An asynchronous scene load: progress climbs over frames and holds at 0.9 until
// activation is allowed; then the scene is built and the load is done.
class AsyncOperation final {
public:
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    // Called once when the load is done (at once if it already is).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    float m_progress { 0 };
    bool m_done { false };
    bool m_allowActivation { true };
    std::vector<std::function<void()>> m_completed;
};

enum class LoadSceneMode { Single, Additive };

// Scenes are built by builder functions registered under their name. A whole-scene
// load replaces every scene (objects kept across loads survive) after the current
// frame, never in the middle of a handler.
class SceneManager final {
public:
    using Builder = std::function<void(Scene& scene)>;

    SceneManager();
    ~SceneManager();
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Null (and an error logged) for a scene no builder is registered for.
    std::shared_ptr<AsyncOperation> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);

    Scene& ActiveScene();
    Scene* GetScene(const std::string& name);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return m_scenes; }
    Scene& KeptAcrossLoads() { return *m_kept; }

    // The frame loop's part: advances asynchronous loads, applies due loads.
    void AdvanceLoads();
    void ApplyPendingLoads();
    void DestroyAll();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        bool async;
    };
    void Activate(const Pending& p);
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_kept;
    Scene* m_active { nullptr };
    std::vector<Pending> m_pending;
};

}
