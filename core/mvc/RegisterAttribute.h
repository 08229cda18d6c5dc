#pragma once
#include "core/mvc/IMediator.h"
#include <functional>
#include <memory>
#include <typeindex>

namespace engine {
class Component;
}

namespace ZR::MVC {

// Names the mediator class created for a view class. Declared once per view class,
// next to the view's code:
//   static const bool registered = RegisterAttribute::Register<CityView, CityMediator>();
// The mediator class has a constructor taking the view (std::shared_ptr<CityView>).
class RegisterAttribute final {
public:
    using Factory = std::function<MediatorPtr(const std::shared_ptr<engine::Component>& view)>;
    using Matcher = std::function<bool(const engine::Component& view)>;

    RegisterAttribute(std::type_index viewType, std::type_index mediatorType, Matcher matches, Factory factory)
        : ViewType(viewType), MediatorType(mediatorType), m_matches(std::move(matches)), m_factory(std::move(factory))
    {
    }

    template <typename TView, typename TMediator>
    static bool Register()
    {
        Add(RegisterAttribute(
            typeid(TView), typeid(TMediator),
            [](const engine::Component& c) { return dynamic_cast<const TView*>(&c) != nullptr; },
            [](const std::shared_ptr<engine::Component>& c) -> MediatorPtr {
                auto view = std::dynamic_pointer_cast<TView>(c);
                return view ? std::make_shared<TMediator>(view) : nullptr;
            }));
        return true;
    }

    // The attribute of the view's class: its own, else the last registered one of a
    // base class; null when there is none.
    static const RegisterAttribute* Of(const engine::Component& view);
    // A new mediator for the view; null for a null view or one without an attribute.
    static MediatorPtr Create(const std::shared_ptr<engine::Component>& target);

    std::type_index ViewType;
    std::type_index MediatorType;

private:
    static void Add(RegisterAttribute attribute);

    Matcher m_matches;
    Factory m_factory;
};

}
