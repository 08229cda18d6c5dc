/*
 * Keeps the object tree and drives the life of its components. Ownership runs downward through the
 * shared pointers in child and root lists, while m_parent, m_scene and a component's m_object are
 * raw pointers back up. Setting the active flag, reparenting and destroying bump one shared
 * counter and propagate activity through the subtree, which calls Awake, OnEnable and OnDisable.
 * Those callbacks may change the tree again, so loops that call them run over copies of the lists
 * and check the flags again. Copies and templates are assembled under an inactive holder and wake
 * when SetParent moves them out.
 */
#include "engine/SceneObject.h"
#include "engine/Layers.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/ReferenceMap.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include <algorithm>

namespace engine {

namespace {
// Copies and templates are built under this inactive holder, so that nothing in them
// wakes up before the whole tree is in place.
const std::shared_ptr<SceneObject>& Limbo()
{
    // Built on first use and made without Create, so the holder belongs to no scene and is not
    // among any scene's roots.
    static std::shared_ptr<SceneObject> limbo = [] {
        auto o = std::make_shared<SceneObject>(SceneObject::Key {}, "__limbo");
        o->SetActive(false);
        return o;
    }();
    return limbo;
}

// Counts the changes that can flip an object's activity (an active flag set, a new parent,
// a destruction), so that a propagation sees cheaply whether a callback flipped anything.
uint64_t g_activityChanges = 0;

std::string Where(const Component& c, const char* callback)
{
    SceneObject* o = c.Object();
    return std::string(c.TypeName()) + "." + callback + " (" + (o ? o->Path() : std::string("?")) + ")";
}
}

// A null or destroyed parent makes the object a root of the active scene. With no Application
// either, nothing but the returned pointer owns it.
std::shared_ptr<SceneObject> SceneObject::Create(std::string name, const std::shared_ptr<SceneObject>& parent)
{
    auto o = std::make_shared<SceneObject>(Key {}, std::move(name));
    if (parent && !parent->m_destroyed) {
        o->m_parent = parent.get();
        o->m_layer = parent->m_layer;
        parent->m_children.push_back(o);
    } else if (auto* app = Application::Current()) {
        app->Scenes().ActiveScene().AddRoot(o);
    }
    return o;
}

// Components and children may outlive this object through pointers held elsewhere, so their raw
// pointers back to it are cleared here. No OnDisable or OnDestroy runs on this path; DestroyNow is
// where those are called.
SceneObject::~SceneObject()
{
    for (auto& c : m_components) {
        c->m_object = nullptr;
        c->m_destroyed = true;
        c->Relist();
    }
    for (auto& child : m_children)
        child->m_parent = nullptr;
    ++g_activityChanges;
}

// One cleared flag anywhere up to the root makes the answer false. The destroyed flag is read on
// this object alone.
bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf)
            return false;
    return !m_destroyed;
}

void SceneObject::SetActive(bool active)
{
    if (m_activeSelf == active || m_destroyed)
        return;
    // Activity is compared before and after because the flag alone may change nothing: under an
    // inactive parent both values are false, and no callback runs until the parent is activated.
    bool was = ActiveInHierarchy();
    m_activeSelf = active;
    ++g_activityChanges;
    bool now = ActiveInHierarchy();
    if (was != now)
        PropagateActivation(now);
}

