/*
 * Picks and orders the children, then leaves the positions to the subclass's Place. Reposition
 * collects, places, restricts the scroll view and runs the callback, in that order.
 */
#include "engine/ui/UILayoutGroup.h"
#include "engine/Guard.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIScrollView.h"
#include <algorithm>

namespace engine {

std::vector<std::shared_ptr<SceneObject>> UILayoutGroup::GetChildList() const
{
    std::vector<std::shared_ptr<SceneObject>> list;
    SceneObject* o = Object();
    if (!o)
        return list;
    for (auto& c : o->Children())
        if (!c->IsDestroyed() && (!HideInactive || c->ActiveSelf()))
            list.push_back(c);
    Less less;
    switch (Sort) {
    case Sorting::Alphabetic: less = [](const SceneObject& a, const SceneObject& b) { return a.Name() < b.Name(); }; break;
    case Sorting::Horizontal: less = [](const SceneObject& a, const SceneObject& b) { return a.LocalPosition().x < b.LocalPosition().x; }; break;
    // Greater-than, since y grows upward and the top child comes first.
    case Sorting::Vertical: less = [](const SceneObject& a, const SceneObject& b) { return a.LocalPosition().y > b.LocalPosition().y; }; break;
    case Sorting::Custom: less = OnCustomSort; break;
    case Sorting::None: break;
    }
    // An empty comparer, also Custom without a function, keeps the child order. The stable sort
    // keeps that order among equal keys too.
    if (less)
        std::stable_sort(list.begin(), list.end(), [&](auto& a, auto& b) { return less(*a, *b); });
    return list;
}

void UILayoutGroup::Update()
{
    if (RepositionNow)
        Reposition();
}

void UILayoutGroup::Reposition()
{
    SceneObject* o = Object();
    if (!o)
        return;
    // Cleared before the work, so a request made by Place or the callback survives until the next
    // Update.
    RepositionNow = false;
    Place(GetChildList());
    if (KeepWithinPanel)
        if (auto sv = o->GetComponentInParent<UIScrollView>())
            sv->RestrictWithinBounds(true);
    if (OnReposition) {
        // The copy stays alive if the callback replaces or clears OnReposition.
        auto onReposition = OnReposition;
        Guarded("OnReposition", onReposition);
    }
}

}
