/*
 * Maps view classes to factories for their mediators: Of picks an entry by the view's dynamic type
 * and Create runs its factory.
 */
#include "core/mvc/RegisterAttribute.h"
#include "engine/Component.h"
#include <vector>

namespace ZR::MVC {

namespace {
std::vector<RegisterAttribute>& Registry()
{
    // Built on first use, so it exists even when Add runs during another source file's static
    // initialisation.
    static std::vector<RegisterAttribute> registry;
    return registry;
}
}

void RegisterAttribute::Add(RegisterAttribute attribute)
{
    auto& registry = Registry();
    // A class registered again takes the newer mediator.
    std::erase_if(registry, [&](const RegisterAttribute& a) { return a.ViewType == attribute.ViewType; });
    // Changing the vector can invalidate pointers returned by Of, so do not keep them across an
    // Add.
    registry.push_back(std::move(attribute));
}

const RegisterAttribute* RegisterAttribute::Of(const engine::Component& view)
{
    const std::type_index type(typeid(view));
    const RegisterAttribute* inherited = nullptr;
    for (const auto& a : Registry()) {
        if (a.ViewType == type)
            return &a;
        // No early return: a later entry may still match the class exactly.
        if (a.m_matches && a.m_matches(view))
            inherited = &a;
    }
    return inherited;
}

MediatorPtr RegisterAttribute::Create(const std::shared_ptr<engine::Component>& target)
{
    if (!target)
        return nullptr;
    const RegisterAttribute* attribute = Of(*target);
    return attribute && attribute->m_factory ? attribute->m_factory(target) : nullptr;
}

}
