/*
 * Builds the singleton facade on first use and forwards each call to the model, view or controller
 * it holds. InitializeFacade fetches these three parts, and the forwarding calls use them without
 * a null check, so it has to run first. Notifications, including those that start commands, go out
 * through the view, where the controller registers its observers.
 */
#include "core/mvc/Facade.h"
#include "core/mvc/Controller.h"
#include "core/mvc/Model.h"
#include "core/mvc/SingletonSlot.h"
#include "core/mvc/View.h"

namespace ZR::MVC {

namespace {
// make_shared cannot call the protected Facade constructor, but it can call the implicit public
// one of this derived type.
struct DefaultFacade final : Facade {
};
struct DefaultModel final : Model {
};
struct DefaultView final : View {
};
struct DefaultController final : Controller {
};
}

Facade::Facade()
{
    SingletonSlot<Facade>::Claim(this, Singleton_MSG);
}

Facade::~Facade()
{
    SingletonSlot<Facade>::Release(this);
}

IFacade& Facade::Instance()
{
    // Looked up on every proxy access: the slot is filled once and stays.
    if (const auto& owner = SingletonSlot<Facade>::Owner())
        return *owner;
    return GetInstance([] { return std::make_shared<DefaultFacade>(); });
}

IFacade& Facade::GetInstance(const std::function<std::shared_ptr<Facade>()>& factory)
{
    // InitializeFacade is virtual and so is kept out of the constructor, where a subclass's
    // override would not be reached.
    auto& owner = SingletonSlot<Facade>::Get(factory, [](Facade& f) { f.InitializeFacade(); });
    if (!owner)
        throw std::runtime_error("Facade factory made no facade");
    return *owner;
}

void Facade::InitializeFacade()
{
    InitializeModel();
    // The view comes before the controller, whose own initialization also asks for the view
    // singleton. In the other order the controller's default view would fill the slot, and an
    // InitializeView override that supplies its own view would come too late.
    InitializeView();
    InitializeController();
}

void Facade::InitializeModel()
{
    m_model = Model::GetInstance([] { return std::make_shared<DefaultModel>(); });
}

void Facade::InitializeView()
{
    m_view = View::GetInstance([] { return std::make_shared<DefaultView>(); });
}

void Facade::InitializeController()
{
    m_controller = Controller::GetInstance([] { return std::make_shared<DefaultController>(); });
}

void Facade::RegisterProxy(ProxyPtr proxy) { m_model->RegisterProxy(std::move(proxy)); }
ProxyPtr Facade::RetrieveProxy(std::string_view proxyName) { return m_model->RetrieveProxy(proxyName); }
ProxyPtr Facade::RemoveProxy(std::string_view proxyName) { return m_model->RemoveProxy(proxyName); }
bool Facade::HasProxy(std::string_view proxyName) { return m_model->HasProxy(proxyName); }

void Facade::RegisterMediator(MediatorPtr mediator) { m_view->RegisterMediator(std::move(mediator)); }
MediatorPtr Facade::RetrieveMediator(std::string_view mediatorName) { return m_view->RetrieveMediator(mediatorName); }
MediatorPtr Facade::RemoveMediator(std::string_view mediatorName) { return m_view->RemoveMediator(mediatorName); }
bool Facade::HasMediator(std::string_view mediatorName) { return m_view->HasMediator(mediatorName); }

void Facade::RegisterCommand(std::string_view notificationName, CommandFactory factory)
{
    m_controller->RegisterCommand(notificationName, std::move(factory));
}
void Facade::RemoveCommand(std::string_view notificationName) { m_controller->RemoveCommand(notificationName); }
bool Facade::HasCommand(std::string_view notificationName) { return m_controller->HasCommand(notificationName); }

void Facade::SendNotification(const NotificationPtr& notification) { NotifyObservers(notification); }
void Facade::NotifyObservers(const NotificationPtr& notification) { m_view->NotifyObservers(notification); }

// These three empty the registries only; the controller, model and view objects stay in place and
// can take new registrations.
void Facade::RemoveAllCommand() { m_controller->Clear(); }
void Facade::RemoveAllProxy() { m_model->Clear(); }
void Facade::RemoveAllMediator() { m_view->Clear(); }

}