// Awake runs once in a component's life, even for a disabled one, while OnEnable needs it enabled
// and its object active. An object created inactive therefore delays Awake until its first
// activation.
void SceneObject::ActivateComponent(const std::shared_ptr<Component>& c)
{
    if (c->m_destroyed)
        return;
    if (!c->m_awoken) {
        c->m_awoken = true;
        GuardedLazy([&] { c->Awake(); }, [&] { return Where(*c, "Awake"); });
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (c->m_destroyed || !c->m_enabled || c->m_onEnableCalled || !ActiveInHierarchy())
        return;
    // Set before the call, so that if OnEnable leads back here for the same component, the check
    // above returns instead of enabling it twice.
    c->m_onEnableCalled = true;
    c->Relist();
    GuardedLazy([&] { c->OnEnable(); }, [&] { return Where(*c, "OnEnable"); });
    if (!c->m_started)
        if (auto* app = Application::Current())
            app->ScheduleStart(c);
}

// m_onEnableCalled pairs the callbacks: OnDisable runs only after a matching OnEnable, and
// clearing the flag first keeps a nested call from running it again.
void SceneObject::DeactivateComponent(Component& c)
{
    if (!c.m_onEnableCalled)
        return;
    c.m_onEnableCalled = false;
    c.Relist();
    GuardedLazy([&] { c.OnDisable(); }, [&] { return Where(c, "OnDisable"); });
}

void SceneObject::PropagateActivation(bool nowActive)
{
    // A callback may drop the last outside pointer to this object; this one keeps it alive until
    // the propagation ends.
    auto self = shared_from_this();
    Propagate(nowActive);
}

// Kept alive by the caller (the object itself, or its parent's copy of its children).
// Only children whose own flag is set change with it: the others' subtrees are left alone.
void SceneObject::Propagate(bool nowActive)
{
    // A callback may have flipped this object again; the newer call has done the rest.
    const auto flipped = [&](uint64_t before) { return g_activityChanges != before && ActiveInHierarchy() != nowActive; };
    if (!m_components.empty()) {
        // Callbacks may add or remove components, which would invalidate iterators into
        // m_components. The check in the loop skips those destroyed since the copy; one added
        // meanwhile is activated by Attach itself.
        auto components = m_components;
        for (auto& c : components) {
            if (c->m_destroyed || c->m_object != this)
                continue;
            const uint64_t before = g_activityChanges;
            if (nowActive) {
                ActivateComponent(c);
            } else {
                DeactivateComponent(*c);
                // Routines stop with their host's object.
                if (auto* app = Application::Current())
                    app->StopRoutinesOf(c.get());
            }
            // Say this object is being activated and the first component's OnEnable calls
            // SetActive(false). That nested call has already disabled what was enabled, so going
            // on would enable the second component on an inactive object.
            if (flipped(before))
                return;
        }
    }
    if (m_children.empty())
        return;
    // Copied for the same reason as the components, and the copy also keeps each child alive
    // during its own Propagate. A child that a callback moved elsewhere fails the m_parent check.
    auto children = m_children;
    for (auto& child : children) {
        if (child->m_parent != this || !child->m_activeSelf || child->m_destroyed)
            continue;
        const uint64_t before = g_activityChanges;
        child->Propagate(nowActive);
        if (flipped(before))
            return;
    }
}

// A component belongs to one object, so one that already has an owner is ignored, as is a null one
// or any attached to a destroyed object. It is registered before activation, so the Application
// knows it by the time Awake runs.
void SceneObject::Attach(const std::shared_ptr<Component>& c)
{
    if (!c || c->m_object || m_destroyed)
        return;
    c->m_object = this;
    m_components.push_back(c);
    if (auto* app = Application::Current())
        app->Register(c);
    if (ActiveInHierarchy())
        ActivateComponent(c);
}

std::shared_ptr<SceneObject> SceneObject::ParentPtr() const
{
    return m_parent ? m_parent->shared_from_this() : nullptr;
}

// The walk starts at this object, so an object counts as a child of itself. SetParent relies on
// that to refuse making an object its own parent.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (o == &ancestor)
            return true;
    return false;
}

// The list entry erased here may be the last owner, so callers hold a shared pointer to this
// object across the call.
void SceneObject::DetachFromParentOrScene()
{
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        std::erase_if(siblings, [this](const std::shared_ptr<SceneObject>& o) { return o.get() == this; });
        m_parent = nullptr;
    } else if (m_scene) {
        m_scene->RemoveRoot(this);
    }
    m_scene = nullptr;
}

void SceneObject::SetParent(const std::shared_ptr<SceneObject>& parent, bool worldPositionStays)
{
    if (m_destroyed || parent.get() == m_parent)
        return;
    // Accepting a descendant as parent would close a loop, and every walk along m_parent would
    // then run forever.
    if (parent && (parent->m_destroyed || parent->IsChildOf(*this))) {
        Log::Error("SetParent: " + Path() + " cannot become a child of " + parent->Path());
        return;
    }
    auto self = shared_from_this();
    // World values are read while the old parent is still linked; after detaching they would come
    // out relative to nothing.
    Matrix4x4 world = LocalToWorld();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    bool was = ActiveInHierarchy();

    DetachFromParentOrScene();
    ++g_activityChanges;
    if (parent) {
        m_parent = parent.get();
        parent->m_children.push_back(self);
    } else if (auto* app = Application::Current()) {
        app->Scenes().ActiveScene().AddRoot(self);
    }

    if (worldPositionStays) {
        // Solves the local values that give the old world placement under the new parent. With an
        // unrotated parent at x = 10 and scale 2, a world x of 14 becomes local 2, and a world
        // scale of 3 becomes 1.5. An axis where the parent's scale is 0 has no solution and gets
        // 0.
        Matrix4x4 parentInv = m_parent ? m_parent->LocalToWorld().Inverse() : Matrix4x4 {};
        m_localPosition = parentInv.MultiplyPoint(world.Translation());
        Quaternion parentRot = m_parent ? m_parent->Rotation() : Quaternion {};
        m_localRotation = parentRot.Inverse() * worldRot;
        Vector3 ps = m_parent ? m_parent->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
        m_localScale = { div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z) };
    }
    // Propagation comes last, so callbacks see the new parent and the final transform.
    bool now = ActiveInHierarchy();
    if (was != now)
        PropagateActivation(now);
}

