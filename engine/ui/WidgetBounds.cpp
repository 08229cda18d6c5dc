/*
 * Computes the box around a subtree's enabled widgets by carrying their local corners into a
 * target space and growing one box over them. Both public calls go through Gather, which takes
 * each widget's matrix from Between; a null ancestor there means world space.
 */
#include "engine/ui/WidgetBounds.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
// From the object's space into an ancestor's by its local transforms alone, so that
// plain offsets stay exact; through world space when it is no ancestor.
Matrix4x4 Between(const SceneObject& object, const SceneObject* ancestor)
{
    if (ancestor && object.IsChildOf(*ancestor)) {
        Matrix4x4 m;
        // Each parent's matrix goes on the left, so a point meets the object's own transform
        // first; the ancestor's own transform stays out.
        for (const SceneObject* o = &object; o != ancestor; o = o->Parent())
            m = Matrix4x4::TRS(o->LocalPosition(), o->LocalRotation(), o->LocalScale()) * m;
        return m;
    }
    Matrix4x4 world = object.LocalToWorld();
    return ancestor ? ancestor->WorldToLocal() * world : world;
}

Bounds Gather(const SceneObject& content, bool includeInactive, const SceneObject* relativeTo, Vector3 fallback)
{
    bool any = false;
    Bounds b(fallback, {});
    for (auto& w : content.GetComponentsInChildren<UIWidget>(includeInactive)) {
        if (!w->Enabled() || !w->Object())
            continue;
        Matrix4x4 m = Between(*w->Object(), relativeTo);
        for (Vector3 c : w->LocalCorners()) {
            Vector3 p = m.MultiplyPoint(c);
            // The first corner replaces the fallback box. Encapsulating it instead would stretch
            // the result to content's position even where no widget lies.
            if (!any) {
                b = Bounds(p, {});
                any = true;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    return b;
}
}

Bounds WidgetBounds::CalculateRelative(const SceneObject& relativeTo, const SceneObject& content, bool includeInactive)
{
    return Gather(content, includeInactive, &relativeTo, Between(content, &relativeTo).MultiplyPoint({}));
}

Bounds WidgetBounds::CalculateAbsolute(const SceneObject& content, bool includeInactive)
{
    return Gather(content, includeInactive, nullptr, content.Position());
}

}
