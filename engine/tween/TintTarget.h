/*
 * Gives callers one colour to read and write, whichever component holds it. The constructor stops
 * at the first match, so at most one pointer is set, and Get and Set test them in the same order.
 * With none set, Get returns white and Set does nothing.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include <memory>

namespace engine {

// The colour a colour or alpha tween works on, found on the object in this order:
// widget, panel (alpha only), sprite renderer, renderer material.
struct TintTarget final {
    // Shared pointers keep the component found here alive for as long as this target exists.
    std::shared_ptr<UIWidget> widget;
    std::shared_ptr<UIPanel> panel;
    std::shared_ptr<SpriteRenderer> sprite;
    std::shared_ptr<Renderer> renderer;

    explicit TintTarget(const SceneObject* o)
    {
        if (!o)
            return;
        if ((widget = o->GetComponent<UIWidget>()))
            return;
        if ((panel = o->GetComponent<UIPanel>()))
            return;
        // Must come before the Renderer lookup, because a SpriteRenderer is a Renderer too and
        // keeps its own colour.
        if ((sprite = o->GetComponent<SpriteRenderer>()))
            return;
        renderer = o->GetComponent<Renderer>();
    }
    Color Get() const
    {
        if (widget)
            return widget->GetColor();
        // Only alpha is real for a panel: the colour reads as white, and Set drops r, g and b.
        if (panel)
            return { 1, 1, 1, panel->Alpha() };
        if (sprite)
            return sprite->GetColor();
        if (renderer)
            if (auto m = renderer->SharedMaterial())
                return m->GetColor();
        return Color::White();
    }
    void Set(Color c) const
    {
        if (widget)
            widget->SetColor(c);
        else if (panel)
            panel->SetAlpha(c.a);
        else if (sprite)
            sprite->SetColor(c);
        else if (renderer)
            if (auto m = renderer->Material())
                m->SetColor(c);
    }
};

}
