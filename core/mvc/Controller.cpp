/*
 * Maps notification names to command factories and runs a fresh command when a name is sent.
 * Registration hooks one observer per name into the view, whose handler calls back into
 * ExecuteCommand; removal takes out both the factory and the observer. The view is fetched in
 * InitializeController, which therefore has to run before commands are registered.
 */
#include "core/mvc/Controller.h"
#include "core/mvc/Observer.h"
#include "core/mvc/SingletonSlot.h"
#include "core/mvc/View.h"

namespace ZR::MVC {

namespace {
struct DefaultView final : View {
};
}

Controller::Controller()
{
    SingletonSlot<Controller>::Claim(this, Singleton_MSG);
}

Controller::~Controller()
{
    SingletonSlot<Controller>::Release(this);
}

std::shared_ptr<Controller> Controller::GetInstance(const std::function<std::shared_ptr<Controller>()>& factory)
{
    // Initialization is a callback on the finished object, because a virtual call inside the
    // constructor would not reach a subclass's override.
    return SingletonSlot<Controller>::Get(factory, [](Controller& c) { c.InitializeController(); });
}

void Controller::InitializeController()
{
    m_view = View::GetInstance([] { return std::make_shared<DefaultView>(); });
}

void Controller::RegisterCommand(std::string_view notificationName, CommandFactory factory)
{
    if (!m_commandMap.Contains(notificationName) && m_view) {
        // The controller lives as long as the process; the observer only names it.
        auto handler = [this](const NotificationPtr& n) { ExecuteCommand(n); };
        // RemoveCommand passes the same context, this controller, to name the observer again.
        // shared_from_this requires that a shared_ptr already owns the controller.
        m_view->RegisterObserver(notificationName, std::make_shared<Observer>(handler, ObserverContext(shared_from_this())));
    }
    m_commandMap.Set(notificationName, std::move(factory));
}

void Controller::ExecuteCommand(const NotificationPtr& notification)
{
    if (!notification)
        return;
    auto* factory = m_commandMap.Find(notification->Name());
    if (!factory || !*factory)
        return;
    CommandFactory make = *factory; // the command may re-register its own name
    if (auto command = make())
        command->Execute(notification);
}

void Controller::RemoveCommand(std::string_view notificationName)
{
    if (!m_commandMap.Erase(notificationName))
        return;
    if (m_view)
        m_view->RemoveObserver(notificationName, ObserverContext(shared_from_this()));
}

bool Controller::HasCommand(std::string_view notificationName) const
{
    return m_commandMap.Contains(notificationName);
}

void Controller::Clear()
{
    for (const auto& name : m_commandMap.Names())
        RemoveCommand(name);
}

}
