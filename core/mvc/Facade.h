#pragma once
#include "core/mvc/IController.h"
#include "core/mvc/IFacade.h"
#include "core/mvc/IModel.h"
#include "core/mvc/IView.h"
#include <functional>
#include <memory>
#include <string_view>

namespace ZR::MVC {

class Model;
class View;
class Controller;

// The one meeting point of proxies, mediators and commands. Everything forwards to the
// model, view or controller; it is never destroyed (a soft restart empties it).
class Facade : public IFacade {
public:
    static constexpr std::string_view Singleton_MSG = "Facade Singleton already constructed!";
    // The singleton, created on first use.
    static IFacade& Instance();
    static IFacade& GetInstance(const std::function<std::shared_ptr<Facade>()>& factory);

    ~Facade() override;

    void RegisterProxy(ProxyPtr proxy) override;
    ProxyPtr RetrieveProxy(std::string_view proxyName) override;
    ProxyPtr RemoveProxy(std::string_view proxyName) override;
    bool HasProxy(std::string_view proxyName) override;
    void RegisterMediator(MediatorPtr mediator) override;
    MediatorPtr RetrieveMediator(std::string_view mediatorName) override;
    MediatorPtr RemoveMediator(std::string_view mediatorName) override;
    bool HasMediator(std::string_view mediatorName) override;
    void RegisterCommand(std::string_view notificationName, CommandFactory factory) override;
    void RemoveCommand(std::string_view notificationName) override;
    bool HasCommand(std::string_view notificationName) override;
    void SendNotification(const NotificationPtr& notification) override;
    void NotifyObservers(const NotificationPtr& notification) override;
    void RemoveAllCommand() override;
    void RemoveAllProxy() override;
    void RemoveAllMediator() override;

protected:
    // Throws Singleton_MSG when a facade exists already.
    Facade();
    // Model, view and controller, in that order.
    virtual void InitializeFacade();
    virtual void InitializeModel();
    virtual void InitializeController();
    virtual void InitializeView();

    std::shared_ptr<IController> m_controller;
    std::shared_ptr<IModel> m_model;
    std::shared_ptr<IView> m_view;
};

}
