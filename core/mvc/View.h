#pragma once
#include "core/mvc/IView.h"
#include "core/mvc/NameMap.h"
#include "core/mvc/Signal.h"
#include <functional>
#include <memory>
#include <string_view>

namespace ZR::MVC {

// Holds the mediators by name and one signal per notification name.
class View : public IView {
public:
    static constexpr std::string_view Singleton_MSG = "View Singleton already constructed!";
    static std::shared_ptr<View> GetInstance(const std::function<std::shared_ptr<View>()>& factory);

    ~View() override;

    void RegisterObserver(std::string_view notificationName, ObserverPtr observer) override;
    // Removes the first observer of that owner; a name left without observers is dropped.
    void RemoveObserver(std::string_view notificationName, const ObserverContext& notifyContext) override;
    void NotifyObservers(const NotificationPtr& notification) override;
    // A mediator under a name already taken is ignored: the stored one stays.
    void RegisterMediator(MediatorPtr mediator) override;
    MediatorPtr RetrieveMediator(std::string_view mediatorName) const override;
    MediatorPtr RemoveMediator(std::string_view mediatorName) override;
    bool HasMediator(std::string_view mediatorName) const override;
    void Clear() override;

protected:
    View();
    virtual void InitializeView() { }

private:
    NameMap<MediatorPtr> m_mediatorMap;
    // Shared, so that a dispatch outlives the removal of its name.
    NameMap<std::shared_ptr<Signal>> m_observerMap;
};

}
