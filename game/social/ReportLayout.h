#pragma once
#include "engine/Component.h"
#include "core/services/IContentLayout.h"
#include "engine/Math.h"
#include <cstdint>
#include <memory>

// Set in a page template: the size the page's window gives it.
class ReportLayout final : public engine::Cloneable<ReportLayout, IContentLayout> {
public:
    int32_t width { 1000 };
    int32_t height { 556 };
    engine::Color outline { 1, 0, 0, 1 };
    int32_t LayoutWidth() const override { return width; }
    int32_t LayoutHeight() const override { return height; }
    std::string_view TypeName() const override { return "ReportLayout"; }
    bool WantsUpdate() const override { return false; }

    // Ends a page template: its size, its view, and (with mediator) the mediator that the
    // view registers when a copy wakes.
    static void Page(const std::shared_ptr<engine::SceneObject>& root, const std::shared_ptr<engine::Component>& view, int32_t height, bool mediator = true);
};
