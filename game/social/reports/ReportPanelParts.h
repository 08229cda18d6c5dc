#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include <memory>

// What the report panels share: a line copied from its template into a grid.
namespace ReportPanelParts {

// Every line copied under holder before, gone at once, so that a row filled again for
// another report does not keep the lines of the one before.
inline void ClearLines(engine::SceneObject* holder)
{
    if (!holder)
        return;
    const auto lines = holder->Children();
    for (const auto& line : lines)
        engine::SceneObject::DestroyImmediate(line);
}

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
