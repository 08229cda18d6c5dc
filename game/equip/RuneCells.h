#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include <memory>
#include <vector>

// The rune pages' grids keep the cells they made and hide the surplus.
namespace RuneCells {

// The cell at that position, else a new one from the template, under the grid (or the
// template's parent without one), reset and shown. None without a template.
template <typename T>
std::shared_ptr<T> At(std::vector<engine::Weak<T>>& cells, size_t i, const engine::Weak<T>& tmpl, const engine::Weak<engine::UIGrid>& grid)
{
    if (i < cells.size())
        if (auto cell = cells[i].Get(); cell && cell->Object()) {
            cell->Object()->SetActive(true);
            return cell;
        }
    auto t = tmpl.Get();
    if (!t || !t->Object())
        return nullptr;
    std::shared_ptr<engine::SceneObject> parent;
    if (auto g = grid.Get(); g && g->Object())
        parent = g->ObjectPtr();
    else if (auto* p = t->Object()->Parent())
        parent = p->shared_from_this();
    const std::shared_ptr<engine::SceneObject> object = engine::SceneObject::Instantiate(*t->Object(), parent);
    object->ResetTransform();
    object->SetActive(true);
    auto cell = object->GetComponent<T>();
    if (i < cells.size())
        cells[i] = cell;
    else
        cells.push_back(cell);
    return cell;
}

template <typename T>
void HideAll(const std::vector<engine::Weak<T>>& cells)
{
    for (const auto& c : cells)
        if (auto cell = c.Get(); cell && cell->Object())
            cell->Object()->SetActive(false);
}

inline void Relay(const engine::Weak<engine::UIGrid>& grid)
{
    if (auto g = grid.Get())
        g->Reposition();
}

}
