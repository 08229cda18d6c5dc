#pragma once
#include "engine/Component.h"
#include <functional>
#include <memory>
#include <string>

// Base of every frame element: builds a child from a template path and removes one.
class ZRUI : public engine::Component {
public:
    std::function<void()> OnLoad;

    // The template at path built under this element with its transform reset; the
    // child's ZRUI, or null when the template is missing or has none (logged).
    virtual std::shared_ptr<ZRUI> Add(const std::string& path);
    virtual void Remove(const std::shared_ptr<ZRUI>& child);
    // Builds the template under this element; null when it is missing.
    std::shared_ptr<engine::SceneObject> AddObject(const std::string& path);

    std::string_view TypeName() const override { return "ZRUI"; }
};
