/*
 * Connects a component to its scene object and to the current application. Enabling goes through
 * the owner, which runs the activation; delayed calls and coroutines are handed to the
 * application, which keeps them under this component's pointer. Several calls pass
 * shared_from_this(), so a component must be owned by a shared_ptr before they are used.
 */
#include "engine/Component.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
// Name() returns a reference, so the fallback needs storage that outlives the call.
const std::string kNoName;
}

std::shared_ptr<SceneObject> Component::ObjectPtr() const
{
    SceneObject* o = Object();
    return o ? o->shared_from_this() : nullptr;
}

const std::string& Component::Name() const
{
    // Tests m_object rather than Object(), so a destroyed component still gives its object's name
    // while the pointer is set.
    return m_object ? m_object->Name() : kNoName;
}

void Component::Relist()
{
    if (m_app)
        m_app->Relist(*this);
}

bool Component::IsActiveAndEnabled() const
{
    return !m_destroyed && m_enabled && m_object && m_object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled || m_destroyed)
        return;
    // Stored before the owner is called, so hooks run from there already see the new value. On an
    // inactive object only this flag changes.
    m_enabled = enabled;
    if (!m_object || !m_object->ActiveInHierarchy())
        return;
    if (enabled)
        m_object->ActivateComponent(shared_from_this());
    else
        m_object->DeactivateComponent(*this);
}

const MethodTable& Component::Methods() const
{
    static const MethodTable empty;
    return empty;
}

bool Component::CallByName(const std::string& method, const std::any& arg)
{
    const MethodTable::Call* call = Methods().Find(method);
    if (!call)
        return false;
    // An exception in the method is logged under "Type.method" and goes no further; the result is
    // still true, because it only says that the method was found.
    GuardedLazy([&] { (*call)(*this, arg); }, [&] { return std::string(TypeName()) + "." + method; });
    return true;
}

void Component::Invoke(const std::string& method, float delay)
{
    // A period of -1 marks a single call. InvokeRepeating refuses periods of 0 or less, so the two
    // cannot be confused.
    if (auto* app = Application::Current(); app && !m_destroyed)
        app->AddInvoke(shared_from_this(), method, delay, -1);
}

void Component::InvokeRepeating(const std::string& method, float delay, float period)
{
    auto* app = Application::Current();
    if (!app || m_destroyed)
        return;
    if (period <= 0) {
        Log::Error("InvokeRepeating " + method + ": the repeat period must be above 0");
        return;
    }
    app->AddInvoke(shared_from_this(), method, delay, period);
}

void Component::CancelInvoke()
{
    // A null name stands for every method; the overload below passes a pointer to one name.
    if (auto* app = Application::Current())
        app->CancelInvokes(this, nullptr);
}

void Component::CancelInvoke(const std::string& method)
{
    if (auto* app = Application::Current())
        app->CancelInvokes(this, &method);
}

bool Component::IsInvoking() const
{
    auto* app = Application::Current();
    return app && app->HasInvoke(this, nullptr);
}

bool Component::IsInvoking(const std::string& method) const
{
    auto* app = Application::Current();
    return app && app->HasInvoke(this, &method);
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    auto* app = Application::Current();
    if (!app || !routine.Valid())
        return {};
    if (m_destroyed || !m_object || !m_object->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + Name() + "' is inactive!");
        return {};
    }
    return app->StartRoutine(shared_from_this(), std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle)
{
    if (auto* app = Application::Current(); app && handle.State())
        app->StopRoutine(handle.State());
}

void Component::StopAllCoroutines()
{
    if (auto* app = Application::Current())
        app->StopRoutinesOf(this);
}

}
