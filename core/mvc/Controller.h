#pragma once
#include "core/mvc/IController.h"
#include "core/mvc/IView.h"
#include "core/mvc/NameMap.h"
#include <functional>
#include <memory>
#include <string_view>

namespace ZR::MVC {

// Holds the command factories by notification name. Each name has one observer in the
// view, so commands and mediators are reached along one path, in registration order.
class Controller : public IController, public std::enable_shared_from_this<Controller> {
public:
    static constexpr std::string_view Singleton_MSG = "Controller Singleton already constructed!";
    static std::shared_ptr<Controller> GetInstance(const std::function<std::shared_ptr<Controller>()>& factory);

    ~Controller() override;

    // A second registration replaces the factory and keeps the one observer.
    void RegisterCommand(std::string_view notificationName, CommandFactory factory) override;
    void ExecuteCommand(const NotificationPtr& notification) override;
    void RemoveCommand(std::string_view notificationName) override;
    bool HasCommand(std::string_view notificationName) const override;
    void Clear() override;

protected:
    Controller();
    // Obtains the view singleton.
    virtual void InitializeController();

    std::shared_ptr<IView> m_view;

private:
    NameMap<CommandFactory> m_commandMap;
};

}
