#pragma once
#include "engine/Component.h"
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// How grids and tables order their children. Alphabetic is by name, ordinal;
// horizontal by local x (left first), vertical by local y (top first).
enum class ChildSorting { None, Alphabetic, Horizontal, Vertical, Custom };

// What grids and tables share: which children they place and in what order, and when.
// They place them at Start, on Reposition(), and at the Update after RepositionNow is
// set; then keep-within-panel restricts the scroll view above and OnReposition runs.
class UILayoutGroup : public Component {
public:
    using Sorting = ChildSorting;
    using Less = std::function<bool(const SceneObject& a, const SceneObject& b)>;

    Sorting Sort { Sorting::None };
    Less OnCustomSort;
    bool HideInactive { true };
    bool KeepWithinPanel { false };
    bool RepositionNow { false };
    std::function<void()> OnReposition;

    // The children that take a place (inactive ones left out while hiding them), in order.
    std::vector<std::shared_ptr<SceneObject>> GetChildList() const;
    void Reposition();

    void Start() override { Reposition(); }
    void Update() override;

protected:
    virtual void Place(const std::vector<std::shared_ptr<SceneObject>>& children) = 0;
};

}