std::shared_ptr<SceneObject> SceneObject::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

// Each step takes the first live child of that name and never backtracks: if two children are
// called "a" and only the second has a "b", "a/b" gives null. An empty path gives null too.
std::shared_ptr<SceneObject> SceneObject::Find(std::string_view path) const
{
    const SceneObject* at = this;
    std::shared_ptr<SceneObject> found;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        // For "a/b" the first pass takes "a" and leaves "b"; the second finds no slash, takes "b"
        // and leaves nothing, which ends the loop. Empty steps are skipped, so "a//b" and "/a/b"
        // mean the same.
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
        if (step.empty())
            continue;
        found = nullptr;
        for (auto& child : at->m_children)
            if (child->m_name == step && !child->m_destroyed) {
                found = child;
                break;
            }
        if (!found)
            return nullptr;
        at = found.get();
    }
    return found;
}

// A child is tested before its own subtree, and that subtree before the next sibling. Without
// includeInactive, a child whose own flag is off hides everything below it; the state of this
// object and its ancestors is not looked at.
std::shared_ptr<SceneObject> SceneObject::FindDeep(std::string_view name, bool includeInactive) const
{
    for (auto& child : m_children) {
        if (child->m_destroyed || (!includeInactive && !child->m_activeSelf))
            continue;
        if (child->m_name == name)
            return child;
        if (auto found = child->FindDeep(name, includeInactive))
            return found;
    }
    return nullptr;
}

// Roots are counted in their scene's list. An object in no list gives 0, the same as a first
// sibling.
int SceneObject::GetSiblingIndex() const
{
    const std::vector<std::shared_ptr<SceneObject>>* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list)
        return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<std::shared_ptr<SceneObject>>* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list)
        return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& o) { return o.get() == this; });
    if (it == list->end())
        return;
    // The list may hold the only shared pointer, so this copy keeps the object alive between erase
    // and insert.
    auto self = *it;
    list->erase(it);
    // The index counts positions after removal: in A, B, C, moving A to 1 leaves B, C and gives B,
    // A, C. Negative values go to the front and too large ones to the end, which is how
    // SetAsLastSibling works.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), self);
}

void SceneObject::DetachChildren()
{
    // SetParent erases each child from m_children, so the loop needs its own copy.
    auto children = m_children;
    for (auto& c : children)
        c->SetParent(nullptr, true);
}

SceneObject* SceneObject::Root()
{
    SceneObject* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o;
}

std::string SceneObject::Path() const
{
    std::string path = m_name;
    for (const SceneObject* o = m_parent; o; o = o->m_parent)
        path = o->m_name + "/" + path;
    return path;
}

// Only a root carries m_scene, so the answer comes from the top of the tree. It is null for a tree
// in no scene, such as a copy still in limbo.
Scene* SceneObject::GetScene() const
{
    const SceneObject* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o->m_scene;
}

void SceneObject::SetLayerRecursively(int layer)
{
    m_layer = layer;
    for (auto& c : m_children)
        c->SetLayerRecursively(layer);
}

void SceneObject::ResetTransform()
{
    m_localPosition = {};
    m_localRotation = {};
    m_localScale = Vector3::One();
}

// Recomputed up to the root on each call and never cached, so the local setters have nothing to
// invalidate; the cost grows with depth.
Matrix4x4 SceneObject::LocalToWorld() const
{
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? m_parent->LocalToWorld() * local : local;
}

// An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
Vector3 SceneObject::Position() const
{
    return m_parent ? m_parent->LocalToWorld().MultiplyPoint(m_localPosition) : m_localPosition;
}

void SceneObject::SetPosition(Vector3 world)
{
    m_localPosition = m_parent ? m_parent->LocalToWorld().Inverse().MultiplyPoint(world) : world;
}

