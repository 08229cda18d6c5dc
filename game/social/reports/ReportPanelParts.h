#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include <memory>

// What the report panels share: a line copied from its template into a grid.
namespace ReportPanelParts {

// A copy of the template's object under the grid, at unit scale and shown; null without
// a template or a grid.
template <typename T>
std::shared_ptr<T> AddLine(const engine::Weak<T>& tmpl, const std::shared_ptr<engine::UIGrid>& grid)
{
    auto source = tmpl.Get();
    if (!source || !grid || !source->ObjectPtr())
        return nullptr;
    auto o = engine::SceneObject::Instantiate(*source->ObjectPtr(), grid->ObjectPtr());
    o->SetLocalScale({ 1, 1, 1 });
    o->SetActive(true);
    return o->template GetComponent<T>();
}

}