Quaternion SceneObject::Rotation() const
{
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void SceneObject::SetRotation(Quaternion world)
{
    m_localRotation = m_parent ? m_parent->Rotation().Inverse() * world : world;
}

// Multiplies axis by axis: a parent scale of (2, 2, 2) and a local one of (1, 3, 1) give (2, 6,
// 2). Rotation between the levels is not taken into account.
Vector3 SceneObject::LossyScale() const
{
    return m_parent ? Vector3::Scale(m_parent->LossyScale(), m_localScale) : m_localScale;
}

// An inactive or destroyed object receives nothing and counts as having no receiver, so with
// requireReceiver set the error is logged for it too.
int SceneObject::SendMessage(const std::string& method, const std::any& arg, bool requireReceiver)
{
    int called = 0;
    if (!m_destroyed && ActiveInHierarchy()) {
        auto self = shared_from_this();
        auto components = m_components;
        for (auto& c : components)
            if (!c->m_destroyed && c->CallByName(method, arg))
                ++called;
    }
    if (called == 0 && requireReceiver)
        Log::Error("SendMessage " + method + " has no receiver! (" + Path() + ")");
    return called;
}

int SceneObject::SendMessageUpwards(const std::string& method, const std::any& arg, bool requireReceiver)
{
    int called = 0;
    // The ancestors are fixed and kept alive before the first call, since a handler may reparent
    // or destroy any of them.
    std::vector<std::shared_ptr<SceneObject>> chain;
    for (SceneObject* o = this; o; o = o->m_parent)
        chain.push_back(o->shared_from_this());
    // The requirement is not passed on: one level without a receiver is fine, and only a total of
    // zero is an error.
    for (auto& o : chain)
        called += o->SendMessage(method, arg, false);
    if (called == 0 && requireReceiver)
        Log::Error("SendMessage " + method + " has no receiver! (" + Path() + ")");
    return called;
}

int SceneObject::BroadcastMessage(const std::string& method, const std::any& arg, bool requireReceiver)
{
    int called = SendMessage(method, arg, false);
    // Copied after this object's own handlers ran, so children they added are reached too.
    auto children = m_children;
    for (auto& c : children)
        called += c->BroadcastMessage(method, arg, false);
    if (called == 0 && requireReceiver)
        Log::Error("SendMessage " + method + " has no receiver! (" + Path() + ")");
    return called;
}

// The parent must be inactive, as limbo is, or Attach would wake components before the tree is
// complete. The map collects original and copy pairs for RemapReferences; a component whose
// CloneComponent gives null is left out.
std::shared_ptr<SceneObject> SceneObject::CloneInto(const SceneObject& original, const std::shared_ptr<SceneObject>& parent, ReferenceMap& map)
{
    auto copy = Create(original.m_name, parent);
    map.Add(&original, copy);
    copy->m_layer = original.m_layer;
    // Written directly, not through SetActive, since nothing can change activity under the
    // inactive holder.
    copy->m_activeSelf = original.m_activeSelf;
    copy->m_localPosition = original.m_localPosition;
    copy->m_localRotation = original.m_localRotation;
    copy->m_localScale = original.m_localScale;
    for (auto& c : original.m_components)
        if (!c->m_destroyed)
            if (auto cc = c->CloneComponent()) {
                map.Add(c.get(), cc);
                copy->Attach(cc);
            }
    for (auto& child : original.m_children)
        if (!child->m_destroyed)
            CloneInto(*child, copy, map);
    return copy;
}

void SceneObject::TakeLayer(int layer)
{
    if (m_layer == Layers::Default)
        m_layer = layer;
    for (auto& child : m_children)
        child->TakeLayer(layer);
}

std::shared_ptr<SceneObject> SceneObject::Place(const std::shared_ptr<SceneObject>& built, const std::shared_ptr<SceneObject>& parent)
{
    built->m_name += "(Clone)";
    if (parent && !parent->m_destroyed) {
        // As the toolkit adds a child: what the copy left on the default layer takes its
        // parent's, so a dialog or a row made under the interface root is on its layer.
        if (parent->m_layer != Layers::Default)
            built->TakeLayer(parent->m_layer);
        // Leaving limbo is what wakes the tree: SetParent sees it turn from inactive to active and
        // propagates once over the whole of it. Local values are kept, so they now count from the
        // new parent.
        built->SetParent(parent, false);
    } else {
        built->SetParent(nullptr, false);
    }
    return built;
}

std::shared_ptr<SceneObject> SceneObject::Instantiate(const SceneObject& original, const std::shared_ptr<SceneObject>& parent)
{
    // References are remapped in a second pass because a component may refer to an object that is
    // copied after it; only once CloneInto has returned does the map hold every pair.
    ReferenceMap map;
    auto copy = CloneInto(original, Limbo(), map);
    // Still in limbo, so nothing of the copy has woken up yet.
    copy->Visit(true, [&](const SceneObject& o) {
        // The visit includes inactive objects because everything under limbo is inactive;
        // otherwise it would stop at the root.
        for (auto& c : o.m_components)
            GuardedLazy([&] { c->RemapReferences(map); }, [&] { return Where(*c, "RemapReferences"); });
        return true;
    });
    return Place(copy, parent);
}

std::shared_ptr<SceneObject> SceneObject::Instantiate(const Template& tmpl, const std::shared_ptr<SceneObject>& parent)
{
    auto root = Create(tmpl.name, Limbo());
    if (tmpl.build)
        Guarded("template " + tmpl.name, [&] { tmpl.build(root); });
    return Place(root, parent);
}

void SceneObject::Destroy(const std::shared_ptr<SceneObject>& object, float delay)
{
    if (!object || object->m_destroyed)
        return;
    if (auto* app = Application::Current()) {
        // Until the Application carries it out, the object is only marked: it stays active,
        // attached and findable. Without an Application the delay is ignored.
        object->m_destroyPending = true;
        app->DestroyLater(object, delay);
    } else {
        object->DestroyNow();
    }
}

void SceneObject::DestroyImmediate(const std::shared_ptr<SceneObject>& object)
{
    if (object)
        object->DestroyNow();
}

void SceneObject::DestroyNow()
{
    if (m_destroyed)
        return;
    auto self = shared_from_this();
    // Deactivation comes before the destroyed mark, so OnDisable still runs on an object that
    // reads as alive.
    if (ActiveInHierarchy())
        PropagateActivation(false);
    if (m_destroyed) // a callback destroyed it meanwhile
        return;
    // Set before the OnDestroy calls, so a callback that destroys this object again returns at the
    // first check.
    m_destroyed = true;
    ++g_activityChanges;
    auto components = m_components;
    for (auto& c : components) {
        if (c->m_destroyed)
            continue;
        // A component that never had Awake gets no OnDestroy either.
        if (c->m_awoken)
            GuardedLazy([&] { c->OnDestroy(); }, [&] { return Where(*c, "OnDestroy"); });
        c->m_destroyed = true;
        c->Relist();
        if (auto* app = Application::Current()) {
            app->CancelInvokes(c.get(), nullptr);
            app->StopRoutinesOf(c.get());
        }
    }
    // Each child removes itself from m_children at the end of its own DestroyNow, hence the copy.
    auto children = m_children;
    for (auto& child : children)
        child->DestroyNow();
    // Detached last, so that callbacks and the paths built by Where still see the place in the
    // tree.
    DetachFromParentOrScene();
}

void SceneObject::Destroy(const std::shared_ptr<Component>& component)
{
    if (!component || component->m_destroyed)
        return;
    if (auto* app = Application::Current())
        app->DestroyLater(component);
    else
        DestroyImmediate(component);
}

void SceneObject::DestroyImmediate(const std::shared_ptr<Component>& component)
{
    if (!component || component->m_destroyed)
        return;
    // OnDisable comes first, then OnDestroy, as for a whole object. Unlike DestroyNow, this also
    // takes the component out of its owner's list, since the owner lives on.
    SceneObject* owner = component->m_object;
    if (owner)
        owner->DeactivateComponent(*component);
    if (component->m_awoken)
        GuardedLazy([&] { component->OnDestroy(); }, [&] { return Where(*component, "OnDestroy"); });
    component->m_destroyed = true;
    component->Relist();
    if (auto* app = Application::Current()) {
        app->CancelInvokes(component.get(), nullptr);
        app->StopRoutinesOf(component.get());
    }
    if (owner)
        std::erase_if(owner->m_components, [&](auto& c) { return c == component; });
}

void SceneObject::DontDestroyOnLoad(const std::shared_ptr<SceneObject>& object)
{
    auto* app = Application::Current();
    if (!object || object->m_destroyed || !app)
        return;
    // The whole tree is kept, not just the object: for "a/b/c" the root "a" moves with everything
    // below it. Its activity does not change, so no callbacks run.
    SceneObject* root = object->Root();
    auto rootPtr = root->shared_from_this();
    if (root->m_scene == &app->Scenes().KeptAcrossLoads())
        return;
    root->DetachFromParentOrScene();
    app->Scenes().KeptAcrossLoads().AddRoot(rootPtr);
}

}
